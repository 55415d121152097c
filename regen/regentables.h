#ifndef REGENTABLES_H
#define REGENTABLES_H

#include <QList>
#include <QString>
#include <QStringList>

// One drive of the braking-resistor calculator's own catalogue, ten texts:
// size code, rated current (A), peak current (A), resistor figure, minimum
// resistor power (W), braking resistance (ohm), bus capacitance (uF), mains
// voltage, series, drive power (W, plain integer). Voltage, series and power
// are matched as exact texts.
using DriveRecord = QStringList;

namespace RegenDrives {

enum Column {
    SizeCode = 0,
    RatedCurrent = 1,
    PeakCurrent = 2,
    ResistorFigure = 3,
    MinResistorPower = 4,
    Resistance = 5,
    Capacitance = 6,
    MainsVoltage = 7,
    Series = 8,
    Power = 9,
};

// The tables in the order the dialog declares them.
enum Table { T6 = 0, R0 = 1, R1 = 2, R23 = 3, R4 = 4, TableCount = 5 };

inline const QString lowVoltage = QStringLiteral("AC220V");
inline const QString highVoltage = QStringLiteral("AC380V");

// The series in the order of the series combo.
QStringList seriesNames();

using DriveTables = QList<DriveRecord>[TableCount];

// Appends the 51 catalogue rows to the five tables (T6/T6S 15, R2/R3 8, R4 12,
// R1 8, R0 8); it does not clear them.
void appendDriveTables(DriveTables& tables);

// The table of a series text (exact); nullptr for a text that names none.
const QList<DriveRecord>* tableOfSeries(const DriveTables& tables, const QString& series);

} // namespace RegenDrives

#endif // REGENTABLES_H
