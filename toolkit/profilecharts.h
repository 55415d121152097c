#ifndef PROFILECHARTS_H
#define PROFILECHARTS_H

#include <QObject>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QVector>

#include "toolkit/profilephases.h"

namespace QtCharts {
class QAbstractAxis;
class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
} // namespace QtCharts

class MyChartView;
class QLabel;
class QWidget;

// What a calculator's two profile charts say: the force curve is a torque
// (direct drive) or a thrust (linear motors and modules).
struct ProfileChartTexts
{
    QString forceSeries;    // "T[Nm]" or "F[N]"
    QString forcePoints;    // "(T,t)" or "(F,t)"
    QString forceAxisTitle; // "T          [Nm]" or "F          [N]"
    QString speedSeries = QStringLiteral("V[m/s]");
    QString speedAxisTitle = QStringLiteral("V          [m/s]");
    QString readoutForce; // prefix of the force read-out, "T:" or "F:"
    QString forceUnit;    // unit of the force read-out, "[Nm]" or "[N]"
    QString speedUnit = QStringLiteral("[m/s]");
    // true: every read-out number with exactly 3 decimals; false: formatNumber(x, 3)
    bool fixedReadout = false;

    // The direct-drive charts: torque in N·m, speeds in degrees per second.
    static ProfileChartTexts torque();
    // The linear-motor and linear-module charts: thrust in N, speeds in m/s.
    static ProfileChartTexts thrust();
};

// The corners and ranges of one calculated profile: t1 = accelTime,
// t2 = t1 + constantTime, t3 = t2 + decelTime, t4 = t3 + dwellTime; with the
// calculator's force figures (torque or thrust) and their axis range.
struct ProfileCorners : ProfilePhases
{
    double accelForce = 0;    // torque or thrust while accelerating
    double constantForce = 0; // at constant speed (friction torque, constant thrust)
    double decelForce = 0;
    double forceAxisMin = 0;
    double forceAxisMax = 0;
    double restForce = 0; // standing still (a load hanging on the axis)
};

// The page chart (speed and force curves with corner points, a mark line and
// a read-out box that follow the pointer, each curve shown or hidden by its
// check box) and the data-sheet chart (both curves, both axes, grid, no
// read-out) of the direct-drive, linear-motor and linear-module calculators.
// The form owns the views, the read-out box and its labels; this object owns
// the charts, series and axes and lives as the form's child.
class ProfileCharts : public QObject
{
    Q_OBJECT
public:
    // pageView shows the page chart, sheetView the data-sheet chart; box is the
    // read-out widget (hidden here) with its labels t, f (force) and v (speed).
    // The speed curve starts shown, the force curve hidden. The mark line and
    // the read-out follow the pointer over pageView.
    ProfileCharts(const ProfileChartTexts& texts, MyChartView* pageView, MyChartView* sheetView,
                  QWidget* box, QLabel* timeLabel, QLabel* forceLabel, QLabel* speedLabel,
                  QObject* parent);
    ~ProfileCharts() override;

    // A calculation's end: both charts take the samples (time in s) and the
    // corners, then their axes, labels and corner points are set anew.
    void setProfile(const QVector<QPointF>& speedSamples, const QVector<QPointF>& forceSamples,
                    const ProfileCorners& corners);

    // No calculation stands: both charts lose every curve and corner point,
    // the axes go back to their first ranges and lone "0" labels, and the
    // read-out has no time range to show.
    void clearProfile();

    // The check boxes (state 2 = ticked); the page chart only.
    void setSpeedShown(int state);
    void setForceShown(int state);

    const ProfileCorners& corners() const { return last; }

    // The category-axis rule: a label is added only when its text is new on the
    // axis and its value is above the last label's; otherwise it is dropped.
    static void addCornerLabel(QtCharts::QCategoryAxis* axis, const QString& text, double value);

    // The sample the read-out shows for a pointer at time x: the nearest, the
    // earlier of two equally near, the later of two at one instant.
    static int sampleIndex(const QVector<QPointF>& points, double x);
    // A curve's value at a sample time; at a step the pointer's side decides.
    static double valueAt(const QVector<QPointF>& points, double time, double pointer);

    // The read-out texts of a sample (for tests and the data sheet).
    QString timeText(double t) const;
    QString forceText(double f) const;
    QString speedText(double v) const;

    // Page chart.
    QtCharts::QChart* pageChart = nullptr;
    QtCharts::QLineSeries* speedLine = nullptr;
    QtCharts::QLineSeries* forceLine = nullptr;
    QtCharts::QLineSeries* markLine = nullptr;
    QtCharts::QScatterSeries* forcePoints = nullptr;
    QtCharts::QScatterSeries* speedPoints = nullptr;
    QtCharts::QCategoryAxis* timeAxis = nullptr;
    QtCharts::QCategoryAxis* forceAxis = nullptr;
    QtCharts::QCategoryAxis* speedAxis = nullptr;
    QtCharts::QValueAxis* markAxis = nullptr;
    // Data-sheet chart.
    QtCharts::QChart* sheetChart = nullptr;
    QtCharts::QLineSeries* sheetSpeedLine = nullptr;
    QtCharts::QLineSeries* sheetForceLine = nullptr;
    QtCharts::QScatterSeries* sheetForcePoints = nullptr;
    QtCharts::QScatterSeries* sheetSpeedPoints = nullptr;
    QtCharts::QCategoryAxis* sheetTimeAxis = nullptr;
    QtCharts::QCategoryAxis* sheetSpeedAxis = nullptr;
    QtCharts::QCategoryAxis* sheetForceAxis = nullptr;

public slots:
    // Connected to MyChartView's mousemovePos, mouseposinWidget, mousein and
    // mouseout of the page view.
    void marklineMove(QPointF value);
    void dataMove(QPointF position, QPointF value);
    void marklineshow();
    void marklinehide();

private:
    void updateAxes(bool sheet);
    void applyPointLabelRule();
    void hideMarkFromLegend();
    void takeOff(QtCharts::QChart* chart, QtCharts::QAbstractSeries* series);
    void putOn(QtCharts::QChart* chart, QtCharts::QAbstractSeries* series,
               QtCharts::QAbstractAxis* time, QtCharts::QAbstractAxis* value);
    QString number(double x) const;

    ProfileChartTexts texts;
    bool speedShown = true;
    bool forceShown = false;
    QSet<QtCharts::QAbstractSeries*> offChart; // taken off their chart, so ours to delete
    ProfileCorners last;
    QWidget* box;
    QLabel* tLabel;
    QLabel* fLabel;
    QLabel* vLabel;
};

#endif // PROFILECHARTS_H
