#include "app/mainwindow.h"
#include "toolkit/formstyle.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPixmap>
#include <QLineEdit>
#include <QSettings>
#include <QSplitter>
#include <QtConcurrent>
#include <QUrl>
#include <algorithm>

#include "app/appsettings.h"
#include "app/newdialog.h"
#include "app/projectfile.h"
#include "app/projecttree.h"
#include "app/venderdia.h"
#include "axis/axiskeys.h"
#include "axispage/newmodecalaulateform.h"
#include "axispage/savedaxis.h"
#include "servo/motorselform.h"
#include "ddr/ddrform.h"
#include "linear/linecalcuform.h"
#include "linear/linemoudleform.h"
#include "motordb/motordatabase.h"
#include "regen/calcurrdia.h"
#include "results/selresultdialog.h"
#include "servo/rulescreenform.h"
#include "toolkit/spreadwork.h"

namespace {

const QString groupIcon = QStringLiteral(":/rec/file.png");
const QString axisIcon = QStringLiteral(":/rec/axis.ico");
// Wide enough for the status icon and the header "ok".
constexpr int statusColumnWidth = 40;

// Every save leads to an ".ini" file, which is what 打开 accepts.
const QString iniFilter = QStringLiteral("ini File(*.ini);");
const QString iniFilterSave = QStringLiteral("ini File(*.ini)");
const QString newProjectFilter = QStringLiteral("Text File(*.ini)");

QTreeWidgetItem *newItem(const QString &name, const QString &icon)
{
    auto *item = new QTreeWidgetItem(QStringList(name));
    item->setIcon(0, sharedIcon(icon));
    return item;
}

// The save dialog of a project file. A name typed without a suffix gets
// ".ini" before the dialog's own overwrite question, so the question is asked
// about the file that is really written, never silently over another project.
// A name with another suffix gets ".ini" only afterwards, so the question
// about that file is asked here, in the dialog's words.
QString askProjectFile(QWidget *parent, const QString &caption, const QString &filter)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString chosen = dialog.selectedFiles().value(0);
    const QString path = withIniSuffix(chosen);
    if (path != chosen && QFileInfo::exists(path)) {
        const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(path).fileName());
        if (QMessageBox::warning(parent, caption, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return QString();
    }
    return path;
}

// A picture decoded into the pixel format a pixmap holds it in, so that
// making the pixmap on the GUI thread converts nothing.
QImage decodedForScreen(const QString &path)
{
    const QImage image(path);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// The save prompt, destroyed as soon as its choice has been read.
int askSavePrompt(bool closing)
{
    NewDialog prompt;
    if (closing)
        prompt.askForClosing();
    prompt.exec();
    return prompt.choice();
}

// The buttons shown at start-up with an icon of their own. Each file holds
// one image, so the icon made from its first image is the icon of the file;
// reading them off the window's thread spares it loading the image plugins.
const std::pair<QToolButton * Ui::MainWindow::*, const char *> homeIcons[] = {
    {&Ui::MainWindow::newlineSel, ":/rec/homepage.ico"},
    {&Ui::MainWindow::helpBtn, ":/rec/look.ico"},
    {&Ui::MainWindow::setBtn, ":/rec/calculate.ico"},
    {&Ui::MainWindow::venderBtn, ":/rec/verup.ico"},
    {&Ui::MainWindow::inputBtn_2, ":/rec/arrow.png"},
    {&Ui::MainWindow::helpBtn_2, ":/rec/look.png"},
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , axisLimit(maxProjectAxes)
{
    // While the window is made, other cores read the motor data file and the
    // system's font list and decode the home page's pictures and icons: none
    // of it touches the window, and the first text measured waits for the
    // font list there instead of reading it itself.
    QFuture<void> fontList = QtConcurrent::run([] { const QFontDatabase fonts; });
    motorDb = new MotorDatabase(QString(), MotorDatabase::LoadLater);
    QFuture<void> loading = QtConcurrent::run([db = motorDb] { db->loadAll(); });
    QFuture<QImage> servoPicture =
        QtConcurrent::run([] { return decodedForScreen(QStringLiteral(":/rec/SevMotor.png")); });
    QFuture<QImage> linearPicture =
        QtConcurrent::run([] { return decodedForScreen(QStringLiteral(":/rec/lineMotor.jpg")); });
    QFuture<QVector<QImage>> toolbarIcons = QtConcurrent::run([] {
        QVector<QImage> images;
        for (const auto &icon : homeIcons)
            images << decodedForScreen(QLatin1String(icon.second));
        return images;
    });
    ui->setupUi(this);
    ui->inputBtn_2->hide();
    ui->newlineSel_2->setIcon(QIcon(QPixmap::fromImage(servoPicture.result())));
    ui->InLineSelBtn->setIcon(QIcon(QPixmap::fromImage(linearPicture.result())));
    const QVector<QImage> icons = toolbarIcons.result();
    for (int i = 0; i < icons.size(); ++i)
        (ui->*homeIcons[i].first)->setIcon(QIcon(QPixmap::fromImage(icons.at(i))));
    loading.waitForFinished();
    fontList.waitForFinished();

    // A motor data file that is missing, damaged or lacks a table warns alike:
    // starting silently with empty tables would look like a catalogue without motors.
    if (!motorDb->loadedCleanly)
        QMessageBox::information(this, QStringLiteral("警告"), QStringLiteral("电机数据导入失败！"),
                                 QMessageBox::Cancel);

    ui->stackedWidget->setCurrentIndex(2);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
            &MainWindow::loadLinearSelectionPictures);
    showHomeToolbar();

    newGroupAction = treeMenu.addAction(QStringLiteral("新建组"));
    addAxisAction = treeMenu.addAction(QStringLiteral("添加轴"));
    treeMenu.addSeparator();
    cutAction = treeMenu.addAction(QStringLiteral("剪切"));
    copyAction = treeMenu.addAction(QStringLiteral("复制"));
    pasteAction = treeMenu.addAction(QStringLiteral("粘贴"));
    deleteAction = treeMenu.addAction(QStringLiteral("删除"));
    renameAction = treeMenu.addAction(QStringLiteral("重命名"));
    cutAction->setEnabled(false);
    pasteAction->setEnabled(false);
    deleteAction->setEnabled(false);
    connect(newGroupAction, &QAction::triggered, this, &MainWindow::NewTreeGroup);
    connect(addAxisAction, &QAction::triggered, this, &MainWindow::NewAxisTreeItem);
    connect(cutAction, &QAction::triggered, this, &MainWindow::cutTreeItem);
    connect(copyAction, &QAction::triggered, this, &MainWindow::copyTreeItem);
    connect(pasteAction, &QAction::triggered, this, &MainWindow::pasteTreeItem);
    connect(deleteAction, &QAction::triggered, this, &MainWindow::deleteTreeItem);
    connect(renameAction, &QAction::triggered, this, &MainWindow::renameTreeItem);

    setFixedSize(1200, 750);
    setWindowTitle(QStringLiteral("Selvantra"));
    // The home page's button holds this picture decoded already.
    setWindowIcon(ui->newlineSel_2->icon());
}

// The project page is hidden at start-up: its tree is styled and put into the
// splitter beside the right pane when the page is first needed, before any
// axis page is made in that pane.
void MainWindow::buildProjectPage()
{
    if (qobject_cast<QSplitter *>(ui->treeWidget->parentWidget()))
        return;
    ui->treeWidget->setStyleSheet(QStringLiteral("border-top: 2px outset transparent;\n"
                                                 "border-bottom: 0px outset transparent;\n"
                                                 "border-right: 0px outset transparent;\n"
                                                 "border-left: 0px outset transparent;"));
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->resize(1200, 750);
    splitter->setStyleSheet(splitterStyleSheet());
    splitter->setHandleWidth(2);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(ui->treeWidget);
    // Every row is one line and a small icon: the view need not measure each
    // row of a large project.
    ui->treeWidget->setUniformRowHeights(true);
    splitter->addWidget(ui->widget);
    // In the page's layout, so that the tree and its scroll bars end where the
    // page ends instead of below the window; the page's last rows lie behind
    // the status bar, so the splitter stops above it.
    ui->gridLayout_6->setContentsMargins(0, 0, 0, ui->statusbar->sizeHint().height());
    ui->gridLayout_6->setSpacing(0);
    ui->gridLayout_6->addWidget(splitter, 0, 0);
}

// The linear-selection page is seldom the first thing shown: its four large
// pictures are decoded when it is first shown, not at start-up.
void MainWindow::loadLinearSelectionPictures(int page)
{
    if (page == 1 && ui->linemoudleBtn->icon().isNull()) {
        ui->linemoudleBtn->setIcon(QIcon(QStringLiteral(":/rec/LinearMoudle.png")));
        ui->linemotorBtn->setIcon(QIcon(QStringLiteral(":/rec/LineMotor.png")));
        ui->ddrBtn->setIcon(QIcon(QStringLiteral(":/rec/DDR.png")));
        ui->RRBtn->setIcon(QIcon(QStringLiteral(":/rec/RESR.jpg")));
    }
}

MainWindow::~MainWindow()
{
    // The pages hold the database pointer, so they go before it.
    qDeleteAll(axisForms);
    axisForms.clear();
    delete ruleForm;
    delete lineForm;
    delete ddrForm;
    delete moduleForm;
    // The rest of the widget tree (pages of a cut item among it) goes before
    // the database too.
    delete ui->centralwidget;
    delete ui;
    delete motorDb;
}

// ---------------------------------------------------------------- toolbars

// The program starts on the home page, whose toolbar hides the mode and save
// buttons: their icons are read when they are first shown.
void MainWindow::giveModeButtonsIcons()
{
    if (!ui->newModeBtn->icon().isNull())
        return;
    const QList<QPair<QToolButton *, QString>> icons = {
        {ui->newModeBtn, QStringLiteral(":/rec/newm.ico")},
        {ui->newruleBtn, QStringLiteral(":/rec/newc.ico")},
        {ui->outMotorBtn, QStringLiteral(":/rec/output.ico")},
        {ui->openBtn, QStringLiteral(":/rec/open.ico")},
        {ui->saveBtn, QStringLiteral(":/rec/save.ico")},
        {ui->saveAsBtn, QStringLiteral(":/rec/saveas.ico")}};
    for (const auto &icon : icons)
        icon.first->setIcon(QIcon(icon.second));
}

// "主页面" and the tools always show; the mode buttons and the two save
// buttons come and go with the mode. Hidden buttons take no room in the strip.
void MainWindow::setToolbar(bool modeButtons, bool saveButtons, int width)
{
    if (modeButtons)
        giveModeButtonsIcons();
    ui->newlineSel->show();
    for (QWidget *button : {ui->newModeBtn, ui->newruleBtn, ui->outMotorBtn, ui->openBtn})
        button->setVisible(modeButtons);
    ui->saveBtn->setVisible(saveButtons);
    ui->saveAsBtn->setVisible(saveButtons);
    ui->widget_2->setFixedSize(width, 40);
}

void MainWindow::showHomeToolbar()
{
    setToolbar(false, false, 399);
    projectPath.clear();
    projectChanged = false;
}

void MainWindow::showProjectToolbar()
{
    setToolbar(true, true, 961);
}

void MainWindow::showScreeningToolbar()
{
    setToolbar(true, false, 819);
}

// ---------------------------------------------------------------- modes

void MainWindow::setMode(bool MainWindow::*mode)
{
    servoProject = ruleScreen = linearMotor = ddr = linearModule = false;
    this->*mode = true;
}

// Asks whether the live mode may go; false when the user aborts or a save
// that was asked for could not be written.
bool MainWindow::askToLeave(const QString &saveFilter, bool closing)
{
    if (servoProject) {
        commitPendingEdits();
        if (!projectChanged)
            return true;
        const int choice = askSavePrompt(closing);
        if (choice == 2)
            return true;
        if (choice != 1)
            return false;
        const QString path = askProjectFile(this, QStringLiteral("Open File"), saveFilter);
        if (path.isEmpty())
            return false;
        if (!writeProjectFile(path))
            return false;
        projectPath.clear();
        projectChanged = false;
        return true;
    }
    if (ruleScreen && ruleForm)
        return askToDropSelections(ruleForm, closing);
    if (linearMotor && lineForm)
        return askToDropSelections(lineForm, closing);
    if (linearModule && moduleForm)
        return askToDropSelections(moduleForm, closing);
    if (ddr && ddrForm)
        return askToDropSelections(ddrForm, closing);
    return true;
}

// A page's selections live nowhere else: while some were not exported since
// they last changed, the prompt asks, and "保存工程" goes on only when the
// list it opens was really written to a file.
template <class Page>
bool MainWindow::askToDropSelections(Page *page, bool closing)
{
    if (!page->hasUnexportedSelections())
        return true;
    const int choice = askSavePrompt(closing);
    if (choice == 1)
        return page->showSelectionResult();
    return choice == 2;
}

void MainWindow::dropLiveMode()
{
    if (servoProject)
        destroyProject();
    delete ruleForm;
    ruleForm = nullptr;
    delete lineForm;
    lineForm = nullptr;
    delete moduleForm;
    moduleForm = nullptr;
    delete ddrForm;
    ddrForm = nullptr;
}

bool MainWindow::leaveLiveMode(const QString &saveFilter)
{
    if (!askToLeave(saveFilter))
        return false;
    dropLiveMode();
    return true;
}

void MainWindow::destroyProject()
{
    const QVector<QWidget *> pages = axisForms;
    axisForms.clear();
    for (int i = pages.size() - 1; i >= 0; --i)
        delete pages[i];
    clearTree();
    shownAxis = 0;
    axisListNotes.clear();
}

void MainWindow::newModeProject()
{
    if (!leaveLiveMode(newProjectFilter))
        return;
    buildProjectPage();
    ui->stackedWidget->setCurrentIndex(0);
    ui->stackedWidget->show();
    showProjectToolbar();
    projectPath.clear();
    buildInitialTree();
    setMode(&MainWindow::servoProject);
    projectChanged = false;
}

void MainWindow::on_newModeBtn_clicked()
{
    ui->newModeBtn->setEnabled(false);
    newModeProject();
    ui->newModeBtn->setEnabled(true);
}

void MainWindow::startScreening()
{
    ruleForm = new RuleScreenForm(motorDb, this);
    ruleForm->setListRunner(&runGeneralList);
    ui->stackedWidget->hide();
    showScreeningToolbar();
    ruleForm->move(0, 80);
    ruleForm->raise();
    ruleForm->show();
    setMode(&MainWindow::ruleScreen);
}

// Reached from the home and linear-selection pages, where nothing is live;
// should a page be live all the same, it is left as every mode change leaves
// it, never dropped without the prompt. Null when the user stays.
template <class Page>
Page *MainWindow::startCalculator(bool MainWindow::*mode)
{
    if (!leaveLiveMode(iniFilter))
        return nullptr;
    ui->stackedWidget->hide();
    showHomeToolbar();
    auto *page = new Page(motorDb, this);
    page->move(0, 40);
    page->raise();
    page->show();
    setMode(mode);
    return page;
}

void MainWindow::on_newruleBtn_clicked()
{
    if (!leaveLiveMode(iniFilter))
        return;
    startScreening();
}

void MainWindow::on_newlineSel_2_clicked()
{
    // Nothing is live on the home page; a live page would be left as 新建 leaves it.
    on_newruleBtn_clicked();
}

void MainWindow::on_linemotorBtn_2_clicked()
{
    on_newruleBtn_clicked();
}

void MainWindow::on_linemoudleBtn_2_clicked()
{
}

void MainWindow::on_InLineSelBtn_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget->show();
    showHomeToolbar();
}

void MainWindow::on_linemotorBtn_clicked()
{
    if (auto *page = startCalculator<LineCalcuForm>(&MainWindow::linearMotor))
        lineForm = page;
}

void MainWindow::on_linemoudleBtn_clicked()
{
    if (auto *page = startCalculator<LineMoudleForm>(&MainWindow::linearModule))
        moduleForm = page;
}

void MainWindow::on_ddrBtn_clicked()
{
    if (auto *page = startCalculator<DDRForm>(&MainWindow::ddr))
        ddrForm = page;
}

void MainWindow::on_newlineSel_clicked()
{
    if (!leaveLiveMode(iniFilter))
        return;
    ui->stackedWidget->setCurrentIndex(2);
    ui->stackedWidget->show();
    showHomeToolbar();
}

void MainWindow::exportSelection()
{
    if (servoProject) {
        exportList.clear();
        QList<QWidget *> pages;
        QList<MotorListNote> notes;
        for (int i = 0; i < axisForms.size(); ++i) {
            const ServoMotorRecord motor = axisPage(i)->chosenMotor();
            if (motor.isEmpty())
                continue;
            exportList.append(motor);
            pages << axisForms[i];
            MotorListNote note;
            for (const AxisListNote &kept : qAsConst(axisListNotes)) {
                if (kept.page == axisForms[i] && kept.model == motor.value(0))
                    note = kept.note;
            }
            notes << note;
        }
        // Deleting rows here changes nothing outside; what was typed stays
        // with the axis of its row.
        SelResultDialog list(&exportList, &notes, nullptr);
        list.exec();
        const QList<int> origins = list.getGeneralOrigins();
        const QList<MotorListNote> typed = list.getGeneralNotes();
        for (int k = 0; k < origins.size() && k < typed.size(); ++k) {
            QWidget *page = pages.value(origins.at(k));
            const QString model = exportList.value(origins.at(k)).value(0);
            axisListNotes.erase(
                std::remove_if(axisListNotes.begin(), axisListNotes.end(),
                               [page](const AxisListNote &n) { return !n.page || n.page == page; }),
                axisListNotes.end());
            axisListNotes.append({page, model, typed.at(k)});
        }
    } else if (ruleScreen) {
        if (ruleForm)
            ruleForm->on_lookSelResBtn_clicked();
    } else if (ddr) {
        if (ddrForm)
            ddrForm->on_lookSelBtn_clicked();
    } else if (linearMotor) {
        if (lineForm)
            lineForm->on_lookSelBtn_clicked();
    } else if (linearModule) {
        if (moduleForm)
            moduleForm->on_lookSelBtn_clicked();
    }
}

void MainWindow::on_outMotorBtn_clicked()
{
    exportSelection();
}

// ---------------------------------------------------------------- tools and help

void MainWindow::on_setBtn_clicked()
{
    CalcuRRDia dialog(motorDb, nullptr);
    dialog.exec();
}

void MainWindow::on_RRBtn_clicked()
{
    on_setBtn_clicked();
}

void MainWindow::on_venderBtn_clicked()
{
    VenderDia dialog(motorDb->versionText, nullptr);
    dialog.exec();
}

void MainWindow::on_helpBtn_clicked()
{
    QDesktopServices::openUrl(QUrl(AppSettings::courseUrl));
}

void MainWindow::on_helpBtn_2_clicked()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(
        QDir::currentPath() + QStringLiteral("/Dorvel电机选型软件使用手册_V1.0.1.pdf")));
}

