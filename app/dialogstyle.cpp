/*
 * Styles the widgets that already exist below a root, one sheet resource per widget class; widgets
 * added later need another call.
 */
#include "app/dialogstyle.h"

#include <QFile>
#include <QWidget>

void applySheetToClass(QWidget *root, const QString &resource, const char *className,
                       QString *sheet)
{
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        *sheet = QString::fromUtf8(file.readAll());
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Exact name match: a subclass with its own Q_OBJECT is skipped, while one without it
        // reports its base's name and is styled.
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            w->setStyleSheet(*sheet);
    }
}

void applyDialogStyleSheets(QWidget *root)
{
    QString sheet;
    applySheetToClass(root, QStringLiteral(":/rec/Edit.qss"), "QLineEdit", &sheet);
    applySheetToClass(root, QStringLiteral(":/rec/box.qss"), "QComboBox", &sheet);
    applySheetToClass(root, QStringLiteral(":/rec/lable.qss"), "QLabel", &sheet);
    applySheetToClass(root, QStringLiteral(":/rec/pushBtn.qss"), "QPushButton", &sheet);
}
