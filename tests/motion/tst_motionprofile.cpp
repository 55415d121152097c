#include <QtTest>

#include <algorithm>
#include <cmath>

#include "motion/motionprofile.h"
#include "tests/motion/motiontestutil.h"
#include "motion/simpleprofile.h"

namespace {

// The sample written at exactly this time (a phase boundary).
const ProfileSample *sampleAt(const MotionProfile &p, double t)
{
    for (const ProfileSample &x : p.samples)
        if (x.time == t)
            return &x;
    return nullptr;
}

bool near(double x, double y)
{
    return std::abs(x - y) < 1e-9;
}

// Ascending, one sample per time, every value finite.
bool wellFormed(const MotionProfile &p)
{
    for (int i = 0; i < p.samples.size(); ++i) {
        const ProfileSample &x = p.samples.at(i);
        if (!std::isfinite(x.time) || !std::isfinite(x.speed) || !std::isfinite(x.position) ||
            !std::isfinite(x.accel))
            return false;
        if (i > 0 && !(p.samples.at(i - 1).time < x.time))
            return false;
    }
    return p.speedPoints.size() == p.samples.size() && p.positionPoints.size() == p.samples.size();
}

} // namespace

Q_DECLARE_METATYPE(QVector<MotionSegment>)
Q_DECLARE_METATYPE(SimpleProfileInput)

class TestMotionProfile : public QObject
{
    Q_OBJECT
private slots:
    void emptyProfileIsInvalid();
    void startSpeedCarriesThroughConstantSegment();
    void severalRowsCornersExtremaAndResult();
    void lastRampSegmentDecides();
    void infeasibleRowStopsIntegration();
    void onlyEditedRowIsWrittenBack();
    void tableAndRecordsOutOfStep();
    void sampleSteps_data();
    void sampleSteps();
    void inputsThatUsedToHang();
    void backwardTimeKeepsSamplesOrdered();
    void phaseCornersShareOneTime();
    void cornerTimesOfTheCurves();
    void simpleTrapezoidAndTriangle();
    void simpleSampling();
    void simpleInvalidInputChangesNothing();
    void cycleMeans_data();
    void cycleMeans();
    void simpleCycleMeans_data();
    void simpleCycleMeans();
};

void TestMotionProfile::emptyProfileIsInvalid()
{
    QVector<MotionSegment> segments{startAt(0)};
    MotionProfile profile;
    QVERIFY(!profile.recompute(segments, {0}, EditedCell{1, 0}));
    QVERIFY(profile.samples.isEmpty() && profile.accelPoints.isEmpty());
    COMPARE_RESULT(profile.motionResult, 0.0, 0.0, 0.0, 0.0);
    QCOMPARE(profile.ranges.time.max, 0.0);
    QCOMPARE(profile.ranges.speed.min, 0.0);
    QCOMPARE(profile.ranges.speed.max, 0.0);
}

void TestMotionProfile::startSpeedCarriesThroughConstantSegment()
{
    QVector<MotionSegment> segments{startAt(2, 5), seg(1, 0, 0, 1, 0, 0, 0)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {0, 0}));
    QVERIFY(wellFormed(profile));
    for (const QPointF &p : qAsConst(profile.speedPoints))
        QCOMPARE(p.y(), 2.0);
    QCOMPARE(profile.speedPoints.first().x(), 0.0);
    QCOMPARE(profile.speedPoints.last().x(), 1.0);
    QCOMPARE(profile.positionPoints.first().y(), 5.0);
    QCOMPARE(profile.positionPoints.last().y(), 7.0);
    QCOMPARE(profile.motionResult.v, 2.0);
    QCOMPARE(profile.extrema.maxPosition, 7.0);
}