void MainWindow::on_inputBtn_2_clicked()
{
    const QString workbook = QFileDialog::getOpenFileName(this, QStringLiteral("打开文件"),
                                                          AppSettings::rebuildDefaultFolder,
                                                          QStringLiteral("excel File(*.xlsx);"));
    motorDb->importMotorData(workbook);
}

// Closing the window must not drop a changed project or unexported motors
// without a word: it asks as leaving the mode does, and an abort keeps it open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (askToLeave(iniFilter, true))
        event->accept();
    else
        event->ignore();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint onTree = ui->treeWidget->viewport()->mapFrom(this, event->pos());
    if (!ui->treeWidget->itemAt(onTree))
        closeAllEditors();
}

// ---------------------------------------------------------------- project tree

NewModeCalaulateForm *MainWindow::createAxisForm()
{
    buildProjectPage();
    // Built when first shown: a project opens without building its pages.
    auto *page = new NewModeCalaulateForm(motorDb, ui->widget, NewModeCalaulateForm::WhenShown);
    // Hidden explicitly: a page made while the page area is hidden would
    // otherwise appear with it, over the selected one.
    page->hide();
    connect(page, &NewModeCalaulateForm::motorselok, this, &MainWindow::axisIconChange);
    connect(page, &NewModeCalaulateForm::ProjectChanged, this, &MainWindow::ProjectChanged);
    return page;
}

