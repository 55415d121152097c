/*
 * Drives a ProfileCharts object through its public calls and checks what its two charts and its
 * read-out box then show. The helpers build a small page, derive a set of corners with its axis
 * ranges, turn the corners into sampled curves and hand both to setProfile(). The tests cover the
 * state before a calculation, axis labels and corner points after one, the visibility switches,
 * the read-out under a pointer, and clearing. Each test, or each data row, works on a new page, so
 * no state passes from one to the next.
 */
#include <QLabel>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>
#include <memory>

#include "toolkit/mychartview.h"
#include "toolkit/profilecharts.h"

using namespace QtCharts;

// Data rows travel through QVariant, so the type has to be known to the meta-type system before
// addColumn() and QFETCH() can use it.
Q_DECLARE_METATYPE(ProfileCorners)

namespace {

// A calculator page in miniature: the two views and the read-out box.
struct Page
{
    // The two views, the box and through it the labels are children of form, which deletes them
    // with the page. As a plain member, form exists before the body runs and can be their parent.
    explicit Page(const ProfileChartTexts& texts)
    {
        pageView = new MyChartView(&form);
        sheetView = new MyChartView(&form);
        box = new QWidget(&form);
        t = new QLabel(box);
        f = new QLabel(box);
        v = new QLabel(box);
        charts = new ProfileCharts(texts, pageView, sheetView, box, t, f, v, &form);
    }
    QWidget form;
    MyChartView* pageView;
    MyChartView* sheetView;
    QWidget* box;
    QLabel *t, *f, *v;
    ProfileCharts* charts;
};

// Builds corners as a calculation would deliver them, with the axis ranges derived from the
// arguments. Times are durations, not instants: 0.5, 1.5, 0.5 and 0.2 give a time range of 2.7.
// The field restForce is not set here; a row that needs it sets it afterwards.
ProfileCorners corners(double t1, double tc, double td, double t0, double vmax, double fa,
                       double fc, double fd)
{
    ProfileCorners c;
    c.accelTime = t1;
    c.constantTime = tc;
    c.decelTime = td;
    c.dwellTime = t0;
    c.maxSpeed = vmax;
    c.accelForce = fa;
    c.constantForce = fc;
    c.decelForce = fd;
    c.timeAxisMax = t1 + tc + td + t0;
    c.speedAxisMax = vmax;
    // Zero takes part in both limits, so the force range includes the zero line even when all
    // forces have one sign: 3, 1 and 0.8 give 0 to 3.
    c.forceAxisMin = std::min({0.0, fa, fc, fd});
    c.forceAxisMax = std::max({0.0, fa, fc, fd});
    return c;
}

// Samples of a trapezoid: speed ramps, force steps at the corners.
void samples(const ProfileCorners& c, QVector<QPointF>* speed, QVector<QPointF>* force)
{
    // Durations become instants by adding up: 0.5, 1.5, 0.5, 0.2 turn into 0.5, 2, 2.5, 2.7. Force
    // gets two samples at each of the first three instants, the value before the step and then the
    // one after it. The read-out tests depend on that order.
    const double t1 = c.accelTime, t2 = t1 + c.constantTime, t3 = t2 + c.decelTime,
                 t4 = t3 + c.dwellTime;
    *speed = {{0, 0}, {t1, c.maxSpeed}, {t2, c.maxSpeed}, {t3, 0}, {t4, 0}};
    *force = {{0, c.accelForce},
              {t1, c.accelForce},
              {t1, c.constantForce},
              {t2, c.constantForce},
              {t2, c.decelForce},
              {t3, c.decelForce},
              {t3, 0},
              {t4, 0}};
}

QStringList labels(QCategoryAxis* axis)
{
    return axis->categoriesLabels();
}

QList<QPointF> points(QScatterSeries* s)
{
    return s->points();
}

// Curves and corners must come from the same numbers, since setProfile() takes the curves as
// samples but gets labels, ranges and corner points from c.
void apply(Page& p, const ProfileCorners& c)
{
    QVector<QPointF> speed, force;
    samples(c, &speed, &force);
    p.charts->setProfile(speed, force, c);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named like another plus _data supplies the
// rows for it.
class TestProfileCharts : public QObject
{
    Q_OBJECT
private slots:
    void startState();
    void axesAndCorners_data();
    void axesAndCorners();
    void sheetChartRoundsSpeedToTwoDecimals();
    void checkBoxesAndPointLabels();
    void readout_data();
    void readout();
    void readoutBeforeCalculationReadsNothing();
    void resets();
};

void TestProfileCharts::startState()
{
    Page p(ProfileChartTexts::torque());
    // The form is not shown in this test, so isVisible() would be false for any widget on it.
    // isHidden() tells whether the widget itself was hidden. A chart series keeps its own visible
    // flag, so isVisible() is meaningful there.
    QVERIFY(p.box->isHidden());
    QVERIFY(!p.charts->forceLine->isVisible());
    QVERIFY(!p.charts->forceAxis->isVisible());
    QVERIFY(p.f->isHidden());
    // The ranges before any calculation are fixed ones; resets() expects the same 4.0 after
    // clearProfile().
    QCOMPARE(p.charts->timeAxis->max(), 4.0);
    QCOMPARE(labels(p.charts->timeAxis), QStringList{"0"});
    QCOMPARE(p.charts->pageChart->series().size(), 3); // both lines and the mark line
    // Direct-drive speeds are degrees per second, in both charts.
    QCOMPARE(p.charts->speedLine->name(), QStringLiteral("V[°/s]"));
    QCOMPARE(p.charts->speedAxis->titleText(), QStringLiteral("V[°/s]"));
    QCOMPARE(p.charts->sheetSpeedLine->name(), QStringLiteral("V[°/s]"));
    QCOMPARE(p.charts->sheetSpeedAxis->titleText(), QStringLiteral("V[°/s]"));
    // Axis titles are compared exactly, including the run of spaces before the unit, which the
    // series name does not have.
    QCOMPARE(p.charts->forceAxis->titleText(), QStringLiteral("T          [Nm]"));
    Page lin(ProfileChartTexts::thrust());
    QCOMPARE(lin.charts->speedLine->name(), QStringLiteral("V[m/s]"));
    QCOMPARE(lin.charts->speedAxis->titleText(), QStringLiteral("V          [m/s]"));
    QCOMPARE(lin.charts->sheetSpeedAxis->titleText(), QStringLiteral("V          [m/s]"));
    // A lone speed curve carries its corner labels.
    QVERIFY(p.charts->speedPoints->pointLabelsVisible());
    // Before any calculation the mark line still follows the pointer.
    p.charts->marklineMove(QPointF(1.239, 3));
    // The time is cut to two decimals, not rounded: 1.239 gives 1.23, where rounding would give
    // 1.24. The pointer's height of 3 plays no part, as the line runs from 10 down to 0.
    QCOMPARE(p.charts->markLine->points(), (QList<QPointF>{{1.23, 10}, {1.23, 0}}));
}

void TestProfileCharts::axesAndCorners_data()
{
    QTest::addColumn<ProfileCorners>("c");
    QTest::addColumn<QStringList>("timeLabels");
    QTest::addColumn<QStringList>("forceLabels");
    // The upper force limit leaves an eighth of the whole range free above the highest force. For
    // the first row that is 4.9269925 + (4.9269925 + 2.9269925) / 8 = 5.908740625, for the linear
    // rows 150 + 200 / 8 = 175.
    QTest::addColumn<double>("forceMax");
    QTest::addColumn<QList<QPointF>>("forcePoints");

    // A trapezoid gives seven force corners: the values before and after each of three steps, then
    // the end of the dwell. The sign affects the digits kept: 4.9269925 becomes 4.93, but
    // -2.9269925 becomes -2.9, in the labels and in the points alike.
    QTest::newRow("direct drive trapezoid")
        << corners(0.5, 1.5, 0.5, 0.2, 180, 4.9269925, 1, -2.9269925)
        << QStringList{"0", "0.5", "2", "2.5", "2.7"} << QStringList{"-2.9", "0", "1", "4.93"}
        << 5.908740625 << QList<QPointF>{{0.5, 4.93}, {0.5, 1}, {2, 1},  {2, -2.9},
                                         {2.5, -2.9}, {2.5, 0}, {2.7, 0}};
    // With no constant time the first two steps fall on the same instant, 0.5. The constant force
    // then has no corner and five points remain, yet its value 1 still labels the force axis.
    QTest::newRow("triangle has no cruise corner")
        << corners(0.5, 0, 0.5, 0.2, 180, 4.9269925, 1, -2.9269925)
        << QStringList{"0", "0.5", "1", "1.2"} << QStringList{"-2.9", "0", "1", "4.93"}
        << 5.908740625 << QList<QPointF>{{0.5, 4.93}, {0.5, -2.9}, {1, -2.9}, {1, 0}, {1.2, 0}};
    // A positive deceleration torque comes first; the "0" below it is dropped.
    QTest::newRow("positive deceleration drops zero")
        << corners(0.5, 1.5, 0.5, 0.2, 180, 3, 1, 0.8) << QStringList{"0", "0.5", "2", "2.5", "2.7"}
        << QStringList{"0.8", "1", "3"} << 3.375
        << QList<QPointF>{{0.5, 3}, {0.5, 1}, {2, 1}, {2, 0.8}, {2.5, 0.8}, {2.5, 0}, {2.7, 0}};
    QTest::newRow("linear trapezoid")
        << corners(0.1, 0.9, 0.1, 0.5, 1, 150, 50, -50)
        << QStringList{"0", "0.1", "1", "1.1", "1.6"} << QStringList{"-50", "0", "50", "150"}
        << 175.0
        << QList<QPointF>{{0.1, 150}, {0.1, 50}, {1, 50}, {1, -50}, {1.1, -50}, {1.1, 0}, {1.6, 0}};
    // A tilted axis holds 30 N at rest: the dwell's corners carry it.
    ProfileCorners tilted = corners(0.1, 0.9, 0.1, 0.5, 1, 150, 50, -50);
    // Only the two points of the dwell change against the row above. 30.004 is plotted as 30, and
    // the rest force gets no label of its own on the axis.
    tilted.restForce = 30.004;
    QTest::newRow("tilted linear holds at rest")
        << tilted << QStringList{"0", "0.1", "1", "1.1", "1.6"}
        << QStringList{"-50", "0", "50", "150"} << 175.0
        << QList<QPointF>{{0.1, 150}, {0.1, 50}, {1, 50},  {1, -50},
                          {1.1, -50}, {1.1, 30}, {1.6, 30}};
}

// The linear rows run with the torque texts too, which does no harm because no unit or title is
// compared here.
void TestProfileCharts::axesAndCorners()
{
    QFETCH(ProfileCorners, c);
    QFETCH(QStringList, timeLabels);
    QFETCH(QStringList, forceLabels);
    QFETCH(double, forceMax);
    QFETCH(QList<QPointF>, forcePoints);

    Page p(ProfileChartTexts::torque());
    apply(p, c);
    QCOMPARE(labels(p.charts->timeAxis), timeLabels);
    QCOMPARE(labels(p.charts->forceAxis), forceLabels);
    // The time axis gets a tenth of free space: 2.7 s of cycle give an axis up to 2.97.
    QCOMPARE(p.charts->timeAxis->max(), c.timeAxisMax * 1.1);
    // Free space is added only at the top; the lower limit stays exactly at the lowest force, or
    // at 0.
    QCOMPARE(p.charts->forceAxis->min(), c.forceAxisMin);
    QCOMPARE(p.charts->forceAxis->max(), forceMax);
    // Speed uses the same eighth as force, but its range starts at 0: 180 gives 180 x 1.125 =
    // 202.5.
    QCOMPARE(p.charts->speedAxis->max(), c.maxSpeed * 1.125);
    QCOMPARE(labels(p.charts->speedAxis), (QStringList{"0", QString::number(c.maxSpeed)}));
    QCOMPARE(points(p.charts->forcePoints), forcePoints);
    QCOMPARE(points(p.charts->sheetForcePoints), forcePoints);
    QCOMPARE(labels(p.charts->sheetTimeAxis), timeLabels);
    // Five are the two curves, their two corner series and the mark line. The data-sheet chart has
    // no mark line and so holds four.
    QCOMPARE(p.charts->pageChart->series().size(), 5);
    QCOMPARE(p.charts->sheetChart->series().size(), 4);
    // The mark line has no legend entry, also after the series came back.
    p.charts->marklineshow();
    for (QLegendMarker* m : p.charts->pageChart->legend()->markers(p.charts->markLine))
        QVERIFY(!m->isVisible());
}

void TestProfileCharts::sheetChartRoundsSpeedToTwoDecimals()
{
    Page p(ProfileChartTexts::torque());
    apply(p, corners(0.5, 1, 0.5, 0, 12.34567, 2, 1, -1));
    // The page chart keeps six significant digits of 12.34567, the sheet chart two decimals, so
    // the same corner reads 12.3457 in one and 12.35 in the other.
    QCOMPARE(points(p.charts->speedPoints).first(), QPointF(0.5, 12.3457));
    QCOMPARE(points(p.charts->sheetSpeedPoints).first(), QPointF(0.5, 12.35));
    // Without a dwell the profile ends at 0.5 + 1 + 0.5 = 2, and the last corner has to lie there
    // at speed 0.
    QCOMPARE(points(p.charts->speedPoints).last(), QPointF(2, 0));
}

void TestProfileCharts::checkBoxesAndPointLabels()
{
    Page p(ProfileChartTexts::torque());
    p.form.show();
    // The argument is a check state as QCheckBox reports it: 2 is checked, 0 is unchecked.
    p.charts->setForceShown(2);
    QVERIFY(p.charts->forceLine->isVisible());
    QVERIFY(p.charts->forceAxis->isVisible());
    QVERIFY(!p.f->isHidden());
    // Corner labels appear only while one curve stands alone. With both shown each set is off, and
    // hiding speed below turns on those of the force.
    QVERIFY(!p.charts->speedPoints->pointLabelsVisible());
    QVERIFY(!p.charts->forcePoints->pointLabelsVisible());
    p.charts->setSpeedShown(0);
    QVERIFY(!p.charts->speedLine->isVisible());
    QVERIFY(p.v->isHidden());
    QVERIFY(p.charts->forcePoints->pointLabelsVisible());
    // A recalculation keeps what the boxes chose.
    apply(p, corners(0.5, 1.5, 0.5, 0.2, 180, 4.9, 1, -2.9));
    QVERIFY(!p.charts->speedLine->isVisible());
    QVERIFY(!p.charts->speedPoints->isVisible());
    QVERIFY(p.charts->forceLine->isVisible());
    // The data-sheet chart always shows both curves.
    QVERIFY(p.charts->sheetSpeedLine->isVisible());
    QVERIFY(p.charts->sheetForceLine->isVisible());
    QVERIFY(!p.charts->sheetSpeedPoints->pointLabelsVisible());
}

// Pointer times are picked to fall between, beside and beyond the samples. The linear texts print
// three decimals, the direct-drive texts the plain number.
void TestProfileCharts::readout_data()
{
    QTest::addColumn<bool>("linear");
    QTest::addColumn<double>("pointer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("v");

    // Of the sample times 0.1 and 1, the first is nearer to 0.5, so the read-out shows t 0.100.
    // Two force samples lie there, 150 and 50, and the pointer, being to their right, reads the
    // second.
    QTest::newRow("linear mid cruise") << true << 0.5 << true << "t:0.100[s]"
                                       << "F:50.000[N]"
                                       << "v:1.000[m/s]";
    // Just after the step at 1 s the force is the deceleration thrust, not the
    // constant thrust of the sample listed before it.
    QTest::newRow("linear just after a step") << true << 1.01 << true << "t:1.000[s]"
                                              << "F:-50.000[N]"
                                              << "v:1.000[m/s]";
    // The sample time is again 1, but the pointer is to its left, so the force before the step is
    // read.
    QTest::newRow("linear just before a step") << true << 0.99 << true << "t:1.000[s]"
                                               << "F:50.000[N]"
                                               << "v:1.000[m/s]";
    // The cycle ends at 1.6, though the axis goes on to 1.76. Past the end the box disappears,
    // while its labels still take the last sample.
    QTest::newRow("linear past the end") << true << 1.7 << false << "t:1.600[s]"
                                         << "F:0.000[N]"
                                         << "v:0.000[m/s]";
    QTest::newRow("direct drive") << false << 2.55 << true << "t:2.5[s]"
                                  << "T:0[Nm]"
                                  << "v:0[°/s]";
}

void TestProfileCharts::readout()
{
    QFETCH(bool, linear);
    QFETCH(double, pointer);
    QFETCH(bool, shown);
    QFETCH(QString, t);
    QFETCH(QString, f);
    QFETCH(QString, v);

    Page p(linear ? ProfileChartTexts::thrust() : ProfileChartTexts::torque());
    // The box can count as visible only while its form is shown, so the form comes first.
    p.form.show();
    apply(p, linear ? corners(0.1, 0.9, 0.1, 0.5, 1, 150, 50, -50)
                    : corners(0.5, 1.5, 0.5, 0.2, 180, 4.9, 1, -2.9));
    p.charts->marklineshow();
    p.charts->dataMove(QPointF(100.7, 40), QPointF(pointer, 0));
    QCOMPARE(p.box->isVisible(), shown);
    // The box stands 20 to the right of the pointer and 10 below it, with fractions cut off: 100.7
    // + 20 gives 120, not 121.
    QCOMPARE(p.box->pos(), QPoint(120, 50));
    QCOMPARE(p.t->text(), t);
    QCOMPARE(p.f->text(), f);
    QCOMPARE(p.v->text(), v);
}

void TestProfileCharts::readoutBeforeCalculationReadsNothing()
{
    Page p(ProfileChartTexts::thrust());
    p.form.show();
    p.charts->marklineshow();
    // marklineshow() alone shows the box; only the following dataMove() finds that there is no
    // sample and hides it again.
    QVERIFY(p.box->isVisible());
    p.charts->dataMove(QPointF(10, 10), QPointF(1, 1));
    QVERIFY(!p.box->isVisible());
    QVERIFY(p.t->text().isEmpty());
    // Halfway between two samples the earlier one is read; of two at one instant the later.
    const QVector<QPointF> pts{{0, 0}, {1, 1}, {1, 2}, {2, 3}};
    QCOMPARE(ProfileCharts::sampleIndex(pts, 0.5), 0);
    QCOMPARE(ProfileCharts::sampleIndex(pts, 1.2), 2);
    // A time past the last sample is held to the last index instead of running out of range.
    QCOMPARE(ProfileCharts::sampleIndex(pts, 5), 3);
}

void TestProfileCharts::resets()
{
    for (const ProfileChartTexts& texts :
         {ProfileChartTexts::thrust(), ProfileChartTexts::torque()}) {
        // A new page for each set of texts keeps the first round from hiding a fault of the
        // second.
        Page p(texts);
        p.form.show();
        apply(p, corners(0.1, 0.9, 0.1, 0.5, 1, 150, 50, -50));
        p.charts->clearProfile();
        // Nothing of the old calculation: no curve, no corner, first ranges.
        for (QXYSeries* s : {static_cast<QXYSeries*>(p.charts->speedLine),
                             static_cast<QXYSeries*>(p.charts->forceLine),
                             static_cast<QXYSeries*>(p.charts->speedPoints),
                             static_cast<QXYSeries*>(p.charts->forcePoints),
                             static_cast<QXYSeries*>(p.charts->sheetSpeedLine),
                             static_cast<QXYSeries*>(p.charts->sheetForceLine),
                             static_cast<QXYSeries*>(p.charts->sheetSpeedPoints),
                             static_cast<QXYSeries*>(p.charts->sheetForcePoints)})
            QCOMPARE(s->count(), 0);
        // The corner series leave the chart on clearing, while the emptied curves and the mark
        // line stay.
        QCOMPARE(p.charts->pageChart->series().size(), 3);
        for (QCategoryAxis* a : {p.charts->timeAxis, p.charts->sheetTimeAxis})
            QCOMPARE(a->max(), 4.0);
        // Speed and force axes fall back to 5, from the 1.125 and 175 that the calculation above
        // had set.
        for (QCategoryAxis* a : {p.charts->speedAxis, p.charts->forceAxis, p.charts->sheetSpeedAxis,
                                 p.charts->sheetForceAxis})
            QCOMPARE(a->max(), 5.0);
        QCOMPARE(labels(p.charts->timeAxis), QStringList{"0"});
        QCOMPARE(labels(p.charts->sheetForceAxis), QStringList{"0"});
        // A pointer inside the old time range shows and reads nothing.
        p.charts->marklineshow();
        // 0.5 lay inside the old cycle of 1.6 s, so a remnant of the cleared samples would show up
        // here as text.
        p.charts->dataMove(QPointF(10, 10), QPointF(0.5, 0));
        QVERIFY(!p.box->isVisible());
        QVERIFY(p.t->text().isEmpty());
        // The next calculation brings every series back.
        apply(p, corners(0.1, 0.9, 0.1, 0.5, 1, 150, 50, -50));
        QCOMPARE(p.charts->pageChart->series().size(), 5);
        QCOMPARE(p.charts->sheetChart->series().size(), 4);
        // Exactly seven points also proves that the second calculation replaces the corners rather
        // than adding to older ones.
        QCOMPARE(points(p.charts->forcePoints).size(), 7);
    }
}

// Widgets and charts need a QApplication, which this main creates. The moc include below it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestProfileCharts)
#include "tst_profilecharts.moc"
