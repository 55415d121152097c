// Draws the load mechanism sketches and the small icons of the mechanism forms
// into rec/. Usage: drawmechanismpictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "sketchstyle.h"

namespace {

using namespace sketch;

// The sketches use this red for forces and torques that resist the motion, while measures and
// motion arrows use Dim. Keep to that split when adding an arrow.
const QColor Metal(226, 228, 232);
const QColor Force(200, 40, 40);
// Canvas size shared by the six mechanism sketches. Their coordinates are fixed numbers chosen for
// 400 by 320, so a change here does not scale the drawings. The icons pass their own sizes.
const int W = 400;
const int H = 320;

// The two points must differ, because the direction is divided by their distance. Pen changes for
// the line are undone before the head is drawn.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width = 2.2)
{
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    // The line stops 6 pixels short so that its round cap does not show beyond the tip of the
    // head. From x = 350 to x = 276 the length is 74, so the line ends at 282 and the head covers
    // the rest.
    p.drawLine(from, to - (to - from) / QLineF(from, to).length() * 6);
    p.restore();
    arrowHead(p, to, from, c, 11);
}

// A symbol with its index set lower and smaller, centred on at.
void symbol(QPainter& p, QPointF at, const QString& letter, const QString& index = QString(),
            const QColor& c = Dim)
{
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(17);
    big.setItalic(true);
    QFont small = big;
    small.setPixelSize(12);
    small.setItalic(false);
    // Both widths are measured first so that letter and index are centred as one unit. The extra 1
    // in w2 is the gap between them, and it appears again where the index is drawn. Without an
    // index the letter alone is centred.
    const qreal w1 = QFontMetricsF(big).horizontalAdvance(letter);
    const qreal w2 = index.isEmpty() ? 0 : QFontMetricsF(small).horizontalAdvance(index) + 1;
    const qreal x = at.x() - (w1 + w2) / 2;
    // Text is drawn from its baseline, so the baseline goes 6 pixels below the wanted middle to
    // make the 17 pixel letter look vertically centred.
    const qreal base = at.y() + 6;
    p.save();
    p.setPen(c);
    p.setFont(big);
    p.drawText(QPointF(x, base), letter);
    if (!index.isEmpty()) {
        p.setFont(small);
        p.drawText(QPointF(x + w1 + 1, base + 5), index);
    }
    p.restore();
}

// Passes the same two size values for every measure of these sketches, so the measures look alike
// whichever mechanism draws them.
void dimension(QPainter& p, QPointF a, QPointF b)
{
    dimensionLine(p, a, b, 1.3, 8);
}

void centreLine(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashDotLine));
    p.drawLine(a, b);
    p.restore();
}

// A servo motor seen from the side: body with fins and a flange, shaft to the right.
void motor(QPainter& p, QRectF body, bool shaftRight = true)
{
    // Pen and brush are changed here without being saved, so a caller has to set its own before it
    // draws its next part.
    setInk(p);
    p.setBrush(FillDark);
    p.drawRoundedRect(body, 4, 4);
    // The 12 pixel flange lies over the shaft end of the body and stands out 4 pixels above and
    // below it. Its side is the side on which the caller must attach the shaft.
    const qreal fx = shaftRight ? body.right() - 12 : body.left();
    p.setBrush(Fill);
    p.drawRect(QRectF(fx, body.top() - 4, 12, body.height() + 8));
    setInk(p, 1);
    // Three fins divide the body height into quarters: a body 48 high gets them 12, 24 and 36
    // below its top. They keep 6 pixels clear of the flange, so with the shaft on the left they
    // shift right by the flange width of 12.
    for (int k = 1; k < 4; ++k) {
        const qreal y = body.top() + body.height() * k / 4;
        p.drawLine(QPointF(body.left() + 6 + (shaftRight ? 0 : 12), y),
                   QPointF(body.right() - 18 + (shaftRight ? 0 : 12), y));
    }
    // Half the flange width is taken off the centre, so the letter sits in the middle of the part
    // of the body that stays visible.
    symbol(p, QPointF(body.center().x() + (shaftRight ? -6 : 6), body.center().y() - 1),
           QStringLiteral("M"), QString(), Ink);
}

