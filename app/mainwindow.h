#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QVector>

#include "toolkit/projectmap.h"
#include "motordb/motorrecords.h"

struct ProjectKeys;
struct SavedMotor;

class DDRForm;
class LineCalcuForm;
class LineMoudleForm;
class MotorDatabase;
class NewModeCalaulateForm;
class QAction;
class QSettings;
class QTreeWidgetItem;
class RuleScreenForm;

namespace Ui {
class MainWindow;
}

// The one window of the program: toolbar, home and linear-selection pages,
// the live mode (model-calculation project, condition screening or one of the
// calculators), the project tree with its axis pages and the project file.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Read access to the project state, for the tools and tests of the shell.
    const QVector<QWidget *> &axisPages() const { return axisForms; }
    int shownAxisIndex() const { return shownAxis; }
    bool hasUnsavedChanges() const { return projectChanged; }
    QString currentProjectPath() const { return projectPath; }
    // Most axes a project may hold, in the tree and in a file that is opened.
    void setAxisLimit(int limit) { axisLimit = limit; }
    // The open after the file dialog: refuses a file that is no project (the
    // warning names the screening page when fromScreening), else drops the
    // live mode and loads the file.
    bool openProject(const QString &path, bool fromScreening = false);

    // No widget carries these names: as slots the by-name connection would
    // warn about them on every start.
    void on_linemoudleBtn_2_clicked();
    void on_linemotorBtn_2_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    void newModeProject();
    void on_newModeBtn_clicked();
    void on_treeWidget_customContextMenuRequested(QPoint pos);
    void NewTreeGroup();
    void NewAxisTreeItem();
    void cutTreeItem();
    void copyTreeItem();
    void pasteTreeItem();
    void deleteTreeItem();
    void renameTreeItem();
    void on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_treeWidget_itemSelectionChanged();
    void on_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_newruleBtn_clicked();
    void on_treeWidget_clicked(QModelIndex index);
    void on_openBtn_clicked();
    void on_saveBtn_clicked();
    void axisIconChange(bool isok);
    void ProjectChanged();
    void on_saveAsBtn_clicked();
    void on_helpBtn_clicked();
    void on_outMotorBtn_clicked();
    void on_setBtn_clicked();
    void on_inputBtn_2_clicked();
    void on_newlineSel_clicked();
    void on_linemoudleBtn_clicked();
    void on_linemotorBtn_clicked();
    void on_ddrBtn_clicked();
    void on_newlineSel_2_clicked();
    void on_InLineSelBtn_clicked();
    void on_RRBtn_clicked();
    void on_venderBtn_clicked();
    void on_helpBtn_2_clicked();

private:
    // Toolbars and modes.
    void giveModeButtonsIcons();
    void showHomeToolbar();
    void showProjectToolbar();
    void showScreeningToolbar();
    void setToolbar(bool modeButtons, bool saveButtons, int width);
    void buildProjectPage();
    void loadLinearSelectionPictures(int page);
    void setMode(bool MainWindow::*mode);
    void exportSelection();
    bool leaveLiveMode(const QString &saveFilter);
    // closing: the prompt is the one of closing the window.
    bool askToLeave(const QString &saveFilter, bool closing = false);
    template <class Page>
    bool askToDropSelections(Page *page, bool closing);
    void dropLiveMode();
    void startScreening();
    template <class Page>
    Page *startCalculator(bool MainWindow::*mode);

    // Project tree.
    NewModeCalaulateForm *createAxisForm();
    NewModeCalaulateForm *axisPage(int index) const;
    void showAxisPage(int index);
    void hideShownPage();
    int axisIndexOf(const QTreeWidgetItem *item) const;
    int currentGroupNumber() const;
    QTreeWidgetItem *currentGroup() const;
    QTreeWidgetItem *neighbourItem(QTreeWidgetItem *item) const;
    void buildInitialTree();
    void resetTreeHeader();
    void reindexAxisForms();
    bool canCutOrDelete(const QTreeWidgetItem *item) const;
    bool roomForAxes(int more) const;
    void clearTree();
    void clearClipboard();
    void closeAllEditors();
    void pasteCutAxis();
    void pasteCutGroup();
    void pasteCopiedAxis();
    void pasteCopiedGroup();
    NewModeCalaulateForm *copyOfAxis(int sourceIndex);

    // Project file.
    void writeProjectTree(QSettings *settings);
    void readProjectTree(const ProjectMap &values);
    void commitPendingEdits();
    bool writeProjectFile(const QString &path);
    bool saveProject(const QString &askCaption);
    void loadProjectFile(const ProjectKeys &keys, const QVector<SavedMotor> &motors);
    void destroyProject();

    Ui::MainWindow *ui;
    QList<ServoMotorRecord> exportList;
    // What was typed in the list beside an axis's chosen motor; it shows
    // again while the axis keeps that motor.
    struct AxisListNote
    {
        QPointer<QWidget> page;
        QString model;
        MotorListNote note;
    };
    QList<AxisListNote> axisListNotes;
    QString projectPath;
    QVector<QWidget *> axisForms;
    QVector<QWidget *> cutForms;
    QTreeWidgetItem *clipItem = nullptr;
    RuleScreenForm *ruleForm = nullptr;
    LineCalcuForm *lineForm = nullptr;
    DDRForm *ddrForm = nullptr;
    LineMoudleForm *moduleForm = nullptr;
    QMenu treeMenu;
    QAction *newGroupAction = nullptr;
    QAction *addAxisAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *renameAction = nullptr;
    MotorDatabase *motorDb = nullptr;
    bool cutPending = false;
    bool pasting = false;
    bool deleting = false;
    bool servoProject = false;
    bool ruleScreen = false;
    bool linearMotor = false;
    bool ddr = false;
    bool linearModule = false;
    bool projectChanged = false;
    int pasteCount = 0;
    int shownAxis = 0;
    int axisLimit;
};

#endif // MAINWINDOW_H
