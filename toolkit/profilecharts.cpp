/*
 * Draws one motion profile, speed and force over time, on two charts: a page chart with a pointer
 * read-out and a plainer data-sheet chart. setProfile takes the curves off both charts, replaces
 * their samples and lets updateAxes set ranges, axis labels and corner points before putting the
 * series back. Pointer moves from the page view shift the mark line and then fill the read-out
 * from the page curves and the corners kept in last. A series belongs either to its chart or to
 * offChart, which takeOff and putOn keep in step.
 */
#include "toolkit/profilecharts.h"

#include "toolkit/mychartview.h"
#include "toolkit/numberdisplay.h"

#include <QGraphicsLayout>
#include <QLabel>
#include <QPen>
#include <QWidget>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

using namespace QtCharts;

namespace {

const QColor timeColor(70, 70, 70);
const QColor blue(32, 159, 223);
const QColor green(0, 170, 0);
const QString timeTitle = QStringLiteral("t            [s]");
// Qt Charts replaces @xPoint and @yPoint with the coordinates of each point, so a label prints
// exactly the rounded values given to the corner series.
const QString pointFormat = QStringLiteral("(@xPoint, @yPoint)");

QFont axisFont()
{
    QFont font(QStringLiteral("Garamond"));
    font.setPixelSize(12);
    return font;
}

QPen solidPen(const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(color, 1, style, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

QScatterSeries* cornerSeries(const QString& name, QScatterSeries::MarkerShape shape, bool labels)
{
    auto* s = new QScatterSeries;
    s->setName(name);
    s->setPointLabelsFormat(pointFormat);
    s->setPointLabelsVisible(labels);
    s->setMarkerShape(shape);
    s->setMarkerSize(10);
    return s;
}

QCategoryAxis* categoryAxis(const QColor& color, const QString& title, double max)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsFont(axisFont());
    axis->setTitleFont(axisFont());
    axis->setLabelsColor(color);
    axis->setTitleBrush(QBrush(color));
    axis->setTitleText(title);
    axis->setRange(0, max);
    axis->append(QStringLiteral("0"), 0);
    // Places each label at its category's end value instead of in the middle of the category, so
    // it marks the exact time, speed or force.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

// The line and pen of a value axis of the force or the speed.
void colourAxisLine(QCategoryAxis* axis, const QColor& color)
{
    axis->setLinePenColor(color);
    axis->setLinePen(solidPen(color));
    axis->setGridLineColor(Qt::gray);
}

void clearLabels(QCategoryAxis* axis)
{
    // categoriesLabels returns a copy of the list, so removing categories inside the loop is
    // allowed.
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
}

void setChartMargins(QChart* chart)
{
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
}

// Gives the number that formatNumber(x, 2) prints, so a tick or corner sits exactly where its text
// says: 0.123 gives 0.12.
double r2(double x)
{
    return roundForDisplay(x, 2);
}

} // namespace

ProfileChartTexts ProfileChartTexts::torque()
{
    ProfileChartTexts t;
    t.forceSeries = QStringLiteral("T[Nm]");
    t.forcePoints = QStringLiteral("(T,t)");
    t.forceAxisTitle = QStringLiteral("T          [Nm]");
    t.readoutForce = QStringLiteral("T:");
    t.forceUnit = QStringLiteral("[Nm]");
    // The speeds are degrees per second: the curve, its axis and the
    // read-out say so.
    t.speedSeries = QStringLiteral("V[°/s]");
    t.speedAxisTitle = QStringLiteral("V[°/s]");
    t.speedUnit = QStringLiteral("[°/s]");
    t.fixedReadout = false;
    return t;
}

ProfileChartTexts ProfileChartTexts::thrust()
{
    ProfileChartTexts t;
    t.forceSeries = QStringLiteral("F[N]");
    t.forcePoints = QStringLiteral("(F,t)");
    t.forceAxisTitle = QStringLiteral("F          [N]");
    t.readoutForce = QStringLiteral("F:");
    t.forceUnit = QStringLiteral("[N]");
    // speedSeries and speedAxisTitle are not set here, so they keep the defaults of the struct.
    t.speedUnit = QStringLiteral("[m/s]");
    t.fixedReadout = true;
    return t;
}

ProfileCharts::ProfileCharts(const ProfileChartTexts& t, MyChartView* pageView,
                             MyChartView* sheetView, QWidget* b, QLabel* tl, QLabel* fl, QLabel* vl,
                             QObject* parent)
    : QObject(parent)
    , texts(t)
    , box(b)
    , tLabel(tl)
    , fLabel(fl)
    , vLabel(vl)
{
    // Page chart.
    pageChart = new QChart;
    forceLine = new QLineSeries;
    speedLine = new QLineSeries;
    markLine = new QLineSeries;
    speedLine->setName(texts.speedSeries);
    forceLine->setName(texts.forceSeries);
    forcePoints = cornerSeries(texts.forcePoints, QScatterSeries::MarkerShapeRectangle, true);
    speedPoints = cornerSeries(QStringLiteral("(V,t)"), QScatterSeries::MarkerShapeCircle, true);
    pageChart->addSeries(forceLine);
    pageChart->addSeries(speedLine);
    pageChart->addSeries(markLine);
    // The corner points stay off the chart until the first setProfile, so offChart owns them from
    // the start.
    offChart = {forcePoints, speedPoints};

    timeAxis = categoryAxis(timeColor, timeTitle, 4);
    forceAxis = categoryAxis(blue, texts.forceAxisTitle, 5);
    speedAxis = categoryAxis(green, texts.speedAxisTitle, 5);
    markAxis = new QValueAxis;
    markAxis->setLabelsFont(axisFont());
    markAxis->setTitleFont(axisFont());
    // A hidden scale of its own, 0 to 10, lets the mark line span the full plot height whatever
    // the ranges of speed and force are.
    markAxis->setRange(0, 10);
    colourAxisLine(forceAxis, blue);
    colourAxisLine(speedAxis, green);
    markAxis->setLinePen(solidPen(Qt::gray, Qt::DashLine));
    timeAxis->setGridLineVisible(false);
    forceAxis->setGridLineVisible(false);
    speedAxis->setGridLineVisible(false);
    markLine->setPen(solidPen(Qt::gray, Qt::DashLine));

    // Axes and series must both be on the chart before attachAxis can join them, so the addAxis
    // calls come first.
    pageChart->addAxis(timeAxis, Qt::AlignBottom);
    pageChart->addAxis(forceAxis, Qt::AlignLeft);
    pageChart->addAxis(speedAxis, Qt::AlignLeft);
    pageChart->addAxis(markAxis, Qt::AlignLeft);
    markAxis->hide();
    markLine->attachAxis(timeAxis);
    markLine->attachAxis(markAxis);
    forceLine->attachAxis(timeAxis);
    forceLine->attachAxis(forceAxis);
    speedLine->attachAxis(timeAxis);
    speedLine->attachAxis(speedAxis);
    setChartMargins(pageChart);
    pageView->setChart(pageChart);

    // The force curve starts hidden, as its check box starts unticked.
    fLabel->hide();
    forceAxis->hide();
    forceLine->hide();
    forcePoints->hide();
    applyPointLabelRule();
    box->hide();

    // Data-sheet chart: both curves, grid, no read-out; colours swap.
    sheetChart = new QChart;
    sheetForceLine = new QLineSeries;
    sheetSpeedLine = new QLineSeries;
    sheetForcePoints = cornerSeries(texts.forcePoints, QScatterSeries::MarkerShapeRectangle, false);
    sheetSpeedPoints =
        cornerSeries(QStringLiteral("(V,t)"), QScatterSeries::MarkerShapeCircle, false);
    sheetSpeedLine->setName(texts.speedSeries);
    sheetForceLine->setName(texts.forceSeries);
    sheetChart->addSeries(sheetSpeedLine);
    sheetChart->addSeries(sheetForceLine);
    offChart << sheetForcePoints << sheetSpeedPoints;

    sheetTimeAxis = categoryAxis(timeColor, timeTitle, 1);
    sheetSpeedAxis = categoryAxis(blue, texts.speedAxisTitle, 1);
    sheetForceAxis = categoryAxis(green, texts.forceAxisTitle, 1);
    // The data sheet starts with the page's ranges, which replace the maximum of 1 given above.
    sheetTimeAxis->setRange(timeAxis->min(), timeAxis->max());
    sheetSpeedAxis->setRange(speedAxis->min(), speedAxis->max());
    sheetForceAxis->setRange(forceAxis->min(), forceAxis->max());
    colourAxisLine(sheetSpeedAxis, blue);
    colourAxisLine(sheetForceAxis, green);
    sheetTimeAxis->setGridLineVisible(true);
    sheetSpeedAxis->setGridLineVisible(true);
    sheetChart->addAxis(sheetTimeAxis, Qt::AlignBottom);
    sheetChart->addAxis(sheetSpeedAxis, Qt::AlignLeft);
    sheetChart->addAxis(sheetForceAxis, Qt::AlignLeft);
    sheetSpeedLine->attachAxis(sheetTimeAxis);
    sheetSpeedLine->attachAxis(sheetSpeedAxis);
    sheetForceLine->attachAxis(sheetTimeAxis);
    sheetForceLine->attachAxis(sheetForceAxis);
    setChartMargins(sheetChart);
    sheetView->setChart(sheetChart);

    // The view reports the pointer's move before its position, so the mark
    // line moves before the read-out changes.
    connect(pageView, &MyChartView::mousemovePos, this, &ProfileCharts::marklineMove);
    connect(pageView, &MyChartView::mouseposinWidget, this, &ProfileCharts::dataMove);
    connect(pageView, &MyChartView::mousein, this, &ProfileCharts::marklineshow);
    connect(pageView, &MyChartView::mouseout, this, &ProfileCharts::marklinehide);
}

ProfileCharts::~ProfileCharts()
{
    // Series on a chart go with it; those taken off are ours.
    qDeleteAll(offChart);
}

// removeSeries hands the series over to the caller, so it goes into offChart to be deleted by the
// destructor. A series that is not on the chart is left alone, which makes repeated calls
// harmless.
void ProfileCharts::takeOff(QChart* chart, QAbstractSeries* series)
{
    if (chart->series().contains(series)) {
        chart->removeSeries(series);
        offChart.insert(series);
    }
}

// The counterpart of takeOff: the series leaves offChart because addSeries makes the chart its
// owner, and staying in both would delete it twice. The axes are attached after addSeries, since
// attachAxis needs the series on the chart.
void ProfileCharts::putOn(QChart* chart, QAbstractSeries* series, QAbstractAxis* time,
                          QAbstractAxis* value)
{
    if (!chart->series().contains(series)) {
        offChart.remove(series);
        chart->addSeries(series);
    }
    series->attachAxis(time);
    series->attachAxis(value);
}

// Categories must have rising end values, so a label is added only if its text is new and its
// value lies above the last one. With "0" and "5" present, a second "5" or a value of -2 is
// dropped. The first label goes in whatever its value, so a negative force can open the axis.
void ProfileCharts::addCornerLabel(QCategoryAxis* axis, const QString& text, double value)
{
    const QStringList labels = axis->categoriesLabels();
    if (labels.contains(text))
        return;
    if (!labels.isEmpty() && !(value > axis->endValue(labels.last())))
        return;
    axis->append(text, value);
}

void ProfileCharts::setProfile(const QVector<QPointF>& speedSamples,
                               const QVector<QPointF>& forceSamples, const ProfileCorners& c)
{
    // Kept for updateAxes, which reads its corners from here, and for dataMove, which needs the
    // time limits later.
    last = c;
    // While a series is off its chart, new samples do not reach the chart; updateAxes puts it back
    // once the ranges fit them. The mark line stays on, so the chart is never without a series for
    // mapping the pointer.
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(speedLine), static_cast<QAbstractSeries*>(forceLine),
          static_cast<QAbstractSeries*>(speedPoints), static_cast<QAbstractSeries*>(forcePoints)})
        takeOff(pageChart, s);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(sheetSpeedLine),
                               static_cast<QAbstractSeries*>(sheetForceLine),
                               static_cast<QAbstractSeries*>(sheetSpeedPoints),
                               static_cast<QAbstractSeries*>(sheetForcePoints)})
        takeOff(sheetChart, s);
    speedLine->replace(speedSamples);
    forceLine->replace(forceSamples);
    sheetSpeedLine->replace(speedSamples);
    sheetForceLine->replace(forceSamples);
    updateAxes(false);
    updateAxes(true);
    hideMarkFromLegend();
}

