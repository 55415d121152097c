#include "platform/xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

#include <unzip.h>

namespace {

// No part of a workbook we read comes near these; a larger claim or content is
// a damaged or hostile file and must not exhaust memory.
constexpr qint64 maxPartSize = 64 * 1024 * 1024;
constexpr qint64 maxWorkbookSize = 128 * 1024 * 1024;

// The widest column a spreadsheet allows, in characters, and its last column.
constexpr double maxColumnWidth = 255;
constexpr int maxColumn = 16384;

enum class PartRead { Ok, Missing, Damaged };

const QString relationshipsNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

class ZipArchive
{
public:
    explicit ZipArchive(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        m_zip = unzOpen64(name.constData());
        if (!m_zip)
            return;
        // The directory is walked once: looking a part up walks it from the
        // start, which for every part of a workbook of many parts takes minutes.
        for (int at = unzGoToFirstFile(m_zip); at == UNZ_OK; at = unzGoToNextFile(m_zip)) {
            // The name is read at its own length: a fixed buffer would cut a
            // long one, and the library ends a cut name with no terminator.
            unz_file_info64 info;
            unz64_file_pos position;
            if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
                break;
            QByteArray entry(int(info.size_filename), Qt::Uninitialized);
            if (unzGetCurrentFileInfo64(m_zip, nullptr, entry.data(), uLong(entry.size()), nullptr,
                                        0, nullptr, 0) != UNZ_OK ||
                unzGetFilePos64(m_zip, &position) != UNZ_OK)
                break;
            const QString part = QString::fromUtf8(entry).toLower();
            if (!m_parts.contains(part)) // the first of a name, as a search finds it
                m_parts.insert(part, position);
        }
    }
    ~ZipArchive()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool isOpen() const { return m_zip != nullptr; }

    // Part names in a package compare without regard to case. A part that is
    // there but fails its CRC, ends early or is too big is damaged, not missing.
    PartRead read(const QString &part, QByteArray *data)
    {
        data->clear();
        if (!m_zip)
            return PartRead::Missing;
        const auto found = m_parts.constFind(part.toLower());
        if (found == m_parts.cend())
            return PartRead::Missing;
        unz64_file_pos position = found.value();
        if (unzGoToFilePos64(m_zip, &position) != UNZ_OK)
            return PartRead::Damaged;
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return PartRead::Damaged;
        if (info.uncompressed_size > quint64(maxPartSize) ||
            m_total + qint64(info.uncompressed_size) > maxWorkbookSize)
            return PartRead::Damaged;
        if (unzOpenCurrentFile(m_zip) != UNZ_OK)
            return PartRead::Damaged;
        data->reserve(int(info.uncompressed_size));
        char buffer[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(m_zip, buffer, sizeof buffer)) > 0) {
            if (data->size() + qint64(n) > maxPartSize) { // the header understated it
                unzCloseCurrentFile(m_zip);
                data->clear();
                return PartRead::Damaged;
            }
            data->append(buffer, n);
        }
        // The CRC is checked only when the size the directory gives was read
        // in full: a part that claims more than it holds would pass unchecked.
        const int closed = unzCloseCurrentFile(m_zip);
        m_total += data->size();
        if (n != 0 || closed != UNZ_OK || quint64(data->size()) != info.uncompressed_size ||
            m_total > maxWorkbookSize) {
            data->clear();
            return PartRead::Damaged;
        }
        return PartRead::Ok;
    }

private:
    unzFile m_zip = nullptr;
    QHash<QString, unz64_file_pos> m_parts; // by name in lower case
    qint64 m_total = 0;                     // bytes read from all parts so far
};

// OOXML writes characters XML cannot carry as _xHHHH_.
QString decodeEscapes(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    int last = 0;
    auto it = escape.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.midRef(last, m.capturedStart() - last);
        out += QChar(m.captured(1).toUShort(nullptr, 16));
        last = m.capturedEnd();
    }
    out += text.midRef(last);
    return out;
}

