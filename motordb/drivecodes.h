#ifndef DRIVECODES_H
#define DRIVECODES_H

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Drive model texts of the catalogue's linear and direct-drive motors, and
// the size codes by which the drive-and-cable dialogs find a drive's row.
//
// A drive model has 11 characters: the series prefix "VXD60-" (0 to 5), the
// interface letter (6: 'A' pulse train, 'B' field bus), the drive power in
// tens of watts as three digits (7 to 9) and the supply-voltage letter (10:
// 'S' for AC220V, 'T' for AC380V). The size code is characters 7 to 10, so
// writing 'T' into character 10 turns a 220 V size code into its 380 V one.
namespace DriveCodes {

inline const QString seriesPrefix = QStringLiteral("VXD60-");
inline const QChar pulseInterface = QLatin1Char('A');
inline const QChar busInterface = QLatin1Char('B');
inline const QChar lowVoltage = QLatin1Char('S');
inline const QChar highVoltage = QLatin1Char('T');

// The rows of the dialogs' drive table in table order: 400, 750, 1000, 1500
// and 2000 W at 220 V, then 1000, 1500 and 2000 W at 380 V.
inline const QStringList sizeCodes = {
    QStringLiteral("040S"), QStringLiteral("075S"), QStringLiteral("100S"), QStringLiteral("150S"),
    QStringLiteral("200S"), QStringLiteral("100T"), QStringLiteral("150T"), QStringLiteral("200T")};

// The drive table of the drive-and-cable dialogs, in the order of sizeCodes:
// size code, rated current (A), peak current (A), resistor figure, minimum
// resistor power (W), braking resistance (ohm), bus capacitance (uF), mains
// voltage. The 380 V rows repeat columns 3 to 6 of the 220 V rows of their power.
inline QList<QStringList> driveTableRows()
{
    const QStringList figures[] = {{"2.8", "9.3", "0", "0", "40", "660", "220"},
                                   {"5.5", "16.9", "50", "40", "40", "1170", "220"},
                                   {"7.6", "17", "50", "80", "35", "1410", "220"},
                                   {"11.6", "28", "50", "100", "20", "1680", "220"},
                                   {"15.6", "39", "20", "100", "20", "2240", "220"},
                                   {"4.7", "16.9", "50", "80", "35", "1410", "380"},
                                   {"5.4", "17", "50", "100", "20", "1680", "380"},
                                   {"8.4", "24", "20", "100", "20", "2240", "380"}};
    QList<QStringList> rows;
    for (int i = 0; i < sizeCodes.size(); ++i)
        rows << (QStringList{sizeCodes.at(i)} + figures[i]);
    return rows;
}

// The first row of a drive table whose size code (column 0) occurs in the
// drive model, in any letter case; an empty row when none does.
inline QStringList matchDriveRow(const QList<QStringList> &table, const QString &driveModel)
{
    for (const QStringList &row : table) {
        if (!row.isEmpty() && !row.first().isEmpty() &&
            driveModel.contains(row.first(), Qt::CaseInsensitive))
            return row;
    }
    return {};
}

// The drive power in watts of a size code (its three digits times ten); 0
// when they are no number.
inline int drivePower(const QString &sizeCode)
{
    return sizeCode.left(3).toInt() * 10;
}

// The drive model of a drive of powerW watts (a multiple of ten).
inline QString driveModel(QChar interfaceLetter, int powerW, QChar voltageLetter = lowVoltage)
{
    return seriesPrefix + interfaceLetter +
           QStringLiteral("%1").arg(powerW / 10, 3, 10, QLatin1Char('0')) + voltageLetter;
}

// The drive power in watts of a drive model (characters 7 to 9 times ten);
// 0 when they are no number.
inline int modelPower(const QString &driveModel)
{
    return drivePower(driveModel.mid(7, 3));
}

// The row of the drive table that a drive model is chosen by; empty when no
// row fits or the row lacks its currents, so no empty row reads as a drive.
inline QStringList chosenDriveRow(const QList<QStringList> &table, const QString &driveModel)
{
    const QStringList row = matchDriveRow(table, driveModel);
    return row.size() >= 3 ? row : QStringList();
}

// A current of the chosen drive row (1 rated, 2 peak) with its unit
// suffix, "N/A" without a row.
inline QString driveCurrentText(const QStringList &row, int column,
                                const QString &suffix = QString())
{
    return column < row.size() ? row.at(column) + suffix : QStringLiteral("N/A");
}

// The braking check of one deceleration against the drive's bus capacitors:
// the energy the drive cannot absorb, spread over the deceleration time,
// needs the drive's resistor. "N/A" for both without a drive row or when
// the capacitors take it all.
struct Braking
{
    QString resistance = QStringLiteral("N/A");
    QString power = QStringLiteral("N/A");
    bool needed() const { return resistance != QLatin1String("N/A"); }
};

// energyJ is the kinetic energy to take out, decelTime in s; the row as in
// driveTableRows() (column 5 resistance, column 6 bus capacitance in uF).
inline Braking braking(double energyJ, double decelTime, const QStringList &driveRow)
{
    Braking b;
    if (driveRow.size() < 7)
        return b;
    // Half C U² with U² of the bus as the drives are rated.
    const double absorbed = (driveRow.at(6).toDouble() / 1000000) * 0.5 * 63900;
    const double power = (energyJ - absorbed) / decelTime;
    if (power > 0) {
        b.resistance = QString::number(driveRow.at(5).toDouble(), 'f', 3);
        b.power = QString::number(power * 0.25, 'f', 3);
    }
    return b;
}

} // namespace DriveCodes

#endif // DRIVECODES_H
