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

// The label shows the picture scaled by s, centred. A picture that does not
// load has no aspect: callers pass s = 0, so the label gets no size rather
// than a division by zero.
void PixWidget::placeLabel(const QPixmap& pix, double s)
{
    label->resize(int(pix.width() * s), int(pix.height() * s));
    label->move(width() / 2 - label->width() / 2, height() / 2 - label->height() / 2);
}

void PixWidget::fixScaled(int w, int h, const QPixmap& pix, double s)
{
    setFixedSize(w, h);
    placeLabel(pix, s);
}

void PixWidget::fitLabel(const QPixmap& pix)
{
    const bool valid = pix.width() > 0 && pix.height() > 0;
    placeLabel(pix, valid ? std::min(double(width()) / pix.width(), double(height()) / pix.height())
                          : 0);
}

void PixWidget::fixHeight(int h)
{
    const QPixmap pix = load();
    const double s = pix.height() > 0 ? double(h) / pix.height() : 0;
    fixScaled(int(pix.width() * s), h, pix, s);
}

void PixWidget::fixWidth(int w)
{
    const QPixmap pix = load();
    const double s = pix.width() > 0 ? double(w) / pix.width() : 0;
    fixScaled(w, int(pix.height() * s), pix, s);
}

void PixWidget::fitInto(int w, int h)
{
    const QPixmap pix = load();
    if (pix.width() <= 0 || pix.height() <= 0) {
        fixScaled(w, h, pix, 0);
        return;
    }
    const double c = double(h) / pix.height();
    const double d = double(w) / pix.width();
    // The bounding side keeps its exact size: the scaled one could round below it.
    if (c >= d)
        fixScaled(w, int(pix.height() * d), pix, d);
    else
        fixScaled(int(pix.width() * c), h, pix, c);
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