// The text of a string item (<si> or <is>): all <t> runs, phonetic runs left out.
QString readStringItem(QXmlStreamReader &xml)
{
    const QStringRef end = xml.name();
    const QString endName = end.toString();
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == endName)
                break;
        }
    }
    return decodeEscapes(text);
}

bool readSharedStrings(const QByteArray &data, QStringList *strings)
{
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            *strings << readStringItem(xml);
    }
    return !xml.hasError();
}

struct Relationship
{
    QString type;
    QString target;
};

// Targets are URI references, resolved against the folder of the part the
// relationships belong to; "../" steps out of it.
bool readRelationships(const QByteArray &data, const QString &baseFolder,
                       QHash<QString, Relationship> *rels)
{
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        QString target = QUrl::fromPercentEncoding(a.value(QLatin1String("Target")).toUtf8());
        if (target.startsWith(QLatin1Char('/')))
            target = target.mid(1);
        else
            target = QDir::cleanPath(baseFolder + target);
        rels->insert(a.value(QLatin1String("Id")).toString(),
                     {a.value(QLatin1String("Type")).toString(), target});
    }
    return !xml.hasError();
}

QString folderOf(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

QString relsPartOf(const QString &part)
{
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) +
           QStringLiteral(".rels");
}

// The width in characters from the stored one, which carries the cell padding
// of a 7-pixel digit; NaN, negative and absurd widths are no width.
bool columnWidth(double stored, double *width)
{
    if (!std::isfinite(stored) || stored < 0 || stored > maxColumnWidth + 1)
        return false;
    *width = stored > 1 ? std::round((stored * 7 - 5) / 7 * 100) / 100.0 : stored;
    return true;
}

// The cells of a sheet part. A cell that refers to a shared string the
// workbook does not have, a number or truth cell that holds none, a cell
// place that does not read, or a cell given twice refuses the sheet with the reason in *why: read,
// it would give an empty or another cell than written.
// No workbook of ours comes near this many cells in a sheet (the rebuild
// reads a few thousand); a sheet part packed into a few kilobytes can still
// unpack to millions of cells and gigabytes.
constexpr int maxSheetCells = 250000;

