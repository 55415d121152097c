/*
 * Checks how motion values are converted for display and back: the text and factor of listed unit
 * items, the three-decimal cell text, and the value taken from a cell that shows a rounded text. A
 * factor multiplies the SI value for display, so reading a cell divides by it. The data-driven
 * tests fetch columns by the names and types declared in their _data slots, so both must change
 * together.
 */
#include <QtTest>

#include "motion/motionunits.h"
#include "tests/motion/motiontestutil.h"

class TestMotionUnits : public QObject
{
    Q_OBJECT
private slots:
    void unitFactors_data();
    void unitFactors();
    void cellTexts();
    void shownCellValues_data();
    void shownCellValues();
};

void TestMotionUnits::unitFactors_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    // The list travels as an int and is cast back in unitFactors. The text is decoded as UTF-8
    // because some units, such as μm and °, are not ASCII.
    const auto row = [](const char *name, MotionUnitList l, int i, const char *text, double f) {
        QTest::newRow(name) << int(l) << i << QString::fromUtf8(text) << f;
    };
    row("km", MotionUnitList::Distance, 0, "km", 0.001);
    row("mm", MotionUnitList::Distance, 3, "mm", 1000);
    row("μm", MotionUnitList::Distance, 4, "μm", 1e6);
    row("km/h", MotionUnitList::Speed, 0, "km/h", 3.6);
    row("m/min", MotionUnitList::Speed, 2, "m/min", 60);
    row("min", MotionUnitList::Time, 0, "min", 0.0167);
    row("ms", MotionUnitList::Time, 2, "ms", 1000);
    row("g", MotionUnitList::Acceleration, 0, "g", 0.102);
    row("rev", MotionUnitList::Angle, 0, "转", 0.159);
    row("degree", MotionUnitList::Angle, 2, "°", 57.3);
    row("rpm", MotionUnitList::AngularSpeed, 3, "rpm", 9.55);
    row("rpm/s", MotionUnitList::AngularAccel, 3, "rpm/s", 9.55);
    row("SI rad/s²", MotionUnitList::AngularAccel, 1, "rad/s²", 1);
}

void TestMotionUnits::unitFactors()
{
    QFETCH(int, list);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(double, factor);
    const MotionUnitList l = MotionUnitList(list);
    QCOMPARE(motionUnitTexts(l).at(index), text);
    QCOMPARE(motionUnitFactor(l, index), factor);
    QCOMPARE(motionUnitFactor(l, 1), 1.0); // item 1 is the SI unit
    QCOMPARE(motionUnitFactor(l, -1), 1.0);
    // The size is the first index past the end. Like -1, it falls back to the neutral factor 1.
    QCOMPARE(motionUnitFactor(l, motionUnitTexts(l).size()), 1.0);
}

void TestMotionUnits::cellTexts()
{
    QCOMPARE(segmentCellText(0.25 * motionUnitFactor(MotionUnitList::Distance, 3)),
             QStringLiteral("250.000"));
    // The minute factor is the rounded 0.0167, not 1/60, so 60 s shows as 1.002.
    QCOMPARE(segmentCellText(60 * motionUnitFactor(MotionUnitList::Time, 0)),
             QStringLiteral("1.002"));
    QCOMPARE(segmentCellText(9.8 * motionUnitFactor(MotionUnitList::Acceleration, 0)),
             QStringLiteral("1.000"));
    QCOMPARE(segmentCellText(1 * motionUnitFactor(MotionUnitList::AngularSpeed, 3)),
             QStringLiteral("9.550"));
    QCOMPARE(segmentCellText(0.0004), QStringLiteral("0.000"));
    QVERIFY(isRotaryMechanism(2) && isRotaryMechanism(4));
    QVERIFY(!isRotaryMechanism(0) && !isRotaryMechanism(1) && !isRotaryMechanism(3) &&
            !isRotaryMechanism(5));
}

void TestMotionUnits::shownCellValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<double>("value");
    // A dash reads as 0 even though 5 is stored.
    QTest::newRow("dash") << QStringLiteral("-") << 1.0 << 5.0 << false << 0.0;
    // In SI units the shown 1.167 replaces the stored 7/6.
    QTest::newRow("SI as shown") << QStringLiteral("1.167") << 1.0 << 7.0 / 6 << false << 1.167;
    QTest::newRow("mm as shown") << QStringLiteral("1166.667") << 1000.0 << 7.0 / 6 << false
                                 << 1.166667;
    // 0.3 m times 0.001 is 0.0003, shown as 0.000. An untouched cell keeps 0.3 instead of reading
    // back 0.
    QTest::newRow("km rounded away") << QStringLiteral("0.000") << 0.001 << 0.3 << false << 0.3;
    // 0.5 s shows as 0.008 min; dividing back would give about 0.479 s.
    QTest::newRow("min rounded") << QStringLiteral("0.008") << 0.0167 << 0.5 << false << 0.5;
    // 0.3 m would show as 0.000, so this text is not the stored value's own and is converted:
    // 0.002 / 0.001 = 2 m.
    QTest::newRow("km other text") << QStringLiteral("0.002") << 0.001 << 0.3 << false << 2.0;
    QTest::newRow("km typed") << QStringLiteral("0.0001") << 0.001 << 0.3 << true << 0.1;
    // Same text as in the untouched case above, but the edited flag makes it count as a typed
    // zero.
    QTest::newRow("km typed as shown") << QStringLiteral("0.000") << 0.001 << 0.3 << true << 0.0;
}

void TestMotionUnits::shownCellValues()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    QFETCH(double, stored);
    QFETCH(bool, edited);
    QFETCH(double, value);
    QCOMPARE(shownCellValue(text, factor, stored, edited), value);
}

QTEST_MAIN(TestMotionUnits)
#include "tst_motionunits.moc"
