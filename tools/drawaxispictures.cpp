// Draws the axis page's pictures into rec/: the six mechanism sketches, the
// side-bar and status icons and the combo-box arrow.
// Usage: drawaxispictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

const QColor Ink(40, 48, 56);
const QColor Fill(214, 230, 242);
const QColor FillDark(170, 198, 220);
const QColor Metal(200, 204, 210);
const QColor Dim(30, 110, 200);
const QColor Motion(200, 40, 40);
const int W = 400;
const int H = 300;

QImage sheet()
{
    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

void pen(QPainter &p, const QColor &c = Ink, qreal width = 1.8, Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(QPen(c, width, style, Qt::RoundCap, Qt::RoundJoin));
}

void head(QPainter &p, QPointF tip, QPointF from, const QColor &c, qreal len = 9)
{
    const QLineF l(tip, from);
    const qreal a = qDegreesToRadians(-l.angle());
    QPolygonF tri;
    tri << tip << tip + QPointF(qCos(a + 0.4) * len, qSin(a + 0.4) * len)
        << tip + QPointF(qCos(a - 0.4) * len, qSin(a - 0.4) * len);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tri);
    p.restore();
}

// A symbol with its index as a subscript, centred on `at`.
void symbol(QPainter &p, QPointF at, const QString &base, const QString &sub = QString(),
            const QColor &c = Dim)
{
    QFont big(QStringLiteral("DejaVu Serif"));
    big.setPixelSize(19);
    big.setItalic(true);
    QFont small = big;
    small.setPixelSize(13);
    const QFontMetricsF mb(big), ms(small);
    const qreal w = mb.horizontalAdvance(base) + (sub.isEmpty() ? 0 : ms.horizontalAdvance(sub) + 1);
    const QPointF origin(at.x() - w / 2, at.y() + mb.ascent() / 2 - 2);
    p.save();
    p.setPen(c);
    p.setFont(big);
    p.drawText(origin, base);
    if (!sub.isEmpty()) {
        p.setFont(small);
        p.drawText(origin + QPointF(mb.horizontalAdvance(base) + 1, 5), sub);
    }
    p.restore();
}

void caption(QPainter &p, const QString &text)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(20);
    p.save();
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRectF(0, H - 36, W, 30), Qt::AlignCenter, text);
    p.restore();
}

// Dimension line with arrows at both ends.
void dimension(QPainter &p, QPointF a, QPointF b)
{
    p.save();
    pen(p, Dim, 1.3);
    p.drawLine(a, b);
    head(p, a, b, Dim);
    head(p, b, a, Dim);
    p.restore();
}

// The direction of travel: a red arrow.
void travel(QPainter &p, QPointF from, QPointF to)
{
    p.save();
    pen(p, Motion, 2.2);
    p.drawLine(from, to - (to - from) / QLineF(from, to).length() * 6);
    head(p, to, from, Motion, 11);
    p.restore();
}

// A turning arrow around `c` in the picture plane.
void turning(QPainter &p, QPointF c, qreal rx, qreal ry, int fromDeg, int spanDeg)
{
    p.save();
    pen(p, Motion, 2.0);
    const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    p.drawArc(r, fromDeg * 16, spanDeg * 16);
    const qreal t = qDegreesToRadians(qreal(fromDeg + spanDeg));
    const QPointF tip(c.x() + rx * qCos(t), c.y() - ry * qSin(t));
    const qreal s = spanDeg > 0 ? 1 : -1;
    const QPointF tangent(-rx * qSin(t) * s, -ry * qCos(t) * s);
    head(p, tip, tip - tangent / QLineF(QPointF(), tangent).length() * 10, Motion, 11);
    p.restore();
}

void box(QPainter &p, const QRectF &r, const QColor &fill = Fill)
{
    pen(p);
    p.setBrush(fill);
    p.drawRect(r);
}

