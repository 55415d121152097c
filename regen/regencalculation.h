#ifndef REGENCALCULATION_H
#define REGENCALCULATION_H

#include <QList>
#include <QString>
#include <QStringList>

#include "motordb/motorrecords.h"
#include "regen/regentables.h"

// The braking-resistor arithmetic of the regenerative-resistor dialog, free of
// widgets: drive powers of a series, the drive-row match, the drive a picked
// linear or direct-drive motor calls for, and the braking result.
namespace Regen {

// Drive powers (column 9) of the rows of the series and mains voltage, in table order.
QStringList powerList(const QList<DriveRecord>& table, const QString& series,
                      const QString& voltage);

// Figures of the matched drive row. A lookup starts from nothing: no figure of
// an earlier row survives one that finds no row.
struct DriveRowTexts
{
    bool found = false;
    QString capacitance;      // uF
    QString resistance;       // ohm
    QString minResistorPower; // W
};
DriveRowTexts matchDriveRow(const QList<DriveRecord>& table, const QString& series,
                            const QString& voltage, const QString& power);

struct DriveChoice
{
    QString series;
    QString voltage;
    QString power;
};

// Power text of a drive model: ten times the integer at characters 7 to 9
// ("VXD60-B075S" -> "750"); "0" when they are no integer.
QString powerOfDriveModel(const QString& model);

// Linear motor row: 380 V when the speed (m/s) exceeds its low-voltage maximum
// speed (column 20); power from its bus-type drive model (column 16).
DriveChoice linearDriveChoice(const QStringList& motorRow, double maxSpeed);
// Direct-drive row: 380 V when its back-EMF (column 12) at the speed (r/min)
// exceeds 250 V; power from its bus-type drive model (column 11).
DriveChoice ddrDriveChoice(const QStringList& motorRow, double maxSpeedRpm);

// Kinetic energy (J) one deceleration returns. Rotary: J (kg·m²) and n (r/min),
// with the divisor 182 for 2 x (60 / 2pi)^2. Linear: m (kg) and v (m/s).
double rotaryEnergy(double inertia, double speedRpm);
double linearEnergy(double mass, double speed);

// Energy (J) the bus capacitors take up: C/1e6 x 0.5 x K, K = 63900 V² at
// "AC220V" and 348400 V² for any other voltage text.
double capacitorEnergy(const QString& capacitance, const QString& voltage);

// The three result texts: "ok", "<R>Ω", "<P>W" when braking power remains
// (P = (E - Ec) / t > 0, shown at least at the drive's minimum resistor power),
// otherwise "N/A" three times.
struct RegenResult
{
    QString need;
    QString resistance;
    QString power;
    double brakingPower = 0; // W, before the minimum is applied
};
RegenResult regenResult(double energy, double time, const QString& voltage,
                        const DriveRowTexts& drive);

} // namespace Regen

#endif // REGENCALCULATION_H
