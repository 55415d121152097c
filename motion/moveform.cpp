/*
 * Runs the motion page: a segment table or a simple five-field form feeds one profile engine,
 * whose curves, extrema and result are copied into the form and drawn in a chart. Table row 0
 * holds the unit combo boxes, and row r from 1 on shows segments[r - 1]; the records stay in SI
 * while the cells show them times their column's factor. A typed cell travels through
 * on_tableWidget_itemChanged into its record, then through recomputeProfile and showProfile to the
 * movedataok signal. Code that writes cells first turns acceptEdits off, so that its own
 * itemChanged signals are not taken as user input. A new mechanism or a loaded project first
 * empties the page through resetForMechanism.
 */
#include "motion/moveform.h"
#include "toolkit/formstyle.h"

#include "ui_moveform.h"

#include <QComboBox>
#include <QCursor>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <array>
#include <cmath>

#include "motion/motionkeys.h"
#include "motion/pointerreadout.h"
#include "toolkit/curvethinning.h"
#include "toolkit/inputcommit.h"
#include "toolkit/numberdisplay.h"

using namespace QtCharts;

namespace {

// The six lowest item flags together: selectable 1, editable 2, drag 4, drop 8, checkable 16 and
// enabled 32 make 63. Of the three sets here this is the one that lets the user type.
const Qt::ItemFlags InputFlags = Qt::ItemFlags(63);
const Qt::ItemFlags ShownFlags = Qt::ItemIsEnabled;  // 32
// With no flag set the cell is greyed and can be neither selected nor edited. It marks the columns
// that computedColumns names for the row's input type.
const Qt::ItemFlags ComputedFlags = Qt::ItemFlags(); // 0
const Qt::Alignment Centred = Qt::AlignCenter;       // 132

const char *const InputComboName = "1";
// Holds the address of the speed cell's item in the combo's row. rowOfCombo looks for that
// address, which still fits after rows above were inserted or removed; a stored row number would
// not.
const char *const RowItemProperty = "item";
// Below this the plot is not laid out yet.
const int kMinPlotColumns = 50;

} // namespace

moveForm::moveForm(QWidget *parent) : QWidget(parent), ui(new Ui::moveForm)
{
    ui->setupUi(this);
    setSharedIcons(this);
    // Read before resetSegmentTable below, whose buildUnitRow gives this style to each unit combo
    // it creates.
    unitComboStyle = ui->dBox->styleSheet();
    ui->graphicsView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Styled while the table is still empty: a sheet set later restyles every
    // widget in it.
    ui->tableWidget->setStyleSheet(
        QStringLiteral("selection-background-color: rgb(202, 235, 255);selection-color: black;"));
    ui->tableWidget->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{width:20px;}"));
    ui->tableWidget->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar{height:20px;}"));
    ui->tableWidget->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color:white; border:none; "
                       "border-right:1px solid gray;}"));
    ui->tableWidget->horizontalHeader()->setHighlightSections(false);
    // Has to come before anything that recomputes: showProfile and drawCurves use the series and
    // axes made here without checking them.
    initChart();
    resetSegmentTable();

    // The curve check boxes drop down from the "more" button. The panel moves into
    // the pop-up only now: its by-name connections were made by setupUi.
    curveMenu = attachDropDownPanel(ui->pushButton, ui->widget);

    // This policy makes the table emit customContextMenuRequested, which
    // on_tableWidget_customContextMenuRequested answers, instead of handling the right click
    // itself.
    ui->tableWidget->setContextMenuPolicy(Qt::CustomContextMenu);

    ui->addBar->hide();
    // Nothing can be deleted yet: the table holds just the unit row and the start row.
    ui->deleteBtn->setEnabled(false);
    ui->widget_2->hide();
    for (double &f : unitFactors)
        f = 1.0;
    ui->widget_3->hide();

    connect(ui->graphicsView, &MyChartView::mousemovePos, this, &moveForm::marklineMove);
    connect(ui->graphicsView, &MyChartView::mouseposinWidget, this, &moveForm::dataMove);
    connect(ui->graphicsView, &MyChartView::mousein, this, &moveForm::marklineshow);
    connect(ui->graphicsView, &MyChartView::mouseout, this, &moveForm::marklinehide);

    normalEditStyle = ui->lineEdit_9->styleSheet();
    // The simple page's five fields share one fixed unit: the values are SI.
    simpleFields.bind(simpleValues, simpleFactors, simpleGuards);
    simpleFields.setNormalStyle(normalEditStyle);
    const std::array<QLineEdit *, 5> edits = simpleEdits();
    for (int i = 0; i < 5; ++i) {
        NumericField f;
        // The index is the field's place in simpleValues and simpleEdits, and the number the
        // editingFinished slots hand to commitSimpleField. The three must keep the same order.
        f.index = i;
        f.edit = edits[i];
        f.commitMin = f.checkMin = kSimpleInputMin;
        f.commitMax = f.checkMax = kSimpleInputMax;
        simpleFields.add(f);
    }
    // Page 0 is the segment table and page 1 the simple form, the numbers setSimplePage uses too.
    ui->stackedWidget->setCurrentIndex(0);
}

moveForm::~moveForm()
{
    // Deletes just the struct of widget pointers; the widgets themselves belong to this form and
    // go with it through Qt's parent tree.
    delete ui;
}

// ---------------------------------------------------------------- chart

namespace {

// The curves hold the engine's values, in m or rad: their titles name the
// family of the unit row, rich text for the chart, plain for the read-out.
struct CurveUnits
{
    // These point to string literals, which live as long as the program, so the struct can be
    // returned by value. Some hold a character outside ASCII, hence the fromUtf8 at each use.
    const char *position, *speed, *accel, *accelPlain;
};

CurveUnits curveUnits(bool rotary)
{
    if (rotary)
        return {"rad", "rad/s", "rad/s<sup>2</sup>", "rad/s²"};
    return {"m", "m/s", "m/s<sup>2</sup>", "m/s²"};
}

} // namespace

