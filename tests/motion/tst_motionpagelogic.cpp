/*
 * Checks the calculations behind a motion page without creating any widget. The first tests cover
 * unit factors, the cell text made from an SI value and the way back from text to SI. The next
 * ones cover the lookup of the curve sample nearest to a pointer time and the readout built from
 * three curves. The last three tests repeat the storage checks of tst_motionkeys.cpp, so a change
 * to the stored format has to be made in both files.
 */
#include "toolkit/projectnumber.h"
#include <QtTest>

#include "motion/motionkeys.h"
#include "motion/motionunits.h"
#include "motion/pointerreadout.h"
#include "tests/motion/motiontestutil.h"

// Each test fetches its columns by name with QFETCH, so a column name in a _data slot must match
// the variable in the test of the same name.
class TestMotionPageLogic : public QObject
{
    Q_OBJECT
private slots:
    void unitFactors_data();
    void unitFactors();
    void cellTexts();
    void shownCellValues_data();
    void shownCellValues();
    void nearestSample();
    void readoutSpan_data();
    void readoutSpan();
    void savedNumbersKeepTheirDigits_data();
    void savedNumbersKeepTheirDigits();
    void keysRoundTrip();
    void damagedRowsStop();
};

void TestMotionPageLogic::unitFactors_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    // The enum travels as int because the column is declared as int and QFETCH must ask for that
    // same type. The texts are decoded as UTF-8 since some hold non-ASCII signs.
    const auto row = [](const char *name, MotionUnitList l, int i, const char *text, double f) {
        QTest::newRow(name) << int(l) << i << QString::fromUtf8(text) << f;
    };
    row("km", MotionUnitList::Distance, 0, "km", 0.001);
    row("mm", MotionUnitList::Distance, 3, "mm", 1000);
    row("μm", MotionUnitList::Distance, 4, "μm", 1e6);
    row("km/h", MotionUnitList::Speed, 0, "km/h", 3.6);
    row("m/min", MotionUnitList::Speed, 2, "m/min", 60);
    // Factors turn an SI value into the shown unit by multiplication. They are rounded constants,
    // here 0.0167 and not 1/60, and the expected values must carry the same rounding.
    row("min", MotionUnitList::Time, 0, "min", 0.0167);
    row("ms", MotionUnitList::Time, 2, "ms", 1000);
    row("g", MotionUnitList::Acceleration, 0, "g", 0.102);
    row("rev", MotionUnitList::Angle, 0, "转", 0.159);
    row("degree", MotionUnitList::Angle, 2, "°", 57.3);
    row("rpm", MotionUnitList::AngularSpeed, 3, "rpm", 9.55);
    row("rpm/s", MotionUnitList::AngularAccel, 3, "rpm/s", 9.55);
    row("SI rad/s²", MotionUnitList::AngularAccel, 1, "rad/s²", 1);
}

void TestMotionPageLogic::unitFactors()
{
    QFETCH(int, list);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(double, factor);
    const MotionUnitList l = MotionUnitList(list);
    QCOMPARE(motionUnitTexts(l).at(index), text);
    QCOMPARE(motionUnitFactor(l, index), factor);
    QCOMPARE(motionUnitFactor(l, 1), 1.0); // item 1 is the SI unit
    // An index of -1 or one past the last item falls back to factor 1, which leaves the value in
    // SI units.
    QCOMPARE(motionUnitFactor(l, -1), 1.0);
    QCOMPARE(motionUnitFactor(l, motionUnitTexts(l).size()), 1.0);
}

