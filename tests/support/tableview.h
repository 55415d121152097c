#ifndef TABLEVIEW_H
#define TABLEVIEW_H

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

// Reading and clicking a table view the way a user meets it: texts as the
// view shows them, rows brought into sight before they are clicked.

inline QModelIndex cellIndex(const QTableView *view, int row, int column)
{
    return view->model()->index(row, column);
}

inline QString cellText(const QTableView *view, int row, int column)
{
    return cellIndex(view, row, column).data(Qt::DisplayRole).toString();
}

inline int cellAlignment(const QTableView *view, int row, int column)
{
    return cellIndex(view, row, column).data(Qt::TextAlignmentRole).toInt();
}

inline QString headerText(const QTableView *view, int column)
{
    return view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

inline int rowCount(const QTableView *view)
{
    return view->model()->rowCount();
}

// Scrolls the row into sight and lets the view lay it out.
inline void showRow(QTableView *view, int row, int column = 0)
{
    if (!view->window()->isVisible())
        view->window()->show();
    view->scrollTo(cellIndex(view, row, column));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Clicks the cell's centre as a user would, after bringing it into sight.
inline void clickCell(QTableView *view, int row, int column = 0)
{
    showRow(view, row, column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(cellIndex(view, row, column)).center());
}

// The widget a user sees in the cell once the row is in sight: an index
// widget, or a widget on the viewport that covers the cell's centre. nullptr
// when the cell shows none.
inline QWidget *cellWidget(QTableView *view, int row, int column)
{
    showRow(view, row, column);
    const QModelIndex index = cellIndex(view, row, column);
    if (QWidget *w = view->indexWidget(index))
        return w;
    const QPoint centre = view->visualRect(index).center();
    for (QWidget *w :
         view->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && w->geometry().contains(centre))
            return w;
    }
    return nullptr;
}

#endif // TABLEVIEW_H
