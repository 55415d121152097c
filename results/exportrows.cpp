/*
 * Turns selection results into export rows and writes these as CSV text or into a spreadsheet
 * through QAxObject. The build functions copy chosen result fields into a fixed order, and
 * blockItems later reads them back by position, so both sides must change together. The general
 * layout puts one row under a single header, while the other layouts give each selection a block
 * of its own. Both outputs take their cells from generalCells and blockItems, which keeps their
 * contents alike; only the sheet adds titles, number cells and formatting.
 */
#include "results/exportrows.h"

#include <QFileInfo>
#include <QVariant>
#include <QVector>

#include "platform/qaxobject.h"
#include "results/exportnames.h"

namespace {

const QStringList listHeader{QStringLiteral("产品名称"), QStringLiteral("产品型号"),
                             QStringLiteral("数量"), QStringLiteral("备注")};
const QStringList moduleHeader{QStringLiteral("序号"),     QStringLiteral("产品名称"),
                               QStringLiteral("产品型号"), QStringLiteral("单位"),
                               QStringLiteral("数量"),     QStringLiteral("备注")};

constexpr int centred = -4108;
constexpr int columnWidth = 20;

// A selection whose result is shorter than its layout gives empty texts
// rather than reading past its end.
QList<ExportRow> pickEntries(const QList<SelectionResult>& selections, const QVector<int>& sources)
{
    // The order of sources becomes the order of the export row: the first index listed ends up at
    // position 0, which the sheet uses as the block title.
    QList<ExportRow> rows;
    for (const SelectionResult& result : selections) {
        ExportRow row;
        for (int index : sources)
            row << result.value(index);
        rows << row;
    }
    return rows;
}

// How one selection's block looks in either block layout.
struct BlockShape
{
    QChar lastColumn;
    // Must equal the item count of blockItems plus three: 8 + 3 = 11 for modules and 4 + 3 = 7
    // otherwise. Too small a number would let a block overwrite the end of the one before it.
    int rowsPerBlock; // title, header, items, one empty row
    QStringList header;
    // Counted from 0, so 4 is sheet column E and 2 is column C. It has to point at the quantity
    // heading of the header beside it.
    int quantityColumn; // of the item rows
};

BlockShape blockShape(ExportLayout layout)
{
    if (layout == ExportLayout::ModuleSelections)
        return {QLatin1Char('F'), 11, moduleHeader, 4};
    // Serves any layout other than ModuleSelections. Callers handle General before they come here,
    // as it has no blocks.
    return {QLatin1Char('D'), 7, listHeader, 2};
}

// The item rows of one selection's block, below its header.
QList<QStringList> blockItems(ExportLayout layout, const ExportRow& e)
{
    // Positions follow the list handed to pickEntries, not the indexes of the original selection.
    // Position 0, the name, is left out because it is no item; a position past the end gives an
    // empty text.
    const auto at = [&e](int i) { return e.value(i); };
    if (layout == ExportLayout::ModuleSelections) {
        const QString pcs = QStringLiteral("PCS");
        const QString none = QStringLiteral("/");
        return {{QStringLiteral("1"), QStringLiteral("外观"), at(1), none, none, QString()},
                {QStringLiteral("2"), QStringLiteral("驱动器"), at(2), pcs, at(3), at(4)},
                {QStringLiteral("3"), QStringLiteral("电机型号"), at(5), pcs, at(6), at(7)},
                {QStringLiteral("4"), QStringLiteral("分辨率"), at(8), QStringLiteral("μm"), none,
                 QString()},
                // the scale comes with the motor, so it takes the motor's quantity
                {QStringLiteral("5"), QStringLiteral("磁栅/光栅"), none, pcs, at(6), QString()},
                {QStringLiteral("6"), QStringLiteral("极限开关"), at(9), pcs, none, QString()},
                {QStringLiteral("7"), QStringLiteral("编码器转接线"), at(10), pcs, at(11), at(12)},
                {QStringLiteral("8"), QStringLiteral("动力延长线"), at(13), pcs, at(14), at(15)}};
    }
    // Each line is one group of model, quantity and remark, so the positions run on in threes from
    // 1 to 12.
    return {{QStringLiteral("电机"), at(1), at(2), at(3)},
            {QStringLiteral("驱动器"), at(4), at(5), at(6)},
            {QStringLiteral("编码器线"), at(7), at(8), at(9)},
            {QStringLiteral("动力延长线"), at(10), at(11), at(12)}};
}

// A general row always fills its four columns.
QStringList generalCells(const ExportRow& row)
{
    // Cuts a longer row to four cells and fills up a shorter one, so that it fits the range A to D
    // and the four headings.
    QStringList cells = row.mid(0, 4);
    while (cells.size() < 4)
        cells << QString();
    return cells;
}

// The cells of a sheet row: the quantity a number, so its column sums;
// every other cell, a model code of digits included, the text it is. A
// quantity that is no whole number ("/", empty) stays as it stands.
QVariantList sheetCells(const QStringList& texts, int quantityColumn)
{
    QVariantList cells;
    for (int c = 0; c < texts.size(); ++c) {
        bool whole = false;
        const int n = texts.at(c).toInt(&whole);
        // toInt also accepts a sign or leading blanks; asking for a digit in front keeps such
        // texts as text. In the quantity column "3" becomes the number 3, while "-3", "2.5" and
        // "/" stay as they are.
        const bool digits = !texts.at(c).isEmpty() && texts.at(c).at(0).isDigit();
        cells << (c == quantityColumn && whole && digits ? QVariant(n) : QVariant(texts.at(c)));
    }
    return cells;
}

QString csvField(const QString& text)
{
    // A comma, a quote or a line break would otherwise be read as the end of the field or record.
    // The text 5"x2 becomes "5""x2", while a text without these characters goes out unchanged.
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString rangeAddress(QChar lastColumn, int row1, int row2)
{
    // Rows count from 1, as in the sheet: column F with rows 12 and 12 gives "A12:F12".
    return QStringLiteral("A%1:%2%3").arg(row1).arg(lastColumn).arg(row2);
}

} // namespace

QList<ExportRow> buildDdrExportRows(const QList<SelectionResult>& selections)
{
    using namespace DdrSelection;
    // The name comes first, then motor, drive, encoder cable and power cable with three texts
    // each, 13 in all. This must stay the same order as in buildLinearExportRows, since blockItems
    // reads both through one branch.
    return pickEntries(selections,
                       {Name, MotorModel, MotorQuantity, MotorRemark, DriveModel, DriveQuantity,
                        DriveRemark, EncoderCable, EncoderCableQuantity, EncoderCableRemark,
                        PowerCable, PowerCableQuantity, PowerCableRemark});
}

QList<ExportRow> buildLinearExportRows(const QList<SelectionResult>& selections)
{
    using namespace LinearSelection;
    return pickEntries(selections,
                       {Name, MotorModel, MotorQuantity, MotorRemark, DriveModel, DriveQuantity,
                        DriveRemark, EncoderCable, EncoderCableQuantity, EncoderCableRemark,
                        PowerCable, PowerCableQuantity, PowerCableRemark});
}

QList<ExportRow> buildModuleExportRows(const QList<SelectionResult>& selections)
{
    using namespace ModuleSelection;
    // Here the drive comes before the motor, and appearance, resolution and limit switch have no
    // quantity or remark, which makes 16 texts. The module branch of blockItems depends on exactly
    // this order.
    return pickEntries(selections,
                       {Name, Appearance, DriveModel, DriveQuantity, DriveRemark, MotorModel,
                        MotorQuantity, MotorRemark, EncoderResolution, LimitSwitch, EncoderCable,
                        EncoderCableQuantity, EncoderCableRemark, PowerCable, PowerCableQuantity,
                        PowerCableRemark});
}

QString exportFileName(const QString& chosen, const QString& chosenFilter)
{
    // The filter counts only for a name without an accepted suffix: "a.csv" stays CSV even under
    // the xlsx filter, and "a" under the CSV filter becomes "a.csv".
    const bool csv = chosenFilter.contains(QLatin1String("*.csv"), Qt::CaseInsensitive);
    return withSuffix(chosen, {QStringLiteral("xlsx"), QStringLiteral("csv")},
                      csv ? QStringLiteral("csv") : QStringLiteral("xlsx"));
}

bool isCsvFileName(const QString& fileName)
{
    // Goes by the name alone, so it should be given the result of exportFileName; the bare name
    // typed by the user may not have its suffix yet.
    return QFileInfo(fileName).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

QString exportCsvText(ExportLayout layout, const QList<ExportRow>& rows)
{
    QString text;
    // Without rows this layout still gives its header line, whereas the block layouts below give
    // an empty text.
    if (layout == ExportLayout::General) {
        text += csvLine(listHeader);
        for (const ExportRow& row : rows)
            text += csvLine(generalCells(row));
        return text;
    }
    // No title and no empty line between blocks: each block is its header
    // and its items.
    const QStringList header = blockShape(layout).header;
    for (const ExportRow& row : rows) {
        text += csvLine(header);
        for (const QStringList& item : blockItems(layout, row))
            text += csvLine(item);
    }
    return text;
}

bool writeExportSheet(QAxObject* sheet, ExportLayout layout, const QList<ExportRow>& rows,
                      QString* failedMember)
{
    const char* rangeMember = "Range(const QString&)";
    // Each range is fetched through here, so a failure is reported in one way: failedMember, if
    // given, receives the address, such as "Range(A1:D1)". The callers then return false at once,
    // and what was written before stays in the sheet.
    const auto range = [sheet, rangeMember, failedMember](const QString& address) {
        QAxObject* r = sheet->querySubObject(rangeMember, address);
        if (!r && failedMember)
            *failedMember = QStringLiteral("Range(%1)").arg(address);
        return r;
    };
    const auto setValue = [](QAxObject* r, const QVariant& value) {
        r->dynamicCall("SetValue(const QVariant&)", value);
    };

    if (layout == ExportLayout::General) {
        // Two assignments whatever the length: the header, then all rows as
        // one block.
        QAxObject* header = range(QStringLiteral("A1:D1"));
        if (!header)
            return false;
        setValue(header, listHeader);
        QVariantList block;
        // The QVariant around each row keeps it as one nested element; appending the bare list
        // would join its cells to the block and lose the row structure.
        for (const ExportRow& row : rows)
            block << QVariant(sheetCells(generalCells(row), 2));
        // Data starts in row 2 below the header, so the last row is the count plus one: three rows
        // fill A2:D4.
        QAxObject* body = range(QStringLiteral("A2:D%1").arg(rows.size() + 1));
        if (!body)
            return false;
        setValue(body, block);
        return true;
    }

    const BlockShape shape = blockShape(layout);
    for (int i = 0; i < rows.size(); ++i) {
        const ExportRow& e = rows.at(i);
        // In the four-column layout the second selection (i = 1) starts at 7 x 1 + 1 = 8: title in
        // row 8, header in 9, items in 10 to 13, and row 14 stays empty.
        const int first = shape.rowsPerBlock * i + 1;
        QAxObject* title = range(rangeAddress(shape.lastColumn, first, first));
        if (!title)
            return false;
        // The title range is one row across the full width, merged first so that the name then
        // goes into a single cell.
        title->setProperty("MergeCells", true);
        title->setProperty("Value", e.value(0));
        QList<QStringList> lines = blockItems(layout, e);
        // With the header in front, k = 0 is the header and the items follow from k = 1, which is
        // what the row number and the choice of cell type below count on.
        lines.prepend(shape.header);
        for (int k = 0; k < lines.size(); ++k) {
            const int row = first + 1 + k;
            QAxObject* r = range(rangeAddress(shape.lastColumn, row, row));
            if (!r)
                return false;
            // The header row holds only texts.
            setValue(r, k == 0 ? QVariant(lines.at(k))
                               : QVariant(sheetCells(lines.at(k), shape.quantityColumn)));
        }
    }
    // Leaves before the last row is computed, which for no selections would be 7 x 0 - 1 = -1 and
    // no valid address. For two selections it is 13, the last item row.
    if (rows.isEmpty())
        return true;
    // The whole table but the last empty row.
    QAxObject* all = range(rangeAddress(shape.lastColumn, 1, shape.rowsPerBlock * rows.size() - 1));
    if (!all)
        return false;
    // Set once for the whole table after the blocks are written, rather than row by row. The
    // general layout has returned by then and gets no alignment or width.
    all->setProperty("HorizontalAlignment", centred);
    all->setProperty("VerticalAlignment", centred);
    all->setProperty("ColumnWidth", columnWidth);
    return true;
}
