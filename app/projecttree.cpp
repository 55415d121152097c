/*
 * Converts between the two-level tree widget and the flat axis numbering, and reads the tree out
 * as items, names or a ProjectTree. Nothing here alters the tree or keeps state: positions are
 * counted afresh from the widget, so an index holds only until groups or axes change. copyNumber
 * tests its candidates through copyName, so the names it compares are already shortened to the
 * allowed length.
 */
#include "app/projecttree.h"
#include "app/projectfile.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

int axisIndexOf(const QTreeWidgetItem *item)
{
    if (!item)
        return -1;
    const QTreeWidget *tree = item->treeWidget();
    if (!tree)
        return -1;
    // With groups of 2 and 3 axes, the second axis of the second group gives 2 + 1 = 3.
    const QTreeWidgetItem *group = item->parent() ? item->parent() : item;
    const int groupPos = tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(group));
    if (groupPos < 0)
        return -1;
    int index = 0;
    for (int g = 0; g < groupPos; ++g)
        index += tree->topLevelItem(g)->childCount();
    if (item->parent())
        index += group->indexOfChild(const_cast<QTreeWidgetItem *>(item));
    return index;
}

QTreeWidgetItem *axisItemAt(const QTreeWidget *tree, int index)
{
    for (int g = 0; g < tree->topLevelItemCount() && index >= 0; ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        if (index < group->childCount())
            return group->child(index);
        // Index 3 over groups of 2 and 3 axes becomes 1 here. An empty group subtracts 0 and is
        // passed over.
        index -= group->childCount();
    }
    return nullptr;
}

QTreeWidgetItem *neighbourItem(QTreeWidgetItem *item)
{
    if (!item || !item->treeWidget())
        return nullptr;
    QTreeWidget *tree = item->treeWidget();
    if (QTreeWidgetItem *group = item->parent()) {
        const int pos = group->indexOfChild(item);
        if (pos + 1 < group->childCount())
            return group->child(pos + 1);
        const int g = tree->indexOfTopLevelItem(group);
        if (g + 1 < tree->topLevelItemCount())
            return tree->topLevelItem(g + 1);
        if (pos > 0)
            return group->child(pos - 1);
        return group;
    }
    // A group takes its axes with it, so none of them is a candidate.
    const int g = tree->indexOfTopLevelItem(item);
    if (g + 1 < tree->topLevelItemCount())
        return tree->topLevelItem(g + 1);
    if (g > 0) {
        QTreeWidgetItem *before = tree->topLevelItem(g - 1);
        return before->childCount() > 0 ? before->child(before->childCount() - 1) : before;
    }
    return nullptr;
}

QList<QTreeWidgetItem *> preorderItems(const QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> items;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        items << group;
        for (int a = 0; a < group->childCount(); ++a)
            items << group->child(a);
    }
    return items;
}

QStringList preorderNames(const QTreeWidget *tree)
{
    QStringList names;
    for (const QTreeWidgetItem *item : preorderItems(tree))
        names << item->text(0);
    return names;
}

int copyNumber(const QStringList &names, const QString &base, int *pasteCount)
{
    bool met = true;
    // Names may come in any order, so a pass that met a copy is followed by another. With A(2),
    // A(1) and a count of 0, the passes raise it to 1, then 2, and 3 is returned.
    while (met) {
        met = false;
        for (const QString &name : names) {
            if (name == copyName(base, *pasteCount + 1)) {
                ++*pasteCount;
                met = true;
            }
        }
    }
    return *pasteCount + 1;
}

QString copyName(const QString &base, int number)
{
    // A copy of a copy grows its name; it stays a name every open accepts.
    const QString suffix = QStringLiteral("(%1)").arg(number);
    // The base is cut, not the number, so copies of a long name still differ: "(12)" leaves 252
    // characters.
    return base.left(maxProjectNameLength - suffix.size()) + suffix;
}

ProjectTree treeOf(const QTreeWidget *tree)
{
    ProjectTree result;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = tree->topLevelItem(g);
        TreeGroup entry;
        entry.name = group->text(0);
        for (int a = 0; a < group->childCount(); ++a)
            entry.axes << group->child(a)->text(0);
        result << entry;
    }
    return result;
}
