#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

#include "toolkit/profilephases.h"
#include "toolkit/sizingformparts.h"

Q_DECLARE_METATYPE(PhaseDemand)

class TestSizingFormParts : public QObject
{
    Q_OBJECT
private slots:
    void phaseSteps_data();
    void phaseSteps();
    void phases_data();
    void phases();
    void pressEndsEditOnlyOutsideIt_data();
    void pressEndsEditOnlyOutsideIt();
};

void TestSizingFormParts::phaseSteps_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("step");
    QTest::newRow("long phase: a thousand samples") << 20.0 << 0.02;
    QTest::newRow("ten seconds is long") << 10.0 << 0.01;
    QTest::newRow("just below ten") << 9.99 << 0.01;
    QTest::newRow("short phase") << 0.5 << 0.01;
}

void TestSizingFormParts::phaseSteps()
{
    QFETCH(double, duration);
    QFETCH(double, step);
    QCOMPARE(phaseStep(duration), step);
}

void TestSizingFormParts::phases_data()
{
    QTest::addColumn<PhaseDemand>("demand");
    QTest::addColumn<QVector<double>>("out"); // v, a, d, t_a, t_v, t_d, cycle
    QTest::addColumn<bool>("capped");
    // L = 10, v = 2, a = 1: t_a = t_d = 2 s, t_v = (10 - 4) / 2 = 3 s.
    QTest::newRow("speed, trapezoid")
        << PhaseDemand{true, false, 10, 2, 1, 0, 0, 0, 0.5}
        << QVector<double>{2, 1, 1, 2, 3, 2, 7.5} << false;
    // sqrt(1 x 4) = 2 < 3: capped to a triangle without a constant phase.
    QTest::newRow("speed above the cap")
        << PhaseDemand{true, false, 4, 3, 1, 0, 0, 0, 0} << QVector<double>{2, 1, 1, 2, 0, 2, 4}
        << true;
    // v = 2 x 12 / (1 + 3 + 2 x 4) = 2; a = 2, d = 2 / 3.
    QTest::newRow("distance, trapezoid")
        << PhaseDemand{false, false, 12, 0, 0, 1, 4, 3, 1}
        << QVector<double>{2, 2, 2.0 / 3, 1, 4, 3, 9} << false;
    // The typed constant time does not count in a triangle: v = 2 x 6 / 4.
    QTest::newRow("distance, triangle")
        << PhaseDemand{false, true, 6, 0, 0, 1, 4, 3, 0}
        << QVector<double>{3, 3, 1, 1, 0, 3, 4} << false;
}

void TestSizingFormParts::phases()
{
    QFETCH(PhaseDemand, demand);
    QFETCH(QVector<double>, out);
    QFETCH(bool, capped);
    SolvedPhases s = solvePhases(demand);
    finishPhases(s.phases);
    const ProfilePhases& p = s.phases;
    QCOMPARE((QVector<double>{p.maxSpeed, p.acceleration, p.deceleration, p.accelTime,
                              p.constantTime, p.decelTime, p.cycleTime}),
             out);
    QCOMPARE(s.capped, capped);
    QCOMPARE(p.speedAxisMax, p.maxSpeed);
    QCOMPARE(p.speedAxisMin, 0.0);
    QCOMPARE(p.timeAxisMax, p.cycleTime);
}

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
    auto* box = new QWidget(&form);
    box->setGeometry(200, 100, 200, 100);
    auto* edit = new QLineEdit(box);
    edit->setGeometry(10, 20, 100, 25);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "7");
    QSignalSpy finished(edit, &QLineEdit::editingFinished);

    QMouseEvent press(QEvent::MouseButtonPress, at, form.mapToGlobal(at), Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::NoModifier);
    endEditOnPress(&form, &press);
    QCOMPARE(edit->hasFocus(), keepsFocus);
    QCOMPARE(finished.count(), keepsFocus ? 0 : 1);
}

QTEST_MAIN(TestSizingFormParts)
#include "tst_sizingformparts.moc"