NewModeCalaulateForm *MainWindow::axisPage(int index) const
{
    if (index < 0 || index >= axisForms.size())
        return nullptr;
    return static_cast<NewModeCalaulateForm *>(axisForms[index]);
}

void MainWindow::showAxisPage(int index)
{
    if (NewModeCalaulateForm *page = axisPage(index)) {
        page->show();
        shownAxis = index;
    }
}

void MainWindow::hideShownPage()
{
    if (NewModeCalaulateForm *page = axisPage(shownAxis))
        page->hide();
}

int MainWindow::axisIndexOf(const QTreeWidgetItem *item) const
{
    return ::axisIndexOf(item);
}

QTreeWidgetItem *MainWindow::currentGroup() const
{
    QTreeWidgetItem *item = ui->treeWidget->currentItem();
    if (!item)
        return nullptr;
    return item->parent() ? item->parent() : item;
}

int MainWindow::currentGroupNumber() const
{
    return 1 + ui->treeWidget->indexOfTopLevelItem(currentGroup());
}

QTreeWidgetItem *MainWindow::neighbourItem(QTreeWidgetItem *item) const
{
    return ::neighbourItem(item);
}

void MainWindow::resetTreeHeader()
{
    QTreeWidget *tree = ui->treeWidget;
    tree->setColumnCount(2);
    // The columns share the tree's width: two sections of 150 in a tree of 200
    // scrolled sideways, and once scrolled every name was out of view.
    tree->header()->setMinimumSectionSize(statusColumnWidth);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    tree->header()->resizeSection(1, statusColumnWidth);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setHeaderLabels({QStringLiteral("工程"), QStringLiteral("ok")});
}

