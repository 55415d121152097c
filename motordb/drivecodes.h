#ifndef DRIVECODES_H
#define DRIVECODES_H

#include <QChar>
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
    QStringLiteral("040S"), QStringLiteral("075S"), QStringLiteral("100S"),
    QStringLiteral("150S"), QStringLiteral("200S"),
    QStringLiteral("100T"), QStringLiteral("150T"), QStringLiteral("200T")};

// The drive model of a drive of powerW watts (a multiple of ten).
inline QString driveModel(QChar interfaceLetter, int powerW, QChar voltageLetter = lowVoltage)
{
    return seriesPrefix + interfaceLetter
           + QStringLiteral("%1").arg(powerW / 10, 3, 10, QLatin1Char('0')) + voltageLetter;
}

} // namespace DriveCodes

#endif // DRIVECODES_H
