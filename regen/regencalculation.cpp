/*
 * Works out whether one deceleration needs a braking resistor, through plain functions that share
 * no state. An energy from rotaryEnergy or linearEnergy goes into regenResult together with the
 * figures matchDriveRow finds; there the share taken up by the bus capacitors comes off and the
 * rest is spread over the braking time. The two DriveChoice functions turn a motor row into the
 * series, voltage and power texts that matchDriveRow compares.
 */
#include "regen/regencalculation.h"

#include "toolkit/numberdisplay.h"

namespace Regen {

QStringList powerList(const QList<DriveRecord>& table, const QString& series,
                      const QString& voltage)
{
    QStringList powers;
    for (const DriveRecord& row : table) {
        if (row.value(RegenDrives::Series) == series &&
            row.value(RegenDrives::MainsVoltage) == voltage)
            powers.append(row.value(RegenDrives::Power));
    }
    return powers;
}

DriveRowTexts matchDriveRow(const QList<DriveRecord>& table, const QString& series,
                            const QString& voltage, const QString& power)
{
    DriveRowTexts texts;
    // The loop has no early exit, so of two matching rows the later one would win. Without a match
    // found stays false and the figures stay empty.
    for (const DriveRecord& row : table) {
        if (row.value(RegenDrives::Series) == series &&
            row.value(RegenDrives::MainsVoltage) == voltage &&
            row.value(RegenDrives::Power) == power) {
            texts.found = true;
            texts.capacitance = row.value(RegenDrives::Capacitance);
            texts.resistance = row.value(RegenDrives::Resistance);
            texts.minResistorPower = row.value(RegenDrives::MinResistorPower);
        }
    }
    return texts;
}

QString powerOfDriveModel(const QString& model)
{
    return QString::number(10 * model.mid(7, 3).toInt());
}

DriveChoice linearDriveChoice(const QStringList& motorRow, double maxSpeed)
{
    DriveChoice choice;
    choice.series = RegenDrives::seriesNames().first();
    choice.voltage =
        maxSpeed > recordNumber(motorRow, 20) ? RegenDrives::highVoltage : RegenDrives::lowVoltage;
    choice.power = powerOfDriveModel(motorRow.value(16));
    return choice;
}

DriveChoice ddrDriveChoice(const QStringList& motorRow, double maxSpeedRpm)
{
    DriveChoice choice;
    choice.series = RegenDrives::seriesNames().first();
    // The factor 0.1047 is about 2pi/60 and turns r/min into rad/s: a column 12 value of 5 at 500
    // r/min gives 5 x 52.35 = 261.75, above 250, so the high voltage is chosen.
    const double backEmf = recordNumber(motorRow, 12) * (maxSpeedRpm * 0.1047);
    choice.voltage = backEmf > 250 ? RegenDrives::highVoltage : RegenDrives::lowVoltage;
    choice.power = powerOfDriveModel(motorRow.value(11));
    return choice;
}

double rotaryEnergy(double inertia, double speedRpm)
{
    return speedRpm * inertia * speedRpm / 182;
}

double linearEnergy(double mass, double speed)
{
    return mass * 0.5 * speed * speed;
}

double capacitorEnergy(const QString& capacitance, const QString& voltage)
{
    const double k = voltage == RegenDrives::lowVoltage ? 63900 : 348400;
    return capacitance.toDouble() / 1000000 * 0.5 * k;
}

RegenResult regenResult(double energy, double time, const QString& voltage,
                        const DriveRowTexts& drive)
{
    RegenResult result;
    // With 100 J, 0.5 s and a 1170 uF drive at AC220V the capacitors take 37.38 J, which leaves
    // 62.62 J or about 125 W.
    const double p = (energy - capacitorEnergy(drive.capacitance, voltage)) / time;
    result.brakingPower = p;
    if (p > 0) {
        // A remainder of 20 W on a drive with a 50 W minimum shows "50W", while brakingPower keeps
        // the 20.
        const double shown = maxOf(p, drive.minResistorPower.toDouble());
        result.need = QStringLiteral("ok");
        result.resistance = QStringLiteral("%1Ω").arg(drive.resistance.toDouble(), 0, 'g', 6);
        result.power = QStringLiteral("%1W").arg(shown, 0, 'g', 6);
    } else {
        result.need = result.resistance = result.power = QStringLiteral("N/A");
    }
    return result;
}

} // namespace Regen
