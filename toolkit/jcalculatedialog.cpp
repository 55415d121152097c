/*
 * Runs the inertia table, where rows are properties, the first three columns are fixed and each
 * further column is one object backed by an entry of items. Edits, shape changes and count changes
 * store their value in items, then computeInertia works out the J cell from there; OK sums items
 * into the totals. Cells hold only text in display units, the stored value times the row's entry
 * in unitFactors. Writing a cell raises itemChanged, so code that fills value cells clears
 * validateEdits before and sets it again after. Columns and items run in opposite directions, so
 * an index has to be mirrored between them.
 */
#include "toolkit/jcalculatedialog.h"
#include "ui_jcalculatedialog.h"

#include "toolkit/formstyle.h"
#include "toolkit/inputcommit.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/pixwidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

namespace {

const int FixedColumns = 3;
const int TableRows = 11;
const char JCellProperty[] = "jCell";

const QString ScrollBarV = QStringLiteral("QScrollBar{width:20px;}");
const QString ScrollBarH = QStringLiteral("QScrollBar{height:20px;}");
const QString ButtonFont = QStringLiteral("font: normal normal 12px \"Microsoft YaHei\";");

const Qt::ItemFlags EditableFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;

// Only rows RowMass to RowJ have a factor. A smaller row would index before the array, so callers
// check the row first or pass one of the constants.
int factorSlot(int row)
{
    return row - RowMass; // rows 3..10 -> unitFactors[0..7]
}

// Fixed cells and the J result: shown, not editable.
QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The box starts without a parent: setCellWidget hands it to the table, and the layout makes inner
// and second its children. shapeBox relies on this nesting to find the combo box.
QWidget* wrap(QWidget* inner, QWidget* second = nullptr)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(inner);
    if (second)
        layout->addWidget(second);
    return box;
}

} // namespace

JCalculateDialog::JCalculateDialog(QWidget* parent)
    : QDialog(parent)
    , totalInertia(0)
    , totalMass(0)
    , validateEdits(false)
    , picture(nullptr)
    , ui(new Ui::JCalculateDialog)
{
    ui->setupUi(this);
    // All factors start at 1, so cells show the stored values unscaled until a unit box changes.
    for (double& f : unitFactors)
        f = 1;

    ui->tableWidget->setStyleSheet(ui->tableWidget->styleSheet() +
                                   QStringLiteral("selection-background-color: rgb(202, 235, 255);"
                                                  "selection-color: black;"));
    ui->tableWidget->verticalScrollBar()->setStyleSheet(ScrollBarV);
    ui->tableWidget->horizontalScrollBar()->setStyleSheet(ScrollBarH);

    // setupTable has to come first: addFirstObjectColumn appends at columnCount, which must
    // already be FixedColumns.
    setupTable();
    addFirstObjectColumn();

    setWindowTitle(QStringLiteral("通用惯量计算"));
    // changeColum uses picture, so no shape change may be signalled before this line.
    // insertObjectColumn keeps to that by connecting the shape box after its index is set.
    picture = new PixWidget(QStringLiteral(":/rec/shixinyuanzhu.png"), ui->widget);
    picture->fixHeight(250);
}

JCalculateDialog::~JCalculateDialog()
{
    delete ui;
}

QTableWidget* JCalculateDialog::table() const
{
    return ui->tableWidget;
}

void JCalculateDialog::setupTable()
{
    QTableWidget* t = ui->tableWidget;
    t->setRowCount(TableRows);
    t->setColumnCount(FixedColumns);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->verticalScrollBar()->setSingleStep(5);
    t->setColumnWidth(0, 80);
    t->setColumnWidth(1, 100);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    t->horizontalHeader()->setVisible(false);
    t->verticalHeader()->setVisible(false);

    static const char* const symbols[TableRows] = {"符号", "",  "n", "m", "m空心", "r₁",
                                                   "r₂",   "a", "b", "e", "j"};
    static const char* const names[TableRows] = {"对象属性",       "几何结构", "数量",    "质量",
                                                 "空心圆柱体质量", "外半径",   "内半径",  "长度",
                                                 "宽度",           "偏心量",   "转动惯量"};
    // validateEdits is still false from the constructor here, so the itemChanged signals of this
    // filling are ignored.
    for (int r = 0; r < TableRows; ++r) {
        t->setItem(r, 0, readOnlyItem(QString::fromUtf8(symbols[r])));
        t->setItem(r, 1, readOnlyItem(QString::fromUtf8(names[r])));
        t->setItem(r, 2, readOnlyItem(QString()));
    }
    t->item(0, 2)->setText(QStringLiteral("单位"));
    t->item(2, 2)->setText(QStringLiteral("个"));

    // The order must follow rows RowMass to RowJ, and with them the slots of unitFactors; bBox_7
    // belongs to RowE. setCellWidget moves the boxes from the form into the table.
    QComboBox* const boxes[] = {ui->mBox,   ui->mkBox_2, ui->r1Box_3, ui->r2Box_4,
                                ui->aBox_5, ui->bBox_6,  ui->bBox_7,  ui->jBox_7};
    for (int i = 0; i < 8; ++i)
        t->setCellWidget(RowMass + i, 2, boxes[i]);

    t->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color:white; border:none; "
                       "border-right:1px solid gray;}"));
    t->verticalScrollBar()->setStyleSheet(ScrollBarV);
    t->horizontalScrollBar()->setStyleSheet(ScrollBarH);
    t->horizontalHeader()->setHighlightSections(false);
    validateEdits = true;
}

