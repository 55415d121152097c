// Draws the chain page's icons into rec/: the stage kinds (coupling, reducer,
// belt), the add and menu buttons and the motor at the head of the chain.
// Usage: drawchainpictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "sketchstyle.h"

#include <cmath>

namespace {

using namespace sketch;

const QColor Accent = Dim;

// A transparent square picture of the given size, drawn on a 64-unit grid.
template <typename Draw>
QImage picture(int size, Draw draw)
{
    return drawn(canvas(size, size, Qt::transparent), [&](QPainter& p) {
        // The scale lets the same 64-unit coordinates serve any size, and strokes grow along with
        // it: at 120 pixels the factor is 1.875, at 32 it is 0.5.
        p.scale(size / 64.0, size / 64.0);
        draw(p);
    });
}

// A shaft stub along the centre line.
void shaft(QPainter& p, qreal x0, qreal x1, qreal half)
{
    setInk(p, 1.6);
    p.setBrush(FillDark);
    // half is half the thickness, measured from the centre line at y 32: shaft(p, 3, 20, 4) covers
    // y 28 to 36.
    p.drawRect(QRectF(x0, 32 - half, x1 - x0, 2 * half));
}

void centreLine(QPainter& p, qreal x0, qreal x1)
{
    p.setPen(QPen(Accent, 1.0, Qt::DashDotLine));
    p.drawLine(QPointF(x0, 32), QPointF(x1, 32));
}

QImage coupling()
{
    return picture(64, [](QPainter& p) {
        // The shafts come before the hubs and run 2 units under them (to 20 where the hub begins
        // at 18, and from 44 where the other ends at 46), so their inner ends are hidden.
        shaft(p, 3, 20, 4);
        shaft(p, 44, 61, 4);
        setInk(p, 2.0);
        // two hubs with a flexible element between them
        p.setBrush(Fill);
        p.drawRoundedRect(QRectF(18, 16, 12, 32), 2, 2);
        p.drawRoundedRect(QRectF(34, 16, 12, 32), 2, 2);
        p.setBrush(Accent);
        // Fills exactly the gap between the hubs, from 30 to 34.
        p.drawRect(QRectF(30, 20, 4, 24));
        setInk(p, 1.2);
        for (qreal y : {22.0, 42.0}) {
            p.drawLine(QPointF(20, y), QPointF(28, y));
            p.drawLine(QPointF(36, y), QPointF(44, y));
        }
        centreLine(p, 2, 62);
    });
}

QPainterPath gear(QPointF c, qreal r, int teeth)
{
    QPainterPath path;
    const qreal tooth = r * 0.18;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four points a tooth; dividing by 4.0 keeps the quarter steps, where an integer division
        // would put all four on one angle.
        const qreal a = (i / 4.0) * 2 * M_PI / teeth;
        // Points 1 and 2 of a tooth lie on the outer radius and 0 and 3 on the inner one, which
        // gives flat tips. For r = 8 these are 9.44 and 7.57.
        const qreal rr = (i % 4 == 1 || i % 4 == 2) ? r + tooth : r - tooth * 0.3;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QImage reducer()
{
    return picture(64, [](QPainter& p) {
        // housing with the input shaft high and the output shaft low
        setInk(p, 2.0);
        p.setBrush(QColor(236, 242, 247));
        p.drawRoundedRect(QRectF(14, 6, 36, 52), 4, 4);
        setInk(p, 1.6);
        p.setBrush(FillDark);
        // The stub ends at the housing's edge (2 + 12 = 14), and its middle, 18 + 3 = 21, is level
        // with the small gear's centre.
        p.drawRect(QRectF(2, 18, 12, 6));
        p.drawRect(QRectF(50, 38, 12, 8));
        setInk(p, 1.4);
        p.setBrush(Fill);
        // The gear centres are 21.2 apart, more than the radii together (20) but less than the
        // tips (23.6), so the teeth reach into each other.
        p.drawPath(gear(QPointF(28, 21), 8, 10));
        p.drawPath(gear(QPointF(35, 41), 12, 14));
        p.setBrush(Ink);
        p.drawEllipse(QPointF(28, 21), 2, 2);
        p.drawEllipse(QPointF(35, 41), 2.5, 2.5);
    });
}

QImage belt()
{
    return picture(64, [](QPainter& p) {
        const QPointF small(16, 32), large(44, 32);
        const qreal rs = 9, rl = 16;
        // the belt: outer tangents of the two pulleys
        setLine(p, Accent, 3.0);
        p.setBrush(Qt::NoBrush);
        QPainterPath band;
        // Each strand begins and ends straight above or below a pulley's centre, where the arcs
        // end too, so the band closes without working out true points of contact. The upper one
        // runs from (16, 21) to (44, 14).
        band.moveTo(small.x(), small.y() - rs - 2);
        band.lineTo(large.x(), large.y() - rl - 2);
        band.moveTo(small.x(), small.y() + rs + 2);
        band.lineTo(large.x(), large.y() + rl + 2);
        p.drawPath(band);
        // Angles are in sixteenths of a degree, counter-clockwise: from 90 a sweep of 180 draws
        // the left half round the small pulley, and below, from -90, the right half round the
        // large one.
        p.drawArc(QRectF(small.x() - rs - 2, small.y() - rs - 2, 2 * (rs + 2), 2 * (rs + 2)),
                  90 * 16, 180 * 16);
        p.drawArc(QRectF(large.x() - rl - 2, large.y() - rl - 2, 2 * (rl + 2), 2 * (rl + 2)),
                  -90 * 16, 180 * 16);
        setInk(p, 1.8);
        p.setBrush(Fill);
        p.drawEllipse(small, rs, rs);
        p.drawEllipse(large, rl, rl);
        p.setBrush(FillDark);
        p.drawEllipse(small, 3, 3);
        p.drawEllipse(large, 4, 4);
    });
}

QImage addIcon()
{
    return picture(120, [](QPainter& p) {
        p.setPen(QPen(QColor(120, 128, 136), 1.6, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 8, 48, 48), 6, 6);
        p.setPen(QPen(Accent, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 20), QPointF(32, 44));
        p.drawLine(QPointF(20, 32), QPointF(44, 32));
    });
}

QImage moreIcon()
{
    return picture(32, [](QPainter& p) {
        // Without an outline the dots keep their exact radius of 6, which is 3 pixels at this
        // size.
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        for (qreal x : {14.0, 32.0, 50.0})
            p.drawEllipse(QPointF(x, 32), 6, 6);
    });
}

QImage motor()
{
    return picture(120, [](QPainter& p) {
        // side view: encoder cap, finned body, flange, shaft
        setInk(p, 1.8);
        p.setBrush(FillDark);
        p.drawRoundedRect(QRectF(4, 22, 10, 20), 2, 2);
        p.setBrush(Fill);
        p.drawRoundedRect(QRectF(14, 16, 30, 32), 2, 2);
        setInk(p, 1.0);
        // Gives ribs at 19, 24, 29, 34 and 39, clear of the body's edges at 14 and 44.
        for (qreal x = 19; x < 42; x += 5)
            p.drawLine(QPointF(x, 18), QPointF(x, 46));
        setInk(p, 1.8);
        p.setBrush(FillDark);
        p.drawRect(QRectF(44, 12, 6, 40));
        p.setBrush(Fill);
        p.drawRect(QRectF(50, 28, 11, 8));
        p.setBrush(Accent);
        p.setPen(Qt::NoPen);
        // The connector stands on the body: 10 + 6 = 16 is the body's top edge.
        p.drawRect(QRectF(24, 10, 10, 6));
    });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QString dir;
    // Exit code 2 means that no output folder was settled and nothing was drawn; 1 means that a
    // picture could not be saved.
    if (!outputFolder(argc, argv, "drawchainpictures", &dir))
        return 2;
    bool ok = save(coupling(), dir, QStringLiteral("coupling.ico"));
    // save stands to the left of && so that it runs even when an earlier picture failed; the other
    // way round, the rest would be skipped.
    ok = save(reducer(), dir, QStringLiteral("jiansuji.ico")) && ok;
    ok = save(belt(), dir, QStringLiteral("pulley.ico")) && ok;
    ok = save(moreIcon(), dir, QStringLiteral("more.ico")) && ok;
    ok = save(addIcon(), dir, QStringLiteral("add.png")) && ok;
    ok = save(motor(), dir, QStringLiteral("motor2.png")) && ok;
    return ok ? 0 : 1;
}