void TestMotionPageLogic::cellTexts()
{
    QCOMPARE(segmentCellText(0.25 * motionUnitFactor(MotionUnitList::Distance, 3)), QStringLiteral("250.000"));
    // 60 s * 0.0167 = 1.002, so a full minute does not show as 1.000.
    QCOMPARE(segmentCellText(60 * motionUnitFactor(MotionUnitList::Time, 0)), QStringLiteral("1.002"));
    // 9.8 * 0.102 = 0.9996, which three decimals round up to 1.000.
    QCOMPARE(segmentCellText(9.8 * motionUnitFactor(MotionUnitList::Acceleration, 0)), QStringLiteral("1.000"));
    QCOMPARE(segmentCellText(1 * motionUnitFactor(MotionUnitList::AngularSpeed, 3)), QStringLiteral("9.550"));
    // A value below half of the last decimal shows as zero. This loss is why shownCellValue also
    // gets the stored value.
    QCOMPARE(segmentCellText(0.0004), QStringLiteral("0.000"));
    QVERIFY(isRotaryMechanism(2) && isRotaryMechanism(4));
    QVERIFY(!isRotaryMechanism(0) && !isRotaryMechanism(1) && !isRotaryMechanism(3) && !isRotaryMechanism(5));
}

void TestMotionPageLogic::shownCellValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<double>("value");
    QTest::newRow("dash") << QStringLiteral("-") << 1.0 << 5.0 << false << 0.0;
    // In this row and the next the text wins over the stored 7/6, although 7/6 would show as that
    // same text: 1.167 / 1 and 1166.667 / 1000.
    QTest::newRow("SI as shown") << QStringLiteral("1.167") << 1.0 << 7.0 / 6 << false << 1.167;
    QTest::newRow("mm as shown") << QStringLiteral("1166.667") << 1000.0 << 7.0 / 6 << false << 1.166667;
    // The stored 0.3 * 0.001 = 0.0003 shows as 0.000. Reading that text back would give 0, so an
    // untouched cell has to return the stored value.
    QTest::newRow("km rounded away") << QStringLiteral("0.000") << 0.001 << 0.3 << false << 0.3;
    // 0.5 * 0.0167 = 0.00835 shows as 0.008, and 0.008 / 0.0167 would come back as about 0.479
    // instead of 0.5.
    QTest::newRow("min rounded") << QStringLiteral("0.008") << 0.0167 << 0.5 << false << 0.5;
    // The stored 0.3 would show as 0.000, so this text stands for another value and is converted:
    // 0.002 / 0.001 = 2.
    QTest::newRow("km other text") << QStringLiteral("0.002") << 0.001 << 0.3 << false << 2.0;
    QTest::newRow("km typed") << QStringLiteral("0.0001") << 0.001 << 0.3 << true << 0.1;
    // Same text, factor and stored value as in "km rounded away"; only the edited flag differs,
    // and it makes the typed zero count.
    QTest::newRow("km typed as shown") << QStringLiteral("0.000") << 0.001 << 0.3 << true << 0.0;
}

void TestMotionPageLogic::shownCellValues()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    QFETCH(double, stored);
    QFETCH(bool, edited);
    QFETCH(double, value);
    QCOMPARE(shownCellValue(text, factor, stored, edited), value);
}

void TestMotionPageLogic::nearestSample()
{
    // No samples give -1, so a caller must check the index before using it.
    QCOMPARE(nearestSampleIndex({}, 1.0), -1);
    QCOMPARE(nearestSampleIndex({QPointF(0.3, 1)}, 5.0), 0);
    const QVector<QPointF> steps{{1.22, 0}, {1.23, 0}, {1.24, 0}, {1.25, 0}};
    // 1.24 is 0.003 away and 1.23 is 0.007 away. The lookup uses the time as given; with the time
    // cut to 1.23 first, the index would be 1.
    QCOMPARE(nearestSampleIndex(steps, 1.237), 2);
    QCOMPARE(nearestSampleIndex(steps, 9.0), 3);
    QCOMPARE(nearestSampleIndex(steps, -1.0), 0);
    // A jump pair at 0.5: the value after the jump is the one read.
    const QVector<QPointF> jump{{0.49, 4}, {0.5, 4}, {0.5, -4}, {0.51, -4}};
    QCOMPARE(nearestSampleIndex(jump, 0.5), 2);
    QCOMPARE(nearestSampleIndex(jump, 0.4), 0);
    // The marker time is cut to two decimals, not rounded: 1.237 gives 1.23, where rounding would
    // give 1.24.
    QCOMPARE(markerTime(1.237), 1.23);
    QCOMPARE(markerTime(2.504), 2.5);
}

