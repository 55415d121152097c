// Draws the toolkit's pictures into rec/: the tool box arrows and the shape
// sketches of the inertia calculator. Usage: drawtoolkitpictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "sketchstyle.h"

#include <cstdio>

namespace {

using namespace sketch;

const QColor AxisColor(200, 40, 40);
// Side of the square shape canvas and width of the caption band. The shapes use fixed coordinates
// and do not scale with it.
const int Size = 250;

// The text is centred in a 60 by 24 box around the given point, so callers give the middle of the
// label and not its baseline. Font and pen are restored afterwards.
void label(QPainter& p, QPointF at, const QString& text, const QColor& c = Dim, int px = 15)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setItalic(true);
    p.save();
    p.setFont(f);
    p.setPen(c);
    const QRectF r(at.x() - 30, at.y() - 12, 60, 24);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// The band from 191 to 210 is kept free by the shapes: the axis ends at 182, and the lowest label
// box, that of e at y = 168, ends at 168 + 11 + 12 = 191.
void caption(QPainter& p, const QString& text)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(14);
    p.save();
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRectF(0, 191, Size, 19), Qt::AlignCenter, text);
    p.restore();
}

// Dimension line with arrows at both ends and its label beside the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF labelOffset)
{
    // The offset counts from the midpoint, so the caller chooses the side. For e between x = 70
    // and 150 at y = 168 an offset of (0, 11) centres the label on (110, 179).
    dimensionLine(p, a, b, 1.2, 7);
    label(p, (a + b) / 2 + labelOffset, text);
}

// Radius: from a centre to the rim, one arrow at the rim.
void radius(QPainter& p, QPointF centre, QPointF rim, const QString& text, QPointF labelOffset)
{
    p.save();
    p.setPen(QPen(Dim, 1.2));
    p.drawLine(centre, rim);
    arrowHead(p, rim, centre, Dim);
    p.setBrush(Dim);
    // The dot marks which end is the centre, since only the rim end carries an arrow.
    p.drawEllipse(centre, 1.8, 1.8);
    p.restore();
    label(p, (centre + rim) / 2 + labelOffset, text);
}

// The axis of rotation: a vertical dash-dot line with a turning arrow near its top.
void rotationAxis(QPainter& p, qreal x, qreal top = 14, qreal bottom = 182)
{
    p.save();
    p.setPen(QPen(AxisColor, 1.4, Qt::DashDotLine));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setPen(QPen(AxisColor, 1.4));
    const qreal rx = 14, ry = 5;
    // The turning arrow follows a flat ellipse, a circle seen from slightly above, centred 9 below
    // the upper end of the axis.
    const QPointF c(x, top + 9);
    // counter-clockwise seen from above: from 120 degrees round to 60
    p.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), 120 * 16, 300 * 16);
    // The arc ends at 120 + 300 = 420 degrees, which is 60 again, so the tip is computed there: 7
    // right of the axis and about 4.3 above the ellipse centre. The tangent is the direction of
    // travel at that point, with y negated for the screen, and stepping back along it gives the
    // head its direction.
    const qreal t = qDegreesToRadians(60.0);
    const QPointF tip(c.x() + rx * qCos(t), c.y() - ry * qSin(t));
    const QPointF tangent(-rx * qSin(t), -ry * qCos(t));
    arrowHead(p, tip, tip - tangent, AxisColor, 6);
    p.restore();
}

// Eccentricity e between the axis and the centre line of a piece.
void eccentricity(QPainter& p, qreal axisX, qreal centreX, qreal y)
{
    p.save();
    p.setPen(QPen(Ink, 1, Qt::DashLine));
    // Only the piece needs a mark here, because the axis line itself reaches down past the
    // measure. That holds while y stays above the axis end, 182 by default.
    p.drawLine(QPointF(centreX, y - 10), QPointF(centreX, y + 6));
    p.restore();
    dimension(p, QPointF(axisX, y), QPointF(centreX, y), QStringLiteral("e"), QPointF(0, 11));
}

