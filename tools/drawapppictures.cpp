// Draws the main window's pictures and icons into rec/ (the path is the first
// argument, default "rec"). Run with QT_QPA_PLATFORM=offscreen.
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "sketchstyle.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QColor ink(51, 56, 64);
const QColor steel(206, 212, 220);
const QColor steelDark(160, 168, 180);
const QColor accent(42, 111, 176);
const QColor accentLight(205, 224, 242);
const QColor magnetN(214, 88, 76);
const QColor magnetS(86, 132, 196);

// Set in main before the first picture is saved; save() puts it in front of each file name.
QString outDir;

// The round cap is more than looks: drawPoint with this pen leaves a round dot as wide as the pen,
// and short strokes that meet blend into one shape.
QPen pen(qreal width, const QColor &color = ink)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

bool save(const QImage &image, const QString &name)
{
    const QString path = outDir + QLatin1Char('/') + name;
    // No format is passed, so QImage takes it from the suffix of name and returns false when it
    // has no writer for it. A failure is printed and handed back rather than ending the run.
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Premultiplied, as the pictures have always been drawn.
QImage painted(int w, int h, const QColor &ground, const std::function<void(QPainter &)> &paint)
{
    return sketch::drawn(sketch::canvas(w, h, ground, QImage::Format_ARGB32_Premultiplied), paint);
}

// The 256 colours that cover most pixels: the fills and the rows of a
// gradient; the few shades of antialiased edges go to their nearest.
QVector<QRgb> commonColours(const QImage &image)
{
    // Plain ARGB32 holds unmultiplied colours, the form a colour table needs, and lets a scan line
    // be read as an array of QRgb.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = line[x];
            // Fully transparent pixels count as the one value 0 whatever their colour bits, so
            // they take one table entry at most.
            ++counts[qAlpha(c) == 0 ? 0u : c];
        }
    }
    QVector<QPair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        // Equal counts are ordered by colour value, because QHash may iterate in another order on
        // the next run. Without this the 256 colours kept, and so the written file, could differ
        // between two runs of the same drawing.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QVector<QRgb> table;
    // An image with fewer than 256 colours gives a shorter table and keeps them all.
    for (int i = 0; i < byCount.size() && i < 256; ++i)
        table.append(byCount[i].second);
    return table;
}

// One picture on a canvas; jpg pictures get a white ground, the others stay clear.
// A picture drawn w x h units is written shownHeight pixels high (0: h), so that
// a button showing it at that height paints it as it is instead of scaling it.
bool draw(const QString &name, int w, int h, const std::function<void(QPainter &)> &paint,
          int shownHeight = 0)
{
    const bool jpg = name.endsWith(QLatin1String(".jpg"));
    // The width follows the height: 600 x 700 units with shownHeight 681 gives 681 / 700 = 0.973,
    // so the canvas is 584 x 681 pixels (583.7 rounded). The qreal cast matters, as the integer
    // division would give 0.
    const qreal scale = shownHeight > 0 ? qreal(shownHeight) / h : 1.0;
    const QImage image = painted(qRound(w * scale), qRound(h * scale),
                                 jpg ? Qt::white : Qt::transparent, [&](QPainter &p) {
                                     // The painter is scaled, not the finished image, so edges are
                                     // rasterised at their final size and stay sharp, while paint
                                     // goes on using w x h units.
                                     p.scale(scale, scale);
                                     paint(p);
                                 });
    // The white ground has left no transparency to keep, so the alpha channel can be dropped here.
    if (jpg)
        return save(image.convertToFormat(QImage::Format_RGB32), name);
    // A palette PNG holds a byte a pixel where full colour holds four, and
    // decodes in a fraction of the time; these sketches need few colours.
    return save(
        image.convertToFormat(QImage::Format_Indexed8, commonColours(image), Qt::DiffuseDither),
        name);
}