void MainWindow::buildInitialTree()
{
    resetTreeHeader();
    QTreeWidgetItem *group = newItem(QStringLiteral("Group_1"), groupIcon);
    QTreeWidgetItem *axis = newItem(QStringLiteral("Axis1"), axisIcon);
    axis->setIcon(1, sharedIcon(notOkIconPath()));
    group->addChild(axis);
    ui->treeWidget->addTopLevelItem(group);
    group->setExpanded(true);
    axisForms.append(createAxisForm());
    reindexAxisForms();
    shownAxis = 0;
    ui->treeWidget->setCurrentItem(axis);
}

void MainWindow::reindexAxisForms()
{
    for (int i = 0; i < axisForms.size(); ++i) {
        NewModeCalaulateForm *page = axisPage(i);
        page->setAxisId(i);
        page->reemitMotorSelection();
    }
}

void MainWindow::on_treeWidget_currentItemChanged(QTreeWidgetItem *current,
                                                  QTreeWidgetItem *previous)
{
    if (previous)
        ui->treeWidget->closePersistentEditor(previous, 0);
    if (!current || pasting || deleting || axisForms.isEmpty())
        return;
    hideShownPage();
    showAxisPage(axisIndexOf(current));
}

void MainWindow::on_treeWidget_itemSelectionChanged()
{
}