// Rebuilds one chart from last; the page chart and the data sheet take the same path with their
// own axes and series.
void ProfileCharts::updateAxes(bool sheet)
{
    QChart* chart = sheet ? sheetChart : pageChart;
    QCategoryAxis* tAxis = sheet ? sheetTimeAxis : timeAxis;
    QCategoryAxis* vAxis = sheet ? sheetSpeedAxis : speedAxis;
    QCategoryAxis* fAxis = sheet ? sheetForceAxis : forceAxis;
    QLineSeries* vLine = sheet ? sheetSpeedLine : speedLine;
    QLineSeries* fLine = sheet ? sheetForceLine : forceLine;
    QScatterSeries* vPoints = sheet ? sheetSpeedPoints : speedPoints;
    QScatterSeries* fPoints = sheet ? sheetForcePoints : forcePoints;
    const ProfileCorners& c = last;

    // Leaves headroom beyond the data: a time limit of 4 gives an axis to 4.4, and forces from -20
    // to 30 give an upper end of 30 + 0.125 x 50 = 36.25. The lower ends get no margin.
    tAxis->setRange(0, c.timeAxisMax + std::fabs(c.timeAxisMax) / 10);
    vAxis->setRange(c.speedAxisMin,
                    c.speedAxisMax + 0.125 * std::fabs(c.speedAxisMax - c.speedAxisMin));
    fAxis->setRange(c.forceAxisMin,
                    c.forceAxisMax + 0.125 * std::fabs(c.forceAxisMax - c.forceAxisMin));
    clearLabels(vAxis);
    clearLabels(tAxis);
    clearLabels(fAxis);

    // Running sums of the phases: 0.2, 0.5, 0.2 and 0.1 s put the corners at 0.2, 0.7, 0.9 and 1.0
    // s. Without a constant phase t2 equals t1.
    const double t1 = c.accelTime;
    const double t2 = t1 + c.constantTime;
    const double t3 = t2 + c.decelTime;
    const double t4 = t3 + c.dwellTime;
    const bool cruise = c.constantTime != 0;

    addCornerLabel(vAxis, QStringLiteral("0"), 0);
    addCornerLabel(vAxis, formatNumber(c.maxSpeed, 2), r2(c.maxSpeed));
    // The calls run from the lowest expected value to the highest, because addCornerLabel drops
    // whatever does not lie above the label before it. With forces of -20, 5 and 30 the axis reads
    // -20, 0, 5, 30.
    addCornerLabel(fAxis, formatNumber(c.decelForce, 2), r2(c.decelForce));
    addCornerLabel(fAxis, QStringLiteral("0"), 0);
    addCornerLabel(fAxis, formatNumber(c.constantForce, 2), r2(c.constantForce));
    addCornerLabel(fAxis, formatNumber(c.accelForce, 2), r2(c.accelForce));
    addCornerLabel(tAxis, QStringLiteral("0"), 0);
    addCornerLabel(tAxis, formatNumber(t1, 2), r2(t1));
    if (cruise)
        addCornerLabel(tAxis, formatNumber(t2, 2), r2(t2));
    addCornerLabel(tAxis, formatNumber(t3, 2), r2(t3));
    addCornerLabel(tAxis, formatNumber(t4, 2), r2(t4));
    for (QCategoryAxis* a : {vAxis, tAxis, fAxis})
        a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);

    // The page keeps up to 4 decimals because its corner labels print this value; the data sheet
    // has its point labels off and uses 2.
    const double top = roundForDisplay(c.maxSpeed, sheet ? 2 : 4);
    vPoints->clear();
    vPoints->append(r2(t1), top);
    vPoints->append(r2(t2), top);
    vPoints->append(r2(t3), 0);
    vPoints->append(r2(t4), 0);
    fPoints->clear();
    // The force jumps at a phase change, so such an instant gets two corners, the value before and
    // the value after. Without a constant phase the pair at t1 is the acceleration and the
    // deceleration force, as t2 is the same time.
    fPoints->append(r2(t1), r2(c.accelForce));
    if (cruise) {
        fPoints->append(r2(t1), r2(c.constantForce));
        fPoints->append(r2(t2), r2(c.constantForce));
    }
    fPoints->append(r2(t2), r2(c.decelForce));
    fPoints->append(r2(t3), r2(c.decelForce));
    fPoints->append(r2(t3), r2(c.restForce));
    fPoints->append(r2(t4), r2(c.restForce));

    putOn(chart, fLine, tAxis, fAxis);
    putOn(chart, vLine, tAxis, vAxis);
    putOn(chart, fPoints, tAxis, fAxis);
    putOn(chart, vPoints, tAxis, vAxis);
}

