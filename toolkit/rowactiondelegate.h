#ifndef ROWACTIONDELEGATE_H
#define ROWACTIONDELEGATE_H

#include <QHash>
#include <QIcon>
#include <QSize>
#include <QStyledItemDelegate>

// A long table's row actions without a widget per row: the action columns
// paint one shared icon in every row and report a click on it (or Space on
// the cell) as triggered(row, column). Other cells paint as usual and show
// their full text as a tool tip when the column is too narrow for it.
class RowActionDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // buttonSize: the area that takes the click, centred in the cell.
    RowActionDelegate(QSize buttonSize, QSize iconSize, QObject* parent = nullptr);

    void setActionColumn(int column, const QIcon& icon);
    void clearActionColumns() { m_icons.clear(); }
    bool isActionColumn(int column) const { return m_icons.contains(column); }
    QIcon icon(int column) const { return m_icons.value(column); }
    // While on, the size of a text cell is worked out once per text: sizing
    // a long list's columns asks for the same few texts again and again.
    // Only for one pass over one view, whose options do not change in it.
    void setSizeCaching(bool on)
    {
        m_caching = on;
        m_sizes.clear();
    }
    // Where the click area of a cell of that rectangle lies.
    QRect buttonRect(const QRect& cell) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void triggered(int row, int column);

private:
    QSize m_buttonSize;
    QSize m_iconSize;
    QHash<int, QIcon> m_icons;
    bool m_caching = false;
    mutable QHash<QString, QSize> m_sizes;
};

#endif // ROWACTIONDELEGATE_H
