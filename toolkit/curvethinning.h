#ifndef CURVETHINNING_H
#define CURVETHINNING_H

#include <QPointF>
#include <QVector>

// The points that draw a long curve (ascending x) on `columns` pixel columns
// spanning x0 to x1 as the whole curve would look: from each column its first,
// lowest, highest and last point (two where the curve runs one way), every
// point whose x is one of `cornerXs` (ascending), and every point that is not
// finite. Points keep their order. A curve of no more than two points a
// column, a column count below 1 or an empty span comes back whole.
QVector<QPointF> thinCurve(const QVector<QPointF>& points, double x0, double x1, int columns,
                           const QVector<double>& cornerXs = QVector<double>());

#endif // CURVETHINNING_H