void TestMotionProfile::severalRowsCornersExtremaAndResult()
{
    // 0→2 m/s over 1 m in 1 s, 1 s at 2 m/s, then a trapezoid that brakes to 1 m/s,
    // cruises and stops: 0.75 + 0.5 + 0.25 m in 1.5 s.
    QVector<MotionSegment> segments{startAt(0), seg(2, 1, 0, 1, 0, 0, 0), seg(1, 0, 0, 1, 0, 0, 0),
                                    seg(3, 0, 1, 1.5, 0, 2, 2)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {0, 0, 0, 1}));
    QVERIFY(wellFormed(profile));
    QCOMPARE(profile.lastSolvedRow, 4);

    const struct
    {
        double t, v, s, a;
    } corners[] = {
        {0, 0, 0, 2},      {1, 2, 1, 0},     {2, 2, 3, -2},
        {2.5, 1, 3.75, 0}, {3, 1, 4.25, -2}, {3.5, 0, 4.5, -2},
    };
    for (const auto &c : corners) {
        const ProfileSample *x = sampleAt(profile, c.t);
        QVERIFY2(x, qPrintable(QString("no sample at %1").arg(c.t)));
        QVERIFY2(
            near(x->speed, c.v) && near(x->position, c.s) && near(x->accel, c.a),
            qPrintable(
                QString("at %1: %2 %3 %4").arg(c.t).arg(x->speed).arg(x->position).arg(x->accel)));
    }
    QCOMPARE(profile.samples.last().time, 3.5);

    // The acceleration curve steps at the last sample before 1 s: 2, then 0 at the same time.
    int at1 = -1;
    for (int i = 0; i < profile.accelPoints.size(); ++i)
        if (profile.accelPoints.at(i).x() == 1.0)
            at1 = i;
    QVERIFY(at1 >= 2);
    const QPointF step = profile.accelPoints.at(at1 - 1), before = profile.accelPoints.at(at1 - 2);
    QVERIFY(step.x() < 1.0 && step.x() > 0.98);
    QCOMPARE(step.y(), 0.0);
    QCOMPARE(before.x(), step.x());
    QCOMPARE(before.y(), 2.0);
    QCOMPARE(profile.accelPoints.size(), profile.samples.size() + 4); // four changes of a

    const ProfileExtrema &e = profile.extrema;
    QCOMPARE(e.maxTime, 3.5);
    QCOMPARE(e.maxSpeed, 2.0);
    QCOMPARE(e.minSpeed, 0.0);
    QCOMPARE(e.maxPosition, 4.5);
    QCOMPARE(e.minPosition, 0.0);
    QCOMPARE(e.maxAccel, 2.0);
    QCOMPARE(e.minAccel, -2.0);
    QCOMPARE(profile.ranges.time.max, 3.5);
    QCOMPARE(profile.ranges.accel.min, -2.5);
    QCOMPARE(profile.ranges.accel.max, 2.5);
    QCOMPARE(profile.ranges.speed.min, -0.25);
    QCOMPARE(profile.ranges.speed.max, 2.25);
    QCOMPARE(profile.ranges.position.min, -0.5625);
    QCOMPARE(profile.ranges.position.max, 5.0625);

    // The trapezoid decides; on the tie of its ramps the second one.
    COMPARE_RESULT(profile.motionResult, 1.0, 0.5, 2.0, 2.0);
}

void TestMotionProfile::lastRampSegmentDecides()
{
    // A steep kind-2 ramp (10 m/s²) and a trapezoid after it: the trapezoid decides,
    // and a constant segment at the end changes nothing.
    QVector<MotionSegment> segments{startAt(0), seg(2, 0, 0, 1, 0, 10, 0), seg(3, 0, 1, 6, 0, 2, 2),
                                    seg(1, 0, 0, 1, 0, 0, 0)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {0, 2, 1, 0}));
    COMPARE_RESULT(profile.motionResult, 1.0, 0.5, 10.0, 10.0);
}

