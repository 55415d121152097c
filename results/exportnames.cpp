/*
 * Settles the name an export is written under and recognises the program's own data files, by
 * comparing paths only after resolvedPath has brought both to the same form.
 */
#include "results/exportnames.h"

#include <QDir>
#include <QFileInfo>

#include "motordb/rebuildpaths.h"

namespace {

QString resolvedPath(const QString& path)
{
    // canonicalFilePath is empty for a file that does not exist, so then the folder is resolved
    // and the name added; if the folder is missing too, the cleaned absolute path has to do.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : folder + QLatin1Char('/') + info.fileName();
}

} // namespace

QString withSuffix(const QString& chosen, const QStringList& accepted, const QString& suffix)
{
    const QString present = QFileInfo(chosen).suffix();
    for (const QString& s : accepted) {
        if (present.compare(s, Qt::CaseInsensitive) == 0)
            return chosen;
    }
    // "list.v2" becomes "list.v2.xlsx", and "list." becomes "list.xlsx" without a second dot.
    return chosen + (chosen.endsWith(QLatin1Char('.')) ? suffix : QLatin1Char('.') + suffix);
}

bool isProgramDataFile(const QString& path)
{
    const QString target = resolvedPath(path);
    for (const QString& own : {RebuildPaths::motorDataFilePath, RebuildPaths::servoWorkbookPath,
                               RebuildPaths::linearWorkbookPath, RebuildPaths::ddrWorkbookPath,
                               RebuildPaths::versionFilePath}) {
        if (resolvedPath(QDir::current().absoluteFilePath(own)) == target)
            return true;
    }
    return false;
}
