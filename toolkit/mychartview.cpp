/*
 * Turns pointer events over the chart into signals, passing presses, releases and moves to the
 * base view first. Each move emits mousemovePos and then mouseposinWidget; ProfileCharts relies on
 * that order.
 */
#include "toolkit/mychartview.h"

#include <QMouseEvent>

MyChartView::MyChartView(QWidget* parent) : QtCharts::QChartView(parent)
{
    // Without tracking, moves are reported only while a button is held.
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
}

void MyChartView::mousePressEvent(QMouseEvent* event)
{
    QtCharts::QChartView::mousePressEvent(event);
    update();
}

void MyChartView::mouseReleaseEvent(QMouseEvent* event)
{
    QtCharts::QChartView::mouseReleaseEvent(event);
    update();
}

void MyChartView::mouseMoveEvent(QMouseEvent* event)
{
    QtCharts::QChartView::mouseMoveEvent(event);
    const QPoint pos = event->pos();
    QtCharts::QChart* c = chart();
    // The position goes from view to scene to chart before mapToValue can read it on the axes.
    const QPointF scenePos = mapToScene(pos);
    const QPointF chartPos = c->mapFromScene(scenePos);
    const QPointF value = c->mapToValue(chartPos);
    emit mousemovePos(value);
    emit mouseposinWidget(QPointF(pos.x(), pos.y()), value);
    viewport()->update();
}

void MyChartView::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
    emit mousein();
}

void MyChartView::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    emit mouseout();
}

void MyChartView::paintEvent(QPaintEvent* event)
{
    QtCharts::QChartView::paintEvent(event);
}