void MainWindow::on_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(item);
    Q_UNUSED(column);
}

void MainWindow::on_treeWidget_clicked(QModelIndex index)
{
    Q_UNUSED(index);
}

void MainWindow::axisIconChange(bool isok)
{
    auto *page = qobject_cast<NewModeCalaulateForm *>(sender());
    if (!page)
        return;
    if (QTreeWidgetItem *item = axisItemAt(ui->treeWidget, page->axisId()))
        item->setIcon(1, sharedIcon(isok ? okIconPath() : notOkIconPath()));
}

void MainWindow::ProjectChanged()
{
    projectChanged = true;
}

// Closing an editor drops what it holds, so its text goes into the item
// first: a name still being typed when a save runs is not lost.
void MainWindow::closeAllEditors()
{
    QTreeWidget *tree = ui->treeWidget;
    for (QTreeWidgetItem *item : preorderItems(tree)) {
        if (QWidget *editor = tree->itemWidget(item, 0)) {
            const QMetaProperty text = editor->metaObject()->userProperty();
            if (text.isValid())
                item->setData(0, Qt::EditRole, text.read(editor));
        }
        tree->closePersistentEditor(item, 0);
    }
}

// Cut and delete never take the last axis of a group or the only group.
bool MainWindow::canCutOrDelete(const QTreeWidgetItem *item) const
{
    if (!item || item->treeWidget() != ui->treeWidget)
        return false;
    if (item->parent())
        return item->parent()->childCount() >= 2;
    return ui->treeWidget->topLevelItemCount() > 1;
}

// A project never grows past what an open accepts.
bool MainWindow::roomForAxes(int more) const
{
    return axisForms.size() + more <= axisLimit;
}

