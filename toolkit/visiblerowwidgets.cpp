#include "toolkit/visiblerowwidgets.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

VisibleRowWidgets::VisibleRowWidgets(QTableView *view, int column, Factory make)
    : QObject(view)
    , view(view)
    , viewport(view->viewport())
    , column(column)
    , make(std::move(make))
{
    // Connected after the view's own, so the view has taken each change in
    // when these run.
    const auto follow = [this] { update(); };
    if (QAbstractItemModel *model = view->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            update();
            // The scroll range follows in the view's delayed layout.
            QTimer::singleShot(0, this, [this] { update(); });
        });
        connect(model, &QAbstractItemModel::rowsInserted, this, follow);
        connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
        connect(model, &QAbstractItemModel::layoutChanged, this, follow);
    }
    for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, follow);
        connect(bar, &QScrollBar::rangeChanged, this, follow);
    }
    for (QHeaderView *header : {view->horizontalHeader(), view->verticalHeader()}) {
        connect(header, &QHeaderView::sectionResized, this, follow);
        connect(header, &QHeaderView::sectionMoved, this, follow);
    }
    viewport->installEventFilter(this);
}

bool VisibleRowWidgets::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        update();
    return QObject::eventFilter(watched, event);
}

int VisibleRowWidgets::rowOf(const QObject *w) const
{
    for (; w; w = w->parent()) {
        const int i = widgets.indexOf(qobject_cast<QWidget *>(const_cast<QObject *>(w)));
        if (i >= 0)
            return rows[i];
    }
    return -1;
}

void VisibleRowWidgets::update()
{
    QAbstractItemModel *model = view->model();
    if (updating || !model)
        return;
    updating = true;
    const int rowTotal = model->rowCount(view->rootIndex());
    const int first = rowTotal > 0 ? view->rowAt(0) : -1;
    int last = first < 0 ? -1 : view->rowAt(view->viewport()->height() - 1);
    if (first >= 0 && last < 0)
        last = rowTotal - 1;
    const bool columnShown =
        column < model->columnCount(view->rootIndex()) && !view->isColumnHidden(column);

    int used = 0;
    for (int r = first; columnShown && r >= 0 && r <= last; ++r) {
        if (view->isRowHidden(r))
            continue;
        if (used == widgets.size()) {
            QWidget *w = make();
            if (!w)
                break;
            widgets << w;
            rows << -1;
        }
        QWidget *w = widgets[used];
        rows[used] = r;
        w->setGeometry(view->visualRect(model->index(r, column, view->rootIndex())));
        w->show();
        ++used;
    }
    for (int i = used; i < widgets.size(); ++i) {
        rows[i] = -1;
        widgets[i]->hide();
    }
    updating = false;
}
