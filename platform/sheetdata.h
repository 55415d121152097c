#ifndef SHEETDATA_H
#define SHEETDATA_H

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// The cells of one worksheet as the spreadsheet layer holds them: numbers as
// doubles, texts as strings, booleans as bools; a cell not stored is empty.
// Rows and columns count from 1, as A1 references do.
struct SheetData
{
    QString name;
    bool present = true; // false when the workbook names the sheet but lacks its part
    QHash<quint64, QVariant> cells;

    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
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

// "B12" -> row 12, column 2; "$B$12" too. False for anything else.
bool parseCellReference(const QString &text, int *row, int *col);
// "A2:M368" or a single cell "C3"; the corners come out ordered.
bool parseRangeReference(const QString &text, int *row1, int *col1, int *row2, int *col2);
// 1 -> "A", 27 -> "AA".
QString columnLetters(int col);

#endif // SHEETDATA_H
