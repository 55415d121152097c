#include "results/selresultdialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "motordb/motordatadia.h"
#include "results/pdfdia.h"
#include "results/selectionkeeping.h"
#include "toolkit/formstyle.h"
#include "toolkit/tablerowbutton.h"
#include "ui_selresultdialog.h"

namespace {

// Where a row's texts sit in the selection result of each calculator. Motor
// and drive entries are the same in all three.
struct PairSource
{
    int model;
    int quantity;
    int tested; // the pair is shown only when this entry is not empty
};

struct RowSource
{
    int name = -1;
    PairSource encoderCable{};
    PairSource powerCable{};
    int baseModel = -1; // -1: no module columns
    int moverCount = -1;
    int resistance = -1;
    int power = -1;
};

RowSource rowSource(SelectionMode mode)
{
    RowSource s;
    switch (mode) {
    case SelectionMode::LinearMotor: {
        using namespace LinearSelection;
        s.name = Name;
        s.encoderCable = {EncoderCable, EncoderCableQuantity, EncoderCableQuantity};
        // Tested on the cable model here, on the quantity in the other modes.
        s.powerCable = {PowerCable, PowerCableQuantity, PowerCable};
        s.resistance = BrakeResistance;
        s.power = BrakePower;
        break;
    }
    case SelectionMode::DirectDrive: {
        using namespace DdrSelection;
        s.name = Name;
        s.encoderCable = {EncoderCable, EncoderCableQuantity, EncoderCableQuantity};
        s.powerCable = {PowerCable, PowerCableQuantity, PowerCableQuantity};
        s.resistance = BrakeResistance;
        s.power = BrakePower;
        break;
    }
    case SelectionMode::LinearModule: {
        using namespace ModuleSelection;
        s.name = Name;
        s.encoderCable = {EncoderCable, EncoderCableQuantity, EncoderCableQuantity};
        s.powerCable = {PowerCable, PowerCableQuantity, PowerCableQuantity};
        s.baseModel = BaseModel;
        s.moverCount = MoverCount;
        s.resistance = BrakeResistance;
        s.power = BrakePower;
        break;
    }
    }
    return s;
}

const QString tableStyle =
    QStringLiteral("selection-background-color: rgb(202, 235, 255);selection-color: black;"
                   "font: normal normal 12px \"Microsoft YaHei\";");

void centreReadOnly(QTableWidgetItem* item)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setTextAlignment(Qt::AlignCenter);
}

} // namespace

QString brakeResistorText(const QString& resistance, const QString& power)
{
    if (resistance == QLatin1String("N/A"))
        return resistance;
    return resistance + QStringLiteral("Ω/") + power + QStringLiteral("W");
}

// value() keeps a short result from a damaged dialog showing empty cells
// instead of reading past its end.
QStringList selectionRowTexts(SelectionMode mode, const SelectionResult& result)
{
    const RowSource source = rowSource(mode);
    QStringList texts{result.value(source.name)};
    using namespace DdrSelection; // motor and drive sit alike in every mode
    const PairSource pairs[] = {{MotorModel, MotorQuantity, MotorQuantity},
                                {DriveModel, DriveQuantity, DriveQuantity},
                                source.encoderCable,
                                source.powerCable};
    for (const PairSource& pair : pairs) {
        const bool shown = !result.value(pair.tested).isEmpty();
        texts << (shown ? result.value(pair.model) : QString())
              << (shown ? result.value(pair.quantity) : QString());
    }
    if (source.baseModel >= 0)
        texts << result.value(source.baseModel) << result.value(source.moverCount);
    texts << brakeResistorText(result.value(source.resistance), result.value(source.power));
    return texts;
}

QList<ExportRow> tableExportRows(const QTableWidget& table)
{
    QList<ExportRow> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        ExportRow row;
        for (int c = 0; c < table.columnCount(); ++c) {
            if (const QTableWidgetItem* item = table.item(r, c))
                row << item->text();
        }
        rows << row;
    }
    return rows;
}

SelResultDialog::SelResultDialog(const QList<ServoMotorRecord>* list, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SelResultDialog)
{
    ui->setupUi(this);
    applyFormStyleSheets(this); // before the row buttons exist: they keep their own look
    initGeneralResultTable();
    fillGeneralRows(list ? *list : QList<ServoMotorRecord>());
    setWindowTitle(QStringLiteral("选型结果"));
}

SelResultDialog::SelResultDialog(SelectionMode mode, const ReportPictures& pictures,
                                 const SelectionDialogs& selections, QWidget* parent)
    : QDialog(parent)
    , reportPictures(pictures)
    , ui(new Ui::SelResultDialog)
{
    ui->setupUi(this);
    applyFormStyleSheets(this);
    setWindowTitle(QStringLiteral("选型结果"));
    switch (mode) {
    case SelectionMode::LinearMotor:
        initSelectionResultTable();
        linearSelections = selections;
        fillLinearRows();
        isLinearMotor = true;
        break;
    case SelectionMode::DirectDrive:
        initSelectionResultTable();
        ddrSelections = selections;
        fillDdrRows();
        isDdr = true;
        break;
    case SelectionMode::LinearModule:
        initModuleResultTable();
        linearSelections = selections;
        fillModuleRows();
        isModule = true;
        break;
    }
}