// The motor at the left end of a mechanism: body, flange and shaft stub.
void motor(QPainter &p, QPointF shaftEnd, qreal bodyW = 70, qreal bodyH = 56)
{
    const QRectF body(shaftEnd.x() - 22 - bodyW, shaftEnd.y() - bodyH / 2, bodyW, bodyH);
    box(p, body, FillDark);
    box(p, QRectF(body.right(), shaftEnd.y() - bodyH / 2 - 4, 8, bodyH + 8), Metal);
    pen(p, Ink, 1.2);
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(body.left() + i * bodyW / 5, body.top() + 6),
                   QPointF(body.left() + i * bodyW / 5, body.bottom() - 6));
    box(p, QRectF(body.right() + 8, shaftEnd.y() - 4, 14, 8), Metal);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.save();
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRectF(body.left(), body.bottom() + 2, bodyW, 18), Qt::AlignCenter, QStringLiteral("M"));
    p.restore();
}

void ground(QPainter &p, qreal x1, qreal x2, qreal y)
{
    p.save();
    pen(p, Ink, 1.6);
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    pen(p, Ink, 1.0);
    for (qreal x = x1 + 4; x < x2; x += 10)
        p.drawLine(QPointF(x, y), QPointF(x - 8, y + 8));
    p.restore();
}

void ballScrew(QPainter &p)
{
    const qreal y = 170;
    ground(p, 20, 380, 214);
    motor(p, QPointF(112, y));
    // coupling, bearings and the screw shaft
    box(p, QRectF(112, y - 11, 18, 22), Metal);
    box(p, QRectF(136, y - 20, 14, 44), FillDark);
    box(p, QRectF(352, y - 20, 14, 44), FillDark);
    box(p, QRectF(130, y - 7, 236, 14), Metal);
    pen(p, Ink, 1.0);
    for (qreal x = 152; x < 350; x += 8)
        p.drawLine(QPointF(x, y + 7), QPointF(x + 6, y - 7));
    // nut, table and load
    box(p, QRectF(222, y - 16, 40, 32), FillDark);
    box(p, QRectF(186, y - 36, 112, 20));
    box(p, QRectF(212, y - 86, 60, 50));
    symbol(p, QPointF(242, y - 61), QStringLiteral("M"), QStringLiteral("L"), Ink);
    symbol(p, QPointF(322, y - 28), QStringLiteral("M"), QStringLiteral("T"));
    // lead, shaft length and diameter
    dimension(p, QPointF(264, y + 20), QPointF(296, y + 20));
    symbol(p, QPointF(318, y + 22), QStringLiteral("P"), QStringLiteral("B"));
    dimension(p, QPointF(130, 70), QPointF(366, 70));
    pen(p, Dim, 1.0, Qt::DashLine);
    p.drawLine(QPointF(130, 74), QPointF(130, y - 8));
    p.drawLine(QPointF(366, 74), QPointF(366, y - 8));
    symbol(p, QPointF(160, 58), QStringLiteral("L"), QStringLiteral("B"));
    dimension(p, QPointF(176, y - 7), QPointF(176, y + 7));
    symbol(p, QPointF(176, y + 22), QStringLiteral("D"), QStringLiteral("B"));
    travel(p, QPointF(300, 96), QPointF(350, 96));
}

void drum(QPainter &p, QPointF c, qreal r)
{
    pen(p);
    p.setBrush(Metal);
    p.drawEllipse(c, r, r);
    p.setBrush(FillDark);
    p.drawEllipse(c, 6, 6);
}