// Icons are drawn on a 64 x 64 grid and written at 64 and 32 pixels.
bool icon(const QString &name, const std::function<void(QPainter &)> &paint)
{
    const QImage image = painted(64, 64, Qt::transparent, paint);
    // The suffix picks the size: one drawing passed as look.ico is written 64 x 64, and as
    // look.png 32 x 32.
    if (name.endsWith(QLatin1String(".png")))
        return save(image.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation), name);
    return save(image, name);
}

// ------------------------------------------------------------ pictures

// Pictures are drawn in their own units, unitWidth wide, scaled into r.
void beginPicture(QPainter &p, const QRectF &r, qreal unitWidth)
{
    // One factor, taken from the width, serves both axes, so proportions hold and the height of r
    // has no effect. With r 280 wide and unitWidth 560, s is 0.5 and a 40 unit bar comes out 20
    // high. The pictures in main are placed at their own unit width, so s is 1 there.
    const qreal s = r.width() / unitWidth;
    // The saved state stays open when this returns: each caller has to end with p.restore(), or
    // the shift and scale would also move what is drawn next, such as the caption.
    p.save();
    p.translate(r.topLeft());
    p.scale(s, s);
    p.setPen(pen(4));
}

QLinearGradient verticalShade(qreal top, qreal bottom, const QColor &light = QColor(236, 239, 243))
{
    // top and bottom are y positions in the picture's units, not a height. Beyond them the end
    // colours simply go on: the forcer shaded from 30 to 110 reaches down to 112, and its last two
    // units are plain steelDark.
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0, light);
    shade.setColorAt(1, steelDark);
    return shade;
}

// Cooling ribs or grooves: n - 1 thin lines between x0 and x0 + n * step.
void ribs(QPainter &p, qreal x0, qreal step, int n, qreal top, qreal bottom)
{
    p.setPen(pen(2.5, QColor(120, 128, 140)));
    // Both ends are left out because the housing's outline already stands there. On the servo body
    // (x0 85, step 31.25, n 8) the lines run from 116.25 to 303.75, inside edges at 85 and 335; n
    // * step should equal the housing's width.
    for (int i = 1; i < n; ++i)
        p.drawLine(QPointF(x0 + i * step, top), QPointF(x0 + i * step, bottom));
    // Back to the pen beginPicture set, since callers go on drawing outlines without choosing one.
    // cable and doubleArrow end the same way.
    p.setPen(pen(4));
}

void cable(QPainter &p, QPointF from, QPointF c1, QPointF c2, QPointF to)
{
    p.setPen(pen(6, accent));
    // drawPath would fill the area between the curve and its chord with the current brush. Unlike
    // the pen, the brush is not put back, so a shape drawn after a cable needs its own.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(from);
    path.cubicTo(c1, c2, to);
    p.drawPath(path);
    p.setPen(pen(4));
}

// The travel of a linear axis: a line with a head at either end.
void doubleArrow(QPainter &p, qreal left, qreal right, qreal y)
{
    p.setPen(pen(5, accent));
    // The line stops 15 short of each tip while the heads are 20 long, so its thick round ends
    // stay hidden under them. From 145 to 385 it runs from 160 to 370, and the heads begin at 165
    // and 365.
    p.drawLine(QPointF(left + 15, y), QPointF(right - 15, y));
    p.setBrush(accent);
    p.drawPolygon(
        QPolygonF({QPointF(right, y), QPointF(right - 20, y - 10), QPointF(right - 20, y + 10)}));
    p.drawPolygon(
        QPolygonF({QPointF(left, y), QPointF(left + 20, y - 10), QPointF(left + 20, y + 10)}));
    p.setPen(pen(4));
}

