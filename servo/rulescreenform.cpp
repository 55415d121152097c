#include "servo/rulescreenform.h"
#include "ui_rulescreenform.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "motordb/motordatabase.h"
#include "servo/servotablemodel.h"
#include "toolkit/formstyle.h"
#include "toolkit/tablerowbutton.h"
#include "toolkit/textindialog.h"
#include "toolkit/visiblerowwidgets.h"

using namespace ConditionScreening;

namespace {

// The record position each column shows; the last holds the add buttons.
const QVector<int> columnFields{0, 1, 4, 5, 6, 7, 8, 9, 3, 10, 11, ServoTableModel::EmptyColumn};
// Together no wider than the view beside its vertical scroll bar, so the add
// buttons are in sight without scrolling sideways; each still holds its
// header and its longest catalogue text.
const int columnWidths[] = {140, 60, 50, 56, 56, 56, 56, 56, 90, 100, 50, 60};

// A box at "所有" switches its condition off.
QString chosenText(const QComboBox *box)
{
    return box->currentIndex() > 0 ? box->currentText() : QString();
}

} // namespace

RuleScreenForm::RuleScreenForm(MotorDatabase *motorDb, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RuleScreenForm)
    , motorDb(motorDb)
{
    ui->setupUi(this);
    applyFormStyleSheets(this);
    initResultTable();
    ui->tableWidget->setStyleSheet(
        QStringLiteral("selection-background-color: rgb(202, 235, 255);selection-color: black;"));
    ui->tableWidget->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{width:20px;}"));
    ui->tableWidget->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar{height:20px;}"));

    // Appended at index 0 kept, so no guard runs.
    torquePresets = ConditionScreening::torquePresets();
    powerPresets = ConditionScreening::powerPresets();
    ui->TBox->addItems(torquePresets);
    ui->pBox->addItems(powerPresets);
    ui->TBox_2->addItems(torquePresets);
    ui->pBox_2->addItems(powerPresets);
}

RuleScreenForm::~RuleScreenForm()
{
    delete ui;
}

void RuleScreenForm::initResultTable()
{
    QTableView *table = ui->tableWidget;
    tableModel = new ServoTableModel(
        {QStringLiteral("电机型号"), QStringLiteral("电压"), QStringLiteral("法兰\n[mm]"),
         QStringLiteral("额定转矩\n[N·m]"), QStringLiteral("最大转矩\n[N·m]"),
         QStringLiteral("额定转速\n[r/min]"), QStringLiteral("最大转速\n[r/min]"),
         QStringLiteral("额定功率\n[W]"), QStringLiteral("最大惯量\nx10-⁴[kg·m²]"),
         QStringLiteral("编码器类型"), QStringLiteral("抱闸"), QStringLiteral("添加选型")},
        columnFields, table);
    table->setModel(tableModel);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->verticalScrollBar()->setSingleStep(5);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (int c = 0; c < 12; ++c)
        table->setColumnWidth(c, columnWidths[c]);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setHighlightSections(false);

    // A button per row would cost ten thousand widgets on a large catalogue;
    // the rows in sight share a few that move with them.
    const QIcon add = sharedIcon(QStringLiteral(":/rec/add1.png"));
    addButtons = new VisibleRowWidgets(table, 11, [this, table, add] {
        QPushButton *button = nullptr;
        QWidget *holder = makeRowButton(table->viewport(), add, &button);
        connect(button, &QPushButton::clicked, this, &RuleScreenForm::addSevro);
        return holder;
    });
}

// Each fill replaces every row, and the add buttons move to the new rows, so
// row r and entry r of the result list always belong together.
void RuleScreenForm::fillResultTable()
{
    tableModel->setRows(screenedRows);
    if (screenedRows.isEmpty())
        QMessageBox::information(this, QStringLiteral("警告"),
                                 QStringLiteral("未筛选出满足条件的电机！"), QMessageBox::Cancel);
}

QList<Condition> RuleScreenForm::currentConditions() const
{
    const auto range = [](Field field, const QComboBox *low, const QComboBox *high) {
        return rangeCondition(field, chosenText(low), high->currentText());
    };
    return {textCondition(VoltageField, chosenText(ui->vBox)),
            textCondition(InertiaClassField, chosenText(ui->JBox)),
            range(FlangeField, ui->flangBox, ui->flangBox_2),
            range(RatedTorqueField, ui->TBox, ui->TBox_2),
            range(RatedSpeedField, ui->SpeedBox, ui->SpeedBox_2),
            range(MaxSpeedField, ui->maxVBox, ui->maxVBox_2),
            range(RatedPowerField, ui->pBox, ui->pBox_2),
            textCondition(EncoderField, chosenText(ui->encoBox)),
            textCondition(BrakeField, chosenText(ui->bandBox))};
}