// Must run after each change of rotaryUnits, because the texts are not bound to it. The speed
// legend, for example, turns from v[m/s] to v[rad/s]. The series and axes must exist by then.
void moveForm::showCurveUnits()
{
    const CurveUnits u = curveUnits(rotaryUnits);
    accelSeries->setName(QStringLiteral("a[%1]").arg(QString::fromUtf8(u.accel)));
    speedSeries->setName(QStringLiteral("v[%1]").arg(QString::fromUtf8(u.speed)));
    positionSeries->setName(QStringLiteral("s[%1]").arg(QString::fromUtf8(u.position)));
    accelAxis->setTitleText(QStringLiteral("a          [%1]").arg(QString::fromUtf8(u.accel)));
    speedAxis->setTitleText(QStringLiteral("v          [%1]").arg(QString::fromUtf8(u.speed)));
    positionAxis->setTitleText(
        QStringLiteral("s          [%1]").arg(QString::fromUtf8(u.position)));
    hideMarkerFromLegend();
}

void moveForm::initChart()
{
    chart = new QChart;
    accelSeries = new QLineSeries;
    speedSeries = new QLineSeries;
    positionSeries = new QLineSeries;
    markerSeries = new QLineSeries;
    timeAxis = new QValueAxis;
    accelAxis = new QValueAxis;
    speedAxis = new QValueAxis;
    positionAxis = new QValueAxis;
    markerAxis = new QValueAxis;

    // Series and axes both have to be added to the chart before attachAxis can join them, so the
    // order in this method is add series, add axes, attach. The chart owns what is added to it.
    chart->addSeries(accelSeries);
    chart->addSeries(speedSeries);
    chart->addSeries(positionSeries);
    chart->addSeries(markerSeries);

    QFont font(QStringLiteral("Garamond"));
    font.setPixelSize(12);
    const QColor timeColor(70, 70, 70), accelColor(32, 159, 223), speedColor(0, 170, 0),
        positionColor(255, 85, 0);
    struct AxisLook
    {
        QValueAxis *axis;
        QColor color;
        // False for the time axis, which keeps its default line and tick count and takes just the
        // fonts and colours of the common part.
        bool valueAxis;
    };
    const AxisLook looks[] = {
        {timeAxis, timeColor, false},
        {accelAxis, accelColor, true},
        {speedAxis, speedColor, true},
        {positionAxis, positionColor, true},
    };
    for (const AxisLook &l : looks) {
        l.axis->setLabelsFont(font);
        l.axis->setTitleFont(font);
        l.axis->setLabelsColor(l.color);
        l.axis->setTitleBrush(l.color);
        l.axis->setGridLineVisible(false);
        if (l.valueAxis) {
            l.axis->setLinePenColor(l.color);
            l.axis->setGridLineColor(l.color);
            // Six ticks make five equal steps: the default 0 to 5 is labelled in steps of 1, the
            // position's 0 to 10 in steps of 2.
            l.axis->setTickCount(6);
            l.axis->setLinePen(QPen(l.color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    const QPen markerPen(QColor(Qt::gray), 1, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    markerAxis->setLinePen(markerPen);
    markerSeries->setPen(markerPen);
    // The marker has an axis of its own with a fixed range, so the value axes can rescale to a new
    // profile without changing the height of the marker line.
    markerAxis->setRange(0, 10);
    resetChartRanges();

    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(positionAxis, Qt::AlignLeft);
    chart->addAxis(speedAxis, Qt::AlignLeft);
    chart->addAxis(accelAxis, Qt::AlignLeft);
    chart->addAxis(markerAxis, Qt::AlignLeft);
    // A hidden axis still scales the series attached to it, so the marker keeps its place.
    markerAxis->hide();

    markerSeries->attachAxis(timeAxis);
    markerSeries->attachAxis(markerAxis);
    accelSeries->attachAxis(timeAxis);
    accelSeries->attachAxis(accelAxis);
    speedSeries->attachAxis(timeAxis);
    speedSeries->attachAxis(speedAxis);
    positionSeries->attachAxis(timeAxis);
    positionSeries->attachAxis(positionAxis);

    // The value curves' names and titles follow the unit row.
    timeAxis->setTitleText(QStringLiteral("t            [s]"));
    showCurveUnits();
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
    ui->graphicsView->setChart(chart);
    // A wider plot (the page first shown, a larger window) needs more columns.
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF &area) {
        // drawCurves stores the width it drew for, so a change that leaves the rounded width
        // alone, such as a new height or 612.3 becoming 612.4, does not thin the curves again.
        if (qRound(area.width()) >= kMinPlotColumns && qRound(area.width()) != drawnColumns)
            drawCurves();
    });
}

// The axes of a page without a profile. The ranges of a computed profile come from showProfile
// instead.
void moveForm::resetChartRanges()
{
    timeAxis->setRange(0, 4);
    accelAxis->setRange(0, 5);
    speedAxis->setRange(0, 5);
    positionAxis->setRange(0, 10);
}

// Publishes the engine's last recomputation: curves, extrema, axes and result.
void moveForm::showProfile()
{
    // The form keeps the points and extrema as members of its own; the read-out, the marker and
    // drawCurves work from these and not from the engine.
    accelPoints = profile.accelPoints;
    speedPoints = profile.speedPoints;
    positionPoints = profile.positionPoints;
    const ProfileExtrema &e = profile.extrema;
    maxTime = e.maxTime;
    minTime = e.minTime;
    maxSpeed = e.maxSpeed;
    minSpeed = e.minSpeed;
    maxPosition = e.maxPosition;
    minPosition = e.minPosition;
    maxAccel = e.maxAccel;
    minAccel = e.minAccel;
    motionResult = profile.motionResult;
    // A table row, with 0 for no error; hintForRow uses it to decide where a tooltip is due.
    errorRow = profile.errorRow;
    segmentError = profile.segmentError;

    // Emptied first: a range change redraws every curve on the axis, so the
    // new ranges are set with nothing to draw and the curves drawn once.
    for (QLineSeries *s : {accelSeries, speedSeries, positionSeries})
        s->replace(QVector<QPointF>());
    const ChartRanges &r = profile.ranges;
    timeAxis->setRange(r.time.min, r.time.max);
    accelAxis->setRange(r.accel.min, r.accel.max);
    speedAxis->setRange(r.speed.min, r.speed.max);
    positionAxis->setRange(r.position.min, r.position.max);
    // Comes after the ranges, because drawCurves takes the end of the time axis as the end of the
    // curves.
    drawCurves();
}

// The plot's width in pixels; before the chart is first laid out, the view's.
int moveForm::plotColumns() const
{
    const int plot = qRound(chart->plotArea().width());
    // The result is at least 50. A plot still 30 wide in a view of 640 gives 640; in a view of 20
    // it gives 50.
    return plot >= kMinPlotColumns ? plot : std::max(ui->graphicsView->width(), kMinPlotColumns);
}

// The series draw the curves thinned to the plot's pixel columns: stroking
// tens of thousands of points took QtCharts far longer than a frame. The point
// lists stay whole for the read-out, the keys and the motor page.
void moveForm::drawCurves()
{
    // Remembered for the plotAreaChanged handler, which redraws when the plot's width differs from
    // it.
    drawnColumns = plotColumns();
    // The corner times are taken from the acceleration curve and shared, so all three curves are
    // thinned with the same set of times.
    const QVector<double> corners = profileCornerTimes(accelPoints);
    const double t1 = timeAxis->max();
    accelSeries->replace(thinCurve(accelPoints, 0, t1, drawnColumns, corners));
    speedSeries->replace(thinCurve(speedPoints, 0, t1, drawnColumns, corners));
    positionSeries->replace(thinCurve(positionPoints, 0, t1, drawnColumns, corners));
}

void moveForm::marklineMove(QPointF p)
{
    const double t = markerTime(p.x());
    markerSeries->clear();
    // Two points at the same time make a vertical line. 10 and 0 are the ends of markerAxis, so
    // the line fills the plot's height whatever the curves' scales are.
    markerSeries->append(t, 10);
    markerSeries->append(t, 0);
}

// The first point places the read-out panel, 20 to the right of the pointer at a fixed height; the
// x of the second is what the values are looked up for.
void moveForm::dataMove(QPointF p, QPointF p1)
{
    ui->widget_3->move(int(p.x()) + 20, 50);
    // Just the time limits are filled in for the read-out; the other extrema keep the defaults of
    // the struct.
    ProfileExtrema span;
    span.maxTime = maxTime;
    span.minTime = minTime;
    const PointerReadout r = pointerReadout(accelPoints, speedPoints, positionPoints, span, p1.x());
    ui->widget_3->setVisible(r.visible);
    // The labels keep their last reading while the panel is hidden.
    if (!r.visible)
        return;
    ui->t->setText(QStringLiteral("t:") + QString::number(r.time, 'f', 3) + QStringLiteral("[s]"));
    // The read-out follows the mechanism's family and not the unit combos: with mm/s chosen in the
    // table it still gives m/s, like the curves.
    const CurveUnits u = curveUnits(rotaryUnits);
    ui->a->setText(QStringLiteral("a:") + QString::number(r.accel, 'f', 3) +
                   QStringLiteral("[%1]").arg(QString::fromUtf8(u.accelPlain)));
    ui->v->setText(QStringLiteral("v:") + QString::number(r.speed, 'f', 3) +
                   QStringLiteral("[%1]").arg(QString::fromUtf8(u.speed)));
    ui->s->setText(QStringLiteral("s:") + QString::number(r.position, 'f', 3) +
                   QStringLiteral("[%1]").arg(QString::fromUtf8(u.position)));
}

// The marker is no curve: keep it out of the legend. The chart shows a series'
// legend entry again whenever a series' visibility changes, so this runs after each.
void moveForm::hideMarkerFromLegend()
{
    for (QLegendMarker *marker : chart->legend()->markers(markerSeries))
        marker->setVisible(false);
}

void moveForm::marklineshow()
{
    // Without a profile there is nothing to read: the panel would show stale texts.
    ui->widget_3->setVisible(!positionPoints.isEmpty() && maxTime != minTime);
    markerSeries->setVisible(true);
    hideMarkerFromLegend();
}

void moveForm::marklinehide()
{
    ui->widget_3->hide();
    markerSeries->setVisible(false);
    hideMarkerFromLegend();
}

// Axis, curve and read-out label are switched together, here as in the two slots below. The series
// keeps its points while hidden, so showing it again needs no new drawing.
void moveForm::on_acheckBox_stateChanged(int)
{
    const bool on = ui->acheckBox->isChecked();
    accelAxis->setVisible(on);
    accelSeries->setVisible(on);
    ui->a->setVisible(on);
    hideMarkerFromLegend();
}

void moveForm::on_vcheckBox_stateChanged(int)
{
    const bool on = ui->vcheckBox->isChecked();
    speedAxis->setVisible(on);
    speedSeries->setVisible(on);
    ui->v->setVisible(on);
    hideMarkerFromLegend();
}

void moveForm::on_scheckBox_stateChanged(int)
{
    const bool on = ui->scheckBox->isChecked();
    positionAxis->setVisible(on);
    positionSeries->setVisible(on);
    ui->s->setVisible(on);
    hideMarkerFromLegend();
}

void moveForm::on_pushButton_clicked()
{
}

// ---------------------------------------------------------------- table

QTableWidgetItem *moveForm::newItem(const QString &text) const
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Centred);
    return item;
}

// A cell's text decides whether it can be edited: what isNumericText accepts becomes an input,
// anything else is shown enabled but locked. Column 0 is the exception, as its row numbers would
// count as input. The call overwrites ComputedFlags, so computed columns have to be marked after
// it.
void moveForm::setCellFlags(int row, int column)
{
    QTableWidgetItem *item = ui->tableWidget->item(row, column);
    if (!item)
        return;
    if (column == 0)
        item->setFlags(ShownFlags);
    else
        item->setFlags(isNumericText(item->text()) ? InputFlags : ShownFlags);
}

// Column 3 uses unitFactors[0], column 8 unitFactors[5]. A distance of 0.5 m with mm chosen has
// the factor 1000 and reads 500.000.
QString moveForm::displayText(const MotionSegment &record, int column) const
{
    return segmentCellText(segmentField(record, column) * unitFactors[column - DistanceColumn]);
}

// Shows the record's field of a column 3..8 in the column's unit.
void moveForm::writeCell(int row, int column)
{
    QTableWidgetItem *item = ui->tableWidget->item(row, column);
    // Row 0 has no record, and a row may lack an item; both are left alone, as is a row past the
    // last record.
    if (!item || row < 1 || row - 1 >= segments.size())
        return;
    item->setText(displayText(segments.at(row - 1), column));
}

// Rewrites a value cell unless it shows "-" (a field its row's kind does not use).
void moveForm::rewriteValueCell(int row, int column)
{
    const QTableWidgetItem *item = ui->tableWidget->item(row, column);
    if (item && item->text() != QLatin1String("-"))
        writeCell(row, column);
}

// Null for the unit row, the start row and constant-speed rows, which have no such combo in column
// 2.
QComboBox *moveForm::inputTypeCombo(int row) const
{
    QWidget *cell = ui->tableWidget->cellWidget(row, 2);
    return cell ? cell->findChild<QComboBox *>(QLatin1String(InputComboName)) : nullptr;
}

// Rows without a combo count as input type 0, so recomputeProfile can fill in a type for every
// record.
int moveForm::rowInputType(int row) const
{
    const QComboBox *combo = inputTypeCombo(row);
    return combo ? combo->currentIndex() : 0;
}

// The row of an input-type combo, through the speed cell its property names.
// The pointer is only compared, never followed: the row may be gone.
int moveForm::rowOfCombo(QObject *combo) const
{
    if (!combo)
        return -1;
    void *item = combo->property(RowItemProperty).value<void *>();
    if (!item)
        return -1;
    for (int r = 1; r < ui->tableWidget->rowCount(); ++r) {
        if (ui->tableWidget->item(r, SpeedColumn) == item)
            return r;
    }
    return -1;
}

// Row 1 keeps its fixed 0, so row 2 becomes number 1. Callers hold acceptEdits off, since setting
// the text emits itemChanged.
void moveForm::renumberRows()
{
    QTableWidget *t = ui->tableWidget;
    for (int r = 2; r < t->rowCount(); ++r) {
        if (QTableWidgetItem *item = t->item(r, 0)) {
            item->setText(QString::number(r - 1));
            item->setFlags(ShownFlags);
        }
    }
}

void moveForm::buildUnitRow()
{
    struct UnitBox
    {
        // A QPointer turns null when the table deletes a combo it showed. The delete in the loop
        // below then does nothing, rather than freeing the same combo twice.
        QPointer<QComboBox> *box;
        MotionUnitList list;
        void (moveForm::*slot)(int);
    };
    const UnitBox boxes[] = {
        {&distanceUnitBox, MotionUnitList::Distance, &moveForm::on_sBox_currentIndexChanged},
        {&speedUnitBox, MotionUnitList::Speed, &moveForm::on_vBox_currentIndexChanged},
        {&timeUnitBox, MotionUnitList::Time, &moveForm::on_vtBox_currentIndexChanged},
        {&pauseUnitBox, MotionUnitList::Time, &moveForm::on_v0tBox_currentIndexChanged},
        {&accelUnitBox, MotionUnitList::Acceleration, &moveForm::on_aBox_currentIndexChanged},
        {&decelUnitBox, MotionUnitList::Acceleration, &moveForm::on_dBox_currentIndexChanged},
        {&angleUnitBox, MotionUnitList::Angle, &moveForm::on_s_RBox_currentIndexChanged},
        {&angularSpeedUnitBox, MotionUnitList::AngularSpeed,
         &moveForm::on_v_RBox_currentIndexChanged},
        {&angularAccelUnitBox, MotionUnitList::AngularAccel,
         &moveForm::on_a_RBox_currentIndexChanged},
        {&angularDecelUnitBox, MotionUnitList::AngularAccel,
         &moveForm::on_d_RBox_currentIndexChanged},
    };
    // The viewport is also the parent of the combos that placeUnitCombos leaves out, so those are
    // not lost either.
    QWidget *cells = ui->tableWidget->viewport();
    for (const UnitBox &b : boxes) {
        // The table lets go of the ones it showed; none outlives its row.
        delete b.box->data();
        // Made where the table puts them: a combo box that moves is restyled
        // again. Hidden until the table places it.
        auto *combo = new QComboBox(cells);
        combo->hide();
        combo->addItems(motionUnitTexts(b.list));
        // Item 1 is the SI unit in each of the lists (m, m/s, s, m/s², rad, rad/s, rad/s²), which
        // matches the factors of 1.0 set at the end.
        combo->setCurrentIndex(1);
        combo->setStyleSheet(unitComboStyle);
        // Connected after the index is set; otherwise the slot would already run changeUnit while
        // the row is being built.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, b.slot);
        *b.box = combo;
    }
    for (double &f : unitFactors)
        f = 1.0;
}

// Time and pause are the same for both families; the other four columns choose between a linear
// and a rotary box. The boxes not chosen stay hidden until the next buildUnitRow deletes them.
void moveForm::placeUnitCombos(bool rotary)
{
    QTableWidget *t = ui->tableWidget;
    t->setCellWidget(0, DistanceColumn, rotary ? angleUnitBox : distanceUnitBox);
    t->setCellWidget(0, SpeedColumn, rotary ? angularSpeedUnitBox : speedUnitBox);
    t->setCellWidget(0, TimeColumn, timeUnitBox);
    t->setCellWidget(0, PauseColumn, pauseUnitBox);
    t->setCellWidget(0, AccelerationColumn, rotary ? angularAccelUnitBox : accelUnitBox);
    t->setCellWidget(0, DecelerationColumn, rotary ? angularDecelUnitBox : decelUnitBox);
}

// Brings the table back to the unit row and the start row with one record behind it. It runs at
// start-up, on clearing and on each change of mechanism, so everything in it has to bear
// repeating.
void moveForm::resetSegmentTable()
{
    acceptEdits = false;
    QTableWidget *t = ui->tableWidget;
    t->clearContents();
    t->setRowCount(0);
    segments.clear();
    selectedRow = 0;

    // Without tracking the table emits entered just while a mouse button is held, and the hint for
    // a failed row would not appear on hovering.
    t->setMouseTracking(true);
    // The unique type matters because this method runs again and again: plain connections would
    // add one more tooltip and header call at each reset.
    connect(t, &QTableWidget::entered, this, &moveForm::ShowTooltip, Qt::UniqueConnection);
    connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &moveForm::tableHeaderClicked, Qt::UniqueConnection);

    t->setColumnCount(9);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->verticalScrollBar()->setSingleStep(5);
    // The nine columns share the table's width: scrolled sideways, "减速度" was
    // cut off and editing a right-hand cell hid column 0 with the row marks.
    QHeaderView *header = t->horizontalHeader();
    header->setMinimumSectionSize(30);
    header->setStretchLastSection(false);
    // These take 220 pixels and the six value columns stretch over the rest: a viewport 1000 wide
    // leaves 780, or 130 for each.
    const int fixedWidths[] = {40, 75, 105};
    for (int c = 0; c < 3; ++c) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        t->setColumnWidth(c, fixedWidths[c]);
    }
    for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->verticalHeader()->hide();
    t->setHorizontalHeaderLabels({QString(), QStringLiteral("类型"), QStringLiteral("输入类型"),
                                  QStringLiteral("运动距离"), QStringLiteral("速度"),
                                  QStringLiteral("时间"), QStringLiteral("暂停时间"),
                                  QStringLiteral("加速度"), QStringLiteral("减速度")});

    t->setRowCount(2);
    // Also sets the factors back to 1.0, so a cleared table starts in SI units again.
    buildUnitRow();
    // A cleared rotary axis keeps its rotary units: its values are radians.
    placeUnitCombos(rotaryUnits);
    // Blank cells without flags, so this part of the unit row cannot be clicked or edited. The
    // other six columns get combos and no items, which is why the cell helpers test for null.
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem *item = newItem(QString());
        item->setFlags(Qt::ItemFlags());
        t->setItem(0, c, item);
    }
    // The start row takes input in distance and speed; the dashes mark what it does not use and
    // keep writeCell's rewrites away from those cells.
    const QStringList start = {
        QStringLiteral("0"),     segmentKindText(0),      QStringLiteral("-"),
        QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("-"),
        QStringLiteral("-"),     QStringLiteral("-"),     QStringLiteral("-")};
    for (int c = 0; c < 9; ++c) {
        t->setItem(1, c, newItem(start.at(c)));
        setCellFlags(1, c);
    }
    acceptEdits = true;
    // Restores the rule the other methods count on: the table has one row more than there are
    // records, and row r belongs to segments[r - 1].
    segments.append(MotionSegment());
}