void TestMotionPageLogic::readoutSpan_data()
{
    QTest::addColumn<double>("maxTime");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("visible");
    QTest::newRow("inside") << 2.5 << 3 << 1.0 << true;
    // 2.504 lies beyond maxTime, but its marker time is 2.5, which still belongs to the span.
    QTest::newRow("end truncated into the span") << 2.5 << 3 << 2.504 << true;
    QTest::newRow("past the end") << 2.5 << 3 << 2.52 << false;
    QTest::newRow("before the start") << 2.5 << 3 << -0.02 << false;
    QTest::newRow("no profile") << 0.0 << 0 << 0.0 << false;
    // A positive maxTime alone is not enough: without samples there is nothing to read, so the
    // readout stays hidden.
    QTest::newRow("span without points") << 2.5 << 0 << 1.0 << false;
}

void TestMotionPageLogic::readoutSpan()
{
    QFETCH(double, maxTime);
    QFETCH(int, points);
    QFETCH(double, t);
    QFETCH(bool, visible);
    QVector<QPointF> a, v, s;
    for (int i = 0; i < points; ++i) {
        // Samples lie at 0, 1.25 and 2.5 for three points. A row must not use one point, as that
        // would divide by zero; with none the loop does not run.
        const double x = maxTime * i / (points - 1);
        a << QPointF(x, 1);
        v << QPointF(x, 2 * x);
        s << QPointF(x, x * x);
    }
    ProfileExtrema e;
    e.maxTime = maxTime;
    // The three curves have the same type, so a swapped argument would still compile. Their
    // different values at the end (1, 5 and 6.25) reveal it.
    const PointerReadout r = pointerReadout(a, v, s, e, t);
    QCOMPARE(r.visible, visible);
    // Only the 2.504 row gets here; it must read the last sample, with speed 2 * 2.5 = 5 and
    // position 2.5 * 2.5 = 6.25.
    if (visible && t > 2.5) {
        QCOMPARE(r.time, 2.5);
        QCOMPARE(r.speed, 5.0);
        QCOMPARE(r.position, 6.25);
        QCOMPARE(r.accel, 1.0);
    }
}

void TestMotionPageLogic::savedNumbersKeepTheirDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.4 mm") << 0.0004 << "0.0004";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("negative") << -4.0 << "-4";
    // Sixteen digits are needed to get 1.0 / 3 back; a three-decimal text would return 0.333.
    QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
    QTest::newRow("large") << 999999.99 << "999999.99";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestMotionPageLogic::savedNumbersKeepTheirDigits()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(projectNumberText(value), text);
    ProjectMap map{{"k", projectNumberText(value)}};
    QCOMPARE(projectNumber(map, "k"), value);
}

