/*
 * Tests the unit factors and the functions that turn numbers into display text. Qt Test runs each
 * slot once for every row its _data slot adds, so a new case is usually just a new row. The
 * functions are called with plain values and the tests share no changing state, so their order
 * does not matter.
 */
#include "toolkit/numberdisplay.h"
#include "toolkit/unitfactors.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TstNumberDisplay : public QObject
{
    Q_OBJECT
private slots:
    void unitFactors_data();
    void unitFactors();
    void formatNumber_data();
    void formatNumber();
    void formatNumber3_data();
    void formatNumber3();
    void decimalsOutsideIntRange();
    void roundForDisplay_data();
    void roundForDisplay();
    void maxOfFollowsComparison();
};

using FactorFn = double (*)(int);
// Indexed by the enum below, so both lists must keep the same order; a swapped pair would test one
// family against another's factors.
static const FactorFn families[] = {
    angleUnitFactor,        forceUnitFactor,        inertiaUnitFactor,
    torqueUnitFactor,       massUnitFactor,         densityUnitFactor,
    rotaryTravelUnitFactor, linearTravelUnitFactor, lengthUnitFactor};
enum { Angle, Force, Inertia, Torque, Mass, Density, RotaryTravel, LinearTravel, Length };

void TstNumberDisplay::unitFactors_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("factor");
    struct Table
    {
        int family;
        const char* name;
        QVector<double> factors;
    };
    const Table tables[] = {
        {Angle, "angle", {0.00278, 0.0175, 1, 60, 3600}},
        {Force, "force", {0.000001, 0.001, 1}},
        {Inertia, "inertia", {1, 100, 10000, 1000000}},
        {Torque, "torque", {0.001, 1}},
        {Mass, "mass", {0.000001, 0.001, 1, 1000}},
        {Density, "density", {1000000, 1000, 1, 1000000000, 1000000, 1000}},
        {RotaryTravel, "rotary travel", {0.017453292519444445, 1}},
        {LinearTravel, "linear travel", {0.001, 0.1, 1}},
        {Length, "length", {0.000001, 0.001, 0.1, 1, 1000}},
    };
    for (const Table& t : tables) {
        // The position in the list is the combo box index. Each family also gets the index before
        // and the one after its list, where the factor must be 1, so that an unlisted unit leaves
        // a value unchanged.
        for (int i = 0; i < t.factors.size(); ++i)
            QTest::addRow("%s %d", t.name, i) << t.family << i << t.factors[i];
        // unlisted indices: the empty combo's -1 and the one past the end
        QTest::addRow("%s -1", t.name) << t.family << -1 << 1.0;
        QTest::addRow("%s %d unlisted", t.name, int(t.factors.size()))
            << t.family << int(t.factors.size()) << 1.0;
    }
    QTest::newRow("torque 7") << int(Torque) << 7 << 1.0;
}

void TstNumberDisplay::unitFactors()
{
    QFETCH(int, family);
    QFETCH(int, index);
    QFETCH(double, factor);
    // exact (QCOMPARE on doubles is fuzzy): stored projects were computed
    // with these very constants
    const double got = families[family](index);
    // 17 significant digits tell any two doubles apart, so a failure message shows even a
    // difference in the last bit.
    QVERIFY2(got == factor, qPrintable(QString::number(got, 'g', 17)));
}

void TstNumberDisplay::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("maxDecimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.5") << 1.5 << 3 << "1.5";
    QTest::newRow("whole") << 2.0 << 3 << "2";
    QTest::newRow("0.1234") << 0.1234 << 3 << "0.123";
    QTest::newRow("1.23456") << 1.23456 << 3 << "1.235";
    // Rounding carries into the whole part, and the zeros after it are dropped.
    QTest::newRow("just below 3") << 2.9996 << 3 << "3";
    QTest::newRow("just below 1") << 0.9999 << 3 << "1";
    // Negative values with a fraction get one decimal whatever the maximum: -1.234 becomes -1.2.
    QTest::newRow("negative gets one decimal") << -1.234 << 3 << "-1.2";
    QTest::newRow("negative whole") << -3.0 << 3 << "-3";
    QTest::newRow("tiny scientific") << 0.0005 << 3 << "5.0e-04";
    QTest::newRow("0.001") << 0.001 << 3 << "0.001";
    // 0.001 is not below the limit for scientific notation, so two decimals leave 0.00. The limit
    // does not move with the maximum, as 0.0009 with 2 shows.
    QTest::newRow("0.001 with 2") << 0.001 << 2 << "0.00";
    QTest::newRow("0.0015 with 2") << 0.0015 << 2 << "0.00";
    QTest::newRow("0.0009 with 2") << 0.0009 << 2 << "9.0e-04";
    // A value with a fraction keeps at least one decimal, even when the maximum is 0.
    QTest::newRow("max 0 still one decimal") << 1.2 << 0 << "1.2";
    QTest::newRow("zero") << 0.0 << 3 << "0";
    QTest::newRow("negative zero") << -0.0 << 3 << "0";
    // The sum is slightly above 0.3 in binary, yet one decimal is found to be enough.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 3 << "0.3";
    // repeated multiplication: 0.57 * 10 * 10 misses 57 in binary, 0.58 does not
    QTest::newRow("0.57") << 0.57 << 3 << "0.570";
    QTest::newRow("0.58") << 0.58 << 3 << "0.58";
    // Scientific notation is for small positive values only; this one is rounded to zero and keeps
    // its sign.
    QTest::newRow("small negative") << -0.0005 << 3 << "-0";
    QTest::newRow("bound of inputs") << 999999.99 << 3 << "999999.99";
    QTest::newRow("12.3456 with 2") << 12.3456 << 2 << "12.35";
}