void RuleScreenForm::screenByRules(MotorDatabase *database)
{
    screenedRows = database ? ConditionScreening::screen(database->servoMotors, currentConditions())
                            : QList<ServoMotorRecord>();
    fillResultTable();
}

void RuleScreenForm::on_searchBtn_clicked()
{
    screenByRules(motorDb);
}

void RuleScreenForm::on_ModelSearchBtn_clicked()
{
    TextInDialog dialog(nullptr);
    dialog.exec();
    if (!dialog.accepted)
        return;
    screenedRows =
        motorDb ? searchModels(motorDb->servoMotors, dialog.inputText) : QList<ServoMotorRecord>();
    fillResultTable();
}

void RuleScreenForm::on_resetConditionBtn_clicked()
{
    // The high boxes follow through the guards of their low boxes.
    for (QComboBox *box : {ui->JBox, ui->vBox, ui->maxVBox, ui->TBox, ui->pBox, ui->flangBox,
                           ui->bandBox, ui->encoBox, ui->SpeedBox})
        box->setCurrentIndex(0);
    screenedRows.clear();
    tableModel->clear();
}

void RuleScreenForm::on_tableWidget_clicked(const QModelIndex &index)
{
    Q_UNUSED(index);
}

// The row is the one whose cell holds the button now.
void RuleScreenForm::addSevro()
{
    const QObject *button = qobject_cast<QPushButton *>(sender());
    const int row = button ? addButtons->rowOf(button) : -1;
    if (row < 0 || row >= screenedRows.size())
        return;
    // A row added without the list keeps the notes of the earlier rows.
    while (selectionNotes.size() < selectionRows.size())
        selectionNotes.append(MotorListNote());
    selectionRows.append(screenedRows[row]);
    selectionNotes.append(MotorListNote());
    QMessageBox::information(this, QStringLiteral("提示"), QStringLiteral("添加成功！"),
                             QMessageBox::Cancel);
    selectionSaved = false;
}

void RuleScreenForm::on_lookSelResBtn_clicked()
{
    if (listRunner)
        selectionSaved = listRunner(&selectionRows, &selectionNotes, selectionSaved);
}

bool RuleScreenForm::showSelectionResult()
{
    on_lookSelResBtn_clicked();
    return selectionSaved;
}

// ---------------------------------------------------------------- pair guards

void RuleScreenForm::guardLow(QComboBox *low, QComboBox *high, int index)
{
    const PairIndexes pair = afterLowPick({low->currentIndex(), high->currentIndex()}, index);
    high->setCurrentIndex(pair.high);
}

// Moving the low box runs its own guard at once; the pair it leaves is
// already consistent, so that guard changes nothing further.
void RuleScreenForm::guardHigh(QComboBox *low, QComboBox *high, int index)
{
    const PairIndexes pair = afterHighPick({low->currentIndex(), high->currentIndex()}, index);
    low->setCurrentIndex(pair.low);
    high->setCurrentIndex(pair.high);
}

void RuleScreenForm::on_pBox_currentIndexChanged(int index)
{
    guardLow(ui->pBox, ui->pBox_2, index);
}

void RuleScreenForm::on_flangBox_currentIndexChanged(int index)
{
    guardLow(ui->flangBox, ui->flangBox_2, index);
}

void RuleScreenForm::on_TBox_currentIndexChanged(int index)
{
    guardLow(ui->TBox, ui->TBox_2, index);
}

void RuleScreenForm::on_SpeedBox_currentIndexChanged(int index)
{
    guardLow(ui->SpeedBox, ui->SpeedBox_2, index);
}

void RuleScreenForm::on_maxVBox_currentIndexChanged(int index)
{
    guardLow(ui->maxVBox, ui->maxVBox_2, index);
}

void RuleScreenForm::on_pBox_2_currentIndexChanged(int index)
{
    guardHigh(ui->pBox, ui->pBox_2, index);
}

void RuleScreenForm::on_flangBox_2_currentIndexChanged(int index)
{
    guardHigh(ui->flangBox, ui->flangBox_2, index);
}

void RuleScreenForm::on_TBox_2_currentIndexChanged(int index)
{
    guardHigh(ui->TBox, ui->TBox_2, index);
}

void RuleScreenForm::on_SpeedBox_2_currentIndexChanged(int index)
{
    guardHigh(ui->SpeedBox, ui->SpeedBox_2, index);
}

void RuleScreenForm::on_maxVBox_2_currentIndexChanged(int index)
{
    guardHigh(ui->maxVBox, ui->maxVBox_2, index);
}
