#ifndef TOOLBOX_H
#define TOOLBOX_H

#include <QWidget>

class QVBoxLayout;

namespace Ui {
class ToolBox;
}

// A scrolling column of fold-out pages. It fixes its own size from the
// widgets added to it (taken at the moment each is added).
class ToolBox : public QWidget
{
    Q_OBJECT
public:
    explicit ToolBox(QWidget* parent = nullptr);
    ~ToolBox() override;

    // Wraps the widget in a new ToolPage titled title, below the others.
    void addWidget(const QString& title, QWidget* widget);

    int boxWidth;
    int boxHeight;

private:
    Ui::ToolBox* ui;
    QVBoxLayout* pageLayout;
};

#endif // TOOLBOX_H