// The clipboard must not outlive the items it points at.
void MainWindow::clearTree()
{
    clearClipboard();
    ui->treeWidget->clear();
}

void MainWindow::clearClipboard()
{
    if (clipItem && clipItem->treeWidget())
        clipItem->setForeground(0, QBrush(Qt::black));
    clipItem = nullptr;
    cutForms.clear();
    cutPending = false;
    pasteCount = 0;
    pasteAction->setEnabled(false);
}

void MainWindow::on_treeWidget_customContextMenuRequested(QPoint pos)
{
    Q_UNUSED(pos);
    closeAllEditors();
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    // Right after an open nothing is current: what needs an item is off.
    newGroupAction->setEnabled(roomForAxes(1));
    addAxisAction->setEnabled(current != nullptr && roomForAxes(1));
    copyAction->setEnabled(current != nullptr);
    renameAction->setEnabled(current != nullptr);
    const bool removable = canCutOrDelete(current);
    cutAction->setEnabled(removable);
    deleteAction->setEnabled(removable);
    treeMenu.exec(QCursor::pos());
}

void MainWindow::NewTreeGroup()
{
    if (!roomForAxes(1))
        return;
    QTreeWidget *tree = ui->treeWidget;
    QTreeWidgetItem *group =
        newItem(QStringLiteral("Group_%1").arg(tree->topLevelItemCount() + 1), groupIcon);
    axisForms.append(createAxisForm());
    QTreeWidgetItem *axis = newItem(QStringLiteral("Axis%1").arg(axisForms.size()), axisIcon);
    group->addChild(axis);
    tree->addTopLevelItem(group);
    group->setExpanded(true);
    reindexAxisForms();
    tree->setCurrentItem(axis);
    cutAction->setEnabled(true);
    deleteAction->setEnabled(true);
    projectChanged = true;
}

void MainWindow::NewAxisTreeItem()
{
    QTreeWidgetItem *group = currentGroup();
    if (!group || !roomForAxes(1))
        return;
    addAxisAction->setEnabled(false);
    QTreeWidgetItem *axis = newItem(QStringLiteral("Axis%1").arg(axisForms.size() + 1), axisIcon);
    group->addChild(axis);
    group->setExpanded(true);
    axisForms.insert(axisIndexOf(axis), createAxisForm());
    reindexAxisForms();
    ui->treeWidget->setCurrentItem(axis);
    addAxisAction->setEnabled(true);
    cutAction->setEnabled(true);
    deleteAction->setEnabled(true);
    projectChanged = true;
}

void MainWindow::copyTreeItem()
{
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!current)
        return;
    pasteCount = 0;
    if (clipItem)
        clipItem->setForeground(0, QBrush(Qt::black));
    clipItem = current;
    pasteAction->setEnabled(true);
    cutPending = false;
}

void MainWindow::cutTreeItem()
{
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!canCutOrDelete(current))
        return;
    if (clipItem)
        clipItem->setForeground(0, QBrush(Qt::black));
    pasteCount = 0;
    clipItem = current;
    clipItem->setForeground(0, QBrush(QColor(220, 220, 220)));
    cutForms.clear();
    const int first = axisIndexOf(current);
    if (current->parent()) {
        cutForms.append(axisForms.value(first));
    } else {
        for (int a = current->childCount() - 1; a >= 0; --a)
            cutForms.append(axisForms.value(first + a));
    }
    pasteAction->setEnabled(true);
    cutPending = true;
    projectChanged = true;
}

NewModeCalaulateForm *MainWindow::copyOfAxis(int sourceIndex)
{
    NewModeCalaulateForm *source = axisPage(sourceIndex);
    NewModeCalaulateForm *page = createAxisForm();
    source->collectAxisData(sourceIndex);
    page->copyAxisData(ProjectMap(source->projectMap), sourceIndex, source);
    return page;
}

// The pages move with their items: the page list is cut at the item's
// current place, so tree and pages stay in step whatever changed since the cut.
void MainWindow::pasteCutAxis()
{
    QTreeWidgetItem *from = clipItem->parent();
    if (from->childCount() < 2)
        return; // it would leave its group without an axis
    hideShownPage();
    QWidget *page = axisForms.takeAt(axisIndexOf(clipItem));
    from->takeChild(from->indexOfChild(clipItem));
    QTreeWidgetItem *target = currentGroup();
    if (!target)
        target = from;
    target->addChild(clipItem);
    target->setExpanded(true);
    clipItem->setForeground(0, QBrush(Qt::black));
    const int index = axisIndexOf(clipItem);
    axisForms.insert(index, page);
    ui->treeWidget->setCurrentItem(clipItem);
    showAxisPage(index);
    reindexAxisForms();
    projectChanged = true;
}