void TestMotionProfile::infeasibleRowStopsIntegration()
{
    QVector<MotionSegment> segments{startAt(0), defaultSegment(3), seg(3, 1, 0, 1, 0, 2, 2),
                                    defaultSegment(4)};
    MotionProfile profile;
    QVERIFY(!profile.recompute(segments, {0, 0, 0, 0}, EditedCell{4, 0}));
    QVERIFY(profile.segmentError);
    QCOMPARE(profile.errorRow, 3);
    QCOMPARE(profile.lastSolvedRow, 2);
    QCOMPARE(profile.samples.last().time, 1.5);
    QCOMPARE(segments.at(3).deceleration, 4.0); // row 4 was never solved
    QCOMPARE(profile.motionResult.dv, 1.0);     // from row 2

    // A later feasible recomputation clears the error.
    segments[2].time = 3;
    QVERIFY(profile.recompute(segments, {0, 0, 0, 0}));
    QCOMPARE(profile.errorRow, 0);
    QVERIFY(!profile.segmentError);
    QCOMPARE(profile.lastSolvedRow, 4);
}

void TestMotionProfile::onlyEditedRowIsWrittenBack()
{
    QVector<MotionSegment> segments{startAt(0), defaultSegment(3), defaultSegment(3)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {0, 0, 0}, EditedCell{3, DistanceColumn}));
    QCOMPARE(segments.at(1).deceleration, 2.0);
    QCOMPARE(segments.at(2).deceleration, -2.0);
    QCOMPARE(profile.samples.last().time, 3.0);
    QCOMPARE(profile.samples.last().position, 2.0);
}

void TestMotionProfile::tableAndRecordsOutOfStep()
{
    QVector<MotionSegment> segments{startAt(0), defaultSegment(1)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {}, EditedCell(), 4)); // one table row too many
    QVERIFY(profile.outOfStep);
    QCOMPARE(profile.lastSolvedRow, 2);

    // A table shorter than the records solves only its rows.
    QVector<MotionSegment> more{startAt(0), defaultSegment(1), defaultSegment(1)};
    QVERIFY(profile.recompute(more, {}, EditedCell(), 3));
    QVERIFY(!profile.outOfStep);
    QCOMPARE(profile.samples.last().time, 1.0);
}

void TestMotionProfile::sampleSteps_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("step");
    QTest::newRow("20 s in 1000 steps") << 20.0 << 0.02;
    QTest::newRow("10 s at the threshold") << 10.0 << 0.01;
    QTest::newRow("9.99 s") << 9.99 << 0.01;
    QTest::newRow("0.5 s") << 0.5 << 0.01;
}

void TestMotionProfile::sampleSteps()
{
    QFETCH(double, duration);
    QFETCH(double, step);
    QVector<MotionSegment> segments{startAt(1), seg(1, 0, 0, duration, 0, 0, 0)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {}));
    QVERIFY(wellFormed(profile));
    QCOMPARE(profile.samples.at(1).time, step);
    QCOMPARE(profile.samples.last().time, duration);
    QVERIFY(std::abs(profile.samples.size() - (duration / step + 1)) <= 1);
}

void TestMotionProfile::inputsThatUsedToHang()
{
    // Moving at 1 m/s, then a trapezoid by distance and speed with speed 0: its time
    // would be infinite. The row is refused and the profile keeps the first row.
    QVector<MotionSegment> segments{startAt(0), seg(2, 0, 1, 1, 0, 0, 0), seg(3, 1, 0, 0, 0, 2, 2)};
    MotionProfile profile;
    QVERIFY(!profile.recompute(segments, {0, 1, 2}, EditedCell{3, SpeedColumn}));
    QCOMPARE(profile.errorRow, 3);
    QCOMPARE(infeasibleHint(3, 2), QString("请减少速度或增加运动距离/加速度！"));
    QVERIFY(wellFormed(profile));
    QCOMPARE(profile.samples.last().time, 1.0);

    // Far out in time a 0.01 s step no longer moves the clock; the phase still ends.
    QVector<MotionSegment> far{startAt(0), seg(1, 0, 0, 1e17, 0, 0, 0), seg(1, 0, 0, 5, 0, 0, 0)};
    QVERIFY(profile.recompute(far, {}));
    QVERIFY(wellFormed(profile));
    QVERIFY(profile.samples.size() < 3000);
}

