#pragma once

// The line style shared by the picture generators: ink, fills, dimension colour,
// a white canvas and filled arrow heads.
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace sketch {

const QColor Ink(40, 48, 56);
const QColor Fill(214, 230, 242);
const QColor FillDark(170, 198, 220);
const QColor Dim(30, 110, 200);

inline QImage canvas(int w, int h, const QColor& background = Qt::white)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(background);
    return img;
}

inline void setInk(QPainter& p, qreal width = 1.6, Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(QPen(Ink, width, style, Qt::RoundCap, Qt::RoundJoin));
}

inline void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& c, qreal len = 7)
{
    const QLineF l(tip, from);
    const qreal a = qDegreesToRadians(-l.angle());
    const QPointF d1(qCos(a + 0.45) * len, qSin(a + 0.45) * len);
    const QPointF d2(qCos(a - 0.45) * len, qSin(a - 0.45) * len);
    QPolygonF head;
    head << tip << tip + d1 << tip + d2;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.restore();
}

} // namespace sketch