void MainWindow::pasteCutGroup()
{
    QTreeWidget *tree = ui->treeWidget;
    QTreeWidgetItem *group = clipItem;
    hideShownPage();
    const int first = axisIndexOf(group);
    const QVector<QWidget *> pages = axisForms.mid(first, group->childCount());
    axisForms.remove(first, pages.size());
    tree->takeTopLevelItem(tree->indexOfTopLevelItem(group));
    tree->addTopLevelItem(group);
    group->setExpanded(true);
    axisForms += pages;
    reindexAxisForms();
    group->setForeground(0, QBrush(Qt::black));
    tree->setCurrentItem(group);
    showAxisPage(axisIndexOf(group));
    clipItem = nullptr;
    cutForms.clear();
    cutPending = false;
    pasteAction->setEnabled(false);
    projectChanged = true;
}

void MainWindow::pasteCopiedAxis()
{
    QTreeWidgetItem *target = currentGroup();
    // The source's index is taken before the copy's item can shift it.
    const int source = axisIndexOf(clipItem);
    if (!target || !axisPage(source) || !roomForAxes(1))
        return;
    const int number = copyNumber(preorderNames(ui->treeWidget), clipItem->text(0), &pasteCount);
    QTreeWidgetItem *item = newItem(copyName(clipItem->text(0), number), axisIcon);
    target->addChild(item);
    target->setExpanded(true);
    NewModeCalaulateForm *page = copyOfAxis(source);
    hideShownPage();
    const int index = axisIndexOf(item);
    axisForms.insert(index, page);
    reindexAxisForms();
    ui->treeWidget->setCurrentItem(item);
    showAxisPage(index);
    page->reemitMotorSelection();
    projectChanged = true;
}

void MainWindow::pasteCopiedGroup()
{
    if (!roomForAxes(clipItem->childCount()))
        return;
    const int number = copyNumber(preorderNames(ui->treeWidget), clipItem->text(0), &pasteCount);
    QTreeWidgetItem *group = newItem(copyName(clipItem->text(0), number), groupIcon);
    for (int a = 0; a < clipItem->childCount(); ++a) {
        QTreeWidgetItem *sourceAxis = clipItem->child(a);
        const int source = axisIndexOf(sourceAxis);
        if (!axisPage(source))
            continue;
        group->addChild(newItem(copyName(sourceAxis->text(0), number), axisIcon));
        NewModeCalaulateForm *page = copyOfAxis(source);
        axisForms.append(page);
        page->setAxisId(axisForms.size() - 1);
    }
    ++pasteCount;
    ui->treeWidget->addTopLevelItem(group);
    group->setExpanded(true);
    reindexAxisForms();
    projectChanged = true;
}

void MainWindow::pasteTreeItem()
{
    // A clip item that has left the tree has nothing left to paste.
    if (!clipItem || clipItem->treeWidget() != ui->treeWidget) {
        clearClipboard();
        return;
    }
    pasting = true;
    if (cutPending)
        clipItem->parent() ? pasteCutAxis() : pasteCutGroup();
    else
        clipItem->parent() ? pasteCopiedAxis() : pasteCopiedGroup();
    pasting = false;
}

void MainWindow::deleteTreeItem()
{
    QTreeWidget *tree = ui->treeWidget;
    QTreeWidgetItem *item = tree->currentItem();
    if (!canCutOrDelete(item))
        return;
    deleting = true;
    hideShownPage();
    const int first = axisIndexOf(item);
    const int count = item->parent() ? 1 : item->childCount();
    const QVector<QWidget *> removed = axisForms.mid(first, count);
    axisForms.remove(first, removed.size());
    QTreeWidgetItem *next = neighbourItem(item);
    if (QTreeWidgetItem *group = item->parent())
        group->takeChild(group->indexOfChild(item));
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
    tree->setCurrentItem(next);
    shownAxis = qMax(0, axisIndexOf(tree->currentItem()));
    reindexAxisForms();
    showAxisPage(shownAxis);
    projectChanged = true;
    deleting = false;

    // Nothing may keep pointing at what is gone.
    if (clipItem && (clipItem == item || clipItem->parent() == item))
        clearClipboard();
    for (QWidget *page : removed)
        cutForms.removeAll(page);
    qDeleteAll(removed);
    delete item;
}

void MainWindow::renameTreeItem()
{
    QTreeWidgetItem *item = ui->treeWidget->currentItem();
    if (!item)
        return;
    ui->treeWidget->openPersistentEditor(item, 0);
    // No longer than a name an open accepts, so that every save opens again.
    if (auto *edit = qobject_cast<QLineEdit *>(ui->treeWidget->itemWidget(item, 0)))
        edit->setMaxLength(maxProjectNameLength);
    projectChanged = true;
}

// ---------------------------------------------------------------- project file

void MainWindow::writeProjectTree(QSettings *settings)
{
    writeTreeKeys(settings, treeOf(ui->treeWidget));
}

void MainWindow::readProjectTree(const ProjectMap &values)
{
    QTreeWidget *tree = ui->treeWidget;
    clearTree();
    resetTreeHeader();
    const ProjectTree groups = readTreeKeys(values);
    for (const TreeGroup &g : groups) {
        QTreeWidgetItem *group = newItem(g.name, groupIcon);
        for (const QString &axis : g.axes)
            group->addChild(newItem(axis, axisIcon));
        tree->addTopLevelItem(group);
        group->setExpanded(true);
    }
    // Laid out before the first paint: the scroll bar of a large project
    // would otherwise appear during it and have the tree painted twice.
    tree->doItemsLayout();
}