void moveForm::insertSegment(int index, const MotionSegment &record)
{
    segments.insert(index, record);
}

// Builds a complete row of the given kind with its default record, recomputes the profile and
// leaves the new row selected, so that the next segment follows it.
void moveForm::addSegment(int kind)
{
    ui->addBar->hide();
    QTableWidget *t = ui->tableWidget;
    const int n = t->rowCount();
    const MotionSegment record = defaultSegment(kind);
    int row;
    // The new row goes below the selected one, or to the end when no segment row is selected. With
    // row 2 selected it becomes row 3, and its record goes to index 2, which is the selected row's
    // number and again one less than the new row.
    if (selectedRow >= 1 && selectedRow <= n - 1) {
        row = selectedRow + 1;
        t->insertRow(row);
        insertSegment(selectedRow, record);
    } else {
        selectedRow = 0;
        row = n;
        t->insertRow(row);
        segments.append(record);
    }
    // Every setItem and flag change below emits itemChanged; with edits accepted, the half-built
    // row would be committed.
    acceptEdits = false;

    t->setItem(row, 0, newItem(QString::number(row - 1)));
    t->setItem(row, 1, newItem(segmentKindText(kind)));
    // A constant-speed segment offers no choice of input type: it shows a dash and counts as type
    // 0.
    const bool withCombo = kind != int(SegmentKind::ConstantSpeed);
    t->setItem(row, 2, newItem(withCombo ? QString() : QStringLiteral("-")));
    for (int c = DistanceColumn; c <= DecelerationColumn; ++c) {
        const QString text =
            segmentUsesColumn(kind, c) ? displayText(record, c) : QStringLiteral("-");
        t->setItem(row, c, newItem(text));
    }
    for (int c = 0; c < 9; ++c)
        setCellFlags(row, c);

    QComboBox *combo = nullptr;
    if (withCombo) {
        auto *cell = new QWidget;
        combo = new QComboBox(cell);
        combo->resize(100, 30);
        combo->setStyleSheet(QStringLiteral(
            "border-top: 0px outset transparent;border-bottom: 0px outset transparent;"
            "border-right: 0px outset transparent;border-left: 0px outset transparent;"));
        combo->setObjectName(QLatin1String(InputComboName));
        combo->addItems(segmentInputTypeTexts(kind));
        combo->setCurrentIndex(0);
        // Needs the speed item to exist, so the value cells are created before the combo.
        combo->setProperty(RowItemProperty,
                           QVariant::fromValue(static_cast<void *>(t->item(row, SpeedColumn))));
        void (moveForm::*slot)(int) =
            kind == int(SegmentKind::SpeedChange) ? &moveForm::changejiajiansuTable
            : kind == int(SegmentKind::Trapezoid) ? &moveForm::changeTixingTable
                                                  : &moveForm::changeSanjiaoTable;
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot);
        // Comes after the setCellFlags loop, which has just made each numeric cell of the row an
        // input.
        for (int c : computedColumns(kind, 0))
            t->item(row, c)->setFlags(ComputedFlags);
        t->setCellWidget(row, 2, cell);
    }
    renumberRows();

    // The new row counts as edited: its solver writes the values it computes back.
    recomputeProfile(t->item(row, 0));
    // Chosen after the first recomputation, which therefore ran with input type 0. The change goes
    // through the slot connected above, which switches the cell flags and computes nothing.
    if (combo && addedInputType(kind) != 0)
        combo->setCurrentIndex(addedInputType(kind));

    acceptEdits = true;
    // Accepting edits comes first, since refreshSegmentCells returns at once while they are off.
    refreshSegmentCells();
    t->selectRow(row);
    selectedRow = row;
}

