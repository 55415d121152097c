#ifndef UNITFACTORS_H
#define UNITFACTORS_H

// Factors from a field's stored unit to the display unit a unit combo offers:
// shown value = stored value x factor. The argument is the combo's index; an
// index the table does not list (also -1 of an empty combo) gives 1.

// stored in degree: "转", "rad", "°", "′", "″"
double angleUnitFactor(int index);
// stored in N: "MN", "KN", "N"
double forceUnitFactor(int index);
// stored in kg·m²: "kg·m²", "kg·dm²", "kg·cm²", "kg·mm²"
double inertiaUnitFactor(int index);
// stored in Nm: "kNm", "Nm"
double torqueUnitFactor(int index);
// stored in kg: "kt", "t", "kg", "g"
double massUnitFactor(int index);
// stored in kg/cm³: "kg/m³", "kg/dm³", "kg/cm³", "g/m³", "g/dm³", "g/cm³"
double densityUnitFactor(int index);
// stored in degree per revolution: "rad/rev", "deg/rev"
double rotaryTravelUnitFactor(int index);
// stored in mm per revolution: "m/rev", "cm/rev", "mm/rev"
double linearTravelUnitFactor(int index);
// stored in mm: "km", "m", "cm", "mm", "ɥm"
double lengthUnitFactor(int index);

#endif // UNITFACTORS_H