void TestMotionProfile::backwardTimeKeepsSamplesOrdered()
{
    // A negative time of a row that is not being edited moves the clock back; the
    // samples after it interleave with the earlier ones and a later write wins.
    QVector<MotionSegment> segments{startAt(1), seg(1, 0, 0, 1, 0, 0, 0),
                                    seg(1, 0, 0, -0.5, 0, 0, 0), seg(2, 0, 0, 1, 0, 2, 0)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {0, 0, 0, 2}));
    QVERIFY(wellFormed(profile));
    const ProfileSample *x = sampleAt(profile, 0.5);
    QVERIFY(x);
    QCOMPARE(x->accel, 2.0); // the ramp starting at 0.5 s owns that time
    QCOMPARE(profile.samples.last().time, 1.5);
    QCOMPARE(profile.samples.last().speed, 3.0);
}

void TestMotionProfile::phaseCornersShareOneTime()
{
    // Out and back: two trapezoids of 1 m/s in 0.6 s at 10 m/s², each followed by 0.2 s
    // of rest. Added up step by step, the end of the return's braking and the start of
    // the last rest came out as two different times around 1.4 s.
    QVector<MotionSegment> segments{startAt(0), seg(3, 0, 1, 0.6, 0, 10, 10),
                                    seg(1, 0, 0, 0.2, 0, 0, 0), seg(3, 0, -1, 0.6, 0, -10, 10),
                                    seg(1, 0, 0, 0.2, 0, 0, 0)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {0, 1, 0, 1, 0}));
    QVERIFY(wellFormed(profile));
    // +10, 0, -10, 0 | 0 | -10, 0, +10 | 0: seven changes, each a single step.
    QVector<double> levels;
    for (const QPointF &p : profile.accelPoints)
        if (levels.isEmpty() || levels.last() != p.y())
            levels.append(p.y());
    QCOMPARE(levels, (QVector<double>{10, 0, -10, 0, -10, 0, 10, 0}));
    QCOMPARE(profile.samples.last().time, 1.6);
    // No instant is sampled twice under two times a rounding apart.
    for (int i = 1; i < profile.samples.size(); ++i)
        QVERIFY2(profile.samples.at(i).time - profile.samples.at(i - 1).time > 1e-9,
                 qPrintable(QString::number(profile.samples.at(i).time, 'g', 17)));
}

void TestMotionProfile::cornerTimesOfTheCurves()
{
    // A step is two points of one time; the corner is there and at the next point.
    const QVector<QPointF> steps{{0, 1},   {0.4, 1},  {0.4, -1}, {0.5, -1}, {0.9, -1},
                                 {0.9, 0}, {0.95, 0}, {0.95, 3}, {1.0, 3}};
    QCOMPARE(profileCornerTimes(steps), (QVector<double>{0.4, 0.5, 0.9, 0.95, 1.0}));
    QVERIFY(profileCornerTimes({}).isEmpty());
    QVERIFY(profileCornerTimes({{0, 1}, {1, 1}, {2, 1}}).isEmpty());

    // A profile's speed and position curves bend only at corner times: a
    // trapezoid (1 m/s, 0.6 s, 10 m/s²), a rest and one back again.
    QVector<MotionSegment> segments{startAt(0), seg(3, 0, 1, 0.6, 0, 10, 10),
                                    seg(1, 0, 0, 0.2, 0, 0, 0), seg(3, 0, -1, 0.6, 0, -10, 10)};
    MotionProfile profile;
    QVERIFY(profile.recompute(segments, {0, 1, 0, 1}));
    const QVector<double> corners = profileCornerTimes(profile.accelPoints);
    const QVector<QPointF> &v = profile.speedPoints;
    int bends = 0;
    for (int i = 1; i + 1 < v.size(); ++i) {
        const double before = (v[i].y() - v[i - 1].y()) / (v[i].x() - v[i - 1].x());
        const double after = (v[i + 1].y() - v[i].y()) / (v[i + 1].x() - v[i].x());
        if (std::abs(after - before) > 1e-6) {
            ++bends;
            QVERIFY2(corners.contains(v[i].x()), qPrintable(QString::number(v[i].x())));
        }
    }
    // At 0.1, 0.5 and 0.6 s out; at 0.8, 0.9 and 1.3 s back.
    QCOMPARE(bends, 6);
    // Six steps of the acceleration (+10, 0, -10, 0, -10, 0, +10), two times each.
    QCOMPARE(corners.size(), 12);
    QVERIFY(std::is_sorted(corners.begin(), corners.end()));
}

