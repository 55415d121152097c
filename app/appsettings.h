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
// The rebuild's sources are in motordb/rebuildpaths.h.

} // namespace AppSettings

#endif // APPSETTINGS_H