// A servo motor from the side: encoder cap, finned body, square flange, shaft.
void servoMotor(QPainter &p, const QRectF &r)
{
    // The parts are painted from back to front and overlap a little: the cap reaches x 90 while
    // the body starts at 85, so the body's edge covers the cap's rounded right side.
    beginPicture(p, r, 500);
    // encoder cap
    p.setBrush(steelDark);
    p.drawRoundedRect(QRectF(20, 95, 70, 170), 18, 18);
    // body with cooling ribs
    QLinearGradient body(0, 80, 0, 280);
    body.setColorAt(0, QColor(236, 239, 243));
    body.setColorAt(0.5, steel);
    body.setColorAt(1, QColor(150, 158, 170));
    p.setBrush(body);
    p.drawRect(QRectF(85, 80, 250, 200));
    ribs(p, 85, 31.25, 8, 88, 272);
    // flange
    p.setBrush(QColor(180, 187, 198));
    p.drawRect(QRectF(335, 55, 40, 250));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(355, 75), 7, 7);
    p.drawEllipse(QPointF(355, 285), 7, 7);
    // spigot and shaft with key
    p.setBrush(steel);
    p.drawRect(QRectF(375, 130, 18, 100));
    p.drawRect(QRectF(393, 160, 95, 40));
    p.setBrush(ink);
    p.drawRect(QRectF(420, 160, 45, 8));
    // connectors on top
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(150, 40, 60, 40), 6, 6);
    p.drawRoundedRect(QRectF(240, 45, 50, 35), 6, 6);
    // Starts at the middle of the first connector's top edge, 150 + 60 / 2 = 180 at y 40, so the
    // connector and this point have to move together.
    cable(p, {180, 40}, {180, 5}, {110, 5}, {60, 20});
    p.restore();
}

// A flat magnet track with a forcer riding on it.
void linearMotor(QPainter &p, const QRectF &r)
{
    beginPicture(p, r, 560);
    // base plate
    p.setBrush(steel);
    p.drawRect(QRectF(0, 150, 560, 40));
    // magnets, alternating poles
    for (int i = 0; i < 14; ++i) {
        p.setBrush(i % 2 ? magnetS : magnetN);
        // Magnets 36 wide at a pitch of 39.4 leave gaps of 3.4. The last one starts at 8 + 13 *
        // 39.4 = 520.2 and ends at 556.2, just inside the 560 wide plate; a fifteenth would run
        // past it.
        p.drawRect(QRectF(8 + i * 39.4, 120, 36, 30));
    }
    // forcer
    p.setBrush(verticalShade(30, 110));
    // The lower edge lies at 40 + 72 = 112, eight units above the magnets' top at 120, which shows
    // as the air gap.
    p.drawRoundedRect(QRectF(150, 40, 230, 72), 8, 8);
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(180 + i * 57, 60), 7, 7);
    doubleArrow(p, 145, 385, 15);
    cable(p, {380, 70}, {440, 70}, {460, 30}, {540, 30});
    p.restore();
}

// A linear module: aluminium profile, carriage, motor at one end.
void linearModule(QPainter &p, const QRectF &r)
{
    beginPicture(p, r, 560);
    p.setBrush(verticalShade(100, 170, QColor(240, 242, 245)));
    p.drawRect(QRectF(120, 100, 430, 70));
    p.setPen(pen(2.5, QColor(120, 128, 140)));
    p.drawLine(QPointF(130, 120), QPointF(540, 120));
    p.drawLine(QPointF(130, 150), QPointF(540, 150));
    p.setPen(pen(4));
    // end caps
    p.setBrush(steel);
    // Drawn after the profile, which runs from 120 to 550, so the caps cover its last two units at
    // either end and no seam shows.
    p.drawRect(QRectF(100, 92, 22, 86));
    p.drawRect(QRectF(548, 92, 12, 86));
    // carriage
    p.setBrush(accentLight);
    // Covers the profile's top ten units (62 + 48 = 110 against 100), so the carriage seems to
    // ride in front of it; drawn earlier, it would be cut by the profile.
    p.drawRoundedRect(QRectF(270, 62, 130, 48), 6, 6);
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(295 + i * 40, 80), 6, 6);
    // motor on the left end
    p.setBrush(steel);
    p.drawRect(QRectF(10, 105, 90, 60));
    ribs(p, 10, 22.5, 4, 110, 160);
    doubleArrow(p, 265, 405, 35);
    p.restore();
}

