#ifndef FORMSTYLE_H
#define FORMSTYLE_H

#include <QList>
#include <QFont>
#include <QIcon>
#include <QString>

class QMenu;
class QObject;
class QPushButton;
class QWidget;

// The whole text of a style-sheet resource, read anew at every call; empty
// when it cannot be opened.
QString readStyleSheet(const QString& path);

// Sets ":/rec/Edit.qss" on every QLineEdit, ":/rec/box.qss" on every
// QComboBox, ":/rec/lable.qss" on every QLabel and ":/rec/pushBtn.qss" on
// every QPushButton among the form's descendants (never on the form itself).
void applyFormStyleSheets(QWidget* form);
// As above; the push-button sheet only when withButtons is true.
void applyFormStyleSheetsOptionalButtons(QWidget* form, bool withButtons);
// Line edits, combo boxes and labels; push buttons keep their style.
void applyInputStyleSheets(QWidget* form);

// The splitter look of the main window and the axis page: a thin grey handle
// and no frame.
QString splitterStyleSheet();
// A push button that drops down a menu: no indicator arrow, no border.
QString menuButtonStyleSheet();
// Makes the button drop down the panel (a widget of the form, its by-name
// connections already made) in a menu of its own, with the menu-button look.
QMenu* attachDropDownPanel(QPushButton* button, QWidget* panel);

// The status icons of pages, tree items and table rows.
QString okIconPath();    // ":/rec/ok.ico"
QString notOkIconPath(); // ":/rec/!.ico"
// The icon of a picture resource, decoded once and shared: pages and table
// rows made again and again set the same few. For the GUI thread only.
const QIcon& sharedIcon(const QString& path);
// Gives every button among the form's descendants that names a picture in
// its "sharedIcon" property that picture's shared icon. Forms name their
// button pictures so instead of in their icon property, which would decode
// the picture for every form made.
void setSharedIcons(QWidget* form);

// The application's font: "Microsoft YaHei" at 12 pixels.
QFont applicationFont();

// The root's direct children in order, then each child's descendants in turn.
QList<QObject*> allChildren(QObject* root);
// The objects whose most derived meta-object class name equals className.
QList<QObject*> filterByClassName(const QList<QObject*>& objects, const QString& className);

#endif // FORMSTYLE_H
