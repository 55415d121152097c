/*
 * Checks the arithmetic of a motion profile without any window. phaseStep() is tested for the
 * sample spacing it picks from a duration; a PhaseDemand goes through solvePhases() and then
 * finishPhases(), and the resulting speeds, times and axis limits are compared with values worked
 * out by hand.
 */
#include <QtTest>

#include "toolkit/profilephases.h"

Q_DECLARE_METATYPE(PhaseDemand)

class TestProfilePhases : public QObject
{
    Q_OBJECT
private slots:
    void phaseSteps_data();
    void phaseSteps();
    void phases_data();
    void phases();
};

void TestProfilePhases::phaseSteps_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("step");
    QTest::newRow("long phase: a thousand samples") << 20.0 << 0.02;
    QTest::newRow("ten seconds is long") << 10.0 << 0.01;
    QTest::newRow("just below ten") << 9.99 << 0.01;
    QTest::newRow("short phase") << 0.5 << 0.01;
}

void TestProfilePhases::phaseSteps()
{
    QFETCH(double, duration);
    QFETCH(double, step);
    QCOMPARE(phaseStep(duration), step);
}

void TestProfilePhases::phases_data()
{
    // The first flag chooses between a given speed and given times, the second asks for a
    // triangle. Then follow distance, speed, acceleration, the three phase times and the dwell.
    // Numbers the chosen mode does not use are 0.
    QTest::addColumn<PhaseDemand>("demand");
    QTest::addColumn<QVector<double>>("out"); // v, a, d, t_a, t_v, t_d, cycle
    QTest::addColumn<bool>("capped");
    // L = 10, v = 2, a = 1: t_a = t_d = 2 s, t_v = (10 - 4) / 2 = 3 s.
    QTest::newRow("speed, trapezoid") << PhaseDemand{true, false, 10, 2, 1, 0, 0, 0, 0.5}
                                      << QVector<double>{2, 1, 1, 2, 3, 2, 7.5} << false;
    // sqrt(1 x 4) = 2 < 3: capped to a triangle without a constant phase.
    QTest::newRow("speed above the cap") << PhaseDemand{true, false, 4, 3, 1, 0, 0, 0, 0}
                                         << QVector<double>{2, 1, 1, 2, 0, 2, 4} << true;
    // v = 2 x 12 / (1 + 3 + 2 x 4) = 2; a = 2, d = 2 / 3.
    QTest::newRow("distance, trapezoid") << PhaseDemand{false, false, 12, 0, 0, 1, 4, 3, 1}
                                         << QVector<double>{2, 2, 2.0 / 3, 1, 4, 3, 9} << false;
    // The typed constant time does not count in a triangle: v = 2 x 6 / 4.
    QTest::newRow("distance, triangle") << PhaseDemand{false, true, 6, 0, 0, 1, 4, 3, 0}
                                        << QVector<double>{3, 3, 1, 1, 0, 3, 4} << false;
}

void TestProfilePhases::phases()
{
    QFETCH(PhaseDemand, demand);
    QFETCH(QVector<double>, out);
    QFETCH(bool, capped);
    SolvedPhases s = solvePhases(demand);
    // finishPhases() changes the solved phases in place, so it has to run before the values are
    // compared.
    finishPhases(s.phases);
    const ProfilePhases& p = s.phases;
    QCOMPARE((QVector<double>{p.maxSpeed, p.acceleration, p.deceleration, p.accelTime,
                              p.constantTime, p.decelTime, p.cycleTime}),
             out);
    QCOMPARE(s.capped, capped);
    // These limits are the bare peak and cycle, without any free space above them.
    QCOMPARE(p.speedAxisMax, p.maxSpeed);
    QCOMPARE(p.speedAxisMin, 0.0);
    QCOMPARE(p.timeAxisMax, p.cycleTime);
}

QTEST_GUILESS_MAIN(TestProfilePhases)
#include "tst_profilephases.moc"
