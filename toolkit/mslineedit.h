#ifndef MSLINEEDIT_H
#define MSLINEEDIT_H

#include <QLineEdit>

// A line edit that selects its whole text when it takes the focus, so typing
// replaces the old value. No meta-object of its own: the style loaders see
// it as a "QLineEdit".
class MSLineEdit : public QLineEdit
{
public:
    explicit MSLineEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

#endif // MSLINEEDIT_H
