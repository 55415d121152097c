#include "toolkit/rowactiondelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

RowActionDelegate::RowActionDelegate(QSize buttonSize, QSize iconSize, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_buttonSize(buttonSize)
    , m_iconSize(iconSize)
{
}

void RowActionDelegate::setActionColumn(int column, const QIcon& icon)
{
    m_icons.insert(column, icon);
}

QRect RowActionDelegate::buttonRect(const QRect& cell) const
{
    QRect r(QPoint(0, 0), m_buttonSize.boundedTo(cell.size()));
    r.moveCenter(cell.center());
    return r;
}

void RowActionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!isActionColumn(index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's background and selection as any other, then the icon.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    QRect iconRect(QPoint(0, 0), m_iconSize.boundedTo(option.rect.size()));
    iconRect.moveCenter(option.rect.center());
    m_icons.value(index.column()).paint(painter, iconRect, Qt::AlignCenter);
}

QSize RowActionDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    if (isActionColumn(index.column()))
        return m_buttonSize;
    if (!m_caching)
        return QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    auto it = m_sizes.constFind(text);
    if (it == m_sizes.constEnd())
        it = m_sizes.insert(text, QStyledItemDelegate::sizeHint(option, index));
    return *it;
}

// An action cell holds no text to edit.
QWidget* RowActionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (isActionColumn(index.column()))
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

// The view hands a release here only when the press was on the same cell.
bool RowActionDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!isActionColumn(index.column()))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !buttonRect(option.rect).contains(mouse->pos()))
            return false;
        emit triggered(index.row(), index.column());
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        emit triggered(index.row(), index.column());
        return true;
    }
    return false;
}

bool RowActionDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString tip;
    if (isActionColumn(index.column())) {
        tip = index.model()->headerData(index.column(), Qt::Horizontal).toString();
    } else if (index.data(Qt::ToolTipRole).isNull()) {
        // A cut text is shown whole; a text that fits needs no tip.
        const QString text = index.data(Qt::DisplayRole).toString();
        const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        if (option.fontMetrics.horizontalAdvance(text) + margin > option.rect.width())
            tip = text;
    } else {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}
