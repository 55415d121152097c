#ifndef MYCHARTVIEW_H
#define MYCHARTVIEW_H

#include <QtCharts/QChartView>
#include <QPointF>

// A chart view that reports the pointer: in chart values (axes of the chart's
// first series) and in its own widget coordinates, and when it enters or leaves.
class MyChartView : public QtCharts::QChartView
{
    Q_OBJECT
public:
    explicit MyChartView(QWidget* parent = nullptr);

signals:
    void mousemovePos(QPointF p);
    // widget position first, chart value second
    void mouseposinWidget(QPointF p, QPointF p1);
    void mousein();
    void mouseout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif // MYCHARTVIEW_H