void TestMotionProfile::simpleTrapezoidAndTriangle()
{
    SimpleProfileInput in{1, 0.5, 1, 0.5, 0.5, false};
    MotionProfile profile;
    QVERIFY(profile.recomputeSimple(in));
    QVERIFY(profile.isok);
    COMPARE_RESULT(profile.motionResult, 2.0 / 3, 0.5, 2.0 / 3, 4.0 / 3);
    QCOMPARE(profile.extrema.maxTime, 2.5);
    QCOMPARE(profile.extrema.minAccel, -4.0 / 3);
    QCOMPARE(profile.speedPoints.last(), QPointF(2.5, 0));
    QCOMPARE(profile.positionPoints.last(), QPointF(2.5, 1));
    QVERIFY(profile.accelPoints.contains(QPointF(0.5, 4.0 / 3)));
    QVERIFY(profile.accelPoints.contains(QPointF(0.5, 0)));
    QCOMPARE(profile.ranges.accel.min, -4.0 / 3 - 1.0 / 3);

    in.triangle = true; // tvr is ignored
    QVERIFY(profile.recomputeSimple(in));
    COMPARE_RESULT(profile.motionResult, 2.0, 0.5, 2.0, 4.0);
    QCOMPARE(profile.extrema.minAccel, -4.0);
    QCOMPARE(profile.extrema.maxTime, 1.5);
    const int jump = profile.accelPoints.indexOf(QPointF(0.5, 4));
    QVERIFY(jump >= 0);
    QCOMPARE(profile.accelPoints.at(jump + 1), QPointF(0.5, -4));
    QCOMPARE(profile.speedPoints.size(), profile.positionPoints.size());
}

void TestMotionProfile::simpleSampling()
{
    MotionProfile profile;
    QVERIFY(profile.recomputeSimple({1, 20, 1, 1, 1, false}));
    QCOMPARE(profile.speedPoints.at(1).x(), 0.02);
    QVERIFY(profile.recomputeSimple({1, 9.99, 1, 1, 1, false}));
    QCOMPARE(profile.speedPoints.at(1).x(), 0.01);

    // The largest inputs are sampled in about 1000 steps a phase.
    QVERIFY(profile.recomputeSimple({kSimpleInputMax, kSimpleInputMax, kSimpleInputMax,
                                     kSimpleInputMax, kSimpleInputMax, false}));
    QVERIFY(profile.speedPoints.size() < 4100);
    QCOMPARE(profile.speedPoints.last().x(), 4 * kSimpleInputMax);

    QVERIFY(simpleInputInRange(0.001) && simpleInputInRange(999999.99));
    QVERIFY(!simpleInputInRange(0.0009) && !simpleInputInRange(1000000) && !simpleInputInRange(0));
}

void TestMotionProfile::simpleInvalidInputChangesNothing()
{
    MotionProfile profile;
    QVERIFY(profile.recomputeSimple({1, 0.5, 1, 0.5, 0.5, false}));
    const int points = profile.speedPoints.size();
    QVERIFY(!profile.recomputeSimple({1, 0.5, 1, 0.5, 0, false}));   // rest time 0
    QVERIFY(!profile.recomputeSimple({2, 0.5, 0, 0.5, 0.5, false})); // trapezoid without cruise
    QCOMPARE(profile.speedPoints.size(), points);
    QCOMPARE(profile.motionResult.v, 2.0 / 3);
    QVERIFY(profile.recomputeSimple({2, 0.5, 0, 0.5, 0.5, true})); // the triangle does not need it
    QCOMPARE(profile.motionResult.v, 4.0);
}

