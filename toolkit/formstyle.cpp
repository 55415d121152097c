#include "toolkit/formstyle.h"

#include <QFile>
#include <QWidget>

QString readStyleSheet(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QList<QObject*> allChildren(QObject* root)
{
    QList<QObject*> out;
    if (!root)
        return out;
    const QObjectList direct = root->children();
    out += direct;
    for (QObject* child : direct)
        out += allChildren(child);
    return out;
}

QList<QObject*> filterByClassName(const QList<QObject*>& objects, const QString& className)
{
    QList<QObject*> out;
    for (QObject* o : objects) {
        if (o && QLatin1String(o->metaObject()->className()) == className)
            out.append(o);
    }
    return out;
}

namespace {

// One sheet text is carried from step to step: a resource that cannot be
// opened leaves the previous step's text in place.
void styleClass(QWidget* form, QString& sheet, const QString& path, const QString& className)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(f.readAll());
    for (QObject* o : filterByClassName(allChildren(form), className)) {
        if (QWidget* w = qobject_cast<QWidget*>(o))
            w->setStyleSheet(sheet);
    }
}

void applySheets(QWidget* form, bool withButtons)
{
    QString sheet;
    styleClass(form, sheet, QStringLiteral(":/rec/Edit.qss"), QStringLiteral("QLineEdit"));
    styleClass(form, sheet, QStringLiteral(":/rec/box.qss"), QStringLiteral("QComboBox"));
    styleClass(form, sheet, QStringLiteral(":/rec/lable.qss"), QStringLiteral("QLabel"));
    if (withButtons)
        styleClass(form, sheet, QStringLiteral(":/rec/pushBtn.qss"), QStringLiteral("QPushButton"));
}

} // namespace

void applyFormStyleSheets(QWidget* form)
{
    applySheets(form, true);
}

void applyFormStyleSheetsOptionalButtons(QWidget* form, bool withButtons)
{
    applySheets(form, withButtons);
}

void applyInputStyleSheets(QWidget* form)
{
    applySheets(form, false);
}
