// Draws the condition-screening page's add button into rec/: a round plus
// that reads as "add to the list" at 32 pixels.
// Usage: drawscreeningpictures <rec dir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "sketchstyle.h"

namespace {

using namespace sketch;

QImage addToListIcon()
{
    const int size = 64;
    return drawn(canvas(size, size, Qt::transparent), [](QPainter& p) {
        setLine(p, Dim.darker(120), 2.5);
        p.setBrush(Fill);
        p.drawEllipse(QPointF(32, 32), 26, 26);
        p.setPen(QPen(Dim, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 18), QPointF(32, 46));
        p.drawLine(QPointF(18, 32), QPointF(46, 32));
    });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QString dir;
    if (!outputFolder(argc, argv, "drawscreeningpictures", &dir))
        return 2;
    return save(addToListIcon(), dir, QStringLiteral("add1.png")) ? 0 : 1;
}
