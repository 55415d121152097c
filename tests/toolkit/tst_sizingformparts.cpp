/*
 * Checks which mouse presses on a form end the editing of a line edit. Each row builds a form with
 * an edit nested in a box, gives the edit focus, passes one press to endEditOnPress() and looks at
 * the focus and at the editingFinished signal.
 */
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

#include "toolkit/sizingformparts.h"

class TestSizingFormParts : public QObject
{
    Q_OBJECT
private slots:
    void pressEndsEditOnlyOutsideIt_data();
    void pressEndsEditOnlyOutsideIt();
};

void TestSizingFormParts::pressEndsEditOnlyOutsideIt_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at"); // in the form
    QTest::addColumn<bool>("keepsFocus");
    // The edit stands at (210, 120) to (310, 145) in the form, at (10, 20) in
    // its box: a press at (20, 25) is outside it, though inside its geometry
    // read in the wrong coordinates.
    QTest::newRow("left outside") << int(Qt::LeftButton) << QPoint(20, 25) << false;
    QTest::newRow("right outside") << int(Qt::RightButton) << QPoint(400, 300) << false;
    // The middle button leaves the edit alone even at a point where the left button ends it.
    QTest::newRow("middle outside") << int(Qt::MiddleButton) << QPoint(20, 25) << true;
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(250, 130) << true;
}

void TestSizingFormParts::pressEndsEditOnlyOutsideIt()
{
    QFETCH(int, button);
    QFETCH(QPoint, at);
    QFETCH(bool, keepsFocus);
    QWidget form;
    form.resize(500, 400);
    // The box shifts the edit by (200, 100), so form coordinates and the edit's own geometry
    // differ.
    auto* box = new QWidget(&form);
    box->setGeometry(200, 100, 200, 100);
    auto* edit = new QLineEdit(box);
    edit->setGeometry(10, 20, 100, 25);
    form.show();
    form.activateWindow();
    // Keyboard focus is granted only in an active window, so the test waits before setting it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "7");
    // The spy starts after the typing, so it counts only what the press causes.
    QSignalSpy finished(edit, &QLineEdit::editingFinished);

    QMouseEvent press(QEvent::MouseButtonPress, at, form.mapToGlobal(at), Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::NoModifier);
    endEditOnPress(&form, &press);
    QCOMPARE(edit->hasFocus(), keepsFocus);
    QCOMPARE(finished.count(), keepsFocus ? 0 : 1);
}

QTEST_MAIN(TestSizingFormParts)
#include "tst_sizingformparts.moc"