// Like the motor, this leaves its pen and an empty brush behind in the painter.
void gearBox(QPainter& p, QRectF r)
{
    setInk(p);
    p.setBrush(Fill);
    p.drawRect(r);
    setInk(p, 1.2);
    p.setBrush(Qt::NoBrush);
    // Both gears scale with the shorter side. The small one reaches the box centre and the large
    // one starts 0.05 d before it, so they appear to mesh. The large one ends 1.55 d from the
    // centre, which is 0.496 of the shorter side, so it just stays inside the box.
    const qreal d = qMin(r.width(), r.height()) * 0.32;
    p.drawEllipse(QPointF(r.center().x() - d * 0.55, r.center().y()), d * 0.55, d * 0.55);
    p.drawEllipse(QPointF(r.center().x() + d * 0.75, r.center().y()), d * 0.8, d * 0.8);
}

// The ends must differ, since the normal is divided by the length. The painter state is restored,
// so a caller can go on with its own pen and brush.
void shaft(QPainter& p, QPointF a, QPointF b, qreal thickness = 8)
{
    p.save();
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(Metal);
    const QLineF l(a, b);
    // This is the perpendicular of the axis, scaled to half the thickness; adding and subtracting
    // it at both ends gives the four corners. A horizontal shaft at y = 210 with thickness 12 has
    // n = (0, 6) and covers 204 to 216. Slanted shafts work the same way.
    const QPointF n = QPointF(-l.dy(), l.dx()) / l.length() * thickness / 2;
    QPolygonF body;
    body << a + n << b + n << b - n << a - n;
    p.drawPolygon(body);
    p.restore();
}

