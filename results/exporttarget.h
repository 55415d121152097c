#ifndef EXPORTTARGET_H
#define EXPORTTARGET_H

#include <QString>

class QWidget;

// Asks what a save dialog would have to ask about the name really written:
// refuses the program's own files with "警告" naming the file, and asks
// before an existing file is replaced. True when the file may be written.
bool mayWriteExportTarget(QWidget* parent, const QString& path);

#endif // EXPORTTARGET_H