// Goes back to the starting state: no samples, corner points off the charts, and the same ranges
// and single "0" label the constructor gave the axes.
void ProfileCharts::clearProfile()
{
    last = ProfileCorners();
    for (QLineSeries* line : {speedLine, forceLine, sheetSpeedLine, sheetForceLine})
        line->clear();
    for (QScatterSeries* corners : {speedPoints, forcePoints, sheetSpeedPoints, sheetForcePoints})
        corners->clear();
    // The corner points join the charts with the next calculation, as at the start.
    takeOff(pageChart, speedPoints);
    takeOff(pageChart, forcePoints);
    takeOff(sheetChart, sheetSpeedPoints);
    takeOff(sheetChart, sheetForcePoints);
    const struct
    {
        QCategoryAxis* axis;
        double max;
    } firstRanges[] = {{timeAxis, 4},      {forceAxis, 5},      {speedAxis, 5},
                       {sheetTimeAxis, 4}, {sheetForceAxis, 5}, {sheetSpeedAxis, 5}};
    for (const auto& r : firstRanges) {
        // Old labels have to go first: append refuses a category that does not end above the last
        // one, so "0" could not be added after them.
        clearLabels(r.axis);
        r.axis->setRange(0, r.max);
        r.axis->append(QStringLiteral("0"), 0);
    }
    box->hide();
    hideMarkFromLegend();
}