// A direct-drive rotary motor: a wide flat drum with a bolted rotor face.
void ddrMotor(QPainter &p, const QRectF &r)
{
    beginPicture(p, r, 400);
    // The top face is an ellipse, and the same ellipse moved down by depth gives the lower rim, so
    // both curves match.
    const QRectF top(40, 20, 320, 110);
    const qreal depth = 90;
    QLinearGradient side(40, 0, 360, 0);
    side.setColorAt(0, steelDark);
    side.setColorAt(0.5, QColor(236, 239, 243));
    side.setColorAt(1, steelDark);
    QPainterPath drum;
    drum.moveTo(top.left(), top.center().y());
    drum.lineTo(top.left(), top.center().y() + depth);
    // Angles run counter-clockwise from three o'clock, so 180 is the left end, where the line
    // before has just arrived, and a sweep of 180 passes through the bottom to the right end.
    // Another start angle would add a stray line across the drum.
    drum.arcTo(top.translated(0, depth), 180, 180);
    drum.lineTo(top.right(), top.center().y());
    drum.closeSubpath();
    p.setBrush(side);
    p.drawPath(drum);
    p.setBrush(QColor(236, 239, 243));
    // Painted after the drum, since closing that path leaves a straight line through the middle of
    // the top which this ellipse hides.
    p.drawEllipse(top);
    // rotor ring with bolts
    p.setBrush(accentLight);
    // The insets keep nearly the proportions of the top, so the ring looks like a circle seen at
    // the same tilt: 320 x 110 becomes 220 x 76.
    p.drawEllipse(top.adjusted(50, 17, -50, -17));
    p.setBrush(Qt::white);
    p.drawEllipse(top.adjusted(115, 38, -115, -38));
    p.setBrush(ink);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        // The bolts sit on an ellipse of half axes 85 and 29 around the centre of top, between the
        // ring's outer edge (110 and 38) and its inner one (45 and 19.5 or less). For i = 0 the
        // bolt is at (285, 75), for i = 2 at (200, 104).
        p.drawEllipse(QPointF(200 + 85 * qCos(a), 75 + 29 * qSin(a)), 5, 3.5);
    }
    // rotation arrow
    p.setPen(pen(5, accent));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: this one starts at 30 degrees and sweeps 120, over
    // the top to 150. The accent pen needs no resetting, as restore follows.
    p.drawArc(QRectF(20, 0, 360, 150), 30 * 16, 120 * 16);
    p.restore();
}

// A braking resistor: finned housing, leads, and the resistor symbol.
void brakingResistor(QPainter &p, const QRectF &r)
{
    beginPicture(p, r, 500);
    p.setBrush(verticalShade(40, 150, QColor(240, 242, 245)));
    p.drawRoundedRect(QRectF(60, 40, 320, 110), 10, 10);
    // Ten steps of 32 make up the housing's 320, so the nine ribs stand evenly from 92 to 348.
    ribs(p, 60, 32, 10, 50, 140);
    p.setBrush(steel);
    p.drawRect(QRectF(40, 150, 360, 18));
    // leads
    p.setPen(pen(6, magnetN));
    p.drawLine(QPointF(380, 75), QPointF(470, 75));
    p.setPen(pen(6, ink));
    p.drawLine(QPointF(380, 115), QPointF(470, 115));
    // symbol
    p.setPen(pen(4));
    // The symbol's box stays unfilled; without this it would take the steel brush of the base
    // plate.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(100, 220), QPointF(170, 220));
    p.drawRect(QRectF(170, 200, 120, 40));
    p.drawLine(QPointF(290, 220), QPointF(360, 220));
    p.restore();
}