void moveForm::on_yunsuBtn_clicked()
{
    addSegment(int(SegmentKind::ConstantSpeed));
}
void moveForm::on_jiajiansuBtn_clicked()
{
    addSegment(int(SegmentKind::SpeedChange));
}
void moveForm::on_tixingBtn_clicked()
{
    addSegment(int(SegmentKind::Trapezoid));
}
void moveForm::on_sanjiaoBtn_clicked()
{
    addSegment(int(SegmentKind::Triangle));
}

void moveForm::on_addBtn_clicked()
{
    ui->addBar->show();
}

void moveForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const QPoint p = event->pos();
        bool keep = ui->widget->geometry().contains(p);
        // A button's geometry is relative to its bar, while the click is in the form's
        // coordinates, so it is shifted by the bar's position first. A click on one of the four
        // must leave the bar open for the button to act.
        for (QWidget *b :
             {static_cast<QWidget *>(ui->yunsuBtn), static_cast<QWidget *>(ui->jiajiansuBtn),
              static_cast<QWidget *>(ui->tixingBtn), static_cast<QWidget *>(ui->sanjiaoBtn)})
            keep = keep || b->geometry().translated(ui->addBar->pos()).contains(p);
        if (!keep)
            ui->addBar->hide();
    }
    QWidget::mousePressEvent(event);
}