void beltPulley(QPainter &p)
{
    const qreal y = 160, r = 34, x1 = 110, x2 = 330;
    // the belt around both drums
    pen(p, Ink, 3.0);
    p.drawLine(QPointF(x1, y - r - 2), QPointF(x2, y - r - 2));
    p.drawLine(QPointF(x1, y + r + 2), QPointF(x2, y + r + 2));
    p.drawArc(QRectF(x1 - r - 2, y - r - 2, 2 * r + 4, 2 * r + 4), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x2 - r - 2, y - r - 2, 2 * r + 4, 2 * r + 4), -90 * 16, 180 * 16);
    drum(p, QPointF(x1, y), r);
    drum(p, QPointF(x2, y), r);
    // the workpiece on the belt
    box(p, QRectF(186, y - r - 52, 66, 48));
    symbol(p, QPointF(219, y - r - 28), QStringLiteral("M"), QString(), Ink);
    // drum diameter and drum mass
    dimension(p, QPointF(x1 - r - 18, y - r), QPointF(x1 - r - 18, y + r));
    symbol(p, QPointF(x1 - r - 36, y), QStringLiteral("D"));
    symbol(p, QPointF(x1, y + r + 26), QStringLiteral("M"), QStringLiteral("B"));
    turning(p, QPointF(x1, y), r + 14, r + 14, 160, -70);
    travel(p, QPointF(262, y - r - 28), QPointF(312, y - r - 28));
}

void rotaryTable(QPainter &p)
{
    const QPointF c(200, 130);
    const qreal rx = 130, ry = 36, thick = 18;
    // support and shaft under the table
    box(p, QRectF(c.x() - 40, c.y() + thick + 18, 80, 44), FillDark);
    box(p, QRectF(c.x() - 12, c.y() + thick, 24, 20), Metal);
    // the table as a flat disc
    QPainterPath rim;
    rim.moveTo(c.x() - rx, c.y());
    rim.lineTo(c.x() - rx, c.y() + thick);
    rim.arcTo(QRectF(c.x() - rx, c.y() + thick - ry, 2 * rx, 2 * ry), 180, 180);
    rim.lineTo(c.x() + rx, c.y());
    rim.closeSubpath();
    pen(p);
    p.setBrush(FillDark);
    p.drawPath(rim);
    p.setBrush(Fill);
    p.drawEllipse(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
    // the load at radius R
    const QPointF load(c.x() + 72, c.y() - 4);
    box(p, QRectF(load.x() - 20, load.y() - 40, 40, 36), FillDark);
    symbol(p, QPointF(load.x(), load.y() - 22), QStringLiteral("M"), QStringLiteral("L"), Ink);
    pen(p, Dim, 1.3);
    p.drawLine(c, load);
    head(p, load, c, Dim);
    p.setBrush(Dim);
    p.drawEllipse(c, 2.5, 2.5);
    symbol(p, QPointF((c.x() + load.x()) / 2, c.y() + 10), QStringLiteral("R"));
    symbol(p, QPointF(c.x() - 60, c.y() - 6), QStringLiteral("M"), QStringLiteral("T"), Ink);
    dimension(p, QPointF(c.x() - rx, 70), QPointF(c.x() + rx, 70));
    symbol(p, QPointF(c.x() - 40, 56), QStringLiteral("D"), QStringLiteral("T"));
    dimension(p, QPointF(c.x() - 40, c.y() + thick + 72), QPointF(c.x() + 40, c.y() + thick + 72));
    symbol(p, QPointF(c.x() + 72, c.y() + thick + 72), QStringLiteral("D"), QStringLiteral("SP"));
    turning(p, c + QPointF(0, -2), rx + 18, ry + 12, 200, 60);
}

void rackPinion(QPainter &p)
{
    const QPointF c(200, 118);
    const qreal r = 44;
    // the rack with its teeth, the load on top of it moving along
    const qreal rackTop = c.y() + r + 4;
    box(p, QRectF(40, rackTop, 320, 26), Metal);
    pen(p, Ink, 1.4);
    for (qreal x = 44; x < 356; x += 12) {
        QPolygonF t;
        t << QPointF(x, rackTop) << QPointF(x + 3, rackTop - 7) << QPointF(x + 8, rackTop - 7)
          << QPointF(x + 11, rackTop);
        p.setBrush(Metal);
        p.drawPolygon(t);
    }
    box(p, QRectF(60, rackTop + 26, 84, 40));
    symbol(p, QPointF(102, rackTop + 46), QStringLiteral("M"), QStringLiteral("L"), Ink);
    // the pinion
    QPolygonF gear;
    const int teeth = 18;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a = M_PI * i / teeth;
        const qreal rr = (i % 2) ? r - 5 : r + 3;
        gear << c + QPointF(rr * qCos(a), rr * qSin(a));
    }
    pen(p);
    p.setBrush(Fill);
    p.drawPolygon(gear);
    p.setBrush(FillDark);
    p.drawEllipse(c, 9, 9);
    dimension(p, QPointF(c.x() - r + 6, c.y()), QPointF(c.x() + r - 6, c.y()));
    symbol(p, QPointF(c.x() - r - 32, c.y()), QStringLiteral("D"), QStringLiteral("P"));
    symbol(p, QPointF(c.x() + r + 30, c.y() - 36), QStringLiteral("J"), QStringLiteral("P"));
    turning(p, c, r + 16, r + 16, 120, -60);
    travel(p, QPointF(250, rackTop + 44), QPointF(310, rackTop + 44));
}

