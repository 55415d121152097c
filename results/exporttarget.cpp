/*
 * The last gate before an export is written: one check refuses outright, the other leaves the
 * choice to the user.
 */
#include "results/exporttarget.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "results/exportnames.h"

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
    // No is the default button, and any answer but Yes keeps the existing file.
    return QMessageBox::question(parent, QStringLiteral("提示"),
                                 QStringLiteral("%1 已存在。\n要替换它吗？").arg(shown),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
