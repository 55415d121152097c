#ifndef PROJECTTREE_H
#define PROJECTTREE_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "app/projectfile.h"

class QTreeWidget;
class QTreeWidgetItem;

// The project tree has two levels: groups at the top, their axes below. Axis
// pages are kept in tree order, so an axis's index is the number of axes
// before it.

// Axis index of an axis item; for a group, the index of its first axis
// (the number of axes in the groups before it). -1 for a detached item.
int axisIndexOf(const QTreeWidgetItem *item);
// The axis item with the given axis index; null when there is none.
QTreeWidgetItem *axisItemAt(const QTreeWidget *tree, int index);

// The item to select when the given one goes away: for an axis the next item
// in pre-order, else the one before; for a group the next group, else the
// item just before it in pre-order. Null when there is none.
QTreeWidgetItem *neighbourItem(QTreeWidgetItem *item);

// All items in pre-order (a group, its axes, the next group).
QList<QTreeWidgetItem *> preorderItems(const QTreeWidget *tree);
// Their column-0 texts.
QStringList preorderNames(const QTreeWidget *tree);

// Number N of the pasted copy "base(N)": starts from pasteCount + 1 and steps
// over every name already in the tree; pasteCount is raised on each step.
int copyNumber(const QStringList &names, const QString &base, int *pasteCount);
QString copyName(const QString &base, int number);

ProjectTree treeOf(const QTreeWidget *tree);

#endif // PROJECTTREE_H