void ProfileCharts::setSpeedShown(int state)
{
    // Only state 2 shows the curve; other values, 1 included, hide it. The data sheet is not
    // affected and keeps both curves.
    speedShown = state == 2;
    vLabel->setVisible(speedShown);
    speedAxis->setVisible(speedShown);
    speedLine->setVisible(speedShown);
    speedPoints->setVisible(speedShown);
    applyPointLabelRule();
}

void ProfileCharts::setForceShown(int state)
{
    forceShown = state == 2;
    fLabel->setVisible(forceShown);
    forceAxis->setVisible(forceShown);
    forceLine->setVisible(forceShown);
    forcePoints->setVisible(forceShown);
    applyPointLabelRule();
}

// The mark line is no curve: keep it out of the legend. The chart shows a
// series' legend entry again whenever series come and go or change visibility.
void ProfileCharts::hideMarkFromLegend()
{
    for (QLegendMarker* marker : pageChart->legend()->markers(markLine))
        marker->setVisible(false);
}

void ProfileCharts::applyPointLabelRule()
{
    // A lone curve carries time and value at its corners; two curves would
    // crowd each other's labels.
    const bool labels = !(speedShown && forceShown);
    speedPoints->setPointLabelsVisible(labels);
    forcePoints->setPointLabelsVisible(labels);
    hideMarkFromLegend();
}

