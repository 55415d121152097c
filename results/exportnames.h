#ifndef EXPORTNAMES_H
#define EXPORTNAMES_H

#include <QString>
#include <QStringList>

// Names an export or a report is written under, shared by the list's export
// and the PDF report.

// The name a file chosen in a save dialog is written under: a name that
// already ends in one of the accepted suffixes (compared without case) keeps
// it, any other gets `suffix` (without its dot) appended.
QString withSuffix(const QString& chosen, const QStringList& accepted, const QString& suffix);

// Whether the path is one of the program's own files in the current
// directory: the motor data file, a rebuild workbook or the version file.
// Paths are compared canonically, so a relative name, "..", or a link that
// leads there counts; a file not there yet is compared by its folder.
bool isProgramDataFile(const QString& path);

#endif // EXPORTNAMES_H