void TstNumberDisplay::formatNumber()
{
    QFETCH(double, value);
    QFETCH(int, maxDecimals);
    QFETCH(QString, text);
    // The leading :: is needed because the slot hides the free function of the same name.
    QCOMPARE(::formatNumber(value, maxDecimals), text);
}

// Three decimals are fixed here, also for negative values: -1 gives -1.000 where formatNumber
// gives -3 for -3. Zero and tiny positive values are the exceptions.
void TstNumberDisplay::formatNumber3_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5") << 2.5 << "2.500";
    QTest::newRow("0.0002") << 0.0002 << "2.0e-04";
    QTest::newRow("-1") << -1.0 << "-1.000";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("0.001") << 0.001 << "0.001";
    QTest::newRow("1234.5678") << 1234.5678 << "1234.568";
}

void TstNumberDisplay::formatNumber3()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(::formatNumber3(value), text);
}

void TstNumberDisplay::decimalsOutsideIntRange()
{
    // Scaled values beyond 2^31 once truncated through int (undefined);
    // they now keep a sound count and text.
    QCOMPARE(decimalsNeeded(3e9 + 0.5, 3), 1);
    QCOMPARE(::formatNumber(3e9 + 0.5, 3), QStringLiteral("3000000000.5"));
    QCOMPARE(decimalsNeeded(5e12, 3), 0);
    QCOMPARE(::formatNumber(-5e12, 3), QStringLiteral("-5000000000000"));
    // 2147483.6475 · 1000 = 2147483647.5, just above the largest 32-bit int, and the count must
    // still be right.
    QCOMPARE(decimalsNeeded(2147483.6475, 3), 3); // x*1000 just past 2^31
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // No count is correct for NaN, so only the range is required, which keeps it usable as a
    // number of decimals.
    const int dn = decimalsNeeded(nan, 3);
    QVERIFY(dn >= 0 && dn <= 3);
    QCOMPARE(decimalsNeeded(inf, 3), 0);
    QVERIFY(!::formatNumber(nan, 3).isEmpty());
    QVERIFY(!::formatNumber3(inf).isEmpty());
    // ordinary values are untouched by the guard
    QCOMPARE(decimalsNeeded(0.57, 3), 3);
    QCOMPARE(decimalsNeeded(0.58, 3), 2);
}

// The results agree with the text of formatNumber read back as a number: a tiny value keeps two
// significant digits, so 0.0004567 becomes 4.6e-04, and a negative one keeps one decimal.
void TstNumberDisplay::roundForDisplay_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("maxDecimals");
    QTest::addColumn<double>("rounded");
    QTest::newRow("tiny stays") << 0.0005 << 2 << 0.0005;
    QTest::newRow("12.3456 with 2") << 12.3456 << 2 << 12.35;
    QTest::newRow("zero") << 0.0 << 2 << 0.0;
    QTest::newRow("tiny to one digit") << 0.0004567 << 2 << 0.00046;
    QTest::newRow("negative one decimal") << -1.26 << 3 << -1.3;
}

void TstNumberDisplay::roundForDisplay()
{
    QFETCH(double, value);
    QFETCH(int, maxDecimals);
    QFETCH(double, rounded);
    QCOMPARE(::roundForDisplay(value, maxDecimals), rounded);
}

void TstNumberDisplay::maxOfFollowsComparison()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QCOMPARE(maxOf(1, 2), 2.0);
    QCOMPARE(maxOf(3, 2), 3.0);
    // A comparison with NaN is false, and the second argument then wins. The order of the
    // arguments therefore decides whether a NaN is dropped or passed on.
    QCOMPARE(maxOf(nan, 2), 2.0);
    QVERIFY(std::isnan(maxOf(2, nan)));
}

QTEST_MAIN(TstNumberDisplay)
#include "tst_numberdisplay.moc"
