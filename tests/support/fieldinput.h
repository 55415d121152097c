#ifndef FIELDINPUT_H
#define FIELDINPUT_H

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "toolkit/inputcommit.h"

namespace TestInput {

// The child of that object name. A missing one stops the run: a renamed
// widget must fail loudly, not pass as a null pointer.
template <typename T = QLineEdit>
T* child(const QObject* parent, const char* name)
{
    T* w = parent->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

template <typename T = QLineEdit>
T* child(const QObject& parent, const char* name)
{
    return child<T>(&parent, name);
}

// The text of the line edit of that name.
inline QString text(const QObject* parent, const char* name)
{
    return child<QLineEdit>(parent, name)->text();
}

// The item texts of a combo box, in order.
inline QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Types the text as a user would (replacing what the field shows) and presses Enter.
inline void typeInto(QLineEdit* e, const QString& text)
{
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// True when the field wears the error style of a value outside its bounds.
inline bool isRed(const QWidget* w)
{
    return w->styleSheet() == errorStyleSheet();
}

// Runs the action on the next modal window of type T once the event loop turns.
template <typename T>
void onModal(std::function<void(T*)> action)
{
    QTimer::singleShot(0, [action] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(d);
        action(d);
    });
}

inline void pressButton(QWidget* w, const char* name)
{
    QTest::mouseClick(w->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

} // namespace TestInput

#endif // FIELDINPUT_H
