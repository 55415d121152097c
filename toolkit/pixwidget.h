#ifndef PIXWIDGET_H
#define PIXWIDGET_H

#include <QString>
#include <QWidget>

class QLabel;
class QPixmap;

// Shows one resource picture scaled to fit without distortion, centred.
// The picture is loaded again from its path whenever a size is computed.
class PixWidget : public QWidget
{
    Q_OBJECT
public:
    PixWidget(const QString& picturePath, QWidget* parent = nullptr);

    // Fix the widget's size to the picture's aspect at height h / width w.
    void fixHeight(int h);
    void fixWidth(int w);
    // Fix the size to the largest rectangle of the picture's aspect in w x h.
    void fitInto(int w, int h);
    // Replace the picture; the widget keeps its size, the picture is refitted.
    void setPicture(const QString& picturePath);

    QLabel* pictureLabel() const { return label; }
    QString picturePath() const { return path; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap load() const;
    void fitLabel(const QPixmap& pix);
    void placeLabel(const QPixmap& pix, double s);
    void fixScaled(int w, int h, const QPixmap& pix, double s);

    QLabel* label;
    QString path;
};

#endif // PIXWIDGET_H
