/*
 * Solves single motion segments through MotionProfile::recompute and checks what comes back: the
 * fields written into the record, the deciding ramp, the peak values and the end of the sampled
 * curve. Solvable segments follow the start row directly, while refused ones come after a
 * one-second constant segment, so that the kept part of the curve can be seen. Rows are counted
 * from 1 with the start row as row 1, so edited row 2 is segments.at(1). The remaining cases pin
 * down default records, column rules and the sampling step.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "motion/motionprofile.h"
#include "tests/motion/motiontestutil.h"

// Each case is one segment after the start row, solved as the edited row 2, so the
// record's written-back values, the deciding ramp and the extrema all show.
Q_DECLARE_METATYPE(MotionSegment)

class TestMotionSolver : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void addedRowShowsSolvedDefaults();
    void solvesSegment_data();
    void solvesSegment();
    void infeasible_data();
    void infeasible();
    void feasibleTriangleNotRefusedByRounding();
    void sampleStepRule();
};

void TestMotionSolver::defaults()
{
    const struct
    {
        int kind;
        MotionSegment rec;
        const char *text;
    } rows[] = {
        {0, seg(0, 0, 0, 0, 0, 0, 0), "开始条件"}, {1, seg(1, 0, 0, 1, 0, 0, 0), "恒速/休眠"},
        {2, seg(2, 1, 2, 1, 0, 2, 0), "加减速"},   {3, seg(3, 1, 1, 1.5, 0, 2, 2), "梯形"},
        {4, seg(4, 1, 2, 1, 0, 4, 4), "三角形"},
    };
    // Defaults are raw inputs, so deceleration is still a positive magnitude here; solving turns
    // the trapezoid's 2 into -2, as the next test expects.
    for (const auto &r : rows) {
        const MotionSegment d = defaultSegment(r.kind);
        QCOMPARE(d.kind, r.kind);
        for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
            QCOMPARE(segmentField(d, c), segmentField(r.rec, c));
        QCOMPARE(segmentKindText(r.kind), QString::fromUtf8(r.text));
    }
    QCOMPARE(segmentInputTypeTexts(2), QStringList({"运动距离", "终速", "加速度"}));
    QCOMPARE(segmentInputTypeTexts(3),
             QStringList({"运动距离/时间", "速度/时间", "运动距离/速度"}));
    QCOMPARE(segmentInputTypeTexts(4), segmentInputTypeTexts(3));
    QVERIFY(segmentInputTypeTexts(1).isEmpty());
    // The listed columns are the results of an input type, 3 being distance and 8 deceleration.
    // For a speed change, type 0 takes distance and time, so speed and both ramp columns follow;
    // type 2 takes the ramps, so distance and speed follow.
    QCOMPARE(computedColumns(2, 0), QVector<int>({4, 7, 8}));
    QCOMPARE(computedColumns(2, 1), QVector<int>({3, 7, 8}));
    QCOMPARE(computedColumns(2, 2), QVector<int>({3, 4}));
    QCOMPARE(computedColumns(3, 1), QVector<int>({3}));
    QCOMPARE(computedColumns(4, 2), QVector<int>({5}));
    // A computed column still counts as used: kind 2 uses deceleration although types 0 and 1
    // derive it, whereas it has no pause at all.
    QVERIFY(segmentUsesColumn(1, TimeColumn) && !segmentUsesColumn(1, SpeedColumn));
    QVERIFY(!segmentUsesColumn(2, PauseColumn) && segmentUsesColumn(2, DecelerationColumn));
    QVERIFY(segmentUsesColumn(0, SpeedColumn) && !segmentUsesColumn(0, TimeColumn));
}

void TestMotionSolver::addedRowShowsSolvedDefaults()
{
    // A new row is solved with input type 0 as the edited row (its column 0).
    const struct
    {
        int kind;
        MotionSegment shown;
    } rows[] = {
        {1, seg(1, 0, 0, 1, 0, 0, 0)},
        {2, seg(2, 1, 2, 1, 0, 2, 0)},
        {3, seg(3, 1, 1, 1.5, 0, 2, -2)},
        {4, seg(4, 1, 2, 1, 0, 4, -4)},
    };
    for (const auto &r : rows) {
        QVector<MotionSegment> segments{startAt(0), defaultSegment(r.kind)};
        MotionProfile profile;
        // Naming row 2 as edited is what gets the solved values written into the record; otherwise
        // the triangle would keep its positive default deceleration of 4.
        QVERIFY(profile.recompute(segments, {0, 0}, EditedCell{2, 0}));
        // QCOMPARE on doubles is relative, so an expected 0 would fail against a tiny rounding
        // residue. Adding 10 to both sides gives the comparison a magnitude to work with.
        for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
            QCOMPARE(segmentField(segments.at(1), c) + 10, segmentField(r.shown, c) + 10);
    }
}

void TestMotionSolver::solvesSegment_data()
{
    // v0 is the speed of the start row, column the edited cell's column, and stored the record
    // expected after solving. dv and dt describe the deciding ramp as magnitudes, while v and a
    // are the highest signed values of the run, so a is 0 for a row that only brakes.
    QTest::addColumn<double>("v0");
    QTest::addColumn<MotionSegment>("input");
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("column");
    QTest::addColumn<MotionSegment>("stored");
    QTest::addColumn<double>("dv");
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("endTime");
    QTest::addColumn<double>("endPosition");

    // Kind 1: a negative time of the edited row is stored as its magnitude.
    QTest::newRow("constant: time -2 stored as 2")
        << 0.0 << seg(1, 0, 0, -2, 0, 0, 0) << 0 << 5 << seg(1, 0, 0, 2, 0, 0, 0) << 0.0 << 0.0
        << 0.0 << 0.0 << 2.0 << 0.0;
    QTest::newRow("constant: keeps 1.5 m/s")
        << 1.5 << seg(1, 0, 0, 2, 0, 0, 0) << 0 << 5 << seg(1, 0, 0, 2, 0, 0, 0) << 0.0 << 0.0
        << 1.5 << 0.0 << 2.0 << 3.0;

    // Kind 2.
    QTest::newRow("speed change: distance, from rest")
        << 0.0 << seg(2, 1, 0, 1, 0, 0, 0) << 0 << 3 << seg(2, 1, 2, 1, 0, 2, 0) << 2.0 << 1.0
        << 2.0 << 2.0 << 1.0 << 1.0;
    // The mean speed must be 1 m/s, so the final speed is 2·1/1 - 3 = -1. The change of -4 m/s in
    // 1 s goes into the deceleration column as a positive 4, unlike the negative value a trapezoid
    // stores.
    QTest::newRow("speed change: distance shorter than cruising")
        << 3.0 << seg(2, 1, 0, 1, 0, 0, 0) << 0 << 3 << seg(2, 1, -1, 1, 0, 0, 4) << 4.0 << 1.0
        << 3.0 << 0.0 << 1.0 << 1.0;
    // Braking from 2 m/s to 0 over 2 s takes 1 m/s² at a mean of 1 m/s, hence 2 m.
    QTest::newRow("speed change: final speed 0 from 2 m/s")
        << 2.0 << seg(2, 0, 0, 2, 0, 0, 0) << 1 << 4 << seg(2, 2, 0, 2, 0, 0, 1) << 2.0 << 2.0
        << 2.0 << 0.0 << 2.0 << 2.0;
    QTest::newRow("speed change: acceleration 3")
        << 0.0 << seg(2, 0, 0, 1, 0, 3, 0) << 2 << 7 << seg(2, 1.5, 3, 1, 0, 3, 0) << 3.0 << 1.0
        << 3.0 << 3.0 << 1.0 << 1.5;
    // Both ramp columns hold a value, so the edited one wins: column 8 keeps its 2 and the 3 is
    // cleared. From rest the speed falls to -2 m/s and the distance is -1 m.
    QTest::newRow("speed change: both ramps, column 8 edited")
        << 0.0 << seg(2, 0, 0, 1, 0, 3, 2) << 2 << 8 << seg(2, -1, -2, 1, 0, 0, 2) << 2.0 << 1.0
        << 0.0 << 0.0 << 1.0 << -1.0;
    // With both ramps 0 the row is plain cruising: 1.5 m/s for 2 s gives 3 m. The ramp is still
    // reported, with dv 0 over the full 2 s.
    QTest::newRow("speed change: no ramp")
        << 1.5 << seg(2, 0, 0, 2, 0, 0, 0) << 2 << 5 << seg(2, 3, 1.5, 2, 0, 0, 0) << 0.0 << 2.0
        << 1.5 << 0.0 << 2.0 << 3.0;

    // Kind 3: the second ramp decides on a tie of the two ramps.
    QTest::newRow("trapezoid: distance/time defaults")
        << 0.0 << seg(3, 1, 0, 1.5, 0, 2, 2) << 0 << 0 << seg(3, 1, 1, 1.5, 0, 2, -2) << 1.0 << 0.5
        << 1.0 << 2.0 << 1.5 << 1.0;
    // Each ramp takes 1/2 = 0.5 s and covers 0.25 m, which leaves 0.5 s of cruise for another 0.5
    // m. The row above must reach the same speed because 1.5v - v²/2 = 1 gives v = 1; the other
    // root, 2, would need 2 s of ramps.
    QTest::newRow("trapezoid: speed/time defaults")
        << 0.0 << seg(3, 0, 1, 1.5, 0, 2, 2) << 1 << 4 << seg(3, 1, 1, 1.5, 0, 2, -2) << 1.0 << 0.5
        << 1.0 << 2.0 << 1.5 << 1.0;
    // Time is the result here and replaces the entered 0: the ramps take 0.5 s each and cover 0.5
    // m together, and the other 0.5 m at 1 m/s adds 0.5 s.
    QTest::newRow("trapezoid: distance/speed defaults")
        << 0.0 << seg(3, 1, 1, 0, 0, 2, 2) << 2 << 3 << seg(3, 1, 1, 1.5, 0, 2, -2) << 1.0 << 0.5
        << 1.0 << 2.0 << 1.5 << 1.0;
    // From 2 m/s the first ramp brakes to 1 m/s: 0.75 + 0.5 + 0.25 m.
    QTest::newRow("trapezoid: braking first ramp")
        << 2.0 << seg(3, 0, 1, 1.5, 0, 2, 2) << 1 << 4 << seg(3, 1.5, 1, 1.5, 0, -2, -2) << 1.0
        << 0.5 << 2.0 << 0.0 << 1.5 << 1.5;
    // The pause of -2 is stored as 2 and added after the 1.5 s of motion, so the curve ends at 3.5
    // s while the time field stays 1.5.
    QTest::newRow("trapezoid: pause 2 s")
        << 0.0 << seg(3, 0, 1, 1.5, -2, 2, 2) << 1 << 6 << seg(3, 1, 1, 1.5, 2, 2, -2) << 1.0 << 0.5
        << 1.0 << 2.0 << 3.5 << 1.0;
    // The steeper first ramp decides.
    QTest::newRow("trapezoid: steeper first ramp")
        << 0.0 << seg(3, 0, 1, 2, 0, 4, 1) << 1 << 4 << seg(3, 1.375, 1, 2, 0, 4, -1) << 1.0 << 0.25
        << 1.0 << 4.0 << 2.0 << 1.375;

    // Kind 4.
    QTest::newRow("triangle: distance/time defaults")
        << 0.0 << seg(4, 1, 0, 1, 0, 4, 4) << 0 << 0 << seg(4, 1, 2, 1, 0, 4, -4) << 2.0 << 0.5
        << 2.0 << 4.0 << 1.0 << 1.0;
    // The peak is 2·1/1 = 2 m/s whatever the ramps. With column 8 edited the deceleration is the
    // given one: braking takes 2/8 = 0.25 s, leaving 0.75 s to speed up at 2/0.75 = 16/6, which
    // replaces the entered 4.
    QTest::newRow("triangle: distance/time, deceleration 8 given")
        << 0.0 << seg(4, 1, 0, 1, 0, 4, 8) << 0 << 8 << seg(4, 1, 2, 1, 0, 16.0 / 6, -8) << 2.0
        << 0.25 << 2.0 << 16.0 / 6 << 1.0 << 1.0;
    QTest::newRow("triangle: speed/time")
        << 0.0 << seg(4, 0, 2, 1, 0, 4, 0) << 1 << 4 << seg(4, 1, 2, 1, 0, 4, -4) << 2.0 << 0.5
        << 2.0 << 4.0 << 1.0 << 1.0;
    // An acceleration of 0 is acceptable here because editing column 8 makes it a result: braking
    // takes 2/4 = 0.5 s and the other 0.5 s gives 4 m/s².
    QTest::newRow("triangle: speed/time, deceleration given")
        << 0.0 << seg(4, 0, 2, 1, 0, 0, 4) << 1 << 8 << seg(4, 1, 2, 1, 0, 4, -4) << 2.0 << 0.5
        << 2.0 << 4.0 << 1.0 << 1.0;
    // The base of the triangle follows from its area, 2·1/2 = 1 s.
    QTest::newRow("triangle: distance/speed")
        << 0.0 << seg(4, 1, 2, 0, 0, 4, 0) << 2 << 3 << seg(4, 1, 2, 1, 0, 4, -4) << 2.0 << 0.5
        << 2.0 << 4.0 << 1.0 << 1.0;
    QTest::newRow("triangle: distance/speed, deceleration given")
        << 0.0 << seg(4, 1, 2, 0, 0, 0, 4) << 2 << 8 << seg(4, 1, 2, 1, 0, 4, -4) << 2.0 << 0.5
        << 2.0 << 4.0 << 1.0 << 1.0;
    QTest::newRow("triangle: pause 1 s")
        << 0.0 << seg(4, 1, 0, 1, 1, 4, 4) << 0 << 6 << seg(4, 1, 2, 1, 1, 4, -4) << 2.0 << 0.5
        << 2.0 << 4.0 << 2.0 << 1.0;
}

void TestMotionSolver::solvesSegment()
{
    QFETCH(double, v0);
    QFETCH(MotionSegment, input);
    QFETCH(int, inputType);
    QFETCH(int, column);
    QFETCH(MotionSegment, stored);

    QVector<MotionSegment> segments{startAt(v0), input};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {0, inputType}, EditedCell{2, column}));
    QVERIFY(!profile.segmentError);
    QCOMPARE(profile.errorRow, 0);
    QCOMPARE(profile.lastSolvedRow, 2);

    const MotionSegment &got = segments.at(1);
    // The tolerance is absolute because many expected fields are 0. QFAIL leaves the test at the
    // first wrong column and names it.
    for (int c = DistanceColumn; c <= DecelerationColumn; ++c) {
        const double want = segmentField(stored, c);
        if (std::abs(segmentField(got, c) - want) > 1e-9)
            QFAIL(qPrintable(
                QString("column %1: %2, expected %3").arg(c).arg(segmentField(got, c)).arg(want)));
    }
    const MotionResult &r = profile.motionResult;
    QFETCH(double, dv);
    QFETCH(double, dt);
    QFETCH(double, v);
    QFETCH(double, a);
    COMPARE_RESULT(r, dv, dt, v, a);

    QFETCH(double, endTime);
    QFETCH(double, endPosition);
    QVERIFY(!profile.samples.isEmpty());
    QCOMPARE(profile.samples.last().time, endTime);
    // Shifted by 1 because the first constant row ends at position 0.
    QCOMPARE(profile.samples.last().position + 1, endPosition + 1);
}

void TestMotionSolver::infeasible_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<MotionSegment>("input");
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("hint");

    // One hint for each input type, 0 to 2, shared by trapezoid and triangle.
    const QString h0 = "请减少运动距离或增加时间/加速度！";
    const QString h1 = "请减少速度或增加时间/加速度！";
    const QString h2 = "请减少速度或增加运动距离/加速度！";
    const double inf = std::numeric_limits<double>::infinity();

    // With both ramps at 2 m/s², covering 1 m from rest to rest takes at least 2·√(1/2), about
    // 1.41 s, so 1 s has no solution.
    QTest::newRow("trapezoid: time too short") << 0.0 << seg(3, 1, 0, 1, 0, 2, 2) << 0 << 5 << h0;
    QTest::newRow("trapezoid: acceleration 0") << 0.0 << seg(3, 1, 0, 1.5, 0, 0, 2) << 0 << 7 << h0;
    // Peak and incoming speed are both 0, which leaves the first ramp no speed change to make.
    QTest::newRow("trapezoid: peak speed = incoming")
        << 0.0 << seg(3, 0, 0, 1.5, 0, 2, 2) << 1 << 4 << h1;
    QTest::newRow("trapezoid: speed/time, acceleration 0")
        << 0.0 << seg(3, 0, 1, 1.5, 0, 0, 2) << 1 << 7 << h1;
    // Speed 0 after a moving segment: the cruise would last for ever.
    QTest::newRow("trapezoid: distance/speed, speed 0 while moving")
        << 1.0 << seg(3, 1, 0, 0, 0, 2, 2) << 2 << 4 << h2;
    QTest::newRow("triangle: distance/speed, speed 0 while moving")
        << 1.0 << seg(4, -1, 0, 0, 0, 4, 4) << 2 << 4 << h2;
    // At 0.001 m/s² the 2 m/s peak would take 2000 s to reach, far beyond the 1 s given.
    QTest::newRow("triangle: acceleration 0 counts as 0.001")
        << 0.0 << seg(4, 1, 0, 1, 0, 0, 4) << 0 << 7 << h0;
    QTest::newRow("triangle: peak speed = incoming")
        << 2.0 << seg(4, 0, 2, 1, 0, 4, 4) << 1 << 4 << h1;
    QTest::newRow("triangle: peak speed = incoming, column 8")
        << 2.0 << seg(4, 0, 2, 1, 0, 4, 4) << 1 << 8 << h1;
    QTest::newRow("triangle: speed/time, given ramp 0")
        << 0.0 << seg(4, 0, 2, 1, 0, 0, 4) << 1 << 7 << h1;
    // A ramp over no time cannot cover a distance; kind 2 has no hint text.
    QTest::newRow("speed change: distance in time 0")
        << 0.0 << seg(2, 1, 0, 0, 0, 0, 0) << 0 << 5 << QString();
    // The speed would not even change here, yet a ramp over no time is still refused.
    QTest::newRow("speed change: final speed in time 0")
        << 0.0 << seg(2, 0, 0, 0, 0, 0, 0) << 1 << 5 << QString();
    QTest::newRow("constant: infinite time")
        << 1.0 << seg(1, 0, 0, inf, 0, 0, 0) << 0 << 3 << QString();
}

void TestMotionSolver::infeasible()
{
    QFETCH(double, v0);
    QFETCH(MotionSegment, input);
    QFETCH(int, inputType);
    QFETCH(int, column);
    QFETCH(QString, hint);

    // A steady first row proves the curves keep what came before the refused row.
    QVector<MotionSegment> segments{startAt(v0), seg(1, 0, 0, 1, 0, 0, 0), input};
    // Copied before the call because recompute writes into segments; a refused row must keep
    // exactly what was entered, even though it is the edited one.
    const QVector<MotionSegment> before = segments;
    MotionProfile profile;
    QVERIFY(!profile.recompute(segments, {0, 0, inputType}, EditedCell{3, column}));
    QVERIFY(profile.segmentError);
    QCOMPARE(profile.errorRow, 3);
    QCOMPARE(profile.lastSolvedRow, 2);
    QCOMPARE(infeasibleHint(input.kind, inputType), hint);
    for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
        QCOMPARE(segmentField(segments.at(2), c), segmentField(before.at(2), c));
    QVERIFY(!profile.samples.isEmpty());
    for (const ProfileSample &x : qAsConst(profile.samples)) {
        QVERIFY(std::isfinite(x.time) && std::isfinite(x.speed) && std::isfinite(x.position));
        // The steady row ends at 1 s, so a later sample could only come from the refused row.
        QVERIFY(x.time <= 1.0);
    }
    QCOMPARE(profile.samples.last().time, 1.0);
}

void TestMotionSolver::feasibleTriangleNotRefusedByRounding()
{
    // ta + td equals T by algebra; in doubles 0.3125 + 0.4875... comes out above 0.8.
    QVector<MotionSegment> segments{startAt(0), seg(4, 0.5, 0, 0.8, 0, 4, 0)};
    MotionProfile profile;
    // The peak is 2·0.5/0.8 = 1.25 m/s. Speeding up at 4 takes 0.3125 s and leaves 0.4875 s to
    // brake at 1.25/0.4875 = 4/1.56. Comparing the summed ramp times with 0.8 without a tolerance
    // would refuse this row.
    QVERIFY(profile.recompute(segments, {0, 0}, EditedCell{2, TimeColumn}));
    const MotionSegment &t = segments.at(1);
    QCOMPARE(t.speed, 1.25);
    QCOMPARE(t.acceleration, 4.0);
    QVERIFY(std::abs(t.deceleration - (-4.0 / 1.56)) < 1e-12);
    COMPARE_RESULT(profile.motionResult, 1.25, 0.3125, 1.25, 4.0);
    QVERIFY(std::abs(profile.samples.last().position - 0.5) < 1e-12);
}

void TestMotionSolver::sampleStepRule()
{
    // The step is a thousandth of the duration but at least 0.01 s; the two limits meet at 10 s,
    // and 20 s gives 0.02.
    QCOMPARE(sampleStep(0.5), 0.01);
    QCOMPARE(sampleStep(9.99), 0.01);
    QCOMPARE(sampleStep(10), 0.01);
    QCOMPARE(sampleStep(20), 0.02);
}

QTEST_MAIN(TestMotionSolver)
#include "tst_motionsolver.moc"