// Upright cylinder: top ellipse at yTop, bottom ellipse at yBottom.
void upright(QPainter& p, qreal cx, qreal rx, qreal ry, qreal yTop, qreal yBottom,
             qreal innerRx = 0)
{
    QPainterPath body;
    body.moveTo(cx - rx, yTop);
    body.lineTo(cx - rx, yBottom);
    // The sweep from 180 degrees through the bottom draws the front half of the lower rim. The top
    // ellipse comes later and covers the straight closing edge of the path.
    body.arcTo(QRectF(cx - rx, yBottom - ry, 2 * rx, 2 * ry), 180, 180);
    body.lineTo(cx + rx, yTop);
    body.closeSubpath();
    setInk(p);
    p.setBrush(Fill);
    p.drawPath(body);
    p.setBrush(FillDark);
    p.drawEllipse(QRectF(cx - rx, yTop - ry, 2 * rx, 2 * ry));
    setInk(p, 1, Qt::DashLine);
    p.setBrush(Qt::NoBrush);
    // The upper half of the bottom ellipse is the rim hidden behind the body, hence dashed.
    p.drawArc(QRectF(cx - rx, yBottom - ry, 2 * rx, 2 * ry), 0, 180 * 16);
    // An inner radius of 0 means a solid piece. Otherwise the bore keeps the flattening of the
    // outer ellipse: 15 * 24 / 52 gives a half height of about 6.9. It should be smaller than rx
    // to lie within the top face.
    if (innerRx > 0) {
        const qreal iry = ry * innerRx / rx;
        setInk(p);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(cx - innerRx, yTop - iry, 2 * innerRx, 2 * iry));
        setInk(p, 1, Qt::DashLine);
        p.drawLine(QPointF(cx - innerRx, yTop), QPointF(cx - innerRx, yBottom));
        p.drawLine(QPointF(cx + innerRx, yTop), QPointF(cx + innerRx, yBottom));
    }
}

void solidCylinder(QPainter& p, bool hollow)
{
    const qreal axisX = 70, cx = 150, rx = 52, ry = 15, yTop = 44, yBottom = 138;
    // The bore radius 24 is repeated as the rim of r₂ below, so the two must change together.
    upright(p, cx, rx, ry, yTop, yBottom, hollow ? 24 : 0);
    rotationAxis(p, axisX);
    // With a bore, the label moves 10 further right to leave room for the one of r₂ on the other
    // side.
    radius(p, QPointF(cx, yTop), QPointF(cx + rx, yTop), QStringLiteral("r₁"),
           QPointF(hollow ? 14 : 4, -14));
    if (hollow)
        radius(p, QPointF(cx, yTop), QPointF(cx - 24, yTop + 1), QStringLiteral("r₂"),
               QPointF(-20, -13));
    label(p, QPointF(cx, 96), QStringLiteral("m"), Ink, 17);
    eccentricity(p, axisX, cx, 168);
    caption(p, hollow ? QStringLiteral("空心圆柱体") : QStringLiteral("实心圆柱体"));
}

// Block drawn in oblique view; a is the length (left to right), b the width (depth).
void block(QPainter& p, QRectF front, QPointF depth)
{
    // The depth vector leads from the front face to the back one. It must point right and up,
    // because only the top and right faces are drawn besides the front.
    setInk(p);
    QPolygonF top, side;
    top << front.topLeft() << front.topLeft() + depth << front.topRight() + depth
        << front.topRight();
    side << front.topRight() << front.topRight() + depth << front.bottomRight() + depth
         << front.bottomRight();
    p.setBrush(FillDark);
    p.drawPolygon(top);
    p.setBrush(QColor(190, 212, 230));
    p.drawPolygon(side);
    p.setBrush(Fill);
    p.drawRect(front);
}

