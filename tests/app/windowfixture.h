#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "app/mainwindow.h"
#include "app/projecttree.h"
#include "axis/newmodecalaulateform.h"
#include "modalscript.h"

// Runs a main window in a temporary current directory that holds a motor
// data file (so start-up asks nothing) and restores the directory afterwards.
class WindowFixture
{
public:
    explicit WindowFixture(bool withDataFile = true)
        : oldDir(QDir::currentPath())
    {
        if (withDataFile) {
            QFile data(dir.filePath("allMotorData.xml"));
            data.open(QIODevice::WriteOnly);
        }
        QDir::setCurrent(dir.path());
    }
    ~WindowFixture()
    {
        window.reset();
        QDir::setCurrent(oldDir);
    }

    MainWindow *open()
    {
        window.reset(new MainWindow);
        window->show();
        return window.get();
    }

    // A new project with Group_1 (Axis1, Axis2) and Group_2 (Axis3).
    MainWindow *openTwoGroups()
    {
        open();
        window->newModeProject();
        window->NewAxisTreeItem();
        window->NewTreeGroup();
        return window.get();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    template<class T = QWidget>
    T *child(const QString &name) const { return window->findChild<T *>(name); }

    QTreeWidget *tree() const { return child<QTreeWidget>("treeWidget"); }
    QStackedWidget *stack() const { return child<QStackedWidget>("stackedWidget"); }
    void click(const QString &button) const { child<QToolButton>(button)->click(); }

    QStringList names() const { return preorderNames(tree()); }

    NewModeCalaulateForm *page(int i) const
    {
        return static_cast<NewModeCalaulateForm *>(window->axisPages().at(i));
    }

    // Pages shown in the right pane.
    QList<int> visiblePages() const
    {
        QList<int> shown;
        for (int i = 0; i < window->axisPages().size(); ++i) {
            if (window->axisPages()[i]->isVisible())
                shown << i;
        }
        return shown;
    }

    // Tree items and axis pages are in step: one page per axis in tree order,
    // each knowing its position, no group without an axis.
    bool inStep() const
    {
        const QTreeWidget *t = tree();
        int axes = 0;
        for (int g = 0; g < t->topLevelItemCount(); ++g) {
            if (t->topLevelItem(g)->childCount() == 0)
                return false;
            axes += t->topLevelItem(g)->childCount();
        }
        if (axes != window->axisPages().size())
            return false;
        for (int i = 0; i < axes; ++i) {
            if (page(i)->axisId() != i)
                return false;
        }
        return true;
    }

    QTreeWidgetItem *item(const QString &name) const
    {
        const auto found = tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void select(const QString &name) const { tree()->setCurrentItem(item(name)); }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

private:
    QString oldDir;
};

#endif // WINDOWFIXTURE_H
