#ifndef VISIBLEROWWIDGETS_H
#define VISIBLEROWWIDGETS_H

#include <QObject>
#include <QVector>
#include <functional>

class QTableView;
class QWidget;

// A widget in one column of the rows a view shows, and only there: a table
// of ten thousand rows holds a screenful of widgets. They are made once and
// move from row to row as the view scrolls or its rows are replaced, so a
// refill makes none.
class VisibleRowWidgets : public QObject
{
public:
    // make() returns a new widget, a child of the view's viewport. It may
    // stand in any row, so it must not depend on one.
    using Factory = std::function<QWidget *()>;

    // The view has its model already; the widgets follow that model's rows.
    VisibleRowWidgets(QTableView *view, int column, Factory make);

    // The row whose cell shows w (or a widget inside it) now; -1 for a
    // widget that stands in no row.
    int rowOf(const QObject *w) const;

    // Places the widgets on the rows the view shows.
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *view;
    // Kept apart from the view: the filter still sees the viewport's events
    // while the view is being destroyed, when the view may no longer be asked.
    QWidget *viewport;
    int column;
    Factory make;
    QVector<QWidget *> widgets;
    // The row each widget stands in, -1 when it is hidden; same index.
    QVector<int> rows;
    bool updating = false;
};

#endif // VISIBLEROWWIDGETS_H
