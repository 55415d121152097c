#ifndef FIELDINPUT_H
#define FIELDINPUT_H

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "toolkit/inputcommit.h"

namespace TestInput {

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