void genericRotary(QPainter &p)
{
    const qreal y = 130;
    motor(p, QPointF(130, y));
    box(p, QRectF(130, y - 6, 170, 12), Metal);
    // the load: a disc seen from the side, turning with the shaft
    pen(p);
    p.setBrush(Fill);
    p.drawEllipse(QRectF(240, y - 70, 36, 140));
    p.setBrush(FillDark);
    p.drawEllipse(QRectF(252, y - 8, 12, 16));
    symbol(p, QPointF(300, y - 80), QStringLiteral("J"), QStringLiteral("L"), Ink);
    turning(p, QPointF(315, y), 22, 50, 120, -240);
    symbol(p, QPointF(358, y + 4), QStringLiteral("T"), QStringLiteral("C"));
    symbol(p, QPointF(200, y + 58), QStringLiteral("S"), QStringLiteral("L"));
    pen(p, Dim, 1.0);
    p.drawLine(QPointF(200, y + 46), QPointF(200, y + 8));
}

void genericLinear(QPainter &p)
{
    const qreal rail = 190;
    ground(p, 30, 370, rail + 18);
    box(p, QRectF(40, rail, 320, 18), Metal);
    // the moved load on its carriage
    box(p, QRectF(150, rail - 14, 100, 14), FillDark);
    box(p, QRectF(160, rail - 84, 80, 70));
    symbol(p, QPointF(200, rail - 49), QStringLiteral("M"), QStringLiteral("L"), Ink);
    travel(p, QPointF(256, rail - 60), QPointF(330, rail - 60));
    // the resistance force against the motion
    p.save();
    pen(p, Dim, 2.0);
    p.drawLine(QPointF(146, rail - 40), QPointF(96, rail - 40));
    head(p, QPointF(96, rail - 40), QPointF(146, rail - 40), Dim, 11);
    p.restore();
    symbol(p, QPointF(112, rail - 58), QStringLiteral("F"), QStringLiteral("C"));
    dimension(p, QPointF(160, 70), QPointF(240, 70));
    symbol(p, QPointF(200, 54), QStringLiteral("S"), QStringLiteral("L"));
    pen(p, Dim, 1.0, Qt::DashLine);
    p.drawLine(QPointF(160, 74), QPointF(160, rail - 86));
    p.drawLine(QPointF(240, 74), QPointF(240, rail - 86));
}

void loadIcon(QPainter &p)
{
    ground(p, 4, 60, 52);
    box(p, QRectF(16, 22, 32, 28), FillDark);
    pen(p, Ink, 3);
    p.drawLine(QPointF(32, 6), QPointF(32, 20));
    head(p, QPointF(32, 22), QPointF(32, 6), Ink, 10);
}

void chainIcon(QPainter &p)
{
    auto gear = [&](QPointF c, qreal r, int teeth) {
        QPolygonF g;
        for (int i = 0; i < teeth * 2; ++i) {
            const qreal a = M_PI * i / teeth;
            const qreal rr = (i % 2) ? r - 4 : r + 2;
            g << c + QPointF(rr * qCos(a), rr * qSin(a));
        }
        pen(p, Ink, 2.4);
        p.setBrush(Fill);
        p.drawPolygon(g);
        p.setBrush(FillDark);
        p.drawEllipse(c, r / 3, r / 3);
    };
    gear(QPointF(22, 24), 16, 10);
    gear(QPointF(44, 44), 12, 8);
}

