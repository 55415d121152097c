#include "results/selresultdialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "motordb/motordatadia.h"
#include "results/pdfdia.h"
#include "results/selectionkeeping.h"
#include "toolkit/columnfit.h"
#include "toolkit/formstyle.h"
#include "toolkit/rowactiondelegate.h"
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
    : SelResultDialog(list, nullptr, parent)
{
}

SelResultDialog::SelResultDialog(const QList<ServoMotorRecord>* list,
                                 const QList<MotorListNote>* notes, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SelResultDialog)
{
    ui->setupUi(this);
    applyFormStyleSheets(this);
    initGeneralResultTable();
    generalNotes = notes ? *notes : QList<MotorListNote>();
    fillGeneralRows(list ? *list : QList<ServoMotorRecord>());
    setWindowTitle(QStringLiteral("选型结果"));
    connect(ui->tableWidget, &QTableWidget::itemChanged, this, &SelResultDialog::noteEdited);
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
    // An editor still open commits when the window goes, after the notes.
    disconnect(ui->tableWidget, nullptr, this, nullptr);
    delete ui;
}

// labels empty: keep the form's six columns. The first alternatingColumns
// start 60 and 140 wide by turns, the rest 60.
void SelResultDialog::setUpTable(const QStringList& labels, int alternatingColumns,
                                 bool styleScrollBars)
{
    QTableWidget* table = ui->tableWidget;
    // One painter of the row actions for all rows: a thousand rows make no
    // thousand buttons.
    actions = new RowActionDelegate(QSize(60, 24), QSize(24, 24), table);
    table->setItemDelegate(actions);
    connect(actions, &RowActionDelegate::triggered, this, &SelResultDialog::rowAction);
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
    // Every cell is a centred text of the table's font (or an action), so
    // its size follows from its text alone.
    actions->setSizeCaching(true);
    table->resizeColumnsToContents();
    actions->setSizeCaching(false);
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, table->columnWidth(c) + 20);
    fitColumnsToTable();
}

// The action columns stay in sight without scrolling sideways: when the
// texts are too wide, the widest text columns give way (their cut texts show
// whole as tool tips).
void SelResultDialog::fitColumnsToTable()
{
    QTableWidget* table = ui->tableWidget;
    QVector<int> widths;
    QVector<bool> fixed;
    for (int c = 0; c < table->columnCount(); ++c) {
        widths << table->columnWidth(c);
        fixed << actions->isActionColumn(c);
    }
    // Room is kept for the vertical scroll bar, which a longer list shows.
    const int available =
        table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
    const QVector<int> fitted = fitColumnWidths(widths, fixed, available, 40);
    for (int c = 0; c < fitted.size(); ++c) {
        if (fitted.at(c) != widths.at(c))
            table->setColumnWidth(c, fitted.at(c));
    }
}

void SelResultDialog::setActionColumns(const QStringList& icons)
{
    actions->clearActionColumns();
    const int first = ui->tableWidget->columnCount() - icons.size();
    for (int i = 0; i < icons.size(); ++i)
        actions->setActionColumn(first + i, sharedIcon(icons.at(i)));
}

SelectionDialogs& SelResultDialog::modeSelections()
{
    return isDdr ? ddrSelections : linearSelections;
}

void SelResultDialog::fillGeneralRows(const QList<ServoMotorRecord>& list)
{
    generalRows = list;
    while (generalNotes.size() < generalRows.size())
        generalNotes << MotorListNote();
    while (generalNotes.size() > generalRows.size())
        generalNotes.removeLast();
    generalOrigins.clear();
    for (int r = 0; r < generalRows.size(); ++r)
        generalOrigins << r;
    QTableWidget* table = ui->tableWidget;
    filling = true;
    setActionColumns({QStringLiteral(":/rec/more.ico"), QStringLiteral(":/rec/delete.ico")});
    table->clearContents();
    table->setRowCount(generalRows.size());
    const Qt::ItemFlags typed = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                                Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    for (int r = 0; r < generalRows.size(); ++r) {
        const QStringList texts{QStringLiteral("电机"), generalRows.at(r).value(0),
                                generalNotes.at(r).quantity, generalNotes.at(r).remark};
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            centreReadOnly(item);
            if (c >= 2) // quantity and remark are the user's to type
                item->setFlags(typed);
            table->setItem(r, c, item);
        }
    }
    filling = false;
    widenColumns();
}