void TestMotionPageLogic::keysRoundTrip()
{
    SavedMotion m;
    m.simple = {0.5, 0.25, 1, 0.25, 1, true};
    m.result = {1, 0.5, 1, 2};
    m.segments = {seg(0, 0.5, 1, 0, 0, 0, 0), seg(3, 1, 1, 1.5, 0.25, 2, -2), seg(1, 0, 0, 0.0004, 0, 0, 0)};
    ProjectMap map;
    // A key that writeMotionKeys does not own, placed under the same prefix to show that writing
    // leaves it alone.
    map.insert("move2/other", "kept");
    writeMotionKeys(&map, 2, m);
    QCOMPARE(map.value("move2/mode"), QStringLiteral("0"));
    QCOMPARE(map.value("move2/curve"), QStringLiteral("1"));
    QCOMPARE(map.value("move2/moveNum"), QStringLiteral("3"));
    QCOMPARE(map.value("move2/a"), QStringLiteral("2.000"));
    QCOMPARE(map.value("move2/movedata2-1"), QStringLiteral("3"));
    QCOMPARE(map.value("move2/movedata2-8"), QStringLiteral("-2"));
    // Column 5 is the time. With three decimals it would be stored as 0.000 and the short third
    // segment would lose its duration.
    QCOMPARE(map.value("move2/movedata3-5"), QStringLiteral("0.0004"));
    QCOMPARE(map.value("move2/other"), QStringLiteral("kept"));

    const SavedMotion r = readMotionKeys(map, 2);
    QCOMPARE(r.simpleMode, false);
    QCOMPARE(r.simple.triangle, true);
    QCOMPARE(r.simple.S, 0.5);
    QCOMPARE(r.segments.size(), 3);
    for (int i = 0; i < 3; ++i)
        for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
            QCOMPARE(segmentField(r.segments.at(i), c), segmentField(m.segments.at(i), c));
    COMPARE_RESULT(r.result, 1, 0.5, 1, 2);

    // Older files: three-decimal texts, no curve key.
    ProjectMap old{{"move0/mode", "1"}, {"move0/S", "1.23457e+06"}, {"move0/moveNum", "1"},
                   {"move0/movedata1-1", "0"}, {"move0/movedata1-4", "2.000"}};
    const SavedMotion o = readMotionKeys(old, 0);
    QVERIFY(o.simpleMode);
    QVERIFY(!o.simple.triangle);
    // S may be stored in exponent form, so the reader has to accept 1.23457e+06 as 1234570.
    QCOMPARE(o.simple.S, 1234570.0);
    QCOMPARE(o.segments.size(), 1);
    QCOMPARE(o.segments.at(0).speed, 2.0);
    QCOMPARE(savedMechanismIndex({{"model0/index", "4"}}, 0), 4);
    // Without a saved index the result is mechanism 0.
    QCOMPARE(savedMechanismIndex({}, 0), 0);
}

void TestMotionPageLogic::damagedRowsStop()
{
    // Row 4 has a usable kind and is there to prove that reading stops at row 3 and does not
    // merely skip it.
    ProjectMap map{{"move0/moveNum", "2147483647"}, {"move0/movedata1-1", "0"},
                   {"move0/movedata2-1", "2"}, {"move0/movedata2-3", "nan"},
                   {"move0/movedata2-4", "inf"}, {"move0/movedata2-5", "x"},
                   {"move0/movedata3-1", "9"}, {"move0/movedata4-1", "1"}};
    QElapsedTimer timer;
    timer.start();
    const SavedMotion m = readMotionKeys(map, 0);
    // A loop over all 2147483647 announced rows would far exceed this limit.
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(m.segments.size(), 2); // row 3 is damaged: rows after it are not read
    QCOMPARE(m.segments.at(1).kind, 2);
    QCOMPARE(m.segments.at(1).distance, 0.0); // texts that are no finite number read as 0
    QCOMPARE(m.segments.at(1).speed, 0.0);
    QCOMPARE(m.segments.at(1).time, 0.0);

    // A first row that is no start row: only the zero start record.
    const SavedMotion bad = readMotionKeys({{"move0/moveNum", "2"}, {"move0/movedata1-1", "3"},
                                            {"move0/movedata2-1", "3"}}, 0);
    // The list is not left empty, so code that takes the first segment as the start still finds
    // one.
    QCOMPARE(bad.segments.size(), 1);
    QCOMPARE(bad.segments.at(0).kind, 0);
}

// Supplies main(). The test class is declared in a .cpp file, so its moc output has to be included
// after it.
QTEST_MAIN(TestMotionPageLogic)
#include "tst_motionpagelogic.moc"