void moveForm::on_deleteBtn_clicked()
{
    const int a = selectedRow;
    // The unit row and the start row cannot be removed, nor can a row past the last record. With
    // three records the rows 2 and 3 qualify.
    if (a < 2 || a > segments.size())
        return;
    QTableWidget *t = ui->tableWidget;
    acceptEdits = false;
    t->removeRow(a);
    segments.remove(a - 1);
    renumberRows();
    t->selectRow(a - 1);
    selectedRow = a - 1;
    if (selectedRow <= 1)
        ui->deleteBtn->setEnabled(false);
    // The row above the gap stands in as the edited one. It exists in any case, because the start
    // row is not removable.
    recomputeProfile(t->item(selectedRow, DistanceColumn));
    acceptEdits = true;
}

void moveForm::on_tableWidget_customContextMenuRequested(QPoint)
{
    // Is -1 when no cell is current; a new segment is then appended, and the delete action is
    // disabled by the same test that covers rows 0 and 1.
    selectedRow = ui->tableWidget->currentRow();
    QMenu menu;
    QMenu *add = menu.addMenu(QStringLiteral("添加"));
    add->addAction(segmentKindText(1), this, &moveForm::on_yunsuBtn_clicked);
    add->addAction(segmentKindText(2), this, &moveForm::on_jiajiansuBtn_clicked);
    add->addAction(segmentKindText(3), this, &moveForm::on_tixingBtn_clicked);
    add->addAction(segmentKindText(4), this, &moveForm::on_sanjiaoBtn_clicked);
    QAction *remove = menu.addAction(QStringLiteral("删除"), this, &moveForm::on_deleteBtn_clicked);
    remove->setEnabled(selectedRow > 1);
    menu.addSeparator();
    menu.addAction(tr("清空内容"), this, [this] {
        resetSegmentTable();
        // Recomputed from the bare start row, so the curves and the result are replaced along with
        // the rows.
        recomputeProfile(ui->tableWidget->item(1, 0));
    });
    menu.exec(QCursor::pos());
}