// A number or a tree name still being typed counts as entered: ending its edit
// commits it (and marks the project). The toolbar buttons take no focus, so
// without this a save or a mode change would pass it by.
void MainWindow::commitPendingEdits()
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && ui->widget->isAncestorOf(focused))
        focused->clearFocus();
    closeAllEditors();
}

bool MainWindow::writeProjectFile(const QString &path)
{
    commitPendingEdits();

    // The store reads an existing file before it writes and would decode its
    // typed values: a file our reader refuses is not written over.
    ProjectMap old;
    if (QFileInfo::exists(path) && !readProjectValues(path, &old)) {
        QMessageBox::warning(this, QStringLiteral("警告"), QStringLiteral("保存失败！"),
                             QMessageBox::Cancel);
        return false;
    }
    const bool written = writeProjectStore(path, [this](QSettings *store) {
        writeProjectTree(store);
        store->setValue(QStringLiteral("project/widgetNum"), QString::number(axisForms.size()));
        for (int i = 0; i < axisForms.size(); ++i)
            axisPage(i)->writeAxisData(store, i);
    });
    if (written)
        return true;
    QMessageBox::warning(this, QStringLiteral("警告"), QStringLiteral("保存失败！"),
                         QMessageBox::Cancel);
    return false;
}

// Asks for a file under askCaption, or writes to the project's file when
// askCaption is empty.
bool MainWindow::saveProject(const QString &askCaption)
{
    QString path = projectPath;
    if (!askCaption.isEmpty()) {
        path = askProjectFile(this, askCaption, iniFilterSave);
        if (path.isEmpty())
            return false;
    }
    if (!writeProjectFile(path))
        return false;
    projectPath = path;
    QMessageBox::information(this, QStringLiteral("提示"), QStringLiteral("保存成功！"),
                             QMessageBox::Cancel);
    projectChanged = false;
    return true;
}

void MainWindow::on_saveBtn_clicked()
{
    if (!servoProject)
        return;
    saveProject(projectPath.isEmpty() ? QStringLiteral("Save File") : QString());
}

void MainWindow::on_saveAsBtn_clicked()
{
    if (!servoProject)
        return;
    saveProject(QStringLiteral("Open File"));
}

void MainWindow::on_openBtn_clicked()
{
    const bool screening = !servoProject && ruleScreen;
    if (!askToLeave(iniFilter))
        return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开文件"),
                                                      AppSettings::projectOpenFolder, iniFilter);
    // A cancel is no error: nothing to say, nothing changes.
    if (path.isEmpty())
        return;
    openProject(path, screening);
}

bool MainWindow::openProject(const QString &path, bool fromScreening)
{
    // A damaged file is refused before anything of the open project is dropped.
    ProjectKeys keys;
    bool axesWhole = false;
    if (QFileInfo(path).suffix() != QLatin1String("ini") ||
        !readProjectKeys(path, &keys, &axesWhole) ||
        !projectCountsConsistent(keys.shared, axisLimit) || !axesWhole) {
        QMessageBox::information(this, QStringLiteral("警告"),
                                 fromScreening ? QStringLiteral("打开的文件无效！")
                                               : QStringLiteral("导入的文件无效！"),
                                 QMessageBox::Cancel);
        return false;
    }
    projectPath = path;
    // Whether each axis's saved motor still fits needs its keys alone: worked
    // out on other cores while the open project is dropped.
    QFuture<QVector<SavedMotor>> motors =
        QtConcurrent::run([&keys, db = motorDb, limit = axisLimit] {
            const int pages = qBound(0, pageCountOf(keys.shared), limit);
            QVector<SavedMotor> saved(pages);
            forEachIndex(pages, [&](int i) {
                if (i < keys.axes.size())
                    saved[i] = savedMotorOf(keys.axes.at(i), i, db->servoMotors);
            });
            return saved;
        });
    dropLiveMode();
    loadProjectFile(keys, motors.result());
    return true;
}

// Opens the keys 打开 has read and checked: the file is read once, by the
// reader that never decodes typed values, and each page keeps its own keys;
// motors[i] is what savedMotorOf gives for axis i.
void MainWindow::loadProjectFile(const ProjectKeys &keys, const QVector<SavedMotor> &motors)
{
    // 打开 has checked the counts; bounded here all the same, so that no caller
    // builds more pages than the limit.
    const int pages = qBound(0, pageCountOf(keys.shared), qMin(axisLimit, motors.size()));
    for (int i = 0; i < pages; ++i) {
        NewModeCalaulateForm *page = createAxisForm();
        axisForms.append(page);
        page->readOwnAxisKeys(i < keys.axes.size() ? keys.axes[i] : ProjectMap(), i, motors[i]);
    }
    buildProjectPage();
    ui->stackedWidget->setCurrentIndex(0);
    ui->stackedWidget->show();
    showProjectToolbar();
    readProjectTree(keys.shared);
    reindexAxisForms();
    setMode(&MainWindow::servoProject);
    projectChanged = false;
    shownAxis = 0;
}
