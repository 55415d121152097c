#ifndef APPSETTINGS_H
#define APPSETTINGS_H

#include <QString>

// Addresses and paths that a deployment may change, kept in one place.
// Relative paths are taken from the current directory (data/ when run).
namespace AppSettings {

// Opened by "电机规格一览".
inline const QString courseUrl = QStringLiteral("https://www.example.com/selvantra/course.html");
// Start folder of the open-project dialog of "打开".
inline const QString projectOpenFolder = QStringLiteral(".");
// Start folder of the rebuild's open-file dialog.
inline const QString rebuildDefaultFolder = QStringLiteral(".");
// Sources of the motor data file rebuild.
inline const QString servoWorkbookPath = QStringLiteral("servoMotors.xlsx");
inline const QString linearWorkbookPath = QStringLiteral("linearMotors.xlsx");
inline const QString ddrWorkbookPath = QStringLiteral("ddrMotors.xlsx");
inline const QString versionFilePath = QStringLiteral("version.txt");

} // namespace AppSettings

#endif // APPSETTINGS_H
