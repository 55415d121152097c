#ifndef INERTIAFORMULAS_H
#define INERTIAFORMULAS_H

#include <QList>
#include <QString>
#include <QStringList>

// One object of the inertia calculator, in SI units.
struct InertiaItem
{
    int count = 1;       // identical pieces, 1 to 99
    double mass = 0;     // kg, one piece
    double holeMass = 0; // kg, the cylindrical hole of a hollow block
    double r1 = 0;       // m, outer radius
    double r2 = 0;       // m, inner radius
    double a = 0;        // m, length
    double b = 0;        // m, width
    double e = 0;        // m, distance of the piece's centre from the axis
    double J = 0;        // kg·m², count x inertia of one piece, last computed
};

// Shape indices, in the order of the calculator's shape combo.
enum InertiaShape {
    SolidCylinder = 0,
    HollowCylinder = 1,
    SolidBlock = 2,
    HollowBlock = 3,
    CrossCylinder = 4,
    ThinBar = 5,
    Sphere = 6,
    InertiaShapeCount = 7
};

// Table rows of the calculator that hold the item's values.
enum InertiaRow {
    RowCount = 2,
    RowMass = 3,
    RowHoleMass = 4,
    RowR1 = 5,
    RowR2 = 6,
    RowA = 7,
    RowB = 8,
    RowE = 9,
    RowJ = 10
};

// The shape combo's item texts (the fifth ends with a space).
QStringList inertiaShapeNames();
// Resource path of the shape's picture; the solid cylinder's for an unknown shape.
QString inertiaShapePicture(int shape);
// Whether value row 3..9 is an input of the shape (the J row never is).
bool inertiaShapeUsesRow(int shape, int row);

// Inertia of one piece about the axis of rotation (kg·m²); 0 for an unknown shape.
double pieceInertia(int shape, const InertiaItem& item);

// The item's value of a value row 3..9 in SI units, RowJ its J; 0 otherwise.
double inertiaItemValue(const InertiaItem& item, int row);
void setInertiaItemValue(InertiaItem& item, int row, double value);

// Display factor of the calculator's unit combo of a row for a combo index:
// mass rows "kg" 1, "g" 1000; length rows "m" 1, "cm" 100, "mm" 1000; J row
// "kg·m²" 1, "kg·cm²" 10000, "kg·mm²" 1000000. An index outside the list
// keeps the current factor.
double inertiaRowFactor(int row, int index, double current);

struct InertiaTotals
{
    double inertia = 0; // sum of J, kg·m²
    double mass = 0;    // sum of count x mass (holes not subtracted), kg
};
InertiaTotals inertiaTotals(const QList<InertiaItem>& items);

#endif // INERTIAFORMULAS_H
