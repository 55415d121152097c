/*
 * Checks how motion data is kept as text in a project map. Single numbers go through
 * projectNumberText and back, a whole SavedMotion goes through writeMotionKeys and readMotionKeys,
 * and hand-built maps play older or damaged input. Key names and texts are spelled out, so a
 * changed format fails here even if writer and reader still agree with each other.
 */
#include <QtTest>

#include "motion/motionkeys.h"
#include "toolkit/projectnumber.h"
#include "tests/motion/motiontestutil.h"

// Qt Test runs the private slots as tests and pairs a _data slot with its test by name, so the two
// must be renamed together.
class TestMotionKeys : public QObject
{
    Q_OBJECT
private slots:
    void savedNumbersKeepTheirDigits_data();
    void savedNumbersKeepTheirDigits();
    void keysRoundTrip();
    void damagedRowsStop();
};

void TestMotionKeys::savedNumbersKeepTheirDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.4 mm") << 0.0004 << "0.0004";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("negative") << -4.0 << "-4";
    QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
    // Six significant digits would turn this into 1e+06, so the row demands more than the default
    // number format gives.
    QTest::newRow("large") << 999999.99 << "999999.99";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestMotionKeys::savedNumbersKeepTheirDigits()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(projectNumberText(value), text);
    ProjectMap map{{"k", projectNumberText(value)}};
    QCOMPARE(projectNumber(map, "k"), value);
}

void TestMotionKeys::keysRoundTrip()
{
    SavedMotion m;
    // The first value is S and the last one is triangle; simpleMode keeps its default, which is
    // expected to be written as mode 0.
    m.simple = {0.5, 0.25, 1, 0.25, 1, true};
    m.result = {1, 0.5, 1, 2};
    m.segments = {seg(0, 0.5, 1, 0, 0, 0, 0), seg(3, 1, 1, 1.5, 0.25, 2, -2),
                  seg(1, 0, 0, 0.0004, 0, 0, 0)};
    ProjectMap map;
    map.insert("move2/other", "kept");
    writeMotionKeys(&map, 2, m);
    QCOMPARE(map.value("move2/mode"), QStringLiteral("0"));
    QCOMPARE(map.value("move2/curve"), QStringLiteral("1"));
    QCOMPARE(map.value("move2/moveNum"), QStringLiteral("3"));
    // Result values are written with three decimals, segment values with the digits they need. The
    // results used here fit three decimals, otherwise the 1e-9 comparison below would fail.
    QCOMPARE(map.value("move2/a"), QStringLiteral("2.000"));
    // Row numbers in the keys start at 1, so movedata2 is segments.at(1); column 1 is the kind and
    // column 8 the deceleration.
    QCOMPARE(map.value("move2/movedata2-1"), QStringLiteral("3"));
    QCOMPARE(map.value("move2/movedata2-8"), QStringLiteral("-2"));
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
    ProjectMap old{{"move0/mode", "1"},
                   {"move0/S", "1.23457e+06"},
                   {"move0/moveNum", "1"},
                   {"move0/movedata1-1", "0"},
                   {"move0/movedata1-4", "2.000"}};
    const SavedMotion o = readMotionKeys(old, 0);
    QVERIFY(o.simpleMode);
    QVERIFY(!o.simple.triangle);
    QCOMPARE(o.simple.S, 1234570.0);
    QCOMPARE(o.segments.size(), 1);
    QCOMPARE(o.segments.at(0).speed, 2.0);
    QCOMPARE(savedMechanismIndex({{"model0/index", "4"}}, 0), 4);
    QCOMPARE(savedMechanismIndex({}, 0), 0);
}

void TestMotionKeys::damagedRowsStop()
{
    // The row count is the largest int, so reading must end at the first damaged row instead of
    // looping up to the count.
    ProjectMap map{{"move0/moveNum", "2147483647"}, {"move0/movedata1-1", "0"},
                   {"move0/movedata2-1", "2"},      {"move0/movedata2-3", "nan"},
                   {"move0/movedata2-4", "inf"},    {"move0/movedata2-5", "x"},
                   {"move0/movedata3-1", "9"},      {"move0/movedata4-1", "1"}};
    QElapsedTimer timer;
    timer.start();
    const SavedMotion m = readMotionKeys(map, 0);
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(m.segments.size(), 2); // row 3 is damaged: rows after it are not read
    QCOMPARE(m.segments.at(1).kind, 2);
    QCOMPARE(m.segments.at(1).distance, 0.0); // texts that are no finite number read as 0
    QCOMPARE(m.segments.at(1).speed, 0.0);
    QCOMPARE(m.segments.at(1).time, 0.0);

    // A first row that is no start row: only the zero start record.
    const SavedMotion bad = readMotionKeys(
        {{"move0/moveNum", "2"}, {"move0/movedata1-1", "3"}, {"move0/movedata2-1", "3"}}, 0);
    // Row 2 has kind 3, which is accepted after a proper start row, but here it is dropped along
    // with the bad first row.
    QCOMPARE(bad.segments.size(), 1);
    QCOMPARE(bad.segments.at(0).kind, 0);
}

QTEST_MAIN(TestMotionKeys)
#include "tst_motionkeys.moc"