void solidBlock(QPainter& p, bool hollow)
{
    const QPointF depth(38, -30);
    // The solid block starts 30 further right to make room for an axis beside it at x = 60. The
    // hollow one turns about its own centre and needs no such room.
    const QRectF front(hollow ? 48 : 78, 66, 120, 62);
    block(p, front, depth);
    // the axis runs through the top face's centre, normal to a x b
    const QPointF topCentre = front.topLeft() + QPointF(front.width() / 2, 0) + depth / 2;
    // For the hollow block this is 48 + 60 + 19 = 127, the middle of the top face including half
    // the depth.
    const qreal axisX = hollow ? topCentre.x() : 60;
    dimension(p, front.bottomLeft() + QPointF(0, 12), front.bottomRight() + QPointF(0, 12),
              QStringLiteral("a"), QPointF(0, 10));
    dimension(p, front.bottomRight() + QPointF(10, 0), front.bottomRight() + depth + QPointF(10, 0),
              QStringLiteral("b"), QPointF(14, 4));
    if (hollow) {
        const qreal rx = 22, ry = 9;
        setInk(p);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(topCentre.x() - rx, topCentre.y() - ry, 2 * rx, 2 * ry));
        setInk(p, 1, Qt::DashLine);
        // The dashed bore walls are 62 long, the height of the front face, and have to follow it
        // if that changes.
        p.drawLine(QPointF(topCentre.x() - rx, topCentre.y()),
                   QPointF(topCentre.x() - rx, topCentre.y() + 62));
        p.drawLine(QPointF(topCentre.x() + rx, topCentre.y()),
                   QPointF(topCentre.x() + rx, topCentre.y() + 62));
        // The axis is drawn after the white bore, which would otherwise paint over it. No
        // eccentricity is shown in this case because the axis passes through the centre and the
        // distance would be zero.
        rotationAxis(p, axisX, 8, 182);
        radius(p, topCentre, topCentre + QPointF(rx, 0), QStringLiteral("r₁"), QPointF(26, -8));
        label(p, front.center() + QPointF(-38, 4), QStringLiteral("m"), Ink, 17);
        label(p, QPointF(40, 36), QStringLiteral("m空心"), Dim, 13);
        p.save();
        p.setPen(QPen(Dim, 1));
        p.drawLine(QPointF(58, 44), topCentre + QPointF(-rx + 4, 3));
        p.restore();
    } else {
        rotationAxis(p, axisX, 8, 182);
        p.save();
        p.setPen(QPen(Ink, 1, Qt::DashLine));
        // This carries the centre of the top face down to the height at which e is measured.
        p.drawLine(topCentre, QPointF(topCentre.x(), 168));
        p.restore();
        label(p, front.center() + QPointF(-20, 4), QStringLiteral("m"), Ink, 17);
        eccentricity(p, axisX, topCentre.x(), 168);
    }
    caption(p, hollow ? QStringLiteral("空心长方体") : QStringLiteral("长方体"));
}

// Cylinder lying across the axis: length a, radius r1.
void crossCylinder(QPainter& p)
{
    const qreal left = 80, right = 200, cy = 88, r = 30, ex = 11;
    QPainterPath body;
    body.moveTo(left, cy - r);
    body.lineTo(right, cy - r);
    // The negative sweep runs clockwise from the top through the right to the bottom, so the end
    // bulges outwards. On the left, the full ellipse drawn later hides the straight closing edge.
    body.arcTo(QRectF(right - ex, cy - r, 2 * ex, 2 * r), 90, -180);
    body.lineTo(left, cy + r);
    body.closeSubpath();
    setInk(p);
    p.setBrush(Fill);
    p.drawPath(body);
    p.setBrush(FillDark);
    p.drawEllipse(QRectF(left - ex, cy - r, 2 * ex, 2 * r));
    const qreal centreX = (left + right) / 2;
    const qreal axisX = 46;
    rotationAxis(p, axisX);
    radius(p, QPointF(left, cy), QPointF(left, cy - r), QStringLiteral("r₁"), QPointF(-16, 0));
    dimension(p, QPointF(left, cy + r + 14), QPointF(right, cy + r + 14), QStringLiteral("a"),
              QPointF(0, 10));
    label(p, QPointF(centreX + 10, cy), QStringLiteral("m"), Ink, 17);
    eccentricity(p, axisX, centreX, 166);
    caption(p, QStringLiteral("横向实心圆柱体"));
}