// The selection dialogs belong to the caller.
SelResultDialog::~SelResultDialog()
{
    delete ui;
}

// labels empty: keep the form's six columns. The first alternatingColumns
// start 60 and 140 wide by turns, the rest 60.
void SelResultDialog::setUpTable(const QStringList& labels, int alternatingColumns,
                                 bool styleScrollBars)
{
    QTableWidget* table = ui->tableWidget;
    table->setStyleSheet(tableStyle);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->verticalScrollBar()->setSingleStep(5);
    if (styleScrollBars) {
        table->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{width:20px;}"));
        table->horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{height:20px;}"));
    }
    table->verticalHeader()->setHidden(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setHighlightSections(false);
    if (!labels.isEmpty()) {
        table->setColumnCount(labels.size());
        table->setHorizontalHeaderLabels(labels);
    }
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, c < alternatingColumns && c % 2 ? 140 : 60);
}

void SelResultDialog::initGeneralResultTable()
{
    setUpTable({}, 4, true);
}

void SelResultDialog::initSelectionResultTable()
{
    setUpTable({QStringLiteral("名称"), QStringLiteral("电机型号"), QStringLiteral("数量"),
                QStringLiteral("驱动器型号"), QStringLiteral("数量"),
                QStringLiteral("编码器线型号"), QStringLiteral("数量"),
                QStringLiteral("动力线型号"), QStringLiteral("数量"),
                QStringLiteral("制动电阻需求"), QStringLiteral("PDF报告"), QStringLiteral("修改"),
                QStringLiteral("删除")},
               10, true);
}

void SelResultDialog::initModuleResultTable()
{
    setUpTable({QStringLiteral("名称"), QStringLiteral("电机型号"), QStringLiteral("数量"),
                QStringLiteral("驱动器型号"), QStringLiteral("数量"),
                QStringLiteral("编码器线型号"), QStringLiteral("数量"),
                QStringLiteral("动力线型号"), QStringLiteral("数量"), QStringLiteral("底座型号"),
                QStringLiteral("动子数量"), QStringLiteral("制动电阻需求"),
                QStringLiteral("PDF报告"), QStringLiteral("修改"), QStringLiteral("删除")},
               12, false);
}

void SelResultDialog::widenColumns()
{
    QTableWidget* table = ui->tableWidget;
    table->resizeColumnsToContents();
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, table->columnWidth(c) + 20);
}

// The button finds its row through the row's first item, which moves up when
// rows above it go; a stored row number would not.
void SelResultDialog::addRowButton(int row, int column, const QString& icon,
                                   void (SelResultDialog::*slot)())
{
    QTableWidget* table = ui->tableWidget;
    QPushButton* button = ::addRowButton(table, row, column, table->item(row, 0), QIcon(icon),
                                         QSize(60, 24), QSize(24, 24));
    connect(button, &QPushButton::clicked, this, slot);
}

int SelResultDialog::senderRow() const
{
    return rowOfButton(sender(), ui->tableWidget);
}

SelectionDialogs& SelResultDialog::modeSelections()
{
    return isDdr ? ddrSelections : linearSelections;
}

void SelResultDialog::fillGeneralRows(const QList<ServoMotorRecord>& list)
{
    generalRows = list;
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(generalRows.size());
    const Qt::ItemFlags typed = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                                Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    for (int r = 0; r < generalRows.size(); ++r) {
        const QStringList texts{QStringLiteral("电机"), generalRows.at(r).value(0),
                                QStringLiteral("1"), QString()};
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            centreReadOnly(item);
            if (c >= 2) // quantity and remark are the user's to type
                item->setFlags(typed);
            table->setItem(r, c, item);
        }
        addRowButton(r, 4, QStringLiteral(":/rec/more.ico"), &SelResultDialog::motorData);
        addRowButton(r, 5, QStringLiteral(":/rec/delete.ico"), &SelResultDialog::deldata);
    }
    widenColumns();
}

void SelResultDialog::fillSelectionRows(SelectionMode mode, const SelectionDialogs& selections)
{
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(selections.size());
    for (int r = 0; r < selections.size(); ++r) {
        const QStringList texts = selectionRowTexts(mode, selections.at(r)->selectionResult);
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            centreReadOnly(item);
            table->setItem(r, c, item);
        }
        const int first = texts.size();
        addRowButton(r, first, QStringLiteral(":/rec/look.png"), &SelResultDialog::lookPdf);
        addRowButton(r, first + 1, QStringLiteral(":/rec/change.png"),
                     &SelResultDialog::changeData);
        addRowButton(r, first + 2, QStringLiteral(":/rec/delete.ico"), &SelResultDialog::delsevdia);
    }
    widenColumns();
}