// Works in canvas units and changes the font and pen for good, so it comes after the picture has
// restored the painter. The text is centred both ways in a box 60 high that starts at y.
void caption(QPainter &p, const QString &text, qreal y, qreal width)
{
    // Qt puts another font in place of a family that is not installed, so the look of the caption
    // depends on the machine that runs this.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Pixels rather than points, so the text grows with the painter's scale and not with the
    // device's resolution.
    font.setPixelSize(34);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(0, y, width, 60), Qt::AlignCenter, text);
}

// ------------------------------------------------------------ icons

void documentShape(QPainter &p)
{
    QPainterPath doc;
    doc.moveTo(14, 6);
    doc.lineTo(40, 6);
    doc.lineTo(52, 18);
    doc.lineTo(52, 58);
    doc.lineTo(14, 58);
    doc.closeSubpath();
    p.setPen(pen(3));
    p.setBrush(Qt::white);
    p.drawPath(doc);
    // These two lines meet at (40, 18) and, with the cut corner from (40, 6) to (52, 18), make the
    // folded flap.
    p.drawLine(QPointF(40, 6), QPointF(40, 18));
    p.drawLine(QPointF(40, 18), QPointF(52, 18));
}

void floppy(QPainter &p)
{
    // Sets its own pen and brush but restores nothing, like the other icon shapes; a drawing that
    // adds to it, as saveas.ico does, has to choose its own.
    p.setPen(pen(3));
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(8, 8, 48, 48), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 8, 28, 16));
    p.drawRect(QRectF(16, 34, 32, 22));
    p.setBrush(ink);
    p.drawRect(QRectF(36, 11, 6, 10));
}

void magnifier(QPainter &p)
{
    p.setPen(pen(3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 6, 34, 44));
    p.setPen(pen(3, steelDark));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(14, 16 + i * 8), QPointF(34, 16 + i * 8));
    p.setPen(pen(4));
    // With an alpha of 200 out of 255, about a fifth of what lies below shows through, so the
    // sheet's lines stay faintly visible in the lens.
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(38, 36), 12, 12);
    p.setPen(pen(7, accent));
    // Starts at the lens rim on the diagonal: 38 + 12 * 0.707 = 46.5 across and 36 + 8.5 = 44.5
    // down.
    p.drawLine(QPointF(47, 45), QPointF(58, 56));
}

