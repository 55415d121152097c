#include "platform/sheetdata.h"
#include "platform/xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QtNumeric>
#include <QTemporaryFile>

#include <cstdio>

#include <dlfcn.h>
#include <xlsxwriter.h>

namespace {

// The writing library, with the crypto library it brings, is opened when the
// first workbook is written instead of by the loader at every start of the
// program. Each member is the library's function of that name; all are null
// when the library cannot be opened.
struct XlsxWriterLibrary
{
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_merge_range) worksheet_merge_range = nullptr;
    decltype(&::worksheet_write_blank) worksheet_write_blank = nullptr;
    decltype(&::worksheet_write_boolean) worksheet_write_boolean = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::format_set_align) format_set_align = nullptr;

    bool loaded() const { return workbook_new != nullptr; }
};

template <typename F>
bool resolve(void *handle, const char *name, F &function)
{
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

XlsxWriterLibrary openXlsxWriter()
{
    void *handle = dlopen(SELVANTRA_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return XlsxWriterLibrary();
    XlsxWriterLibrary found;
    const bool all = resolve(handle, "workbook_new", found.workbook_new) &&
                     resolve(handle, "workbook_add_worksheet", found.workbook_add_worksheet) &&
                     resolve(handle, "workbook_add_format", found.workbook_add_format) &&
                     resolve(handle, "workbook_close", found.workbook_close) &&
                     resolve(handle, "worksheet_set_column", found.worksheet_set_column) &&
                     resolve(handle, "worksheet_merge_range", found.worksheet_merge_range) &&
                     resolve(handle, "worksheet_write_blank", found.worksheet_write_blank) &&
                     resolve(handle, "worksheet_write_boolean", found.worksheet_write_boolean) &&
                     resolve(handle, "worksheet_write_number", found.worksheet_write_number) &&
                     resolve(handle, "worksheet_write_string", found.worksheet_write_string) &&
                     resolve(handle, "format_set_align", found.format_set_align);
    // The library stays open for the rest of the run.
    return all ? found : XlsxWriterLibrary();
}

const XlsxWriterLibrary &xlsx()
{
    static const XlsxWriterLibrary lib = openXlsxWriter();
    return lib;
}

uint8_t horizontalAlign(int constant)
{
    switch (constant) {
    case -4108:
        return LXW_ALIGN_CENTER;
    case -4131:
        return LXW_ALIGN_LEFT;
    case -4152:
        return LXW_ALIGN_RIGHT;
    default:
        return LXW_ALIGN_NONE;
    }
}

uint8_t verticalAlign(int constant)
{
    switch (constant) {
    case -4108:
        return LXW_ALIGN_VERTICAL_CENTER;
    case -4160:
        return LXW_ALIGN_VERTICAL_TOP;
    case -4107:
        return LXW_ALIGN_VERTICAL_BOTTOM;
    default:
        return LXW_ALIGN_NONE;
    }
}

// The kind of cell a value is written as and reads back as, or Invalid for
// one that reads as empty. A number cell holds no NaN or infinity (written as
// numbers they make a file the spreadsheet reports as damaged): those go in as
// texts.
int readBackType(const QVariant &v)
{
    switch (v.userType()) {
    case QVariant::Invalid:
        return QVariant::Invalid;
    case QVariant::Bool:
        return QVariant::Bool;
    case QVariant::Double:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QMetaType::Float:
        return qIsFinite(v.toDouble()) ? QVariant::Double : QVariant::String;
    default:
        return v.toString().isEmpty() ? QVariant::Invalid : QVariant::String;
    }
}

class SheetWriter
{
public:
    SheetWriter(lxw_workbook *book, const SheetData &sheet) : m_book(book), m_sheet(sheet)
    {
        const QByteArray name = sheet.name.toUtf8();
        m_ws = xlsx().workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
    }

    bool write()
    {
        if (!m_ws)
            return false;
        for (auto it = m_sheet.columnWidths.cbegin(); it != m_sheet.columnWidths.cend(); ++it)
            xlsx().worksheet_set_column(m_ws, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1),
                                        it.value(), nullptr);
        QHash<quint64, bool> covered; // cells inside a merge other than its first
        for (const CellBlock &m : m_sheet.merges) {
            xlsx().worksheet_merge_range(m_ws, lxw_row_t(m.row1 - 1), lxw_col_t(m.col1 - 1),
                                         lxw_row_t(m.row2 - 1), lxw_col_t(m.col2 - 1), "",
                                         format(m.row1, m.col1));
            for (int r = m.row1; r <= m.row2; ++r) {
                for (int c = m.col1; c <= m.col2; ++c) {
                    if (r != m.row1 || c != m.col1)
                        covered.insert(SheetData::key(r, c), true);
                }
            }
        }
        QList<quint64> keys = m_sheet.cells.keys();
        for (auto it = m_sheet.alignments.cbegin(); it != m_sheet.alignments.cend(); ++it) {
            if (!m_sheet.cells.contains(it.key()))
                keys << it.key(); // formatted blank cells
        }
        for (quint64 key : qAsConst(keys)) {
            if (covered.contains(key))
                continue;
            const int row = SheetData::rowOf(key);
            const int col = SheetData::colOf(key);
            if (!writeCell(row, col, m_sheet.cells.value(key)))
                return false;
        }
        return true;
    }

private:
    lxw_format *format(int row, int col)
    {
        const CellAlignment a = m_sheet.alignments.value(SheetData::key(row, col));
        if (a.horizontal == 0 && a.vertical == 0)
            return nullptr;
        const int id = a.horizontal * 100000 + a.vertical;
        if (!m_formats.contains(id)) {
            lxw_format *f = xlsx().workbook_add_format(m_book);
            if (horizontalAlign(a.horizontal) != LXW_ALIGN_NONE)
                xlsx().format_set_align(f, horizontalAlign(a.horizontal));
            if (verticalAlign(a.vertical) != LXW_ALIGN_NONE)
                xlsx().format_set_align(f, verticalAlign(a.vertical));
            m_formats.insert(id, f);
        }
        return m_formats.value(id);
    }

    bool writeCell(int row, int col, const QVariant &v)
    {
        const lxw_row_t r = lxw_row_t(row - 1);
        const lxw_col_t c = lxw_col_t(col - 1);
        lxw_format *f = format(row, col);
        lxw_error e = LXW_NO_ERROR;
        switch (readBackType(v)) {
        case QVariant::Invalid:
            e = xlsx().worksheet_write_blank(m_ws, r, c, f);
            break;
        case QVariant::Bool:
            e = xlsx().worksheet_write_boolean(m_ws, r, c, v.toBool(), f);
            break;
        case QVariant::Double:
            e = xlsx().worksheet_write_number(m_ws, r, c, v.toDouble(), f);
            break;
        default:
            e = writeText(r, c, v.toString(), f);
            break;
        }
        return e == LXW_NO_ERROR;
    }

    // A cell holds at most 32767 characters; a longer text is cut there
    // rather than failing the whole workbook.
    lxw_error writeText(lxw_row_t r, lxw_col_t c, const QString &text, lxw_format *f)
    {
        constexpr int maxCellCharacters = 32767;
        QString cell = text;
        if (cell.size() > maxCellCharacters) {
            const QVector<uint> codePoints = text.toUcs4();
            if (codePoints.size() > maxCellCharacters)
                cell = QString::fromUcs4(codePoints.constData(), maxCellCharacters);
        }
        return xlsx().worksheet_write_string(m_ws, r, c, cell.toUtf8().constData(), f);
    }

    lxw_workbook *m_book;
    const SheetData &m_sheet;
    lxw_worksheet *m_ws = nullptr;
    QMap<int, lxw_format *> m_formats;
};

// Whether the workbook read back holds a cell of the same kind at every
// place one was written, and no other.
bool holdsEveryCell(const QList<SheetData> &sheets, const WorkbookData &back)
{
    if (back.sheets.size() != sheets.size())
        return false;
    for (int i = 0; i < sheets.size(); ++i) {
        const SheetData &sheet = sheets.at(i);
        QHash<quint64, bool> covered;
        for (const CellBlock &m : sheet.merges) {
            for (int r = m.row1; r <= m.row2; ++r) {
                for (int c = m.col1; c <= m.col2; ++c) {
                    if (r != m.row1 || c != m.col1)
                        covered.insert(SheetData::key(r, c), true);
                }
            }
        }
        int expected = 0;
        for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
            const int type = readBackType(it.value());
            if (type == QVariant::Invalid || covered.contains(it.key()))
                continue;
            ++expected;
            if (back.sheets.at(i).cells.value(it.key()).userType() != type)
                return false;
        }
        if (back.sheets.at(i).cells.size() != expected)
            return false;
    }
    return true;
}

} // namespace

