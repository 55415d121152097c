// Draws the linear-module pictures into rec/: one picture per module base of
// the sample catalogue, named after the base as the drive dialog loads it.
// Usage: drawmodulepictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "sketchstyle.h"

namespace {

using namespace sketch;

struct Base
{
    const char* name;
    int width; // mm, drawn as the profile's depth
};

// A module in oblique view: the base profile with its end plates and the
// mover on it, the base's width dimensioned, its model written below.
QImage modulePicture(const Base& base)
{
    return drawn(canvas(400, 300), [&](QPainter& p) {
        const qreal depth = 40 + base.width * 0.25; // wider bases look deeper
        const QPointF skew(depth * 0.7, -depth * 0.5);
        const qreal x0 = 30, x1 = 280, yTop = 180, h = 34;

        auto face = [&](const QPolygonF& poly, const QColor& fill) {
            setInk(p, 1.6);
            p.setBrush(fill);
            p.drawPolygon(poly);
        };
        // Base profile: top, front and end faces.
        face(QPolygonF({QPointF(x0, yTop), QPointF(x1, yTop), QPointF(x1, yTop) + skew,
                        QPointF(x0, yTop) + skew}),
             Fill);
        face(QPolygonF({QPointF(x0, yTop), QPointF(x1, yTop), QPointF(x1, yTop + h),
                        QPointF(x0, yTop + h)}),
             FillDark);
        face(QPolygonF({QPointF(x1, yTop), QPointF(x1, yTop) + skew, QPointF(x1, yTop + h) + skew,
                        QPointF(x1, yTop + h)}),
             FillDark.darker(110));
        // Magnet track along the middle of the top face.
        setInk(p, 1);
        p.setBrush(QColor(120, 132, 150));
        const QPointF mid = skew * 0.5;
        p.drawPolygon(
            QPolygonF({QPointF(x0 + 12, yTop) + mid * 0.8, QPointF(x1 - 12, yTop) + mid * 0.8,
                       QPointF(x1 - 12, yTop) + mid * 1.2, QPointF(x0 + 12, yTop) + mid * 1.2}));
        // End plates.
        for (qreal x : {x0 - 8, x1 - 4}) {
            face(QPolygonF({QPointF(x, yTop - 10), QPointF(x + 12, yTop - 10),
                            QPointF(x + 12, yTop + h + 4), QPointF(x, yTop + h + 4)}),
                 Fill.darker(105));
        }
        // The mover (carriage) in the middle of the stroke.
        const qreal mx0 = 120, mx1 = 200, mh = 26;
        const QPointF top(0, -mh);
        face(QPolygonF(
                 {QPointF(mx0, yTop) + top + skew * 0.1, QPointF(mx1, yTop) + top + skew * 0.1,
                  QPointF(mx1, yTop) + top + skew * 0.9, QPointF(mx0, yTop) + top + skew * 0.9}),
             QColor(236, 240, 244));
        face(
            QPolygonF({QPointF(mx0, yTop) + skew * 0.1 + top, QPointF(mx1, yTop) + skew * 0.1 + top,
                       QPointF(mx1, yTop) + skew * 0.1, QPointF(mx0, yTop) + skew * 0.1}),
            QColor(200, 210, 222));
        face(
            QPolygonF({QPointF(mx1, yTop) + skew * 0.1 + top, QPointF(mx1, yTop) + skew * 0.9 + top,
                       QPointF(mx1, yTop) + skew * 0.9, QPointF(mx1, yTop) + skew * 0.1}),
            QColor(180, 192, 206));
        // Travel arrows of the mover.
        const qreal ay = yTop - mh + skew.y() - 16;
        p.setPen(QPen(Dim, 1.6));
        p.drawLine(QPointF(mx0 - 40, ay), QPointF(mx1 + 40, ay));
        arrowHead(p, QPointF(mx0 - 40, ay), QPointF(mx1, ay), Dim, 9);
        arrowHead(p, QPointF(mx1 + 40, ay), QPointF(mx0, ay), Dim, 9);
        // Width of the base along the end face.
        const QPointF a(x1 + 16, yTop + h + 6), b = a + skew;
        dimensionLine(p, a, b, 1.4, 8);
        p.setPen(Dim);
        QFont f = p.font();
        f.setPixelSize(15);
        p.setFont(f);
        p.drawText(QRectF(a.x() + skew.x() * 0.5 + 8, a.y() + skew.y() * 0.5 - 4, 60, 20),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(base.width));
        // The model below.
        p.setPen(Ink);
        f.setPixelSize(22);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 250, 400, 36), Qt::AlignCenter, QString::fromLatin1(base.name));
    });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QString dir;
    if (!outputFolder(argc, argv, "drawmodulepictures", &dir))
        return 2;
    const Base bases[] = {{"LMP120", 120}, {"LMP160", 160}, {"LMP200", 200}};
    bool ok = true;
    for (const Base& b : bases)
        ok =
            save(modulePicture(b), dir, QString::fromLatin1(b.name) + QStringLiteral(".png")) && ok;
    return ok ? 0 : 1;
}
