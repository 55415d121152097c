#include <QtTest>

#include <cmath>

#include "toolkit/curvethinning.h"

namespace {

using Curve = QVector<QPointF>;

Curve sampled(int n, double x1, double (*f)(double))
{
    Curve c;
    for (int i = 0; i < n; ++i) {
        const double x = x1 * i / (n - 1);
        c.append(QPointF(x, f(x)));
    }
    return c;
}

// The pixel column a point falls in, points outside the span in the border ones.
int column(double x, double x0, double x1, int columns)
{
    const int c = int(std::floor((x - x0) * (columns / (x1 - x0))));
    return std::max(0, std::min(columns - 1, c));
}

// Whether `part` is `whole` with points left out, in the same order.
bool inOrderWithin(const Curve &part, const Curve &whole)
{
    int j = 0;
    for (const QPointF &p : part) {
        while (j < whole.size() && whole.at(j) != p)
            ++j;
        if (j == whole.size())
            return false;
        ++j;
    }
    return true;
}

} // namespace

class TestCurveThinning : public QObject
{
    Q_OBJECT
private slots:
    void keepsEachColumnsExtremes_data();
    void keepsEachColumnsExtremes();
    void keepsCornersThatAreNoExtreme();
    void wholeWhenThereIsNothingToThin_data();
    void wholeWhenThereIsNothingToThin();
    void pointsThatAreNotFiniteStay();
};

void TestCurveThinning::keepsEachColumnsExtremes_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<double>("x1"); // span 0 .. x1
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("most"); // at most this many points come back

    // Rising over the whole span: each column's first point is its lowest, its
    // last its highest, so two points a column.
    QTest::newRow("monotone, two a column")
        << sampled(20001, 10, [](double x) { return x * x; }) << 10.0 << 500 << 1000;
    // A wave of 7 periods a column: every column turns, up to four a column.
    QTest::newRow("fast wave") << sampled(40000, 1, [](double x) { return std::sin(x * 2200); })
                               << 1.0 << 100 << 400;
    // Steps of the acceleration curve: flat runs and jumps.
    QTest::newRow("square wave") << sampled(9999, 3, [](double x) {
        return std::fmod(x, 0.1) < 0.05 ? 4.0 : -4.0;
    }) << 3.0 << 250 << 1000;
    // A span shorter than the curve: what lies past it shares the last column.
    QTest::newRow("curve beyond the span")
        << sampled(5000, 10, [](double x) { return std::cos(x); }) << 5.0 << 200 << 800;
}

void TestCurveThinning::keepsEachColumnsExtremes()
{
    QFETCH(Curve, curve);
    QFETCH(double, x1);
    QFETCH(int, columns);
    QFETCH(int, most);
    const Curve thin = thinCurve(curve, 0, x1, columns);
    QVERIFY(thin.size() <= most);
    QVERIFY(inOrderWithin(thin, curve));
    QCOMPARE(thin.first(), curve.first());
    QCOMPARE(thin.last(), curve.last());

    // Each column's highest and lowest value is drawn, and nothing beyond them.
    QVector<double> lowWhole(columns, INFINITY), highWhole(columns, -INFINITY);
    QVector<double> lowThin = lowWhole, highThin = highWhole;
    for (const QPointF &p : curve) {
        const int c = column(p.x(), 0, x1, columns);
        lowWhole[c] = std::min(lowWhole[c], p.y());
        highWhole[c] = std::max(highWhole[c], p.y());
    }
    for (const QPointF &p : thin) {
        const int c = column(p.x(), 0, x1, columns);
        lowThin[c] = std::min(lowThin[c], p.y());
        highThin[c] = std::max(highThin[c], p.y());
    }
    QCOMPARE(lowThin, lowWhole);
    QCOMPARE(highThin, highWhole);
}

void TestCurveThinning::keepsCornersThatAreNoExtreme()
{
    // One column over 0 .. 1: first (0, 0) is lowest, (0.1, 5) highest, (0.5, 1) last.
    // The corner at 0.2 and the step at 0.3 are none of these.
    const Curve curve{{0, 0}, {0.1, 5}, {0.2, 2}, {0.3, 3}, {0.3, 4}, {0.4, 4.5}, {0.5, 1}};
    QCOMPARE(thinCurve(curve, 0, 1, 1), (Curve{{0, 0}, {0.1, 5}, {0.5, 1}}));
    QCOMPARE(thinCurve(curve, 0, 1, 1, {0.2, 0.3}),
             (Curve{{0, 0}, {0.1, 5}, {0.2, 2}, {0.3, 3}, {0.3, 4}, {0.5, 1}}));
    // A corner time between samples keeps nothing more.
    QCOMPARE(thinCurve(curve, 0, 1, 1, {0.25, 0.45}), (Curve{{0, 0}, {0.1, 5}, {0.5, 1}}));
}

void TestCurveThinning::wholeWhenThereIsNothingToThin_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<int>("columns");
    const Curve wave = sampled(1000, 2, [](double x) { return std::sin(x * 30); });
    QTest::newRow("two points a column or fewer") << wave << 0.0 << 2.0 << 500;
    QTest::newRow("no column") << wave << 0.0 << 2.0 << 0;
    QTest::newRow("empty span") << wave << 0.0 << 0.0 << 100;
    QTest::newRow("span backwards") << wave << 2.0 << 0.0 << 100;
    QTest::newRow("span not a number") << wave << 0.0 << double(NAN) << 100;
    QTest::newRow("no points") << Curve() << 0.0 << 2.0 << 100;
}

void TestCurveThinning::wholeWhenThereIsNothingToThin()
{
    QFETCH(Curve, curve);
    QFETCH(double, x0);
    QFETCH(double, x1);
    QFETCH(int, columns);
    QCOMPARE(thinCurve(curve, x0, x1, columns), curve);
}

void TestCurveThinning::pointsThatAreNotFiniteStay()
{
    // Five points in one column; the NaN neither hides nor counts as an extreme.
    const Curve curve{{0, 1}, {0.1, 3}, {0.2, NAN}, {0.3, 2}, {0.4, -1}, {0.5, 0}};
    const Curve thin = thinCurve(curve, 0, 1, 1);
    QCOMPARE(thin.size(), 5);
    QCOMPARE(thin.at(0), QPointF(0, 1));
    QCOMPARE(thin.at(1), QPointF(0.1, 3));
    QCOMPARE(thin.at(2).x(), 0.2);
    QVERIFY(std::isnan(thin.at(2).y()));
    QCOMPARE(thin.at(3), QPointF(0.4, -1));
    QCOMPARE(thin.at(4), QPointF(0.5, 0));
}

QTEST_APPLESS_MAIN(TestCurveThinning)
#include "tst_curvethinning.moc"
