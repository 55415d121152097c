// Draws the axis page's side-bar and status icons into rec/ (the mechanism
// sketches and the combo arrow come from drawmechanismpictures).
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

void box(QPainter &p, const QRectF &r, const QColor &fill = Fill)
{
    pen(p);
    p.setBrush(fill);
    p.drawRect(r);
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
    // Icons are drawn at 64 px and saved at 32 px.
    ok &= saveIcon(drawn(transparent(64), loadIcon), dir, "fuzaijiegou.ico");
    ok &= saveIcon(drawn(transparent(64), chainIcon), dir, "chuandongjiegou.ico");
    ok &= saveIcon(drawn(transparent(64), chartIcon), dir, "chartline.ico");
    ok &= saveIcon(drawn(transparent(64), motorIcon), dir, "motor.ico");
    return ok ? 0 : 1;
}