void JCalculateDialog::addFirstObjectColumn()
{
    insertObjectColumn(ui->tableWidget->columnCount(), false);
}

void JCalculateDialog::insertObjectColumn(int c, bool withDelete)
{
    QTableWidget* t = ui->tableWidget;
    validateEdits = false;
    t->insertColumn(c);
    t->setColumnWidth(c, 100);

    // Value rows start closed with "-", the mark that computeInertia and changeUnit read as not
    // used by the shape.
    for (int r = RowMass; r <= RowJ; ++r) {
        auto* cell = new QTableWidgetItem(QStringLiteral("-"));
        cell->setFlags(Qt::NoItemFlags);
        cell->setTextAlignment(Qt::AlignCenter);
        t->setItem(r, c, cell);
    }
    // Opens the rows of the initial shape directly, since changeColum does not run for a new
    // column.
    for (int r : {int(RowMass), int(RowR1), int(RowE)})
        setValueCell(r, c, QStringLiteral("0"), true);
    QTableWidgetItem* jCell = t->item(RowJ, c);
    jCell->setText(QStringLiteral("0"));
    jCell->setFlags(Qt::ItemIsEnabled); // read-only, legible result
    // The controls keep a raw pointer to this item. Row RowJ may therefore get new text but not a
    // new item: replacing it would leave the pointers dangling and columnOf without a column to
    // find.
    const QVariant jRef = QVariant::fromValue(static_cast<void*>(jCell));

    auto* shape = new QComboBox;
    shape->addItems(inertiaShapeNames());
    shape->setCurrentIndex(0);
    shape->setStyleSheet(
        QStringLiteral("border-top: 0px outset transparent;border-bottom: 0px outset transparent;"
                       "border-right: 0px outset transparent;border-left: 0px outset transparent;"
                       "font: normal normal 12px \"Microsoft YaHei\";"));
    shape->setFixedSize(100, 30);
    shape->setProperty(JCellProperty, jRef);
    connect(shape, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JCalculateDialog::BOXindex);
    t->setCellWidget(1, c, wrap(shape));

    const auto button = [&](const QString& text, void (JCalculateDialog::*slot)()) {
        auto* b = new QPushButton(text);
        b->setStyleSheet(ButtonFont);
        b->setProperty(JCellProperty, jRef);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    QPushButton* add = button(QStringLiteral("添加"), &JCalculateDialog::sltBtnAddClicked);
    QPushButton* del = withDelete
                           ? button(QStringLiteral("删除"), &JCalculateDialog::sltBtnDeleteClicked)
                           : nullptr;
    t->setCellWidget(0, c, wrap(add, del));

    auto* count = new QSpinBox;
    count->setStyleSheet(readStyleSheet(QStringLiteral(":/rec/Edit.qss")));
    count->setRange(1, 99);
    count->setValue(1);
    count->setProperty(JCellProperty, jRef);
    connect(count, QOverload<int>::of(&QSpinBox::valueChanged), this, &JCalculateDialog::changeNum);
    t->setCellWidget(RowCount, c, wrap(count));

    // The column count already includes the new column. First object: 4 columns, c = 3, index 0.
    // Adding from it inserts at 3 of 5 columns, index 1, while the older object moves to column 4
    // and keeps index 0.
    items.insert(t->columnCount() - c - 1, InertiaItem());
    validateEdits = true;
}

// Both the text and the flags raise itemChanged, so callers clear validateEdits first.
void JCalculateDialog::setValueCell(int row, int column, const QString& text, bool enabled)
{
    QTableWidgetItem* cell = ui->tableWidget->item(row, column);
    cell->setText(text);
    cell->setFlags(enabled ? EditableFlags : Qt::NoItemFlags);
}

// With 6 columns, column 5 gives item 0 and column 3 gives item 2. The result fits only while
// columns and items are in step, so not between inserting or removing a column and the matching
// change of items.
int JCalculateDialog::itemIndexOf(int column) const
{
    return ui->tableWidget->columnCount() - 1 - column;
}

// Controls carry their column's J cell and look the column up at each use, so
// they stay right when columns are inserted or removed.
int JCalculateDialog::columnOf(QObject* control) const
{
    if (!control)
        return -1;
    // QTableWidget::column gives -1 for an item that is not in the table, and the slots ignore a
    // negative column.
    auto* jCell = static_cast<QTableWidgetItem*>(control->property(JCellProperty).value<void*>());
    return jCell ? ui->tableWidget->column(jCell) : -1;
}

QComboBox* JCalculateDialog::shapeBox(int column) const
{
    QWidget* box = ui->tableWidget->cellWidget(1, column);
    return box ? box->findChild<QComboBox*>() : nullptr;
}

double JCalculateDialog::cellValue(int row, int column) const
{
    const QTableWidgetItem* cell = ui->tableWidget->item(row, column);
    if (!cell || cell->text() == QLatin1String("-"))
        return 0;
    return cell->text().toDouble();
}

void JCalculateDialog::showInertia(int column)
{
    QComboBox* box = shapeBox(column);
    const int shape = box ? box->currentIndex() : -1;
    const double j = computeInertia(shape, column, itemIndexOf(column));
    // on_tableWidget_itemChanged calls this with the flag off and changeNum with it on, so the
    // former state is put back instead of plain true.
    const bool wasValidating = validateEdits;
    validateEdits = false;
    ui->tableWidget->item(RowJ, column)->setText(formatNumber(j, 3));
    validateEdits = wasValidating;
}

// Inertia from the stored SI values of the item (not from the rounded cell
// texts, so a change of display unit never alters a value).
double JCalculateDialog::computeInertia(int shape, int column, int k)
{
    if (k < 0 || k >= items.size())
        return 0;
    InertiaItem& it = items[k];
    // A closed row counts as zero whatever the item still holds, so a dimension of an earlier
    // shape cannot enter the formula.
    for (int r = RowMass; r <= RowE; ++r) {
        const QTableWidgetItem* cell = ui->tableWidget->item(r, column);
        if (!cell || cell->text() == QLatin1String("-"))
            setInertiaItemValue(it, r, 0);
    }
    const double j = pieceInertia(shape, it);
    // J covers all pieces: 3 pieces of 2 kg·m² store 6. The return value is the same product in
    // the display unit of the J row.
    it.J = it.count * j;
    emit Jcalculateok();
    return j * unitFactors[factorSlot(RowJ)] * it.count;
}

void JCalculateDialog::BOXindex(int index)
{
    const int column = columnOf(sender());
    if (column >= 0)
        changeColum(index, column);
}

// Opens the rows the shape uses and closes the rest. A row that stays in use keeps its text and
// stored value; a closed one loses both, so it starts at 0 when a later shape opens it again.
void JCalculateDialog::changeColum(int index, int column)
{
    validateEdits = false;
    const int k = itemIndexOf(column);
    for (int r = RowMass; r <= RowE; ++r) {
        QTableWidgetItem* cell = ui->tableWidget->item(r, column);
        if (inertiaShapeUsesRow(index, r)) {
            if (cell->text() == QLatin1String("-"))
                setValueCell(r, column, QStringLiteral("0"), true);
            else
                cell->setFlags(EditableFlags);
        } else {
            setValueCell(r, column, QStringLiteral("-"), false);
            if (k >= 0 && k < items.size())
                setInertiaItemValue(items[k], r, 0);
        }
    }
    picture->setPicture(inertiaShapePicture(index));
    // Must follow the loop, since computeInertia reads the "-" marks just written.
    const double j = computeInertia(index, column, k);
    ui->tableWidget->item(RowJ, column)->setText(formatNumber(j, 3));
    validateEdits = true;
}

// The new column takes the clicked column's place and pushes it right, so the first object stays
// rightmost as item 0. That column alone has no delete button, which keeps at least one object in
// the table.
void JCalculateDialog::sltBtnAddClicked()
{
    const int column = columnOf(sender());
    if (column >= FixedColumns)
        insertObjectColumn(column, true);
}

void JCalculateDialog::sltBtnDeleteClicked()
{
    const int column = columnOf(sender());
    if (column < FixedColumns)
        return;
    const int n = ui->tableWidget->columnCount();
    ui->tableWidget->removeColumn(column);
    // n was taken before the removal, so the mirrored index still fits items: with 6 columns,
    // deleting column 4 removes item 1.
    items.removeAt(n - column - 1);
}

void JCalculateDialog::changeNum(int num)
{
    const int column = columnOf(sender());
    if (column < FixedColumns)
        return;
    const int k = itemIndexOf(column);
    if (k < 0 || k >= items.size())
        return;
    items[k].count = num;
    showInertia(column);
}

void JCalculateDialog::on_tableWidget_itemChanged(QTableWidgetItem* cell)
{
    if (!validateEdits || !cell)
        return;
    const int row = cell->row();
    const int column = cell->column();
    if (row < RowMass || row > RowE || column < FixedColumns)
        return;
    const int k = itemIndexOf(column);
    if (k < 0 || k >= items.size())
        return;
    validateEdits = false;
    const QString text = cell->text();
    // toFloat gives 0 for a text it cannot parse, which would pass the range test; isNumericText
    // is what turns such a text away.
    const float v = text.toFloat();
    const double factor = unitFactors[factorSlot(row)];
    if (isNumericText(text) && v >= 0 && v <= 99999.9) {
        // The rounded text is what gets stored, so cell and item agree: 1.23456 becomes 1.235.
        // With a factor of 1000, a typed 12.5 stays 12.5 in the cell and is stored as 0.0125.
        const QString shown = formatNumber(v, 3);
        cell->setText(shown);
        // the value as shown, in SI units
        setInertiaItemValue(items[k], row, shown.toDouble() / factor);
    } else {
        // back to this cell's own value
        cell->setText(storedText(row, k));
    }
    showInertia(column);
    validateEdits = true;
}

void JCalculateDialog::on_tableWidget_itemClicked(QTableWidgetItem* cell)
{
    if (cell)
        lastClickedText = cell->text();
}

QString JCalculateDialog::storedText(int row, int k) const
{
    return formatNumber(inertiaItemValue(items[k], row) * unitFactors[factorSlot(row)], 3);
}

// Only the texts change, while items keep their values: a stored 0.25 reads 250 at a factor of
// 1000 and 0.25 at a factor of 1. The factor is set before the loop because storedText reads it.
void JCalculateDialog::changeUnit(int row, int index)
{
    double& factor = unitFactors[factorSlot(row)];
    factor = inertiaRowFactor(row, index, factor);
    validateEdits = false;
    QTableWidget* t = ui->tableWidget;
    for (int c = FixedColumns; c < t->columnCount(); ++c) {
        QTableWidgetItem* cell = t->item(row, c);
        const int k = itemIndexOf(c);
        if (!cell || cell->text() == QLatin1String("-") || k < 0 || k >= items.size())
            continue;
        cell->setText(storedText(row, k));
    }
    validateEdits = true;
}

void JCalculateDialog::on_mBox_currentIndexChanged(int index)
{
    changeUnit(RowMass, index);
}
void JCalculateDialog::on_mkBox_2_currentIndexChanged(int index)
{
    changeUnit(RowHoleMass, index);
}
void JCalculateDialog::on_r1Box_3_currentIndexChanged(int index)
{
    changeUnit(RowR1, index);
}
void JCalculateDialog::on_r2Box_4_currentIndexChanged(int index)
{
    changeUnit(RowR2, index);
}
void JCalculateDialog::on_aBox_5_currentIndexChanged(int index)
{
    changeUnit(RowA, index);
}
void JCalculateDialog::on_bBox_6_currentIndexChanged(int index)
{
    changeUnit(RowB, index);
}
void JCalculateDialog::on_bBox_7_currentIndexChanged(int index)
{
    changeUnit(RowE, index);
}
void JCalculateDialog::on_jBox_7_currentIndexChanged(int index)
{
    changeUnit(RowJ, index);
}

void JCalculateDialog::on_pushButton_clicked()
{
    // The totals are taken only here, so later edits do not reach them until OK is pressed again.
    const InertiaTotals t = inertiaTotals(items);
    totalInertia = t.inertia;
    totalMass = t.mass;
    close();
}

// Leaves the totals as they are: 0 before the first OK, otherwise the result of the last one.
void JCalculateDialog::on_pushButton_2_clicked()
{
    close();
}
