// Draws the axis page's side-bar and status icons into rec/ (the mechanism
// sketches and the combo arrow come from drawmechanismpictures).
// Usage: drawaxispictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "sketchstyle.h"

namespace {

using namespace sketch;

const QColor Metal(200, 204, 210);

void loadIcon(QPainter &p)
{
    hatchGround(p, 4, 60, 52, 10);
    setInk(p, 1.8);
    p.setBrush(FillDark);
    p.drawRect(QRectF(16, 22, 32, 28));
    setInk(p, 3);
    p.drawLine(QPointF(32, 6), QPointF(32, 20));
    arrowHead(p, QPointF(32, 22), QPointF(32, 6), Ink, 10, 0.4);
}

void chainIcon(QPainter &p)
{
    // Two vertices a tooth, alternating between r + 2 and r - 4, give pointed teeth: 10 teeth make
    // 20 vertices 18 degrees apart.
    auto gear = [&](QPointF c, qreal r, int teeth) {
        QPolygonF g;
        for (int i = 0; i < teeth * 2; ++i) {
            const qreal a = M_PI * i / teeth;
            const qreal rr = (i % 2) ? r - 4 : r + 2;
            g << c + QPointF(rr * qCos(a), rr * qSin(a));
        }
        setInk(p, 2.4);
        p.setBrush(Fill);
        p.drawPolygon(g);
        p.setBrush(FillDark);
        p.drawEllipse(c, r / 3, r / 3);
    };
    // The centres are 29.7 apart and the tips reach 18 and 14, so the teeth overlap by about 2
    // units and look meshed; the second gear lies on top.
    gear(QPointF(22, 24), 16, 10);
    gear(QPointF(44, 44), 12, 8);
}

void chartIcon(QPainter &p)
{
    setInk(p, 3);
    p.drawLine(QPointF(8, 6), QPointF(8, 56));
    p.drawLine(QPointF(8, 56), QPointF(60, 56));
    setLine(p, Dim, 4);
    QPolygonF trapezoid;
    trapezoid << QPointF(10, 52) << QPointF(24, 18) << QPointF(42, 18) << QPointF(56, 52);
    p.drawPolyline(trapezoid);
}

void motorIcon(QPainter &p)
{
    setInk(p, 2.6);
    p.setBrush(FillDark);
    p.drawRoundedRect(QRectF(6, 16, 36, 32), 3, 3);
    p.setBrush(Metal);
    p.drawRect(QRectF(42, 12, 7, 40));
    p.drawRect(QRectF(49, 28, 11, 8));
    setInk(p, 1.6);
    // Three ribs at 15, 24 and 33 divide the body, which runs from 6 to 42, into four equal parts.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(6 + 9 * i, 21), QPointF(6 + 9 * i, 43));
}

// Icons are drawn at 64 px and saved at 32 px.
bool saveIcon(void (*draw)(QPainter &), const QString &dir, const QString &name)
{
    const QImage img = drawn(canvas(64, 64, Qt::transparent), draw);
    // Halving the size halves the strokes too: a line drawn 3 wide ends up 1.5 pixels wide, so
    // details much thinner than 2 units turn faint.
    return save(img.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation), dir, name);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("rec");
    bool ok = true;
    // With &= the later icons are still drawn after one has failed, and the exit code reports the
    // failure at the end.
    ok &= saveIcon(loadIcon, dir, QStringLiteral("fuzaijiegou.ico"));
    ok &= saveIcon(chainIcon, dir, QStringLiteral("chuandongjiegou.ico"));
    ok &= saveIcon(chartIcon, dir, QStringLiteral("chartline.ico"));
    ok &= saveIcon(motorIcon, dir, QStringLiteral("motor.ico"));
    return ok ? 0 : 1;
}
