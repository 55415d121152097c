#ifndef REBUILDPATHS_H
#define REBUILDPATHS_H

#include <QString>

// Sources of the motor data file rebuild, relative to the current directory
// (data/ when run). A deployment may change them here.
namespace RebuildPaths {

// The file the rebuild writes and the program reads at start-up.
inline const QString motorDataFilePath = QStringLiteral("allMotorData.xml");

inline const QString servoWorkbookPath = QStringLiteral("servoMotors.xlsx");
inline const QString linearWorkbookPath = QStringLiteral("linearMotors.xlsx");
inline const QString ddrWorkbookPath = QStringLiteral("ddrMotors.xlsx");
inline const QString versionFilePath = QStringLiteral("version.txt");

} // namespace RebuildPaths

#endif // REBUILDPATHS_H
