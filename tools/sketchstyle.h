#ifndef SKETCHSTYLE_H
#define SKETCHSTYLE_H

// The line style shared by the picture generators: ink, fills, dimension colour,
// a white canvas, round-capped pens, filled arrow heads and writing the result.
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cstdio>

namespace sketch {

const QColor Ink(40, 48, 56);
const QColor Fill(214, 230, 242);
const QColor FillDark(170, 198, 220);
const QColor Dim(30, 110, 200);

inline QImage canvas(int w, int h, const QColor& background = Qt::white,
                     QImage::Format format = QImage::Format_ARGB32)
{
    QImage img(w, h, format);
    img.fill(background);
    return img;
}

// Paints on img with antialiasing and hands the finished picture back.
template <typename Draw>
QImage drawn(QImage img, Draw draw)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return img;
}

inline void setLine(QPainter& p, const QColor& c, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(QPen(c, width, style, Qt::RoundCap, Qt::RoundJoin));
}

inline void setInk(QPainter& p, qreal width = 1.6, Qt::PenStyle style = Qt::SolidLine)
{
    setLine(p, Ink, width, style);
}

// A filled head at tip pointing away from `from`; spread is the half angle in radians.
inline void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& c, qreal len = 7,
                      qreal spread = 0.45)
{
    const QLineF l(tip, from);
    const qreal a = qDegreesToRadians(-l.angle());
    const QPointF d1(qCos(a + spread) * len, qSin(a + spread) * len);
    const QPointF d2(qCos(a - spread) * len, qSin(a - spread) * len);
    QPolygonF head;
    head << tip << tip + d1 << tip + d2;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.restore();
}

// A dimension line with a head at both ends.
inline void dimensionLine(QPainter& p, QPointF a, QPointF b, qreal width, qreal headLength)
{
    p.save();
    p.setPen(QPen(Dim, width));
    p.drawLine(a, b);
    p.restore();
    arrowHead(p, a, b, Dim, headLength);
    arrowHead(p, b, a, Dim, headLength);
}

// Fixed ground: a line with short hatches below it.
inline void hatchGround(QPainter& p, qreal x1, qreal x2, qreal y, qreal step = 12)
{
    setInk(p, 1.6);
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    setInk(p, 1);
    for (qreal x = x1 + 4; x < x2; x += step)
        p.drawLine(QPointF(x, y), QPointF(x - 8, y + 8));
}

// Writes dir/name in the format of its suffix; a failure is told on stderr.
inline bool save(const QImage& img, const QString& dir, const QString& name)
{
    const QString path = dir + QLatin1Char('/') + name;
    if (!img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The folder the pictures go to, the first argument; without one the usage
// is told on stderr and false returned.
inline bool outputFolder(int argc, char** argv, const char* tool, QString* dir)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <rec dir>\n", tool);
        return false;
    }
    *dir = QString::fromLocal8Bit(argv[1]);
    return true;
}

} // namespace sketch

#endif // SKETCHSTYLE_H