bool readSheetCells(const QByteArray &data, const QStringList &sharedStrings, bool hasSharedStrings,
                    SheetData *sheet, QString *why)
{
    // Counted before parsing, a sheet of too many cells is refused at once;
    // the count while parsing still holds for cells written otherwise.
    if (data.count("<c>") + data.count("<c ") > maxSheetCells) {
        *why = QStringLiteral("more than %1 cells").arg(maxSheetCells);
        return false;
    }
    QSet<quint64> given;
    QXmlStreamReader xml(data);
    int row = 0;
    int col = 0;
    int widthsSet = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            row = ok ? r : row + 1;
            col = 0;
            continue;
        }
        if (xml.name() == QLatin1String("mergeCell")) {
            CellBlock m;
            if (parseRangeReference(xml.attributes().value(QLatin1String("ref")).toString(),
                                    &m.row1, &m.col1, &m.row2, &m.col2))
                sheet->merges << m;
            continue;
        }
        if (xml.name() == QLatin1String("col")) {
            const QXmlStreamAttributes a = xml.attributes();
            const int first = qMax(1, a.value(QLatin1String("min")).toInt());
            const int last = qMin(maxColumn, a.value(QLatin1String("max")).toInt());
            double width = 0;
            if (!columnWidth(a.value(QLatin1String("width")).toDouble(), &width))
                continue;
            // Column ranges of a sound sheet do not overlap: more widths than
            // columns means a damaged one, which must not cost time per range.
            widthsSet += qMax(0, last - first + 1);
            if (widthsSet > maxColumn) {
                *why = QStringLiteral("does not parse"); // more widths than columns
                return false;
            }
            for (int c = first; c <= last; ++c)
                sheet->columnWidths.insert(c, width);
            continue;
        }
        if (xml.name() != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        int r = 0, c = 0;
        // A cell without its place follows the one before; a place that does
        // not read would put the cell anywhere.
        const QStringRef place = a.value(QLatin1String("r"));
        if (parseCellReference(place.toString(), &r, &c)) {
            row = r;
            col = c;
        } else if (!a.hasAttribute(QLatin1String("r"))) {
            ++col;
        } else {
            *why = QStringLiteral("no cell place \"%1\"").arg(place);
            return false;
        }
        if (row > 0 && col > 0) {
            const quint64 at = SheetData::key(row, col);
            if (given.contains(at)) {
                *why = QStringLiteral("cell given twice: %1%2").arg(columnLetters(col)).arg(row);
                return false;
            }
            if (given.size() == maxSheetCells) {
                *why = QStringLiteral("more than %1 cells").arg(maxSheetCells);
                return false;
            }
            given.insert(at);
        }
        const QString type = a.value(QLatin1String("t")).toString();
        QString valueText;
        bool hasValue = false;
        QString inlineText;
        bool hasInline = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("v")) {
                valueText = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == QLatin1String("is")) {
                inlineText = readStringItem(xml);
                hasInline = true;
            }
        }
        QVariant value;
        if (type == QLatin1String("inlineStr")) {
            if (hasInline)
                value = inlineText;
        } else if (!hasValue) {
            // a styled blank cell
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = valueText.toInt(&ok);
            const QString cell = columnLetters(col) + QString::number(row);
            if (!hasSharedStrings) {
                *why = QStringLiteral("no shared strings for cell %1").arg(cell);
                return false;
            }
            if (!ok || index < 0 || index >= sharedStrings.size()) {
                *why = QStringLiteral("no shared string %1 for cell %2").arg(valueText, cell);
                return false;
            }
            value = sharedStrings.at(index);
        } else if (type == QLatin1String("str") || type == QLatin1String("e") ||
                   type == QLatin1String("d")) {
            value = decodeEscapes(valueText);
        } else if (type == QLatin1String("b")) {
            const QString flag = valueText.trimmed();
            if (flag != QLatin1String("0") && flag != QLatin1String("1")) {
                *why = QStringLiteral("no truth value %1 in cell %2%3")
                           .arg(valueText, columnLetters(col))
                           .arg(row);
                return false;
            }
            value = flag == QLatin1String("1");
        } else if (!valueText.trimmed().isEmpty()) {
            // A number cell holds a finite number; read as empty or as NaN, a
            // damaged one would rebuild into a motor with a field of 0.
            bool ok = false;
            const double number = valueText.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(number)) {
                *why = QStringLiteral("no number %1 in cell %2%3")
                           .arg(valueText, columnLetters(col))
                           .arg(row);
                return false;
            }
            value = number;
        }
        if (value.isValid() && row > 0 && col > 0)
            sheet->setCell(row, col, value);
    }
    if (xml.hasError()) {
        *why = QStringLiteral("does not parse");
        return false;
    }
    return true;
}

// No workbook of ours comes near this many sheets; a file listing more is
// damaged or hostile and is refused before any sheet is read.
constexpr int maxSheets = 256;