void SelResultDialog::fillSelectionRows(SelectionMode mode, const SelectionDialogs& selections)
{
    QTableWidget* table = ui->tableWidget;
    setActionColumns({QStringLiteral(":/rec/look.png"), QStringLiteral(":/rec/change.png"),
                      QStringLiteral(":/rec/delete.ico")});
    table->clearContents();
    table->setRowCount(selections.size());
    for (int r = 0; r < selections.size(); ++r) {
        const QStringList texts = selectionRowTexts(mode, selections.at(r)->selectionResult);
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            centreReadOnly(item);
            table->setItem(r, c, item);
        }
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

// The action columns are the last ones; which they are depends on the mode.
void SelResultDialog::rowAction(int row, int column)
{
    const int fromEnd = ui->tableWidget->columnCount() - 1 - column;
    if (!isModule && !isLinearMotor && !isDdr) {
        if (fromEnd == 1)
            motorData(row);
        else if (fromEnd == 0)
            deldata(row);
        return;
    }
    if (fromEnd == 2)
        lookPdf(row);
    else if (fromEnd == 1)
        changeData(row);
    else if (fromEnd == 0)
        delsevdia(row);
}

// What the user types stays with the row; a quantity that is no whole
// number from 1 to 99999 gives way to the one the row had.
void SelResultDialog::noteEdited(QTableWidgetItem* item)
{
    if (filling || isModule || isLinearMotor || isDdr || !item)
        return;
    const int row = item->row();
    if (row < 0 || row >= generalNotes.size())
        return;
    MotorListNote& note = generalNotes[row];
    // A note changed after an export is no longer what the file holds.
    const MotorListNote before = note;
    if (item->column() == 3) {
        note.remark = item->text();
        if (note.remark != before.remark)
            exported = false;
        return;
    }
    if (item->column() != 2)
        return;
    const QString quantity = listQuantity(item->text());
    if (!quantity.isEmpty())
        note.quantity = quantity;
    if (note.quantity != before.quantity)
        exported = false;
    if (item->text() != note.quantity) {
        filling = true;
        item->setText(note.quantity);
        filling = false;
    }
}

void SelResultDialog::motorData(int row)
{
    if (row < 0 || row >= generalRows.size())
        return;
    MotordataDia details(generalRows.at(row), nullptr);
    details.exec();
}

void SelResultDialog::deldata(int row)
{
    if (row < 0)
        return;
    ui->tableWidget->removeRow(row);
    if (row < generalRows.size())
        generalRows.removeAt(row);
    if (row < generalNotes.size())
        generalNotes.removeAt(row);
    if (row < generalOrigins.size())
        generalOrigins.removeAt(row);
}

// Selection, row and picture go together, so every later row keeps its own
// picture.
void SelResultDialog::delsevdia(int row)
{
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
void SelResultDialog::changeData(int row)
{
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
    generalNotes.clear();
    generalOrigins.clear();
    qDeleteAll(linearSelections);
    linearSelections.clear();
    qDeleteAll(ddrSelections);
    ddrSelections.clear();
    reportPictures.clear();
}

void SelResultDialog::lookPdf(int row)
{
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

bool runGeneralList(QList<ServoMotorRecord>* rows, QList<MotorListNote>* notes, bool exportedBefore)
{
    SelResultDialog dialog(rows, notes, nullptr);
    dialog.exported = exportedBefore;
    dialog.exec();
    *rows = dialog.getGeneralRows();
    if (notes)
        *notes = dialog.getGeneralNotes();
    return dialog.exported;
}

bool runSelectionList(SelectionMode mode, SelectionDialogs* selections, ReportPictures* pictures,
                      bool exportedBefore)
{
    SelResultDialog list(mode, *pictures, *selections, nullptr);
    list.exported = exportedBefore;
    list.exec();
    const SelectionDialogs& after =
        mode == SelectionMode::DirectDrive ? list.ddrSelections : list.linearSelections;
    *pictures = adoptedPictures(*selections, *pictures, after);
    *selections = after;
    return list.exported;
}