void ProfileCharts::marklineMove(QPointF value)
{
    markLine->clear();
    // Cuts the time to hundredths, so 1.237 puts the line at 1.23. Only x matters here, as the
    // line runs over the whole 0 to 10 of markAxis.
    const double x = std::trunc(value.x() * 100) / 100;
    markLine->append(x, 10);
    markLine->append(x, 0);
}

void ProfileCharts::marklineshow()
{
    box->show();
    // Keeps the read-out above sibling widgets that would otherwise cover it.
    box->raise();
    markLine->show();
    hideMarkFromLegend();
}

void ProfileCharts::marklinehide()
{
    box->hide();
    markLine->hide();
    hideMarkFromLegend();
}

QString ProfileCharts::number(double x) const
{
    // For 1.5 the fixed read-out gives "1.500", the other one "1.5".
    return texts.fixedReadout ? QString::number(x, 'f', 3) : formatNumber(x, 3);
}

QString ProfileCharts::timeText(double t) const
{
    return QStringLiteral("t:") + number(t) + QStringLiteral("[s]");
}

QString ProfileCharts::forceText(double f) const
{
    return texts.readoutForce + number(f) + texts.forceUnit;
}

QString ProfileCharts::speedText(double v) const
{
    return QStringLiteral("v:") + number(v) + texts.speedUnit;
}