bool writeXlsxWorkbook(const QString &linkOrPath, const WorkbookData &workbook, QString *error)
{
    // A link stays a link: the file it leads to is the one replaced.
    const QFileInfo link(linkOrPath);
    const QString path = link.isSymLink() ? link.symLinkTarget() : linkOrPath;
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Written beside the target under a fresh name, then moved over it.
    QTemporaryFile temp(QFileInfo(path).absolutePath() + QStringLiteral("/.xlsx-XXXXXX"));
    temp.setAutoRemove(true);
    if (!temp.open())
        return fail(QStringLiteral("cannot write in the target folder"));
    temp.close();
    if (!xlsx().loaded())
        return fail(QStringLiteral("cannot open the spreadsheet writing library"));
    const QByteArray tempName = QFile::encodeName(temp.fileName());
    lxw_workbook *book = xlsx().workbook_new(tempName.constData());
    if (!book)
        return fail(QStringLiteral("cannot create the workbook"));
    bool ok = true;
    QList<SheetData> sheets = workbook.sheets;
    if (sheets.isEmpty())
        sheets << SheetData();
    for (const SheetData &sheet : qAsConst(sheets))
        ok = SheetWriter(book, sheet).write() && ok;
    ok = xlsx().workbook_close(book) == LXW_NO_ERROR && ok;
    // The library writes each sheet to a temporary file of its own first and
    // does not check those writes: on a full disk it closes a workbook whose
    // sheets lack cells. The workbook replaces the old file only when it
    // reads back with every cell it was given.
    WorkbookData back;
    if (!ok || !readXlsxWorkbook(temp.fileName(), &back) || !holdsEveryCell(sheets, back))
        return fail(QStringLiteral("cannot write the workbook"));
    // The temporary file was made private; the workbook gets the old file's
    // permissions or ordinary ones.
    const QFileDevice::Permissions permissions =
        QFile::exists(path) ? QFile::permissions(path)
                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temp.fileName(), permissions);
    if (std::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QStringLiteral("cannot replace the file"));
    temp.setAutoRemove(false);
    return true;
}
