#include "results/exporttarget.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "motordb/rebuildpaths.h"

namespace {

QString resolvedPath(const QString& path)
{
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

bool mayWriteExportTarget(QWidget* parent, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (isProgramDataFile(path)) {
        QMessageBox::warning(
            parent, QStringLiteral("警告"),
            QStringLiteral("%1 是程序自己的数据文件，不能被覆盖，请另选文件名！").arg(shown));
        return false;
    }
    if (!QFileInfo::exists(path))
        return true;
    return QMessageBox::question(parent, QStringLiteral("提示"),
                                 QStringLiteral("%1 已存在。\n要替换它吗？").arg(shown),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
