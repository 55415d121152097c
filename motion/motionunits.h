#ifndef MOTIONUNITS_H
#define MOTIONUNITS_H

#include <QString>
#include <QStringList>

// Unit lists of the segment table's unit row. Shown value = SI value x factor.
enum class MotionUnitList : int {
    Distance,     // "km", "m", "cm", "mm", "μm"
    Speed,        // "km/h", "m/s", "m/min", "cm/s", "mm/s"
    Time,         // "min", "s", "ms", "μs" (also the pause column)
    Acceleration, // "g", "m/s²", "cm/s²", "mm/s²" (also the deceleration column)
    Angle,        // "转", "rad", "°"
    AngularSpeed, // "rec/s", "rad/s", "°/s", "rpm"
    AngularAccel  // "rec/s²", "rad/s²", "°/s²", "rpm/s"
};

QStringList motionUnitTexts(MotionUnitList list);

// The factor of an item; an index outside the list (-1 of an empty combo too) gives 1.
// The factors are the rounded constants the page has always used (0.0167 for a
// minute, 0.102 for g, 0.159 for a revolution, 57.3 for a degree, 9.55 for rpm).
double motionUnitFactor(MotionUnitList list, int index);

// Rotary table (2) and generic rotary structure (4) work in rad, rad/s, rad/s².
bool isRotaryMechanism(int mechanismIndex);

// The text of a numeric segment cell: shown value with exactly three decimals.
QString segmentCellText(double shown);

// The SI value a segment cell's text is taken back as when its row is committed:
// "-" is 0, any other text its number divided by the column's factor. An untouched
// cell in a unit coarser than SI (km, min, g, 转) that still shows its stored value
// keeps that value: three decimals may have rounded it away, down to 0.000.
double shownCellValue(const QString &text, double factor, double stored, bool edited);

#endif // MOTIONUNITS_H