void moveForm::on_tableWidget_itemClicked(QTableWidgetItem *)
{
    selectedRow = ui->tableWidget->currentRow();
    ui->deleteBtn->setEnabled(selectedRow > 1);
}

// Clicking a header drops the selection, which makes addSegment append at the end.
void moveForm::tableHeaderClicked()
{
    selectedRow = 0;
    ui->deleteBtn->setEnabled(false);
}

// Switches which cells of the row are inputs and which are computed. It does not recompute: the
// new type takes effect when recomputeProfile next reads the combos through rowInputType.
void moveForm::setInputTypePattern(QObject *comboObject, int kind, int index)
{
    if (!qobject_cast<QComboBox *>(comboObject))
        return;
    const int r = rowOfCombo(comboObject);
    // A combo whose row is gone, or whose speed item was replaced, finds no match and changes
    // nothing.
    if (r < 0)
        return;
    // Setting flags emits itemChanged as well, which would commit the row.
    acceptEdits = false;
    if (index >= 0 && index <= 2) {
        for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
            setCellFlags(r, c);
        for (int c : computedColumns(kind, index))
            ui->tableWidget->item(r, c)->setFlags(ComputedFlags);
    }
    setCellFlags(r, 0);
    acceptEdits = true;
}

// One slot serves all rows of its kind: sender() tells which combo changed, and the kind picks the
// set of computed columns. The two slots below work alike.
void moveForm::changeTixingTable(int index)
{
    setInputTypePattern(sender(), int(SegmentKind::Trapezoid), index);
}

void moveForm::changeSanjiaoTable(int index)
{
    setInputTypePattern(sender(), int(SegmentKind::Triangle), index);
}

void moveForm::changejiajiansuTable(int index)
{
    setInputTypePattern(sender(), int(SegmentKind::SpeedChange), index);
}

// Takes a typed value in: a valid number goes into the record and starts a recomputation, while
// any other text is replaced by the record's value. Changes made by the page itself stop at the
// first test.
void moveForm::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    if (!acceptEdits)
        return;
    acceptEdits = false;
    QTableWidget *t = ui->tableWidget;
    const int r = item->row(), c = item->column();
    if (c >= DistanceColumn && c <= DecelerationColumn && r >= 1 && r - 1 < segments.size()) {
        // Too many digits for a double (inf) is no number either.
        if (isNumericText(item->text()) && std::isfinite(item->text().toDouble())) {
            // The whole row is taken as displayed, not only the edited cell.
            MotionSegment &record = segments[r - 1];
            // With km/h chosen, 36.000 divided by 3.6 is stored as 10 m/s. An untouched distance
            // of 0.4 m shown in km reads 0.000, yet keeps 0.4 because k differs from the edited
            // column.
            for (int k = DistanceColumn; k <= DecelerationColumn; ++k)
                setSegmentField(record, k,
                                shownCellValue(t->item(r, k)->text(),
                                               unitFactors[k - DistanceColumn],
                                               segmentField(record, k), k == c));
            // Runs after the record is filled, since it computes from the records and may write
            // solved values back to them; the loop that follows brings those into the cells.
            recomputeProfile(item);
            for (int k = DistanceColumn; k <= DecelerationColumn; ++k)
                rewriteValueCell(r, k);
        } else {
            writeCell(r, c);
        }
    }
    acceptEdits = true;
    refreshSegmentCells();
}

