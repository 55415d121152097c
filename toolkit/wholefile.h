#ifndef WHOLEFILE_H
#define WHOLEFILE_H

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writing a file whole: the new content goes to a file aside, which replaces
// the old one only once everything written has reached the disk.

// Opens file for writing. A path that names something other than a regular
// file (a device, a pipe) is refused: the rename at commit would replace it.
bool openAside(QSaveFile &file);

// Commits only when everything written reached the disk. Qt's own commit
// flushes the last buffered bytes while closing and renames the file over the
// old one even when that flush failed (a full disk), which leaves the old file
// replaced by a cut one. False cancels the write, with the system's reason in
// *error when given: the old file stays as it was.
bool commitWhole(QSaveFile &file, QString *error = nullptr);

// Both, for content that is at hand whole.
enum class WholeWrite { Written, NotOpened, NotWritten };
WholeWrite writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

#endif // WHOLEFILE_H