void thinBar(QPainter& p)
{
    // The centre of the bar is x = 145, so e spans 95 from the axis at 50, which stands clear of
    // the bar's left end.
    const QRectF bar(70, 92, 150, 10);
    setInk(p);
    p.setBrush(FillDark);
    p.drawRect(bar);
    const qreal axisX = 50, centreX = bar.center().x();
    rotationAxis(p, axisX);
    dimension(p, QPointF(bar.left(), 124), QPointF(bar.right(), 124), QStringLiteral("a"),
              QPointF(0, 10));
    label(p, QPointF(centreX, 78), QStringLiteral("m"), Ink, 17);
    eccentricity(p, axisX, centreX, 160);
    caption(p, QStringLiteral("薄条"));
}

void sphere(QPainter& p)
{
    const QPointF c(150, 98);
    const qreal r = 52;
    // The gradient centre is shifted up and left to look like a highlight. Beyond its radius of
    // 72.8 Qt keeps the last colour, so the far lower right rim is plain FillDark.
    QRadialGradient g(c + QPointF(-18, -18), r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, FillDark);
    setInk(p);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    setInk(p, 1, Qt::DashLine);
    p.setBrush(Qt::NoBrush);
    // The flat dashed ellipse is an equator that makes the circle read as a ball.
    p.drawEllipse(QRectF(c.x() - r, c.y() - 12, 2 * r, 24));
    const qreal axisX = 62;
    rotationAxis(p, axisX);
    radius(p, c, c + QPointF(r, 0), QStringLiteral("r₁"), QPointF(0, -12));
    label(p, c + QPointF(-16, 26), QStringLiteral("m"), Ink, 17);
    eccentricity(p, axisX, c.x(), 166);
    caption(p, QStringLiteral("球"));
}

// Tool box arrows, drawn large and scaled down by the page.
void arrow(QPainter& p, bool down)
{
    setLine(p, QColor(97, 97, 97), 5);
    // The three points are fixed for the 40 pixel canvas that main passes, with the tip as the
    // middle point.
    QPolygonF chevron;
    if (down)
        chevron << QPointF(10, 15) << QPointF(20, 26) << QPointF(30, 15);
    else
        chevron << QPointF(25, 10) << QPointF(14, 20) << QPointF(25, 30);
    p.drawPolyline(chevron);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before any drawing, since the labels and captions need fonts.
    QGuiApplication app(argc, argv);
    // Without an argument the pictures go to rec, relative to the current directory. The argument
    // is decoded with the local 8-bit encoding.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("rec");
    // Lambdas without captures convert to plain function pointers, which lets the functions with
    // an extra hollow flag share the table with those that take only the painter.
    const struct
    {
        const char* name;
        void (*draw)(QPainter&);
    } shapes[] = {
        {"shixinyuanzhu.png", [](QPainter& p) { solidCylinder(p, false); }},
        {"kongxinyuanzhu.png", [](QPainter& p) { solidCylinder(p, true); }},
        {"changfangti.png", [](QPainter& p) { solidBlock(p, false); }},
        {"kongxinchangfangti.png", [](QPainter& p) { solidBlock(p, true); }},
        {"hengxiangyuanzhu.png", crossCylinder},
        {"botiao.png", thinBar},
        {"qiu.png", sphere},
    };
    // The &= operator does not short-circuit, so every picture is attempted even after one fails,
    // and the exit code still reports the failure.
    bool ok = true;
    ok &= save(drawn(canvas(40, 40, Qt::transparent), [](QPainter& p) { arrow(p, true); }), dir,
               QStringLiteral("down-arrow.png"));
    ok &= save(drawn(canvas(40, 40, Qt::transparent), [](QPainter& p) { arrow(p, false); }), dir,
               QStringLiteral("left-arrow.png"));
    for (const auto& s : shapes)
        ok &= save(drawn(canvas(Size, Size), s.draw), dir, QLatin1String(s.name));
    return ok ? 0 : 1;
}
