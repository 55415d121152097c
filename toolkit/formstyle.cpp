#include "toolkit/formstyle.h"

#include <QAbstractButton>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <QWidgetAction>

namespace {

// Replaces sheet with the resource's text; leaves it as it was when the
// resource cannot be opened.
void loadSheet(const QString& path, QString& sheet)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(f.readAll());
}

// One sheet text is carried from step to step: a resource that cannot be
// opened leaves the previous step's text in place.
void styleClass(QWidget* form, QString& sheet, const QString& path, const QString& className)
{
    loadSheet(path, sheet);
    for (QObject* o : filterByClassName(allChildren(form), className)) {
        if (QWidget* w = qobject_cast<QWidget*>(o))
            w->setStyleSheet(sheet);
    }
}

} // namespace

QString readStyleSheet(const QString& path)
{
    QString sheet;
    loadSheet(path, sheet);
    return sheet;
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

void applyFormStyleSheets(QWidget* form)
{
    applyFormStyleSheetsOptionalButtons(form, true);
}

void applyFormStyleSheetsOptionalButtons(QWidget* form, bool withButtons)
{
    QString sheet;
    styleClass(form, sheet, QStringLiteral(":/rec/Edit.qss"), QStringLiteral("QLineEdit"));
    styleClass(form, sheet, QStringLiteral(":/rec/box.qss"), QStringLiteral("QComboBox"));
    styleClass(form, sheet, QStringLiteral(":/rec/lable.qss"), QStringLiteral("QLabel"));
    if (withButtons)
        styleClass(form, sheet, QStringLiteral(":/rec/pushBtn.qss"), QStringLiteral("QPushButton"));
}

void applyInputStyleSheets(QWidget* form)
{
    applyFormStyleSheetsOptionalButtons(form, false);
}

QString splitterStyleSheet()
{
    return QStringLiteral("QSplitter::handle{ background-color: rgb(179,179,179);}"
                          "QSplitter {border: 0px solid black}");
}

QString menuButtonStyleSheet()
{
    return QStringLiteral("QPushButton::menu-indicator{image:none;} QPushButton{border:0px;}");
}

QString okIconPath()
{
    return QStringLiteral(":/rec/ok.ico");
}

QString notOkIconPath()
{
    return QStringLiteral(":/rec/!.ico");
}

const QIcon& sharedIcon(const QString& path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return *it;
}

void setSharedIcons(QWidget* form)
{
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QVariant path = button->property("sharedIcon");
        if (path.isValid())
            button->setIcon(sharedIcon(path.toString()));
    }
}

QFont applicationFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    return font;
}

QMenu* attachDropDownPanel(QPushButton* button, QWidget* panel)
{
    auto* menu = new QMenu(button);
    // A panel whose children are placed by hand has no size hint, and the menu
    // would give it no room at all: it keeps the size its form gave it.
    if (!panel->layout()) {
        const QRect used = panel->childrenRect();
        panel->setMinimumSize(panel->size().expandedTo(QSize(used.right() + 1, used.bottom() + 1)));
    }
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(panel);
    menu->addAction(action);
    button->setMenu(menu);
    button->setStyleSheet(menuButtonStyleSheet());
    return menu;
}
