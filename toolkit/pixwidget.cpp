#include "toolkit/pixwidget.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

PixWidget::PixWidget(const QString& picturePath, QWidget* parent)
    : QWidget(parent)
    , label(new QLabel(this))
    , path(picturePath)
{
    label->setScaledContents(true);
    label->setPixmap(load());
}

QPixmap PixWidget::load() const
{
    return QPixmap(path);
}

// A picture that does not load has no aspect: the label then gets no size
// rather than a division by zero.
void PixWidget::placeLabel(int w, int h)
{
    label->resize(w, h);
    label->move(width() / 2 - label->width() / 2, height() / 2 - label->height() / 2);
}

void PixWidget::fitLabel(const QPixmap& pix)
{
    if (pix.width() <= 0 || pix.height() <= 0) {
        placeLabel(0, 0);
        return;
    }
    const double s = std::min(double(width()) / pix.width(), double(height()) / pix.height());
    placeLabel(int(pix.width() * s), int(pix.height() * s));
}

void PixWidget::fixHeight(int h)
{
    const QPixmap pix = load();
    if (pix.height() <= 0) {
        setFixedSize(0, h);
        placeLabel(0, 0);
        return;
    }
    const double x = double(h) / pix.height();
    setFixedSize(int(pix.width() * x), h);
    placeLabel(int(pix.width() * x), int(pix.height() * x));
}

void PixWidget::fixWidth(int w)
{
    const QPixmap pix = load();
    if (pix.width() <= 0) {
        setFixedSize(w, 0);
        placeLabel(0, 0);
        return;
    }
    const double x = double(w) / pix.width();
    setFixedSize(w, int(pix.height() * x));
    placeLabel(int(pix.width() * x), int(pix.height() * x));
}

void PixWidget::fitInto(int w, int h)
{
    const QPixmap pix = load();
    if (pix.width() <= 0 || pix.height() <= 0) {
        setFixedSize(w, h);
        placeLabel(0, 0);
        return;
    }
    const double c = double(h) / pix.height();
    const double d = double(w) / pix.width();
    double s;
    if (c >= d) {
        s = d;
        setFixedSize(w, int(pix.height() * d));
    } else {
        s = c;
        setFixedSize(int(pix.width() * c), h);
    }
    placeLabel(int(pix.width() * s), int(pix.height() * s));
}

void PixWidget::setPicture(const QString& picturePath)
{
    path = picturePath;
    const QPixmap pix = load();
    label->setPixmap(pix);
    fitLabel(pix);
}

void PixWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitLabel(load());
}
