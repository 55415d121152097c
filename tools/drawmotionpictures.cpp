// Draws the motion page's pictures into rec/: the segment-kind buttons (speed
// over time of each kind) and the delete button. The add icon, the curve menu
// button and the combo arrow are shared with other pages and drawn there.
// Usage: drawmotionpictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "sketchstyle.h"

namespace {

using namespace sketch;

const QColor Curve = Dim;
const QColor CurveFill = Fill;
const QColor Danger(200, 40, 40);
const int IconSize = 64;

template <typename Draw>
QImage icon(Draw draw)
{
    return drawn(canvas(IconSize, IconSize, Qt::transparent), draw);
}

// Time and speed axes of a kind icon, with arrow tips.
void axes(QPainter& p)
{
    setInk(p, 3);
    p.drawLine(QPointF(8, 56), QPointF(58, 56));
    p.drawLine(QPointF(8, 56), QPointF(8, 6));
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(61, 56), QPointF(53, 52), QPointF(53, 60)}));
    p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(4, 11), QPointF(12, 11)}));
}

// A speed profile through the given corners, filled below.
QImage kindIcon(const QVector<QPointF>& corners)
{
    return icon([&](QPainter& p) {
        QPainterPath area;
        area.moveTo(corners.first().x(), 56);
        for (const QPointF& c : corners)
            area.lineTo(c);
        area.lineTo(corners.last().x(), 56);
        area.closeSubpath();
        p.fillPath(area, CurveFill);
        axes(p);
        setLine(p, Curve, 4);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(corners.constData(), corners.size());
    });
}

// A waste bin: "delete the segment".
void deleteIcon(QPainter& p)
{
    setInk(p, 3.5);
    p.setBrush(CurveFill);
    QPainterPath bin;
    bin.moveTo(17, 18);
    bin.lineTo(21, 58);
    bin.lineTo(43, 58);
    bin.lineTo(47, 18);
    bin.closeSubpath();
    p.drawPath(bin);
    p.drawLine(QPointF(11, 16), QPointF(53, 16));
    p.drawLine(QPointF(26, 16), QPointF(28, 8));
    p.drawLine(QPointF(28, 8), QPointF(36, 8));
    p.drawLine(QPointF(36, 8), QPointF(38, 16));
    p.setPen(QPen(Danger, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 26), QPointF(27.5, 50));
    p.drawLine(QPointF(32, 26), QPointF(32, 50));
    p.drawLine(QPointF(38, 26), QPointF(36.5, 50));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QString dir;
    if (!outputFolder(argc, argv, "drawmotionpictures", &dir))
        return 2;
    bool ok = true;
    ok &= save(kindIcon({{10, 30}, {56, 30}}), dir, QStringLiteral("yunsu.ico"));
    ok &= save(kindIcon({{10, 50}, {54, 14}}), dir, QStringLiteral("jiajiansu.ico"));
    ok &=
        save(kindIcon({{10, 54}, {22, 18}, {44, 18}, {56, 54}}), dir, QStringLiteral("tixing.ico"));
    ok &= save(kindIcon({{10, 54}, {33, 12}, {56, 54}}), dir, QStringLiteral("sanjiaoxing.ico"));
    ok &= save(icon(deleteIcon), dir, QStringLiteral("delete.ico"));
    return ok ? 0 : 1;
}
