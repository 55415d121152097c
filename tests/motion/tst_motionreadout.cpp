/*
 * Checks how a pointer time becomes a displayed reading: picking the nearest curve point, cutting
 * the marker time to hundredths, and deciding whether a readout shows at all. The first case calls
 * the lookup functions directly; the second feeds short generated curves through the combined
 * readout, one data row at a time.
 */
#include <QtTest>

#include "motion/pointerreadout.h"
#include "tests/motion/motiontestutil.h"

class TestMotionReadout : public QObject
{
    Q_OBJECT
private slots:
    void nearestSample();
    void readoutSpan_data();
    void readoutSpan();
};

void TestMotionReadout::nearestSample()
{
    QCOMPARE(nearestSampleIndex({}, 1.0), -1);
    QCOMPARE(nearestSampleIndex({QPointF(0.3, 1)}, 5.0), 0);
    const QVector<QPointF> steps{{1.22, 0}, {1.23, 0}, {1.24, 0}, {1.25, 0}};
    QCOMPARE(nearestSampleIndex(steps, 1.237), 2);
    QCOMPARE(nearestSampleIndex(steps, 9.0), 3);
    QCOMPARE(nearestSampleIndex(steps, -1.0), 0);
    // A jump pair at 0.5: the value after the jump is the one read.
    const QVector<QPointF> jump{{0.49, 4}, {0.5, 4}, {0.5, -4}, {0.51, -4}};
    QCOMPARE(nearestSampleIndex(jump, 0.5), 2);
    QCOMPARE(nearestSampleIndex(jump, 0.4), 0);
    QCOMPARE(markerTime(1.237), 1.23);
    QCOMPARE(markerTime(2.504), 2.5);
}

void TestMotionReadout::readoutSpan_data()
{
    QTest::addColumn<double>("maxTime");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("visible");
    QTest::newRow("inside") << 2.5 << 3 << 1.0 << true;
    // 2.504 lies past the 2.5 s end, but cut to hundredths it is 2.5 and still shows; 2.52 stays
    // outside.
    QTest::newRow("end truncated into the span") << 2.5 << 3 << 2.504 << true;
    QTest::newRow("past the end") << 2.5 << 3 << 2.52 << false;
    QTest::newRow("before the start") << 2.5 << 3 << -0.02 << false;
    QTest::newRow("no profile") << 0.0 << 0 << 0.0 << false;
    QTest::newRow("span without points") << 2.5 << 0 << 1.0 << false;
}

void TestMotionReadout::readoutSpan()
{
    QFETCH(double, maxTime);
    QFETCH(int, points);
    QFETCH(double, t);
    QFETCH(bool, visible);
    QVector<QPointF> a, v, s;
    for (int i = 0; i < points; ++i) {
        // Three points over 2.5 s fall at 0, 1.25 and 2.5. A row needs 0 points or at least 2,
        // since a single one would divide zero by zero.
        const double x = maxTime * i / (points - 1);
        a << QPointF(x, 1);
        v << QPointF(x, 2 * x);
        s << QPointF(x, x * x);
    }
    ProfileExtrema e;
    e.maxTime = maxTime;
    const PointerReadout r = pointerReadout(a, v, s, e, t);
    QCOMPARE(r.visible, visible);
    // Only the row at 2.504 gets here. It must read the last point, x = 2.5, so speed 2 · 2.5 and
    // position 2.5².
    if (visible && t > 2.5) {
        QCOMPARE(r.time, 2.5);
        QCOMPARE(r.speed, 5.0);
        QCOMPARE(r.position, 6.25);
        QCOMPARE(r.accel, 1.0);
    }
}

QTEST_MAIN(TestMotionReadout)
#include "tst_motionreadout.moc"