void chartIcon(QPainter &p)
{
    pen(p, Ink, 3);
    p.drawLine(QPointF(8, 6), QPointF(8, 56));
    p.drawLine(QPointF(8, 56), QPointF(60, 56));
    pen(p, Dim, 4);
    QPolygonF trapezoid;
    trapezoid << QPointF(10, 52) << QPointF(24, 18) << QPointF(42, 18) << QPointF(56, 52);
    p.drawPolyline(trapezoid);
}

void motorIcon(QPainter &p)
{
    pen(p, Ink, 2.6);
    p.setBrush(FillDark);
    p.drawRoundedRect(QRectF(6, 16, 36, 32), 3, 3);
    p.setBrush(Metal);
    p.drawRect(QRectF(42, 12, 7, 40));
    p.drawRect(QRectF(49, 28, 11, 8));
    pen(p, Ink, 1.6);
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(6 + 9 * i, 21), QPointF(6 + 9 * i, 43));
}

void statusIcon(QPainter &p, bool ok)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ok ? QColor(46, 160, 67) : QColor(232, 140, 20));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (ok) {
        QPolygonF tick;
        tick << QPointF(17, 33) << QPointF(28, 44) << QPointF(47, 21);
        p.drawPolyline(tick);
    } else {
        p.drawLine(QPointF(32, 14), QPointF(32, 36));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(32, 49), 5, 5);
    }
}

// The drop-down arrow of the combo boxes.
void comboArrow(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 91, 93));
    QPolygonF tri;
    tri << QPointF(3, 5) << QPointF(12, 5) << QPointF(7.5, 10.5);
    p.drawPolygon(tri);
}

using Drawing = void (*)(QPainter &);

QImage drawn(QImage img, Drawing draw, const QString &title = QString())
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    if (!title.isEmpty())
        caption(p, title);
    return img;
}

QImage transparent(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

bool save(const QImage &img, const QString &dir, const char *name, const char *format)
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    if (!img.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool saveIcon(const QImage &img, const QString &dir, const char *name)
{
    return save(img.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation), dir, name, "ICO");
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("rec");
    bool ok = true;
    ok &= save(drawn(sheet(), ballScrew, QStringLiteral("滚珠丝杆")), dir, "sigan.png", "PNG");
    ok &= save(drawn(sheet(), beltPulley, QStringLiteral("同步皮带轮")), dir, "model_pulley.png", "PNG");
    ok &= save(drawn(sheet(), rotaryTable, QStringLiteral("旋转台")), dir, "xuanzhuantai.png", "PNG");
    ok &= save(drawn(sheet(), rackPinion, QStringLiteral("齿轮齿条")), dir, "model_gear.png", "PNG");
    ok &= save(drawn(sheet(), genericRotary, QStringLiteral("通用结构(旋转)")), dir, "model_spin.png", "PNG");
    ok &= save(drawn(sheet(), genericLinear, QStringLiteral("通用结构(直线)")), dir, "model_line.png", "PNG");
    // Icons are drawn at 64 px and saved at 32 px.
    ok &= saveIcon(drawn(transparent(64), loadIcon), dir, "fuzaijiegou.ico");
    ok &= saveIcon(drawn(transparent(64), chainIcon), dir, "chuandongjiegou.ico");
    ok &= saveIcon(drawn(transparent(64), chartIcon), dir, "chartline.ico");
    ok &= saveIcon(drawn(transparent(64), motorIcon), dir, "motor.ico");
    ok &= saveIcon(drawn(transparent(64), [](QPainter &p) { statusIcon(p, false); }), dir, "!.ico");
    ok &= saveIcon(drawn(transparent(64), [](QPainter &p) { statusIcon(p, true); }), dir, "ok.ico");
    ok &= save(drawn(transparent(15), comboArrow), dir, "arrow.png", "PNG");
    return ok ? 0 : 1;
}
