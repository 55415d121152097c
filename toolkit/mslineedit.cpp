#include "toolkit/mslineedit.h"

#include <QTimer>

MSLineEdit::MSLineEdit(QWidget* parent) : QLineEdit(parent)
{
}

void MSLineEdit::focusInEvent(QFocusEvent* event)
{
    // Deferred, so the mouse press that gave the focus (and placed the
    // cursor) is handled first; bound to this edit so it dies with it.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
    QLineEdit::focusInEvent(event);
}