// The motor of the generic loads: its shaft runs on to a gear box at gearX, with
// J_OM at the motor and the motor-side resistance torque T_CM on the shaft.
void drivingMotor(QPainter& p, qreal y, qreal x, qreal gearX)
{
    // The body is centred on y, so the shaft leaves it at mid-height, starting at its right edge x
    // + 80. The caller draws the gear box itself and must put its left edge at gearX.
    motor(p, QRectF(x, y - 26, 80, 52));
    shaft(p, QPointF(x + 80, y), QPointF(gearX, y), 9);
    symbol(p, QPointF(x + 40, y + 50), QStringLiteral("J"), QStringLiteral("OM"));
    const qreal ax = x + 90;
    p.save();
    p.setPen(QPen(Force, 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // arc runs from 60 to 300 degrees through the left side and is open on the right.
    p.drawArc(QRectF(ax, y - 20, 26, 40), 60 * 16, 240 * 16);
    p.restore();
    // The head belongs to the start of the arc: at 60 degrees the arc lies at about (ax + 19.5, y
    // - 17.3). Move both together.
    arrowHead(p, QPointF(ax + 20, y - 17), QPointF(ax + 10, y - 21), Force);
    symbol(p, QPointF(ax + 14, y - 38), QStringLiteral("T"), QStringLiteral("CM"), Force);
}

// ---- mechanisms ---------------------------------------------------------

void ballScrew(QPainter& p)
{
    // Vertical positions of the drive and the load are offsets from this screw axis, so they move
    // together. The incline sketch at the upper left has its own fixed coordinates.
    const qreal axisY = 210;
    motor(p, QRectF(14, axisY - 24, 66, 48));
    symbol(p, QPointF(46, axisY + 46), QStringLiteral("J"), QStringLiteral("OM"));
    // coupling
    setInk(p);
    // The coupling comes before the screw shaft, which is then painted across it so that the shaft
    // appears to run through.
    p.setBrush(Fill);
    p.drawRect(QRectF(86, axisY - 13, 18, 26));
    // bearing blocks and the screw
    p.setBrush(Metal);
    p.drawRect(QRectF(108, axisY - 28, 16, 46));
    p.drawRect(QRectF(360, axisY - 28, 16, 46));
    shaft(p, QPointF(80, axisY), QPointF(384, axisY), 12);
    setInk(p, 1);
    // The slanted thread strokes span 6 pixels above and below the axis, matching the shaft
    // thickness of 12 above. The nut is filled later and hides the strokes behind it.
    for (qreal x = 130; x < 356; x += 9)
        p.drawLine(QPointF(x, axisY - 6), QPointF(x + 6, axisY + 6));
    hatchGround(p, 100, 390, axisY + 18);
    // nut and table
    setInk(p);
    p.setBrush(FillDark);
    // Nut, table and load are stacked by matching edges: the nut top at axisY - 22 is the table
    // bottom, and the table top at axisY - 52 is the load bottom. Changing one height means moving
    // the parts above it.
    p.drawRect(QRectF(210, axisY - 22, 50, 44));
    p.setBrush(Fill);
    p.drawRect(QRectF(170, axisY - 52, 130, 30));
    symbol(p, QPointF(235, axisY - 37), QStringLiteral("M"), QStringLiteral("T"));
    // load on the table
    p.setBrush(QColor(250, 236, 200));
    setInk(p);
    p.drawRect(QRectF(200, axisY - 102, 70, 50));
    symbol(p, QPointF(235, axisY - 77), QStringLiteral("M"), QStringLiteral("L"));
    // external force against the travel
    arrow(p, QPointF(350, axisY - 77), QPointF(276, axisY - 77), Force);
    symbol(p, QPointF(330, axisY - 95), QStringLiteral("F"), QString(), Force);
    // lead: one pitch marked on the thread
    dimension(p, QPointF(130, axisY - 40), QPointF(166, axisY - 40));
    symbol(p, QPointF(148, axisY - 56), QStringLiteral("P"), QStringLiteral("B"));
    // shaft diameter and length
    dimension(p, QPointF(340, axisY - 6), QPointF(340, axisY + 6));
    p.save();
    p.setPen(QPen(Dim, 1.2));
    p.drawLine(QPointF(340, axisY - 6), QPointF(340, axisY - 22));
    p.restore();
    symbol(p, QPointF(328, axisY - 34), QStringLiteral("D"), QStringLiteral("B"));
    // The ends 80 and 384 are those given to the screw shaft and have to follow it.
    dimension(p, QPointF(80, axisY + 52), QPointF(384, axisY + 52));
    symbol(p, QPointF(300, axisY + 70), QStringLiteral("L"), QStringLiteral("B"));
    symbol(p, QPointF(368, axisY + 34), QStringLiteral("J"), QStringLiteral("OL"));
    // the incline of the travel
    setInk(p, 1.2, Qt::DashLine);
    p.drawLine(QPointF(30, 100), QPointF(130, 100));
    p.drawLine(QPointF(30, 100), QPointF(118, 52));
    setInk(p, 1.2);
    p.setBrush(Qt::NoBrush);
    // The box is centred on the vertex (30, 100) with radius 50. The sloping line rises 48 over
    // 88, about 28.6 degrees, hence the sweep of 29.
    p.drawArc(QRectF(-20, 50, 100, 100), 0, 29 * 16);
    symbol(p, QPointF(96, 86), QStringLiteral("θ"));
}

void beltPulley(QPainter& p)
{
    const qreal r = 34;
    const QPointF drive(96, 170), tail(320, 170);
    // belt
    setInk(p, 2.4);
    // The belt runs 3 pixels outside the drums, at radius 37. Two straight runs join two half
    // circles, the left one sweeping from 90 to 270 degrees and the right one from -90 to 90, so
    // the outline closes without crossing a drum.
    p.drawLine(drive + QPointF(0, -r - 3), tail + QPointF(0, -r - 3));
    p.drawLine(drive + QPointF(0, r + 3), tail + QPointF(0, r + 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(drive.x() - r - 3, drive.y() - r - 3, 2 * r + 6, 2 * r + 6), 90 * 16,
              180 * 16);
    p.drawArc(QRectF(tail.x() - r - 3, tail.y() - r - 3, 2 * r + 6, 2 * r + 6), -90 * 16, 180 * 16);
    // drums
    setInk(p);
    p.setBrush(Fill);
    p.drawEllipse(drive, r, r);
    p.drawEllipse(tail, r, r);
    p.setBrush(Metal);
    p.drawEllipse(drive, 6, 6);
    p.drawEllipse(tail, 6, 6);
    symbol(p, drive + QPointF(-2, -19), QStringLiteral("M"), QStringLiteral("B"));
    // drum diameter
    dimension(p, QPointF(tail.x(), tail.y() - r), QPointF(tail.x(), tail.y() + r));
    symbol(p, tail + QPointF(22, 0), QStringLiteral("D"), QStringLiteral("B"));
    // the workpiece on the belt and the force along it
    setInk(p);
    p.setBrush(QColor(250, 236, 200));
    p.drawRect(QRectF(176, drive.y() - r - 58, 70, 52));
    symbol(p, QPointF(211, drive.y() - r - 32), QStringLiteral("M"), QStringLiteral("L"));
    // The arrow is level with the middle of the workpiece, y = 104, and stops 6 pixels from its
    // right side at 246.
    arrow(p, QPointF(330, drive.y() - r - 32), QPointF(252, drive.y() - r - 32), Force);
    symbol(p, QPointF(300, drive.y() - r - 52), QStringLiteral("F"), QString(), Force);
    // motor below the drive drum with a belt stage up to its shaft
    motor(p, QRectF(26, 262, 70, 44));
    setInk(p, 1.6);
    p.setBrush(Fill);
    // The small pulley shares the motor's centre height, 262 + 22 = 284. The two lines from it are
    // drawn after the drum and therefore stay visible on top of it.
    p.drawEllipse(QPointF(110, 284), 11, 11);
    p.drawLine(QPointF(104, 274), drive + QPointF(-10, 4));
    p.drawLine(QPointF(120, 280), drive + QPointF(8, 6));
    symbol(p, QPointF(150, 290), QStringLiteral("J"), QStringLiteral("OM"));
    symbol(p, drive + QPointF(-62, -30), QStringLiteral("J"), QStringLiteral("OL"));
    hatchGround(p, 60, 360, 226);
}

void rotaryTable(QPainter& p)
{
    const QPointF c(200, 104);
    const qreal rx = 150, ry = 44;
    // Drawn first on purpose: the filled table, base, shaft and gear box cover it further down,
    // and it shows only above the table.
    centreLine(p, QPointF(c.x(), 20), QPointF(c.x(), 250));
    // square base
    setInk(p);
    p.setBrush(Metal);
    p.drawRect(QRectF(c.x() - 120, c.y() + 30, 240, 44));
    // table: a thick disc
    p.setBrush(Fill);
    QPainterPath side;
    side.moveTo(c.x() - rx, c.y());
    side.lineTo(c.x() - rx, c.y() + 16);
    // The arc starts at the point just reached on the left and sweeps counter-clockwise through
    // the bottom to the right, forming the lower rim. The top ellipse, drawn afterwards, hides the
    // straight edge that closes the path.
    side.arcTo(QRectF(c.x() - rx, c.y() + 16 - ry, 2 * rx, 2 * ry), 180, 180);
    side.lineTo(c.x() + rx, c.y());
    side.closeSubpath();
    p.drawPath(side);
    p.drawEllipse(c, rx, ry);
    // ring of supports
    setInk(p, 1.2, Qt::DashLine);
    p.setBrush(Qt::NoBrush);
    // Both radii take the same factor, so the ring keeps the perspective of the table: 150 by 44
    // becomes 93 by about 27.
    p.drawEllipse(c, rx * 0.62, ry * 0.62);
    symbol(p, QPointF(c.x() - 36, c.y() + 12), QStringLiteral("M"), QStringLiteral("T"));
    // load disc at distance R
    const QPointF load(c.x() + 78, c.y() - 10);
    setInk(p);
    p.setBrush(QColor(250, 236, 200));
    p.drawEllipse(load, 24, 9);
    symbol(p, load + QPointF(0, -22), QStringLiteral("M"), QStringLiteral("L"));
    dimension(p, c, load);
    symbol(p, (c + load) / 2 + QPointF(-4, 14), QStringLiteral("R"));
    // diameters
    dimension(p, QPointF(c.x() - rx, 20), QPointF(c.x() + rx, 20));
    p.save();
    p.setPen(QPen(Dim, 1, Qt::DotLine));
    // Dotted extension lines tie the measure above the table to the widest points of the ellipse,
    // which lie at the height of its centre.
    p.drawLine(QPointF(c.x() - rx, 20), QPointF(c.x() - rx, c.y()));
    p.drawLine(QPointF(c.x() + rx, 20), QPointF(c.x() + rx, c.y()));
    p.restore();
    symbol(p, QPointF(c.x() + 60, 36), QStringLiteral("D"), QStringLiteral("T"));
    dimension(p, QPointF(c.x() - rx * 0.62, c.y() + 4), QPointF(c.x() - 8, c.y() + 4));
    symbol(p, QPointF(c.x() - 64, c.y() - 12), QStringLiteral("D"), QStringLiteral("SP"));
    // gear box under the table and the motor beside it
    gearBox(p, QRectF(c.x() - 36, 200, 72, 52));
    // The shaft starts at the underside of the base, 30 + 44 = 74 below c, and ends on the gear
    // box. The motor is centred on y = 226, the middle of the gear box, so its own shaft is level.
    shaft(p, QPointF(c.x(), c.y() + 74), QPointF(c.x(), 200), 10);
    symbol(p, QPointF(c.x() + 34, 186), QStringLiteral("J"), QStringLiteral("OL"));
    motor(p, QRectF(50, 204, 84, 44));
    shaft(p, QPointF(134, 226), QPointF(c.x() - 36, 226), 8);
    symbol(p, QPointF(150, 272), QStringLiteral("J"), QStringLiteral("OM"));
}

void rackPinion(QPainter& p)
{
    const qreal angle = 20; // degrees above the horizontal
    const qreal a = qDegreesToRadians(angle);
    const QPointF start(30, 200);
    // Screen y grows downwards, so the sine is negated to make the rack climb to the right. Rack,
    // block and arrows are placed by steps along dir and normal, so they tilt together when the
    // angle changes. Subtracting normal moves above the rack.
    const QPointF dir(qCos(a), -qSin(a));
    const QPointF up(-dir.y(), dir.x());    // down-right normal flipped below
    const QPointF normal(qSin(a), qCos(a)); // points below the rack
    const qreal len = 350;
    // horizontal reference and the angle, at the rack's lower edge
    const QPointF corner = start + normal * 14;
    setInk(p, 1.2, Qt::DashLine);
    p.drawLine(corner, corner + QPointF(90, 0));
    setInk(p, 1.2);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(corner.x() - 60, corner.y() - 60, 120, 120), 0, int(angle * 16));
    symbol(p, corner + QPointF(80, -9), QStringLiteral("θ"));
    // rack
    QPolygonF rack;
    rack << start << start + dir * len << start + dir * len + normal * 14 << start + normal * 14;
    setInk(p);
    p.setBrush(Metal);
    p.drawPolygon(rack);
    setInk(p, 1);
    // Teeth are short slanted strokes from the lower edge, 14 below the upper one, down to 20. The
    // last starts at 340 and ends at 345, inside the length of 350.
    for (qreal s = 10; s < len; s += 10)
        p.drawLine(start + dir * s + normal * 14, start + dir * (s + 5) + normal * 20);
    symbol(p, start + dir * 80 - normal * 16, QStringLiteral("M"), QStringLiteral("R"));
    // block on the rack
    const QPointF b0 = start + dir * 170;
    QPolygonF block;
    block << b0 << b0 + dir * 80 << b0 + dir * 80 - normal * 50 << b0 - normal * 50;
    setInk(p);
    p.setBrush(QColor(250, 236, 200));
    p.drawPolygon(block);
    symbol(p, b0 + dir * 40 - normal * 25, QStringLiteral("M"), QStringLiteral("L"));
    // speed with the motion, force against it
    const QPointF vFrom = b0 + dir * 30 - normal * 70;
    arrow(p, vFrom, vFrom + dir * 60, Dim);
    symbol(p, vFrom + dir * 30 - normal * 16, QStringLiteral("V"));
    const QPointF fFrom = b0 + dir * 150 - normal * 25;
    arrow(p, fFrom, fFrom - dir * 60, Force);
    symbol(p, fFrom - dir * 10 - normal * 22, QStringLiteral("F"), QString(), Force);
    // pinion under the rack
    const QPointF pc = start + dir * 120 + normal * 44;
    setInk(p);
    p.setBrush(Fill);
    p.drawEllipse(pc, 30, 30);
    p.setBrush(Metal);
    p.drawEllipse(pc, 5, 5);
    dimension(p, pc + QPointF(-30, 0), pc + QPointF(30, 0));
    symbol(p, pc + QPointF(0, 14), QStringLiteral("D"), QStringLiteral("P"));
    // gear box and motor
    gearBox(p, QRectF(pc.x() + 60, pc.y() + 16, 64, 46));
    shaft(p, pc, QPointF(pc.x() + 60, pc.y() + 36), 7);
    symbol(p, QPointF(pc.x() + 40, pc.y() + 64), QStringLiteral("J"), QStringLiteral("OL"));
    // The motor stands right of the gear box, so its flange faces left. Both are centred 39 below
    // the pinion centre, which keeps the joining shaft level.
    motor(p, QRectF(pc.x() + 150, pc.y() + 17, 76, 44), false);
    shaft(p, QPointF(pc.x() + 124, pc.y() + 39), QPointF(pc.x() + 150, pc.y() + 39), 7);
    symbol(p, QPointF(pc.x() + 138, pc.y() + 76), QStringLiteral("J"), QStringLiteral("OM"));
}

void genericRotary(QPainter& p)
{
    const qreal y = 170;
    // The last argument must equal the left edge of the gear box drawn next, or the shaft ends
    // short of it.
    drivingMotor(p, y, 16, 150);
    gearBox(p, QRectF(150, y - 30, 70, 60));
    shaft(p, QPointF(220, y), QPointF(290, y), 9);
    symbol(p, QPointF(252, y + 30), QStringLiteral("J"), QStringLiteral("OL"));
    // the turning load: a disc seen at an angle
    setInk(p);
    p.setBrush(Fill);
    // The rectangle gives the thickness and ends at x = 316, the centre of the ellipse. The
    // ellipse is painted second and hides that edge, leaving a round face.
    p.drawRect(QRectF(290, y - 70, 26, 140));
    p.drawEllipse(QRectF(303, y - 70, 26, 140));
    p.setBrush(Metal);
    p.drawEllipse(QPointF(316, y), 5, 8);
    symbol(p, QPointF(362, y), QStringLiteral("J"), QStringLiteral("L"));
    // load torque against the turn, travel per revolution
    p.save();
    p.setPen(QPen(Force, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(286, y - 96, 70, 50), 20 * 16, 140 * 16);
    p.restore();
    // This head closes the end of the arc at 160 degrees, on the left; the head of the lower arc
    // sits at its end at 340 degrees, on the right.
    arrowHead(p, QPointF(290, y - 66), QPointF(294, y - 80), Force);
    symbol(p, QPointF(350, y - 92), QStringLiteral("T"), QStringLiteral("C"), Force);
    p.save();
    p.setPen(QPen(Dim, 2));
    p.drawArc(QRectF(280, y + 50, 70, 46), 200 * 16, 140 * 16);
    p.restore();
    arrowHead(p, QPointF(346, y + 80), QPointF(340, y + 90), Dim);
    symbol(p, QPointF(368, y + 96), QStringLiteral("S"), QStringLiteral("L"));
}

void genericLinear(QPainter& p)
{
    const qreal y = 210;
    drivingMotor(p, y, 14, 140);
    gearBox(p, QRectF(140, y - 30, 64, 60));
    // guide and carriage driven from the gear box
    hatchGround(p, 200, 392, y + 4);
    setInk(p, 1.4, Qt::DashLine);
    p.drawLine(QPointF(204, y - 10), QPointF(250, y - 10));
    setInk(p);
    p.setBrush(Fill);
    // The carriage ends at y and its wheels reach y + 2, just above the ground line at y + 4. The
    // load rests on the carriage top at y - 30.
    p.drawRect(QRectF(250, y - 30, 90, 30));
    p.setBrush(Metal);
    p.drawEllipse(QPointF(266, y - 4), 6, 6);
    p.drawEllipse(QPointF(324, y - 4), 6, 6);
    p.setBrush(QColor(250, 236, 200));
    p.drawRect(QRectF(262, y - 88, 66, 58));
    symbol(p, QPointF(295, y - 59), QStringLiteral("M"), QStringLiteral("L"));
    arrow(p, QPointF(262, y - 116), QPointF(330, y - 116), Dim);
    symbol(p, QPointF(296, y - 134), QStringLiteral("V"));
    arrow(p, QPointF(392, y - 59), QPointF(336, y - 59), Force);
    symbol(p, QPointF(372, y - 78), QStringLiteral("F"), QStringLiteral("C"), Force);
}

// ---- icons --------------------------------------------------------------

// "More": three dots in a rounded square.
void moreIcon(QPainter& p)
{
    p.setPen(QPen(QColor(90, 110, 130), 2));
    p.setBrush(QColor(244, 247, 250));
    p.drawRoundedRect(QRectF(3, 3, 34, 34), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 110));
    // The centres fall at 11, 20 and 29, so the middle dot is at the centre of the 40 pixel icon.
    for (int k = 0; k < 3; ++k)
        p.drawEllipse(QPointF(11 + k * 9, 20), 3.2, 3.2);
}

// The drop-down arrow of the combo boxes: a small downward chevron.
void dropArrow(QPainter& p)
{
    setLine(p, QColor(80, 80, 80), 2);
    p.drawPolyline(QPolygonF() << QPointF(3.5, 6) << QPointF(8, 10.5) << QPointF(12.5, 6));
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and font metrics need this object, so it has to exist before the first sketch is
    // drawn. It also removes Qt's own options from the arguments before the folder is read.
    QGuiApplication app(argc, argv);
    QString dir;
    if (!outputFolder(argc, argv, "drawmechanismpictures", &dir))
        return 2;
    // Each entry pairs a file name with a function that takes just the painter, so a new sketch
    // needs only such a function and a line here.
    const struct
    {
        const char* name;
        void (*draw)(QPainter&);
    } sketches[] = {
        {"sigan.png", ballScrew},          {"model_pulley.png", beltPulley},
        {"xuanzhuantai.png", rotaryTable}, {"model_gear.png", rackPinion},
        {"model_spin.png", genericRotary}, {"model_line.png", genericLinear},
    };
    // Each save stands left of the && so that it still runs after an earlier failure. Written the
    // other way round, the first failure would skip the remaining pictures.
    bool ok = true;
    for (const auto& s : sketches)
        ok = save(drawn(canvas(W, H), s.draw), dir, QLatin1String(s.name)) && ok;
    ok = save(drawn(canvas(40, 40, Qt::transparent), moreIcon), dir, QStringLiteral("more.png")) &&
         ok;
    ok =
        save(drawn(canvas(16, 16, Qt::transparent), dropArrow), dir, QStringLiteral("arrow.png")) &&
        ok;
    // Exit code 1 means at least one picture failed to save, and 2 above means there was no usable
    // output folder.
    return ok ? 0 : 1;
}