// Shows all records again, because a recomputation can alter rows other than the edited one.
// Inside an update that holds acceptEdits off it does nothing, so callers turn it on first.
void moveForm::refreshSegmentCells()
{
    if (!acceptEdits)
        return;
    acceptEdits = false;
    for (int i = 0; i < segments.size() && i + 1 < ui->tableWidget->rowCount(); ++i)
        for (int k = DistanceColumn; k <= DecelerationColumn; ++k)
            rewriteValueCell(i + 1, k);
    acceptEdits = true;
}

// Gives a text just for the row at which the last recomputation failed, chosen by its kind and
// input type. Rows without a combo have no hint.
QString moveForm::hintForRow(int row) const
{
    if (errorRow == 0 || row != errorRow || row - 1 >= segments.size())
        return QString();
    const QComboBox *combo = inputTypeCombo(row);
    if (!combo)
        return QString();
    return infeasibleHint(segments.at(row - 1).kind, combo->currentIndex());
}

void moveForm::ShowTooltip(QModelIndex index)
{
    const QString hint = hintForRow(index.row());
    if (!hint.isEmpty())
        QToolTip::showText(QCursor::pos(), hint);
}

// ---------------------------------------------------------------- units

void moveForm::changeUnit(int column, MotionUnitList list, int index)
{
    // A new unit changes the display alone: 1.500 in m becomes 1500.000 in mm, while the record
    // stays as it is and nothing is recomputed.
    acceptEdits = false;
    const double f = motionUnitFactor(list, index);
    // Stored before the loop, because displayText reads the factor from here for each cell.
    unitFactors[column - DistanceColumn] = f;
    for (int i = 1; i < ui->tableWidget->rowCount(); ++i)
        rewriteValueCell(i, column);
    acceptEdits = true;
}

void moveForm::on_sBox_currentIndexChanged(int index)
{
    changeUnit(DistanceColumn, MotionUnitList::Distance, index);
}
void moveForm::on_vBox_currentIndexChanged(int index)
{
    changeUnit(SpeedColumn, MotionUnitList::Speed, index);
}
void moveForm::on_vtBox_currentIndexChanged(int index)
{
    changeUnit(TimeColumn, MotionUnitList::Time, index);
}
// Pauses use the same unit list as times but a factor of their own, so one column can show ms and
// the other s.
void moveForm::on_v0tBox_currentIndexChanged(int index)
{
    changeUnit(PauseColumn, MotionUnitList::Time, index);
}
void moveForm::on_aBox_currentIndexChanged(int index)
{
    changeUnit(AccelerationColumn, MotionUnitList::Acceleration, index);
}
void moveForm::on_dBox_currentIndexChanged(int index)
{
    changeUnit(DecelerationColumn, MotionUnitList::Acceleration, index);
}
// Shares its column, and so its factor, with the distance box. One of the two stands in the unit
// row at a time, so they do not compete.
void moveForm::on_s_RBox_currentIndexChanged(int index)
{
    changeUnit(DistanceColumn, MotionUnitList::Angle, index);
}
void moveForm::on_v_RBox_currentIndexChanged(int index)
{
    changeUnit(SpeedColumn, MotionUnitList::AngularSpeed, index);
}
void moveForm::on_a_RBox_currentIndexChanged(int index)
{
    changeUnit(AccelerationColumn, MotionUnitList::AngularAccel, index);
}
void moveForm::on_d_RBox_currentIndexChanged(int index)
{
    changeUnit(DecelerationColumn, MotionUnitList::AngularAccel, index);
}

// Empties the page for another mechanism: table, records, curves, extrema,
// axis ranges and result, so nothing of the old profile is read or handed on.
void moveForm::resetForMechanism(int index)
{
    // Set first: showCurveUnits takes the titles from it and resetSegmentTable the family of unit
    // boxes.
    rotaryUnits = isRotaryMechanism(index);
    showCurveUnits();
    acceptEdits = false;
    ui->tableWidget->clear();
    segments.clear();
    // A fresh profile sent through showProfile clears the form's own points, extrema, result and
    // error row in one go.
    profile = MotionProfile();
    showProfile();
    // Must follow showProfile, which has just set the axes to the ranges of the empty profile.
    resetChartRanges();
    markerSeries->clear();
    ui->widget_3->hide();
    resetSegmentTable();
}

void moveForm::changeLoadIndex(int index)
{
    resetForMechanism(index);
    // Tells listeners that there is no usable motion until the next recomputation reports one.
    emit movedataok(false);
}

// ---------------------------------------------------------------- recomputation

void moveForm::recomputeProfile(QTableWidgetItem *edited)
{
    QTableWidget *t = ui->tableWidget;
    bool isok;
    // The simple page has no rows, so it skips the table, the icons and the edited cell
    // altogether.
    if (simpleMode) {
        isok = profile.recomputeSimple(simpleInput());
    } else {
        EditedCell cell;
        // An item that is null or not in this table leaves the cell at its defaults, meaning no
        // edited cell.
        if (edited && edited->tableWidget() == t) {
            cell.row = edited->row();
            cell.column = edited->column();
        }
        // Entry i belongs to segments[i], which is shown in row i + 1.
        QVector<int> inputTypes(segments.size());
        for (int i = 0; i < segments.size(); ++i)
            inputTypes[i] = rowInputType(i + 1);
        isok = profile.recompute(segments, inputTypes, cell, t->rowCount());

        // Icons change items: keep the commit from taking them as edits.
        const bool accept = acceptEdits;
        acceptEdits = false;
        // Starts at 2, so the start row gets no icon.
        for (int r = 2; r <= profile.lastSolvedRow && r < t->rowCount(); ++r)
            if (QTableWidgetItem *item = t->item(r, 0))
                item->setIcon(sharedIcon(okIconPath()));
        // Done after the loop, so that a failing row within the solved range still ends up with
        // the failure icon.
        if (profile.errorRow > 0 && profile.errorRow < t->rowCount())
            if (QTableWidgetItem *item = t->item(profile.errorRow, 0))
                item->setIcon(sharedIcon(notOkIconPath()));
        // Put back as found and not simply turned on: some callers still hold edits off for the
        // work they do afterwards.
        acceptEdits = accept;
        if (profile.outOfStep)
            QMessageBox::information(nullptr, QStringLiteral("提示"), QStringLiteral("数据错误"));
    }
    // Before the signals, so that a receiver asking the form for its result gets the new one.
    showProfile();
    emit movedataok(isok);
    emit ProjectChanged();
}