// The closed folder is the back alone; open lays a lighter front over it. That front leans 8 units
// to the right, so its top reaches x 62 where the back ends at 56.
void folder(QPainter &p, bool open)
{
    p.setPen(pen(3));
    p.setBrush(QColor(244, 196, 84));
    QPainterPath back;
    back.moveTo(6, 14);
    back.lineTo(24, 14);
    back.lineTo(29, 20);
    back.lineTo(56, 20);
    back.lineTo(56, 54);
    back.lineTo(6, 54);
    back.closeSubpath();
    p.drawPath(back);
    if (open) {
        p.setBrush(QColor(250, 220, 130));
        p.drawPolygon(
            QPolygonF({QPointF(14, 28), QPointF(62, 28), QPointF(54, 54), QPointF(6, 54)}));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes first: fonts need the application object, and its constructor takes Qt's own options
    // such as -platform out of argv, so that argv[1] below is the folder.
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("rec");
    // Succeeds as well when the folder is already there. If it cannot be made, the saves fail and
    // the program ends with 1.
    QDir().mkpath(outDir);
    bool ok = true;

    // The home page's buttons reach below the window, so their pictures carry
    // their own caption. Each button shows its picture 681 pixels high (its
    // 691 less the 3 + 7 pixels of its borders), so they are written at that.
    const int homeShownHeight = 681;
    // The &= evaluates its right side even when ok is already false, so one failed picture does
    // not keep the rest from being drawn; && would skip them.
    ok &= draw(
        QStringLiteral("SevMotor.png"), 600, 700,
        [](QPainter &p) {
            servoMotor(p, QRectF(50, 170, 500, 300));
            caption(p, QStringLiteral("伺服电机选型"), 540, 600);
        },
        homeShownHeight);
    ok &= draw(
        QStringLiteral("lineMotor.jpg"), 600, 700,
        [](QPainter &p) {
            linearMotor(p, QRectF(20, 220, 560, 200));
            caption(p, QStringLiteral("直线电机选型"), 540, 600);
        },
        homeShownHeight);
    ok &= draw(QStringLiteral("LinearMoudle.png"), 600, 300,
               [](QPainter &p) { linearModule(p, QRectF(20, 50, 560, 200)); });
    // The drawing of lineMotor.jpg again, on a lower canvas and without a caption. The two names
    // also differ in their suffix, so they stay two files where the file system ignores case.
    ok &= draw(QStringLiteral("LineMotor.png"), 600, 300,
               [](QPainter &p) { linearMotor(p, QRectF(20, 50, 560, 200)); });
    ok &= draw(QStringLiteral("DDR.png"), 600, 300,
               [](QPainter &p) { ddrMotor(p, QRectF(100, 40, 400, 240)); });
    ok &= draw(QStringLiteral("RESR.jpg"), 600, 300,
               [](QPainter &p) { brakingResistor(p, QRectF(50, 25, 500, 250)); });

    ok &= icon(QStringLiteral("homepage.ico"), [](QPainter &p) {
        p.setPen(pen(3));
        p.setBrush(accent);
        p.drawPolygon(QPolygonF({QPointF(32, 6), QPointF(60, 30), QPointF(4, 30)}));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12, 30, 40, 26));
        p.setBrush(accentLight);
        p.drawRect(QRectF(27, 38, 11, 18));
    });
    ok &= icon(QStringLiteral("newm.ico"), [](QPainter &p) {
        // The sheet goes first, because its white fill would cover anything drawn before it.
        documentShape(p);
        p.setPen(pen(3, accent));
        p.setBrush(accentLight);
        p.drawEllipse(QPointF(30, 38), 10, 10);
        p.drawLine(QPointF(30, 20), QPointF(30, 28));
        p.drawLine(QPointF(30, 48), QPointF(30, 54));
        p.drawLine(QPointF(18, 38), QPointF(20, 38));
        p.drawLine(QPointF(40, 38), QPointF(46, 38));
    });
    ok &= icon(QStringLiteral("newc.ico"), [](QPainter &p) {
        documentShape(p);
        p.setPen(pen(3, accent));
        p.setBrush(accentLight);
        p.drawPolygon(QPolygonF({QPointF(20, 26), QPointF(46, 26), QPointF(36, 38), QPointF(36, 50),
                                 QPointF(30, 52), QPointF(30, 38)}));
    });
    ok &= icon(QStringLiteral("output.ico"), [](QPainter &p) {
        p.setPen(pen(3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 20, 38, 36));
        p.setPen(pen(3, steelDark));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(12, 30 + i * 8), QPointF(36, 30 + i * 8));
        p.setPen(pen(5, accent));
        p.drawLine(QPointF(30, 34), QPointF(54, 10));
        p.setBrush(accent);
        // The shaft ends at (54, 10), the centre of this triangle ((60 + 58 + 44) / 3 and (4 + 20
        // + 6) / 3), so its thick end disappears under the head.
        p.drawPolygon(QPolygonF({QPointF(60, 4), QPointF(58, 20), QPointF(44, 6)}));
    });
    // The lambda supplies the second argument that icon() cannot pass; magnifier below has the
    // right signature already and is handed over directly.
    ok &= icon(QStringLiteral("open.ico"), [](QPainter &p) { folder(p, true); });
    ok &= icon(QStringLiteral("save.ico"), [](QPainter &p) { floppy(p); });
    ok &= icon(QStringLiteral("saveas.ico"), [](QPainter &p) {
        floppy(p);
        p.setPen(pen(3));
        p.setBrush(QColor(244, 196, 84));
        p.drawPolygon(QPolygonF(
            {QPointF(56, 30), QPointF(62, 36), QPointF(40, 58), QPointF(32, 60), QPointF(34, 52)}));
    });
    ok &= icon(QStringLiteral("look.ico"), magnifier);
    ok &= icon(QStringLiteral("look.png"), magnifier);
    // The result list's "change this selection": a pencil over a sheet.
    ok &= icon(QStringLiteral("change.png"), [](QPainter &p) {
        documentShape(p);
        p.setPen(pen(3));
        p.setBrush(QColor(244, 196, 84));
        p.drawPolygon(QPolygonF(
            {QPointF(50, 22), QPointF(58, 30), QPointF(32, 56), QPointF(22, 58), QPointF(24, 48)}));
        p.setBrush(accent);
        // The pencil's blunt end is painted over: two corners are shared with the pencil, and the
        // other two lie 4 units further along its sides.
        p.drawPolygon(
            QPolygonF({QPointF(50, 22), QPointF(58, 30), QPointF(54, 34), QPointF(46, 26)}));
    });
    ok &= icon(QStringLiteral("calculate.ico"), [](QPainter &p) {
        p.setPen(pen(3));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(12, 4, 40, 56), 5, 5);
        p.setBrush(accentLight);
        p.drawRect(QRectF(18, 10, 28, 12));
        p.setBrush(accent);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(18 + col * 10, 28 + row * 10, 7, 7));
        }
    });
    ok &= icon(QStringLiteral("verup.ico"), [](QPainter &p) {
        p.setPen(pen(3));
        p.setBrush(QColor(86, 170, 96));
        p.drawEllipse(QPointF(32, 32), 26, 26);
        p.setPen(pen(6, Qt::white));
        p.drawLine(QPointF(32, 46), QPointF(32, 20));
        p.drawLine(QPointF(32, 18), QPointF(22, 28));
        p.drawLine(QPointF(32, 18), QPointF(42, 28));
    });
    ok &= icon(QStringLiteral("file.png"), [](QPainter &p) { folder(p, false); });
    ok &= icon(QStringLiteral("axis.ico"), [](QPainter &p) {
        p.setPen(pen(3));
        p.setBrush(steel);
        p.drawRect(QRectF(6, 18, 32, 28));
        p.drawRect(QRectF(38, 14, 6, 36));
        p.setBrush(accent);
        p.drawRect(QRectF(44, 28, 16, 8));
    });
    ok &= icon(QStringLiteral("ok.ico"), [](QPainter &p) {
        p.setPen(pen(3, QColor(40, 120, 50)));
        p.setBrush(QColor(86, 170, 96));
        p.drawEllipse(QPointF(32, 32), 27, 27);
        p.setPen(pen(7, Qt::white));
        // A polyline is neither closed nor filled, so the tick stays two strokes although a brush
        // is set.
        p.drawPolyline(QPolygonF({QPointF(18, 33), QPointF(28, 43), QPointF(46, 22)}));
    });
    ok &= icon(QStringLiteral("!.ico"), [](QPainter &p) {
        p.setPen(pen(3, QColor(170, 110, 0)));
        p.setBrush(QColor(245, 178, 40));
        p.drawPolygon(QPolygonF({QPointF(32, 5), QPointF(60, 56), QPointF(4, 56)}));
        p.setPen(pen(7, Qt::white));
        p.drawLine(QPointF(32, 22), QPointF(32, 38));
        // The dot comes from the pen alone: its width of 7 and its round cap turn the point into a
        // disc.
        p.drawPoint(QPointF(32, 48));
    });
    // A single failed file is enough for exit code 1; the printed lines tell which one it was.
    return ok ? 0 : 1;
}