int sheetEntries(const QByteArray &workbookXml)
{
    QXmlStreamReader xml(workbookXml);
    int sheets = 0;
    while (!xml.atEnd() && sheets <= maxSheets) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("sheet"))
            ++sheets;
    }
    return sheets;
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool parseCellReference(const QString &text, int *row, int *col)
{
    static const QRegularExpression ref(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const auto m = ref.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    int c = 0;
    for (const QChar ch : m.captured(1).toUpper())
        c = c * 26 + (ch.unicode() - 'A' + 1);
    const int r = m.captured(2).toInt();
    if (r < 1 || c > maxColumn || r > 1048576)
        return false;
    *row = r;
    *col = c;
    return true;
}

bool parseRangeReference(const QString &text, int *row1, int *col1, int *row2, int *col2)
{
    const QStringList corners = text.split(QLatin1Char(':'));
    if (corners.size() > 2)
        return false;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (!parseCellReference(corners.first(), &r1, &c1))
        return false;
    if (corners.size() == 2) {
        if (!parseCellReference(corners.last(), &r2, &c2))
            return false;
    } else {
        r2 = r1;
        c2 = c1;
    }
    *row1 = qMin(r1, r2);
    *row2 = qMax(r1, r2);
    *col1 = qMin(c1, c2);
    *col2 = qMax(c1, c2);
    return true;
}

QString columnLetters(int col)
{
    QString letters;
    while (col > 0) {
        const int rest = (col - 1) % 26;
        letters.prepend(QChar('A' + rest));
        col = (col - 1) / 26;
    }
    return letters;
}

bool readXlsxWorkbook(const QString &path, WorkbookData *workbook, QString *error)
{
    *workbook = WorkbookData();
    workbook->path = path;
    // A pipe under a workbook's name would block the open until something writes to it.
    if (!QFileInfo(path).isFile())
        return fail(error, QStringLiteral("not a zip archive"));
    ZipArchive zip(path);
    if (!zip.isOpen())
        return fail(error, QStringLiteral("not a zip archive"));

    // A part that is there must read cleanly: a damaged one would give a
    // workbook with silently missing cells or strings.
    QByteArray data;
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    PartRead read = zip.read(QStringLiteral("_rels/.rels"), &data);
    if (read == PartRead::Ok) {
        QHash<QString, Relationship> packageRels;
        if (!readRelationships(data, QString(), &packageRels))
            return fail(error, QStringLiteral("package relationships do not parse"));
        for (const Relationship &rel : qAsConst(packageRels)) {
            if (rel.type.endsWith(QLatin1String("/officeDocument")))
                workbookPart = rel.target;
        }
    } else if (read == PartRead::Damaged) {
        return fail(error, QStringLiteral("package relationships damaged"));
    }
    if (zip.read(workbookPart, &data) != PartRead::Ok)
        return fail(error, QStringLiteral("no workbook part"));
    const QByteArray workbookXml = data;

    QHash<QString, Relationship> rels;
    read = zip.read(relsPartOf(workbookPart), &data);
    if ((read == PartRead::Ok && !readRelationships(data, folderOf(workbookPart), &rels)) ||
        read == PartRead::Damaged)
        return fail(error, QStringLiteral("workbook relationships damaged"));

    QStringList sharedStrings;
    QString sharedPart = folderOf(workbookPart) + QStringLiteral("sharedStrings.xml");
    for (const Relationship &rel : qAsConst(rels)) {
        if (rel.type.endsWith(QLatin1String("/sharedStrings")))
            sharedPart = rel.target;
    }
    read = zip.read(sharedPart, &data);
    if ((read == PartRead::Ok && !readSharedStrings(data, &sharedStrings)) ||
        read == PartRead::Damaged)
        return fail(error, QStringLiteral("shared strings damaged"));
    const bool hasSharedStrings = read == PartRead::Ok;

    if (sheetEntries(workbookXml) > maxSheets)
        return fail(error, QStringLiteral("more than %1 sheets").arg(maxSheets));

    QXmlStreamReader xml(workbookXml);
    bool sawWorkbook = false;
    QSet<QString> sheetParts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("workbook"))
            sawWorkbook = true;
        if (xml.name() != QLatin1String("sheet"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        SheetData sheet;
        sheet.name = a.value(QLatin1String("name")).toString();
        QString id = a.value(relationshipsNs, QLatin1String("id")).toString();
        const Relationship rel = rels.value(id);
        // Each part is read once: a sheet listed again is a damaged workbook.
        const QString part = rel.target.toLower();
        if (!rel.target.isEmpty() && sheetParts.contains(part))
            return fail(error, QStringLiteral("sheet part listed twice: %1").arg(rel.target));
        sheetParts.insert(part);
        read = rel.target.isEmpty() ? PartRead::Missing : zip.read(rel.target, &data);
        if (read == PartRead::Damaged)
            return fail(error, QStringLiteral("sheet part damaged: %1").arg(rel.target));
        if (read == PartRead::Missing)
            sheet.present = false;
        else if (QString why; !readSheetCells(data, sharedStrings, hasSharedStrings, &sheet, &why))
            return fail(error, QStringLiteral("sheet part %1: %2").arg(why, rel.target));
        workbook->sheets << sheet;
    }
    if (xml.hasError() || !sawWorkbook)
        return fail(error, QStringLiteral("workbook part does not parse"));
    return true;
}
