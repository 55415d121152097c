/*
 * Answers automation calls by stepping with sub() from an application node to its workbooks, a
 * workbook, its sheets, one sheet and a block of cells. Nodes from the workbook down hold no
 * cells: they share one WorkbookState by reference count, so a value written through one range is
 * seen by other ranges of that book and by SaveAs. Files enter through readXlsxWorkbook and leave
 * through writeXlsxWorkbook. An unknown name gives a false result or a null node, while a SaveAs
 * that fails keeps ok true and leaves its reason with raiseError. bindApplication is the way in.
 */
#include "platform/spreadsheetmodel.h"

#include <QFileInfo>
#include <QList>

#include "platform/sheetdata.h"
#include "platform/xlsxreader.h"

// The four base versions refuse whatever they are asked, so a node overrides just the kinds of
// access it supports and the rest fail in the ordinary way.
QVariant AxNode::get(const QByteArray &, bool *ok)
{
    *ok = false;
    return QVariant();
}

bool AxNode::set(const QByteArray &, const QVariant &)
{
    return false;
}

QVariant AxNode::call(const QByteArray &, const QVariantList &, bool *ok)
{
    *ok = false;
    return QVariant();
}

QSharedPointer<AxNode> AxNode::sub(const QByteArray &, const QVariantList &)
{
    return {};
}

namespace {

// One open workbook, shared by every node that reaches into it.
struct WorkbookState
{
    WorkbookData data;
    // Set once and not cleared again. It sits in the shared state rather than in a node, so
    // closing through one WorkbookNode is noticed by the others on the same book.
    bool closed = false;
};
using WorkbookRef = QSharedPointer<WorkbookState>;

// A rectangular block on one sheet. The loops below rely on ordered corners (m_r1 <= m_r2, m_c1 <=
// m_c2) counted from 1; SheetNode::sub ensures both, through parseRangeReference or by using one
// cell as both corners.
class RangeNode : public AxNode
{
public:
    RangeNode(const WorkbookRef &book, int sheet, int r1, int c1, int r2, int c2)
        : m_book(book)
        , m_sheet(sheet)
        , m_r1(r1)
        , m_c1(c1)
        , m_r2(r2)
        , m_c2(c2)
    {
    }

    QVariant get(const QByteArray &name, bool *ok) override
    {
        *ok = true;
        if (name == "value" || name == "value2")
            return value();
        // True just when this exact block is a merge: with A1:B2 merged, the range A1:A2 reads
        // false.
        if (name == "mergecells")
            return mergeIndex(m_book->data.sheets.at(m_sheet)) >= 0;
        // The block's first column answers for all of them, and a column with no stored width
        // reads as 8.43.
        if (name == "columnwidth")
            return m_book->data.sheets.at(m_sheet).columnWidths.value(m_c1, 8.43);
        if (name == "row")
            return m_r1;
        if (name == "column")
            return m_c1;
        // Both corners are written even for a single cell, so B3 gives "$B$3:$B$3".
        if (name == "address")
            return QString(QStringLiteral("$%1$%2:$%3$%4"))
                .arg(columnLetters(m_c1))
                .arg(m_r1)
                .arg(columnLetters(m_c2))
                .arg(m_r2);
        *ok = false;
        return QVariant();
    }

    bool set(const QByteArray &name, const QVariant &v) override
    {
        // The reference must reach into the shared book; a copy of the SheetData would take the
        // write and lose it on return.
        SheetData &sheet = m_book->data.sheets[m_sheet];
        if (name == "value" || name == "value2") {
            setValue(sheet, v);
        } else if (name == "mergecells") {
            setMerged(sheet, v.toBool());
        } else if (name == "horizontalalignment" || name == "verticalalignment") {
            const bool horizontal = name == "horizontalalignment";
            for (int r = m_r1; r <= m_r2; ++r) {
                for (int c = m_c1; c <= m_c2; ++c) {
                    // operator[] creates an entry of zeros for a cell without one and otherwise
                    // returns the existing one, so setting the horizontal alignment leaves a
                    // vertical one set earlier as it was.
                    CellAlignment &a = sheet.alignments[SheetData::key(r, c)];
                    (horizontal ? a.horizontal : a.vertical) = v.toInt();
                }
            }
        } else if (name == "columnwidth") {
            // A width belongs to the whole column, so the rows of the block play no part.
            for (int c = m_c1; c <= m_c2; ++c)
                sheet.columnWidths.insert(c, v.toDouble());
        } else {
            return false;
        }
        return true;
    }

private:
    // Position in sheet.merges of the merge with the same four corners, or -1. An overlapping or
    // enclosing merge does not count.
    int mergeIndex(const SheetData &sheet) const
    {
        for (int i = 0; i < sheet.merges.size(); ++i) {
            const CellBlock &m = sheet.merges.at(i);
            if (m.row1 == m_r1 && m.col1 == m_c1 && m.row2 == m_r2 && m.col2 == m_c2)
                return i;
        }
        return -1;
    }