void SelResultDialog::fillLinearRows()
{
    fillSelectionRows(SelectionMode::LinearMotor, linearSelections);
}

void SelResultDialog::fillDdrRows()
{
    fillSelectionRows(SelectionMode::DirectDrive, ddrSelections);
}

void SelResultDialog::fillModuleRows()
{
    fillSelectionRows(SelectionMode::LinearModule, linearSelections);
}

void SelResultDialog::motorData()
{
    const int row = senderRow();
    if (row < 0 || row >= generalRows.size())
        return;
    MotordataDia details(generalRows.at(row), nullptr);
    details.exec();
}

void SelResultDialog::deldata()
{
    const int row = senderRow();
    if (row < 0)
        return;
    ui->tableWidget->removeRow(row);
    if (row < generalRows.size())
        generalRows.removeAt(row);
}

// Selection, row and picture go together, so every later row keeps its own
// picture. The row widgets go through deleteLater: the clicked button is one.
void SelResultDialog::delsevdia()
{
    const int row = senderRow();
    if (row < 0)
        return;
    ui->tableWidget->removeRow(row);
    SelectionDialogs& selections = modeSelections();
    if (row >= selections.size())
        return;
    SelectionDialog* removed = selections.takeAt(row);
    if (row < reportPictures.size())
        reportPictures.removeAt(row);
    delete removed;
}

namespace {

// A kept dialog belongs to its calculator, not to this list: raised once shown,
// so it never opens behind the list that runs it.
void runAbove(QDialog* dialog)
{
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->raise();
        dialog->activateWindow();
    });
    dialog->exec();
}

} // namespace

// The kept dialog reopens with its earlier choices; its OK rebuilds the
// result, its cancel leaves it. The report picture stays the first data sheet.
// A selection changed after an export is no longer what the file holds, so
// the list counts as not exported until it is exported again.
void SelResultDialog::changeData()
{
    const int row = senderRow();
    if (isModule || isLinearMotor) {
        if (row < 0 || row >= linearSelections.size())
            return;
        SelectionDialog* kept = linearSelections.at(row);
        runAbove(kept);
        if (kept->accepted)
            exported = false;
        if (isModule)
            fillModuleRows();
        else
            fillLinearRows();
    } else if (isDdr) {
        if (row < 0 || row >= ddrSelections.size())
            return;
        SelectionDialog* kept = ddrSelections.at(row);
        runAbove(kept);
        if (kept->accepted)
            exported = false;
        fillDdrRows();
    }
}

void SelResultDialog::on_outBtn_clicked()
{
    exported = true;
    if (isModule) {
        exportRows = buildModuleExportRows(selectionResultsOf(linearSelections));
        exportModuleSelections();
    } else if (isLinearMotor) {
        exportRows = buildLinearExportRows(selectionResultsOf(linearSelections));
        exportSelections();
    } else if (isDdr) {
        exportRows = buildDdrExportRows(selectionResultsOf(ddrSelections));
        exportSelections();
    } else {
        exportRows = tableExportRows(*ui->tableWidget);
        exportGeneralList();
    }
    ui->outBtn->setText(QStringLiteral("导出"));
    ui->outBtn->setEnabled(true);
}

void SelResultDialog::on_clearBtn_clicked()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    generalRows.clear();
    qDeleteAll(linearSelections);
    linearSelections.clear();
    qDeleteAll(ddrSelections);
    ddrSelections.clear();
    reportPictures.clear();
}

void SelResultDialog::lookPdf()
{
    const int row = senderRow();
    if (row < 0 || row >= reportPictures.size())
        return;
    PDFDia report(reportPictures.at(row), nullptr);
    report.exec();
}

// Only a file really written counts as exported.
void SelResultDialog::exportGeneralList()
{
    exported = ::exportRows(this, ui->outBtn, ExportLayout::General, exportRows);
}

void SelResultDialog::exportSelections()
{
    exported = ::exportRows(this, ui->outBtn, ExportLayout::Selections, exportRows);
}

void SelResultDialog::exportModuleSelections()
{
    exported = ::exportRows(this, ui->outBtn, ExportLayout::ModuleSelections, exportRows);
}

bool runGeneralList(QList<ServoMotorRecord>* rows)
{
    SelResultDialog dialog(rows, nullptr);
    dialog.exec();
    *rows = dialog.getGeneralRows();
    return dialog.exported;
}

bool runSelectionList(SelectionMode mode, SelectionDialogs* selections, ReportPictures* pictures)
{
    SelResultDialog list(mode, *pictures, *selections, nullptr);
    list.exec();
    const SelectionDialogs& after =
        mode == SelectionMode::DirectDrive ? list.ddrSelections : list.linearSelections;
    *pictures = adoptedPictures(*selections, *pictures, after);
    *selections = after;
    return list.exported;
}
