// Draws the motion page's pictures into rec/: the segment-kind buttons (speed
// over time of each kind) and the delete button. The add icon, the curve menu
// button and the combo arrow are shared with other pages and drawn there.
// Usage: drawmotionpictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor Ink(40, 48, 56);
const QColor Curve(30, 110, 200);
const QColor CurveFill(214, 230, 242);
const QColor Danger(200, 40, 40);
const int IconSize = 64;

QImage canvas(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

bool save(const QImage& img, const QString& dir, const QString& name, const char* format)
{
    const QString path = dir + QLatin1Char('/') + name;
    if (!img.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Time and speed axes of a kind icon, with arrow tips.
void axes(QPainter& p)
{
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    QImage img = canvas(IconSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath area;
    area.moveTo(corners.first().x(), 56);
    for (const QPointF& c : corners)
        area.lineTo(c);
    area.lineTo(corners.last().x(), 56);
    area.closeSubpath();
    p.fillPath(area, CurveFill);
    axes(p);
    p.setPen(QPen(Curve, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(corners.constData(), corners.size());
    return img;
}

// A waste bin: "delete the segment".
QImage deleteIcon()
{
    QImage img = canvas(IconSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    return img;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: drawmotionpictures <rec dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    ok &= save(kindIcon({{10, 30}, {56, 30}}), dir, QStringLiteral("yunsu.ico"), "ico");
    ok &= save(kindIcon({{10, 50}, {54, 14}}), dir, QStringLiteral("jiajiansu.ico"), "ico");
    ok &= save(kindIcon({{10, 54}, {22, 18}, {44, 18}, {56, 54}}), dir, QStringLiteral("tixing.ico"), "ico");
    ok &= save(kindIcon({{10, 54}, {33, 12}, {56, 54}}), dir, QStringLiteral("sanjiaoxing.ico"), "ico");
    ok &= save(deleteIcon(), dir, QStringLiteral("delete.ico"), "ico");
    return ok ? 0 : 1;
}