    // Merging keeps the first cell's value only, as the spreadsheet does.
    void setMerged(SheetData &sheet, bool merged)
    {
        const int index = mergeIndex(sheet);
        // A block already merged is left alone, so no duplicate entry arises, and a single cell is
        // not stored as a merge.
        if (merged && index < 0 && (m_r1 != m_r2 || m_c1 != m_c2)) {
            sheet.merges << CellBlock{m_r1, m_c1, m_r2, m_c2};
            for (int r = m_r1; r <= m_r2; ++r) {
                for (int c = m_c1; c <= m_c2; ++c) {
                    if (r != m_r1 || c != m_c1)
                        sheet.setCell(r, c, QVariant());
                }
            }
        } else if (!merged && index >= 0) {
            // Removes the merge entry only; the values cleared when the block was merged do not
            // come back.
            sheet.merges.removeAt(index);
        }
    }

    // Inside a merge only its first cell holds a value.
    static bool coveredByMerge(const SheetData &sheet, int row, int col)
    {
        for (const CellBlock &m : sheet.merges) {
            if (row >= m.row1 && row <= m.row2 && col >= m.col1 && col <= m.col2)
                return row != m.row1 || col != m.col1;
        }
        return false;
    }

    // A list of lists fills the block row by row; a flat list fills its first
    // row from the left; anything else goes into every cell.
    void setValue(SheetData &sheet, const QVariant &v)
    {
        auto isList = [](const QVariant &x) {
            return x.type() == QVariant::List || x.type() == QVariant::StringList;
        };
        // A string list is converted too, so both list types are handled alike from here on.
        const QVariantList list = v.toList();
        // The first element alone decides whether the list is read as rows.
        const bool table = isList(v) && !list.isEmpty() && isList(list.first());
        for (int r = m_r1; r <= m_r2; ++r) {
            QVariantList row;
            // value() past the end gives an invalid variant, hence an empty row, and setCell
            // removes a cell given an invalid value. A block larger than its data is therefore
            // cleared where the data ends: [[1, 2], [3]] into A1:B3 sets A1, B1 and A2 and empties
            // B2, A3 and B3.
            if (table)
                row = list.value(r - m_r1).toList();
            else if (isList(v) && r == m_r1)
                row = list;
            for (int c = m_c1; c <= m_c2; ++c) {
                // A covered cell is skipped but still uses up its place in the row: with A1:B1
                // merged, [1, 2, 3] into A1:C1 stores 1 in A1 and 3 in C1, and the 2 is dropped.
                if (!coveredByMerge(sheet, r, c))
                    sheet.setCell(r, c, isList(v) ? row.value(c - m_c1) : v);
            }
        }
    }

    // A single cell gives its value, a block a list of rows of cell values.
    QVariant value() const
    {
        const SheetData &sheet = m_book->data.sheets.at(m_sheet);
        if (m_r1 == m_r2 && m_c1 == m_c2)
            return sheet.cell(m_r1, m_c1);
        QVariantList rows;
        rows.reserve(m_r2 - m_r1 + 1);
        for (int r = m_r1; r <= m_r2; ++r) {
            QVariantList row;
            row.reserve(m_c2 - m_c1 + 1);
            for (int c = m_c1; c <= m_c2; ++c)
                row << sheet.cell(r, c);
            // The explicit QVariant keeps the row as one nested element; streaming the bare list
            // would append its cells one by one and flatten the table. The result has the shape
            // setValue takes: A1:B2 reads as [[A1, B1], [A2, B2]].
            rows << QVariant(row);
        }
        return rows;
    }

    WorkbookRef m_book;
    // Index into data.sheets, from 0. An index stays good if the list moves its storage, and
    // nothing here removes or reorders sheets.
    int m_sheet;
    int m_r1, m_c1, m_r2, m_c2;
};

class SheetNode : public AxNode
{
public:
    SheetNode(const WorkbookRef &book, int index) : m_book(book), m_index(index) {}

    QVariant get(const QByteArray &name, bool *ok) override
    {
        *ok = name == "name" || name == "index";
        if (name == "name")
            return m_book->data.sheets.at(m_index).name;
        if (name == "index")
            return m_index + 1;
        return QVariant();
    }