// <a> and <a²> over the whole profile time: start at rest, input types from
// the table (trapezoid rows by peak speed and time).
void TestMotionProfile::cycleMeans_data()
{
    QTest::addColumn<QVector<MotionSegment>>("segments");
    QTest::addColumn<QVector<int>>("inputTypes");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("meanSquare");
    // ramps of ±2 for 0.5 s each, 0.5 s cruise, 0.5 s pause: 4·(0.5 + 0.5) / 2
    QTest::newRow("symmetric trapezoid with pause")
        << QVector<MotionSegment>{startAt(0), seg(3, 0, 1, 1.5, 0.5, 2, 2)} << QVector<int>{0, 1}
        << 0.0 << 2.0;
    // +2 for 0.5 s, -1 for 1 s, 0.5 s cruise, 1 s pause: (4·0.5 + 1·1) / 3
    QTest::newRow("asymmetric trapezoid")
        << QVector<MotionSegment>{startAt(0), seg(3, 0, 1, 2, 1, 2, 1)} << QVector<int>{0, 1} << 0.0
        << 1.0;
    // +2 for 1 s up to 2 m/s, then 1 s at that speed: 2 / 2 and 4 / 2
    QTest::newRow("ends moving") << QVector<MotionSegment>{startAt(0), seg(2, 0, 2, 1, 0, 0, 0),
                                                           seg(1, 0, 0, 1, 0, 0, 0)}
                                 << QVector<int>{0, 1, 0} << 1.0 << 2.0;
    QTest::newRow("dwell only") << QVector<MotionSegment>{startAt(0), seg(1, 0, 0, 2, 0, 0, 0)}
                                << QVector<int>{0, 0} << 0.0 << 0.0;
    QTest::newRow("no segment") << QVector<MotionSegment>{startAt(0)} << QVector<int>{0} << 0.0
                                << 0.0;
}

void TestMotionProfile::cycleMeans()
{
    QFETCH(QVector<MotionSegment>, segments);
    QFETCH(QVector<int>, inputTypes);
    QFETCH(double, mean);
    QFETCH(double, meanSquare);
    MotionProfile profile;
    profile.recompute(segments, inputTypes);
    QVERIFY2(near(profile.motionResult.meanA, mean),
             qPrintable(QString::number(profile.motionResult.meanA)));
    QVERIFY2(near(profile.motionResult.meanSquareA, meanSquare),
             qPrintable(QString::number(profile.motionResult.meanSquareA)));
    // A second run starts from nothing.
    profile.recompute(segments, inputTypes);
    QVERIFY(near(profile.motionResult.meanSquareA, meanSquare));
}

void TestMotionProfile::simpleCycleMeans_data()
{
    QTest::addColumn<SimpleProfileInput>("input");
    QTest::addColumn<double>("meanSquare");
    // 0.5 m at 1 m/s peak: ±10 m/s² for 0.1 s each of 0.8 s
    QTest::newRow("trapezoid") << SimpleProfileInput{0.5, 0.1, 0.4, 0.1, 0.2, false} << 25.0;
    // peak 4/7 m/s: +8/7 for 0.5 s, -4/7 for 1 s, of 3 s: (32/49 + 16/49) / 3
    QTest::newRow("asymmetric trapezoid")
        << SimpleProfileInput{1, 0.5, 1, 1, 0.5, false} << 16.0 / 49;
    // peak 2 m/s: ±4 m/s² for 0.5 s each of 1.5 s; the cruise time is not used
    QTest::newRow("triangle") << SimpleProfileInput{1, 0.5, 9, 0.5, 0.5, true} << 16.0 / 1.5;
}

void TestMotionProfile::simpleCycleMeans()
{
    QFETCH(SimpleProfileInput, input);
    QFETCH(double, meanSquare);
    MotionProfile profile;
    QVERIFY(profile.recomputeSimple(input));
    QVERIFY(std::abs(profile.motionResult.meanA) < 1e-12);
    QVERIFY2(near(profile.motionResult.meanSquareA, meanSquare),
             qPrintable(QString::number(profile.motionResult.meanSquareA, 'g', 17)));
}

QTEST_MAIN(TestMotionProfile)
#include "tst_motionprofile.moc"
