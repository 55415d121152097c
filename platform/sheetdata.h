#ifndef SHEETDATA_H
#define SHEETDATA_H

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// A block of cells, corners included, counted from 1.
struct CellBlock
{
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;
};

// Alignment of a cell by the spreadsheet's constants (-4108 centred, -4131
// left, -4152 right, -4160 top, -4107 bottom); 0 means not set.
struct CellAlignment
{
    int horizontal = 0;
    int vertical = 0;
};

// The cells of one worksheet as the spreadsheet layer holds them: numbers as
// doubles, texts as strings, booleans as bools; a cell not stored is empty.
// Rows and columns count from 1, as A1 references do. Alignment is kept for
// writing only; reading does not fill it.
struct SheetData
{
    QString name;
    bool present = true; // false when the workbook names the sheet but lacks its part
    QHash<quint64, QVariant> cells;
    QList<CellBlock> merges;
    QHash<quint64, CellAlignment> alignments;
    QHash<int, double> columnWidths;

    // A cell's key: row and column packed, then mixed (an odd multiplier,
    // undone by its inverse) so that the hash of neighbouring cells differs;
    // packed alone, a sheet of millions of cells fell into a few thousand.
    static quint64 key(int row, int col)
    {
        return ((quint64(quint32(row)) << 32) | quint32(col)) * Q_UINT64_C(0x9E3779B97F4A7C15);
    }
    static int rowOf(quint64 key) { return int((key * Q_UINT64_C(0xF1DE83E19937733D)) >> 32); }
    static int colOf(quint64 key)
    {
        return int((key * Q_UINT64_C(0xF1DE83E19937733D)) & 0xffffffffu);
    }
    QVariant cell(int row, int col) const { return cells.value(key(row, col)); }
    void setCell(int row, int col, const QVariant &value)
    {
        if (value.isValid())
            cells.insert(key(row, col), value);
        else
            cells.remove(key(row, col));
    }
};

struct WorkbookData
{
    QString path;
    QList<SheetData> sheets;
};

// Writes a workbook as .xlsx (libxlsxwriter): values, merges, alignment and
// column widths of every sheet. The file replaces an existing one only once
// it is complete.
bool writeXlsxWorkbook(const QString &path, const WorkbookData &workbook, QString *error = nullptr);

// "B12" -> row 12, column 2; "$B$12" too. False for anything else.
bool parseCellReference(const QString &text, int *row, int *col);
// "A2:M368" or a single cell "C3"; the corners come out ordered.
bool parseRangeReference(const QString &text, int *row1, int *col1, int *row2, int *col2);
// 1 -> "A", 27 -> "AA".
QString columnLetters(int col);

#endif // SHEETDATA_H