    QSharedPointer<AxNode> sub(const QByteArray &name, const QVariantList &args) override
    {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        if (name == "range") {
            if (args.isEmpty() || !parseRangeReference(args.first().toString(), &r1, &c1, &r2, &c2))
                return {};
            return QSharedPointer<RangeNode>::create(m_book, m_index, r1, c1, r2, c2);
        }
        // The row comes first, so Cells(3, 2) is B3. Arguments that do not convert to integers, or
        // lie below 1, give no range.
        if (name == "cells" && args.size() == 2) {
            bool okRow = false, okCol = false;
            r1 = args.at(0).toInt(&okRow);
            c1 = args.at(1).toInt(&okCol);
            if (!okRow || !okCol || r1 < 1 || c1 < 1)
                return {};
            return QSharedPointer<RangeNode>::create(m_book, m_index, r1, c1, r1, c1);
        }
        return {};
    }

private:
    WorkbookRef m_book;
    int m_index;
};

class SheetsNode : public AxNode
{
public:
    explicit SheetsNode(const WorkbookRef &book) : m_book(book) {}

    QVariant get(const QByteArray &name, bool *ok) override
    {
        *ok = name == "count";
        // Counts sheets whose part is absent from the file as well, although sub() returns null
        // for those; a loop from 1 to count must expect null nodes.
        return *ok ? QVariant(m_book->data.sheets.size()) : QVariant();
    }

    // Item(1) is the first sheet; Item("name") finds one by name.
    QSharedPointer<AxNode> sub(const QByteArray &name, const QVariantList &args) override
    {
        if (name != "item" || args.size() != 1)
            return {};
        const QList<SheetData> &sheets = m_book->data.sheets;
        int index = -1;
        const QVariant &key = args.first();
        // The variant's type picks the lookup: the string "2" is searched as a sheet name, while
        // the number 2 means the second sheet, index 1.
        if (key.type() == QVariant::String) {
            for (int i = 0; i < sheets.size(); ++i) {
                if (sheets.at(i).name.compare(key.toString(), Qt::CaseInsensitive) == 0)
                    index = i;
            }
        } else {
            bool ok = false;
            index = key.toInt(&ok) - 1;
            if (!ok)
                index = -1;
        }
        // An unmatched name and an unusable number both arrive as -1 and end here.
        if (index < 0 || index >= sheets.size() || !sheets.at(index).present)
            return {};
        return QSharedPointer<SheetNode>::create(m_book, index);
    }

private:
    WorkbookRef m_book;
};

class WorkbookNode : public AxNode
{
public:
    explicit WorkbookNode(const WorkbookRef &book) : m_book(book) {}

    QVariant get(const QByteArray &name, bool *ok) override
    {
        *ok = true;
        if (name == "fullname")
            return m_book->data.path;
        if (name == "name")
            return QFileInfo(m_book->data.path).fileName();
        *ok = false;
        return QVariant();
    }

    // SaveAs writes the workbook as .xlsx, replacing a file of that name.
    QVariant call(const QByteArray &name, const QVariantList &args, bool *ok) override
    {
        *ok = true;
        if (name == "close") {
            // Sheet and range nodes handed out earlier do not look at this flag; their reference
            // keeps the data alive and they go on reading and writing it.
            m_book->closed = true;
        } else if (name == "saveas" && !args.isEmpty()) {
            // The stored path changes only after a successful write, so after a failure FullName
            // still gives the previous one. The closed and folder checks come first and leave the
            // disk untouched.
            const QString path = args.first().toString();
            QString error;
            if (m_book->closed)
                raiseError(QStringLiteral("the workbook is closed"));
            else if (QFileInfo(path).isDir())
                raiseError(QStringLiteral("the name is a folder"));
            else if (writeXlsxWorkbook(path, m_book->data, &error))
                m_book->data.path = path;
            else
                raiseError(error);
        } else {
            *ok = false;
        }
        return QVariant();
    }

    QSharedPointer<AxNode> sub(const QByteArray &name, const QVariantList &) override
    {
        if (m_book->closed || (name != "sheets" && name != "worksheets"))
            return {};
        return QSharedPointer<SheetsNode>::create(m_book);
    }

private:
    WorkbookRef m_book;
};

class WorkbooksNode : public AxNode
{
public:
    QVariant get(const QByteArray &name, bool *ok) override
    {
        *ok = name == "count";
        return *ok ? QVariant(openBooks().size()) : QVariant();
    }

    // Close() closes every open workbook; a "save changes" argument is
    // accepted and has nothing to save.
    QVariant call(const QByteArray &name, const QVariantList &, bool *ok) override
    {
        *ok = true;
        if (name == "close") {
            // Clearing the list alone would not be enough: a WorkbookNode held elsewhere keeps its
            // own reference and learns of the closing through the flag.
            for (const WorkbookRef &book : qAsConst(m_books))
                book->closed = true;
            m_books.clear();
        } else if (name == "add") {
            // The new book is not returned by this route; it is reached as the active workbook,
            // being last in the list.
            add();
        } else {
            *ok = false;
        }
        return QVariant();
    }

