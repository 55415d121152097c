#include "toolkit/profilecharts.h"

// Being written: the charts land shortly.
ProfileCharts::ProfileCharts(const ProfileChartTexts& t, MyChartView*, MyChartView*, QWidget* b,
                             QLabel* tl, QLabel* fl, QLabel* vl, QObject* parent)
    : QObject(parent), texts(t), box(b), tLabel(tl), fLabel(fl), vLabel(vl)
{
}
void ProfileCharts::setProfile(const QVector<QPointF>&, const QVector<QPointF>&,
                               const ProfileCorners& c)
{
    last = c;
}
void ProfileCharts::takeOffCurves() {}
void ProfileCharts::clearSpeed() {}
void ProfileCharts::setSpeedShown(int) {}
void ProfileCharts::setForceShown(int) {}
void ProfileCharts::addCornerLabel(QtCharts::QCategoryAxis*, const QString&, double) {}
QString ProfileCharts::timeText(double) const { return {}; }
QString ProfileCharts::forceText(double) const { return {}; }
QString ProfileCharts::speedText(double) const { return {}; }
void ProfileCharts::marklineMove(QPointF) {}
void ProfileCharts::dataMove(QPointF, QPointF) {}
void ProfileCharts::marklineshow() {}
void ProfileCharts::marklinehide() {}
