/*
 * Replaces a file in one step through QSaveFile: openAside opens it, the caller writes, and
 * commitWhole checks the flush and the error state before it commits, with writeWholeFile running
 * all three steps for one byte array.
 */
#include "toolkit/wholefile.h"

#include <QFileInfo>
#include <QSaveFile>

bool openAside(QSaveFile &file)
{
    const QFileInfo target(file.fileName());
    // A path that does not exist yet passes, so a new file can be made; only an existing target is
    // judged by its kind.
    if (target.exists() && !target.isFile())
        return false;
    return file.open(QIODevice::WriteOnly);
}

bool commitWhole(QSaveFile &file, QString *error)
{
    auto fail = [&] {
        if (error)
            *error = file.errorString();
        file.cancelWriting(); // the file written aside goes with the QSaveFile
        return false;
    };
    if (!file.isOpen() || !file.flush() || file.error() != QFileDevice::NoError)
        return fail();
    if (file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

WholeWrite writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!openAside(file)) {
        if (error)
            *error = file.errorString();
        return WholeWrite::NotOpened;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return WholeWrite::NotWritten;
    }
    return commitWhole(file, error) ? WholeWrite::Written : WholeWrite::NotWritten;
}