    // The workbook most recently opened or added and still open.
    QSharedPointer<AxNode> active() const
    {
        const QList<WorkbookRef> books = openBooks();
        if (books.isEmpty())
            return {};
        return QSharedPointer<WorkbookNode>::create(books.last());
    }

    QSharedPointer<AxNode> sub(const QByteArray &name, const QVariantList &args) override
    {
        if (name == "add")
            return QSharedPointer<WorkbookNode>::create(add());
        if (name == "open" && !args.isEmpty()) {
            auto book = WorkbookRef::create();
            // The book joins the list only after it was read, so a failed open changes neither the
            // count nor the active workbook.
            if (!readXlsxWorkbook(args.first().toString(), &book->data))
                return {};
            m_books << book;
            return QSharedPointer<WorkbookNode>::create(book);
        }
        if (name == "item" && args.size() == 1) {
            const QList<WorkbookRef> books = openBooks();
            // Numbers run over the open books, not all books ever opened: with three opened and
            // the first closed, Item(1) is the second. Text that is no number converts to 0 and so
            // gives null.
            const int index = args.first().toInt() - 1;
            if (index < 0 || index >= books.size())
                return {};
            return QSharedPointer<WorkbookNode>::create(books.at(index));
        }
        return {};
    }

private:
    // A new workbook holds one empty sheet.
    WorkbookRef add()
    {
        // The path stays empty until a SaveAs succeeds.
        auto book = WorkbookRef::create();
        SheetData sheet;
        sheet.name = QStringLiteral("Sheet1");
        book->data.sheets << sheet;
        m_books << book;
        return book;
    }

    // A book closed on its own stays in m_books and is filtered out here. The order of opening is
    // kept, which active() needs to find the newest.
    QList<WorkbookRef> openBooks() const
    {
        QList<WorkbookRef> books;
        for (const WorkbookRef &book : m_books) {
            if (!book->closed)
                books << book;
        }
        return books;
    }

    QList<WorkbookRef> m_books;
};

class ApplicationNode : public AxNode
{
public:
    // One WorkbooksNode serves the application for its whole life, so repeated requests for
    // "workbooks" see the same list of books.
    ApplicationNode() : m_workbooks(QSharedPointer<WorkbooksNode>::create()) {}

    QVariant get(const QByteArray &name, bool *ok) override
    {
        *ok = true;
        if (name == "visible")
            return m_visible;
        if (name == "displayalerts")
            return m_displayAlerts;
        if (name == "name")
            return QStringLiteral("Spreadsheet");
        *ok = false;
        return QVariant();
    }

    bool set(const QByteArray &name, const QVariant &value) override
    {
        if (name == "visible")
            m_visible = value.toBool();
        else if (name == "displayalerts")
            m_displayAlerts = value.toBool();
        else
            return false;
        return true;
    }

    // No window to show in-process: SetVisible only records the wish.
    QVariant call(const QByteArray &name, const QVariantList &args, bool *ok) override
    {
        *ok = true;
        if (name == "setvisible" && args.size() == 1)
            m_visible = args.first().toBool();
        else if (name == "quit")
            m_workbooks->call("close", {}, ok);
        else
            *ok = false;
        return QVariant();
    }

    QSharedPointer<AxNode> sub(const QByteArray &name, const QVariantList &) override
    {
        if (name == "workbooks")
            return m_workbooks;
        // Null when no workbook is open.
        if (name == "activeworkbook")
            return m_workbooks->active();
        return {};
    }

private:
    bool m_visible = false;
    bool m_displayAlerts = true;
    QSharedPointer<WorkbooksNode> m_workbooks;
};

} // namespace

namespace {
ApplicationFactory &applicationFactory()
{
    // Built on first use, so it is ready even when called during the start-up of another file's
    // static objects.
    static ApplicationFactory factory;
    return factory;
}
} // namespace

void setApplicationFactory(const ApplicationFactory &factory)
{
    applicationFactory() = factory;
}

QSharedPointer<AxNode> bindApplication(const QString &programId)
{
    // A factory that is set decides alone: its null is passed on, with no fallback to the
    // in-process application. Only an empty std::function leads to createApplicationNode.
    const ApplicationFactory &factory = applicationFactory();
    return factory ? factory(programId) : createApplicationNode(programId);
}

QSharedPointer<AxNode> createApplicationNode(const QString &programId)
{
    // Program identifiers compare without regard to case, as COM's do.
    if (programId.compare(QLatin1String("Excel.Application"), Qt::CaseInsensitive) == 0)
        return QSharedPointer<ApplicationNode>::create();
    return {};
}