// ---------------------------------------------------------------- simple page

// The fields of S, ta, tvr, td, t0, in the order of simpleValues.
std::array<QLineEdit *, 5> moveForm::simpleEdits() const
{
    return {ui->lineEdit_9, ui->lineEdit_10, ui->lineEdit_11, ui->lineEdit_12, ui->lineEdit_13};
}

SimpleProfileInput moveForm::simpleInput() const
{
    SimpleProfileInput in;
    in.S = simpleValues[0];
    in.ta = simpleValues[1];
    in.tvr = simpleValues[2];
    in.td = simpleValues[3];
    in.t0 = simpleValues[4];
    // Item 0 of the box is the trapezoid; any other index counts as a triangle.
    in.triangle = ui->movemBox->currentIndex() != 0;
    return in;
}

// Stores the field, writes the stored number back into the edit and then checks all five, since
// the profile depends on every one of them.
void moveForm::commitSimpleField(int field)
{
    simpleFields.commit(field);
    setEditNumber(simpleValues[field], simpleEdits()[field]);
    validateSimpleInputs();
}

void moveForm::on_lineEdit_9_editingFinished()
{
    commitSimpleField(0);
}
void moveForm::on_lineEdit_10_editingFinished()
{
    commitSimpleField(1);
}
void moveForm::on_lineEdit_11_editingFinished()
{
    commitSimpleField(2);
}
void moveForm::on_lineEdit_12_editingFinished()
{
    commitSimpleField(3);
}
void moveForm::on_lineEdit_13_editingFinished()
{
    commitSimpleField(4);
}

bool moveForm::validateSimpleInputs()
{
    const bool trapezoid = ui->movemBox->currentIndex() == 0;
    bool valid = true;
    for (int i = 0; i < 5; ++i) {
        // A triangle has no constant-speed time.
        if (i == 2 && !trapezoid)
            continue;
        // The check stands before the && so that it runs for each field, even after an earlier one
        // has failed.
        valid = simpleFields.checkOne(i) && valid;
    }
    // With a bad field the last good profile stays on show and no signal goes out.
    if (!valid)
        return false;
    recomputeProfile(nullptr);
    return true;
}

void moveForm::setSimpleRowVisible(bool visible)
{
    ui->labeltv->setVisible(visible);
    ui->miu_7->setVisible(visible);
    ui->label_11->setVisible(visible);
    ui->lineEdit_11->setVisible(visible);
}

// Emitted for a choice by the user and not for setCurrentIndex, so loadSettings sets the row's
// visibility itself. The shape is read by simpleInput at the next recomputation.
void moveForm::on_movemBox_activated(const QString &)
{
    setSimpleRowVisible(ui->movemBox->currentIndex() == 0);
}

void moveForm::setSimplePage(bool simple)
{
    ui->pushButton_2->setText(simple ? QStringLiteral("切换速度计算")
                                     : QStringLiteral("切换时间计算"));
    ui->addBtn->setEnabled(!simple);
    // On the way back this may enable the button with no removable row selected;
    // on_deleteBtn_clicked tests the row itself.
    ui->deleteBtn->setEnabled(!simple);
    ui->stackedWidget->setCurrentIndex(simple ? 1 : 0);
    // Decides which input recomputeProfile uses, so a switch has to come before the recomputation,
    // as on_pushButton_2_clicked does it.
    simpleMode = simple;
}

// Either way the profile is computed anew, since the result handed on belongs to the page in view.
void moveForm::on_pushButton_2_clicked()
{
    if (ui->stackedWidget->currentIndex() == 1) {
        setSimplePage(false);
        recomputeProfile(ui->tableWidget->item(1, 0));
    } else {
        setSimplePage(true);
        validateSimpleInputs();
    }
}

// ---------------------------------------------------------------- project keys

void moveForm::saveSettings(ProjectMap *map, int axis)
{
    // Both inputs are saved, the simple fields and the segments, whichever page is in use;
    // simpleMode records which one counts.
    SavedMotion m;
    m.simpleMode = simpleMode;
    m.simple = simpleInput();
    m.result = motionResult;
    m.segments = segments;
    writeMotionKeys(map, axis, m);
}

void moveForm::loadSettings(ProjectMap map, int axis)
{
    // Comes first: it sets the unit family for the saved mechanism and leaves the table with the
    // start row alone, which the replay below builds on.
    resetForMechanism(savedMechanismIndex(map, axis));
    emit movedataok(false);
    const SavedMotion m = readMotionKeys(map, axis);

    if (m.simpleMode) {
        const SimpleProfileInput &in = m.simple;
        const double values[5] = {in.S, in.ta, in.tvr, in.td, in.t0};
        for (int i = 0; i < 5; ++i)
            simpleValues[i] = values[i];
        ui->movemBox->setCurrentIndex(in.triangle ? 1 : 0);
        setSimpleRowVisible(!in.triangle);
        setSimplePage(true);
        validateSimpleInputs();
        const std::array<QLineEdit *, 5> edits = simpleEdits();
        for (int i = 0; i < 5; ++i)
            edits[i]->setText(QString::number(simpleValues[i], 'g', 6));
        validateSimpleInputs();
        return;
    }

    motionResult = m.result;
    // Rows replay through the add handlers, each appended at the end.
    const int n = m.segments.size();
    // The start row already exists, so its record is replaced and not added. The list read must
    // hold at least this one record.
    segments[0] = m.segments.at(0);
    for (int r = 2; r <= n; ++r) {
        addSegment(m.segments.at(r - 1).kind);
        // addSegment has just filled the row with default values, so the saved record replaces
        // them afterwards. The third record, r = 3, lands in table row 3 and segments[2].
        segments[r - 1] = m.segments.at(r - 1);
    }
    // Brings the saved values into the cells, in SI units because the reset left all factors at 1.
    // addSegment leaves acceptEdits on, as this call needs.
    refreshSegmentCells();
    acceptEdits = false;
    // The recomputations during the replay worked partly on default values; this one sees all the
    // saved records, with the last row as the edited one.
    recomputeProfile(ui->tableWidget->item(n, DistanceColumn));
    acceptEdits = true;
}
