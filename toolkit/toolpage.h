#ifndef TOOLPAGE_H
#define TOOLPAGE_H

#include <QWidget>

class QLabel;

namespace Ui {
class ToolPage;
}

// One fold-out page of a ToolBox: a full-width header button with the title
// and an arrow; clicking it hides or shows the content.
class ToolPage : public QWidget
{
    Q_OBJECT
public:
    explicit ToolPage(QWidget* parent = nullptr);
    ~ToolPage() override;

    bool isExpanded() const { return expanded; }
    QLabel* arrow() const { return arrowLabel; }

public slots:
    void addWidget(const QString& title, QWidget* widget);
    void expand();
    void collapse();
    void onPushButtonFoldClicked();

private:
    void showArrow(const QString& path);

    Ui::ToolPage* ui;
    bool expanded;
    QLabel* arrowLabel;
};

#endif // TOOLPAGE_H
