#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "app/mainwindow.h"
#include "app/projecttree.h"
#include "axis/linkform.h"
#include "axis/loadform.h"
#include "axispage/newmodecalaulateform.h"
#include "axis/stagewidget.h"
#include "motion/moveform.h"
#include "results/selresultdialog.h"
#include "servo/motorselform.h"
#include "support/modalscript.h"
#include "support/tableview.h"

// Types a text into a field and finishes the edit, as the user does.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    QVERIFY(edit);
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
}

// The ball-screw form of an axis page, in the order of its fields: load mass,
// table mass [kg], screw diameter and length [mm], density [kg/cm³], lead [mm],
// friction coefficient, efficiency.
inline void typeBallScrew(NewModeCalaulateForm *page, const QStringList &texts)
{
    const char *const names[] = {"lineEdit",   "lineEdit_1", "lineEdit_2", "lineEdit_3",
                                 "lineEdit_4", "lineEdit_5", "lineEdit_6", "lineEdit_7"};
    QWidget *form = page->loadPage()->mechanismForm;
    for (int i = 0; i < texts.size(); ++i)
        typeInto(form->findChild<QLineEdit *>(QLatin1String(names[i])), texts[i]);
}

// Stage k (1 at the motor) of an axis's chain, its visible fields in order:
// the coupling's inertia; the reducer's two tooth counts, motor-side inertia
// and efficiency.
inline void typeStage(NewModeCalaulateForm *page, int stage, const QStringList &texts)
{
    StageWidget *widget = page->linkPage()->stageWidgets[stage];
    const char *const names[] = {"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_5"};
    for (int i = 0; i < texts.size(); ++i)
        typeInto(widget->findChild<QLineEdit *>(QLatin1String(names[i])), texts[i]);
}

// The simple page of an axis's motion, its fields in order: distance,
// acceleration, constant-speed and deceleration time, dwell.
inline void typeSimpleMotion(NewModeCalaulateForm *page, const QStringList &texts)
{
    moveForm *motion = page->movePage();
    QTest::mouseClick(motion->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    const char *const names[] = {"lineEdit_9", "lineEdit_10", "lineEdit_11", "lineEdit_12",
                                 "lineEdit_13"};
    for (int i = 0; i < texts.size(); ++i)
        typeInto(motion->findChild<QLineEdit *>(QLatin1String(names[i])), texts[i]);
}

// Opens an axis's motor page and clicks row `row` of its list, as a user
// chooses a motor; the motor chosen.
inline ServoMotorRecord chooseListedMotor(NewModeCalaulateForm *page, int row)
{
    page->findChild<QToolButton *>("electricalMotorSelBtn")->click();
    clickCell(page->motorPage()->findChild<QTableView *>("tableWidget"), row);
    return page->motorPage()->chosenMotor;
}

// Every key of an INI file as "group/key" -> value.
inline ProjectMap fileKeys(const QString &path)
{
    ProjectMap keys;
    QSettings store(path, QSettings::IniFormat);
    for (const QString &key : store.allKeys())
        keys.insert(key, store.value(key).toString());
    return keys;
}

inline QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// The status column of an axis item.
inline bool showsOk(QTreeWidgetItem *axis)
{
    return iconImage(axis->icon(1)) == iconImage(QIcon(":/rec/ok.ico"));
}

inline bool showsNotOk(QTreeWidgetItem *axis)
{
    return iconImage(axis->icon(1)) == iconImage(QIcon(":/rec/!.ico"));
}

// Runs a main window in a temporary current directory that holds a motor
// data file (so start-up asks nothing) and restores the directory afterwards.
class WindowFixture
{
public:
    // The three tables and the version, all empty.
    static constexpr const char *emptyCatalogue =
        "<?xml version='1.0' encoding='utf-8'?>\n<电机信息><电机 motor=\"nommal\"/><电机 "
        "motor=\"line\"/>"
        "<电机 motor=\"ddr\"/><版本 vender=\"\"/></电机信息>\n";

    explicit WindowFixture(bool withDataFile = true) : oldDir(QDir::currentPath())
    {
        if (withDataFile) {
            QFile data(dir.filePath("allMotorData.xml"));
            data.open(QIODevice::WriteOnly);
            data.write(emptyCatalogue);
        }
        QDir::setCurrent(dir.path());
    }

    // The sample catalogue in place of the empty data file; call before open().
    bool useSampleCatalogue()
    {
        const QString file = dir.filePath("allMotorData.xml");
        QFile::remove(file);
        QFile sample(qEnvironmentVariable("SELVANTRA_DATA_DIR") + "/allMotorData.xml");
        if (sample.copy(file))
            return true;
        // Say why, so that a failure on a loaded machine can be told apart.
        qWarning("sample catalogue not copied from %s to %s: %s", qPrintable(sample.fileName()),
                 qPrintable(file), qPrintable(sample.errorString()));
        return false;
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

    template <class T = QWidget>
    T *child(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    QTreeWidget *tree() const { return child<QTreeWidget>("treeWidget"); }
    QStackedWidget *stack() const { return child<QStackedWidget>("stackedWidget"); }
    void click(const QString &button) const { child<QToolButton>(button)->click(); }

    QStringList names() const { return preorderNames(tree()); }

    // Clicks 导出 and closes the result list it opens, its motors put in
    // listed; the number of dialogs that came up.
    int exportMotors(QList<ServoMotorRecord> *listed) const
    {
        ModalScript script;
        script.then([listed](QWidget *w) {
            if (auto *dialog = qobject_cast<SelResultDialog *>(w))
                *listed = dialog->getGeneralRows();
            w->close();
        });
        click("outMotorBtn");
        return script.seen.size();
    }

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
