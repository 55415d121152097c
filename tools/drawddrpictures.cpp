// Pictures of the direct-drive calculator: the load on a direct-drive rotary
// motor and the inertia calculator button.
// Usage: drawddrpictures <rec dir>
#include "sketchstyle.h"

#include <QFont>
#include <QGuiApplication>

using namespace sketch;

namespace {

// A flat ring motor with a load disc on its rotor, the rotation arrow and the
// three load values the form asks for.
void ddrLoad(QPainter& p)
{
    // Motor body (housing below, rotor flange above), seen from the side.
    setInk(p, 1.8);
    p.setBrush(FillDark);
    p.drawRoundedRect(QRectF(110, 110, 130, 40), 4, 4);
    p.setBrush(Fill);
    p.drawRect(QRectF(122, 98, 106, 12));
    // Load: a disc on the flange with a block on it.
    p.setBrush(QColor(236, 214, 170));
    p.drawRect(QRectF(80, 80, 190, 18));
    p.drawRect(QRectF(150, 52, 50, 28));
    // Centre line.
    setLine(p, Dim, 1, Qt::DashDotLine);
    p.drawLine(QPointF(175, 30), QPointF(175, 160));
    hatchGround(p, 90, 260, 150);
    // Rotation arrow around the axis.
    setLine(p, Dim, 1.8);
    p.setBrush(Qt::NoBrush);
    const QRectF arc(120, 24, 110, 24);
    p.drawArc(arc, 200 * 16, 140 * 16);
    arrowHead(p, QPointF(222, 43), QPointF(205, 47), Dim, 8);
    // Labels.
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(15);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QPointF(210, 72), QStringLiteral("M"));
    p.drawText(QPointF(285, 95), QStringLiteral("J"));
    p.drawText(QPointF(20, 128), QStringLiteral("T"));
    f.setPixelSize(10);
    p.setFont(f);
    p.drawText(QPointF(223, 76), QStringLiteral("L"));
    p.drawText(QPointF(293, 99), QStringLiteral("L"));
    p.drawText(QPointF(30, 132), QStringLiteral("f"));
    setLine(p, Ink, 1);
    p.drawLine(QPointF(282, 90), QPointF(262, 90));
    p.drawLine(QPointF(40, 124), QPointF(108, 124));
}

void calculatorIcon(QPainter& p)
{
    setInk(p, 2);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 3, 32, 42), 4, 4);
    p.setBrush(Fill);
    p.drawRect(QRectF(13, 8, 22, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(Dim);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(13 + col * 8, 21 + row * 7.5, 5.5, 5));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QString dir;
    if (!outputFolder(argc, argv, "drawddrpictures", &dir))
        return 2;
    bool ok = save(drawn(canvas(350, 170), ddrLoad), dir, QStringLiteral("ddrload.png"));
    ok = save(drawn(canvas(48, 48, Qt::transparent), calculatorIcon), dir,
              QStringLiteral("calculate.png")) &&
         ok;
    return ok ? 0 : 1;
}
