#ifndef EXPORTTARGET_H
#define EXPORTTARGET_H

#include <QString>

class QWidget;

// Where an export or a report may be written, shared by the list's export
// and the PDF report.

// The name a file chosen in a save dialog is written under: a name that
// already ends in one of the suffixes (compared without case) keeps it,
// any other gets `suffix` (without its dot) appended.
QString withSuffix(const QString& chosen, const QStringList& accepted, const QString& suffix);

// Whether the path is one of the program's own files in the current
// directory: the motor data file, a rebuild workbook or the version file.
// Paths are compared canonically, so a relative name, "..", or a link that
// leads there counts; a file not there yet is compared by its folder.
bool isProgramDataFile(const QString& path);

// Asks what a save dialog would have to ask about the name really written:
// refuses the program's own files with "警告" naming the file, and asks
// before an existing file is replaced. True when the file may be written.
bool mayWriteExportTarget(QWidget* parent, const QString& path);

#endif // EXPORTTARGET_H