// Finds the sample nearest to x by walking up the times, which must not decrease, until the next
// one is no closer. With times 0, 0.1 and 0.2, x = 0.12 gives index 1. Of two samples at the same
// time the first is passed over, so a step yields its later sample. Beyond the end the last index
// is returned; an empty list gives -1, so callers check for that first.
int ProfileCharts::sampleIndex(const QVector<QPointF>& points, double x)
{
    const int n = points.size();
    for (int i = 0; i + 1 < n; ++i) {
        if (std::fabs(points[i + 1].x() - x) >= std::fabs(points[i].x() - x) &&
            points[i].x() != points[i + 1].x())
            return i;
    }
    return n - 1;
}

// Reads the curve at time, which comes from a sample of the speed curve and need not be one of
// points. pointer is the uncut pointer time and only matters at a step.
double ProfileCharts::valueAt(const QVector<QPointF>& points, double time, double pointer)
{
    if (points.isEmpty())
        return 0;
    // At a step the curve has two samples of one instant: the side of the
    // pointer decides which of them it is on.
    int first = -1;
    int lastSame = -1;
    for (int i = 0; i < points.size(); ++i) {
        if (points[i].x() == time) {
            if (first < 0)
                first = i;
            lastSame = i;
        }
    }
    // With samples (0.2, 30) and (0.2, 5), a pointer at 0.19 reads 30 and one at 0.21 reads 5.
    if (first >= 0)
        return pointer < time ? points[first].y() : points[lastSame].y();
    // Outside the samples the end values hold; nothing is extrapolated.
    if (time <= points.first().x())
        return points.first().y();
    if (time >= points.last().x())
        return points.last().y();
    for (int i = 0; i + 1 < points.size(); ++i) {
        const QPointF& a = points[i];
        const QPointF& b = points[i + 1];
        // Straight line between neighbours: from (0, 0) to (1, 10), time 0.25 gives 2.5. Requiring
        // b.x() > a.x() skips the two samples of a step, which would divide by zero.
        if (a.x() <= time && time <= b.x() && b.x() > a.x())
            return a.y() + (b.y() - a.y()) * (time - a.x()) / (b.x() - a.x());
    }
    return points.last().y();
}

void ProfileCharts::dataMove(QPointF position, QPointF value)
{
    // The box follows the pointer 20 pixels to its right and stays at a fixed height.
    box->move(int(std::trunc(position.x() + 20)), 50);
    const double t = std::trunc(value.x() * 100) / 100;
    // Compares with the limits of the profile, not of the widened axis: with a limit of 4 the axis
    // runs to 4.4, and a pointer at 4.2 hides the box. Equal limits mean there is no time span to
    // read.
    const bool outside =
        t > last.timeAxisMax || t < last.timeAxisMin || last.timeAxisMax == last.timeAxisMin;
    box->setVisible(!outside);
    const QVector<QPointF> speeds = speedLine->pointsVector();
    if (speeds.isEmpty())
        return; // no sample to read before the first calculation
    // The read-out shows the time of the nearest speed sample, not the pointer's own, and the
    // force is looked up at that same time so that all three values belong together.
    const QPointF sample = speeds[sampleIndex(speeds, value.x())];
    tLabel->setText(timeText(sample.x()));
    vLabel->setText(speedText(sample.y()));
    // The same green as the speed axis on the page, and below the same blue as the force axis; the
    // numbers are repeated here, so a change of those colours has to be made in both places.
    vLabel->setStyleSheet(
        QStringLiteral("color: rgb(0,170,0);font: normal normal 12px \"Microsoft YaHei\";"));
    fLabel->setText(forceText(valueAt(forceLine->pointsVector(), sample.x(), value.x())));
    fLabel->setStyleSheet(
        QStringLiteral("color: rgb(32,159,223);font: normal normal 12px \"Microsoft YaHei\";"));
}
