#include "platform/xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <unzip.h>

namespace {

// No part of a workbook we read comes near this; a larger claim or content is
// a damaged or hostile file and must not exhaust memory.
constexpr qint64 maxPartSize = 256 * 1024 * 1024;

const QString relationshipsNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

class ZipArchive
{
public:
    explicit ZipArchive(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        m_zip = unzOpen64(name.constData());
    }
    ~ZipArchive()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool isOpen() const { return m_zip != nullptr; }

    // Part names in a package compare without regard to case.
    bool read(const QString &part, QByteArray *data)
    {
        data->clear();
        if (!m_zip)
            return false;
        const QByteArray name = part.toUtf8();
        if (unzLocateFile(m_zip, name.constData(), 2) != UNZ_OK)
            return false;
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        if (info.uncompressed_size > quint64(maxPartSize))
            return false;
        if (unzOpenCurrentFile(m_zip) != UNZ_OK)
            return false;
        data->reserve(int(info.uncompressed_size));
        char buffer[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(m_zip, buffer, sizeof buffer)) > 0) {
            if (data->size() + qint64(n) > maxPartSize) { // the header understated it
                unzCloseCurrentFile(m_zip);
                data->clear();
                return false;
            }
            data->append(buffer, n);
        }
        const int closed = unzCloseCurrentFile(m_zip); // checks the CRC
        return n == 0 && closed == UNZ_OK;
    }

private:
    unzFile m_zip = nullptr;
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

QStringList readSharedStrings(const QByteArray &data)
{
    QStringList strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings << readStringItem(xml);
    }
    return strings;
}

struct Relationship
{
    QString type;
    QString target;
};

// Targets are URI references, resolved against the folder of the part the
// relationships belong to; "../" steps out of it.
QHash<QString, Relationship> readRelationships(const QByteArray &data, const QString &baseFolder)
{
    QHash<QString, Relationship> rels;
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
        rels.insert(a.value(QLatin1String("Id")).toString(),
                    {a.value(QLatin1String("Type")).toString(), target});
    }
    return rels;
}

QString folderOf(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

QString relsPartOf(const QString &part)
{
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) + QStringLiteral(".rels");
}

void readSheetCells(const QByteArray &data, const QStringList &sharedStrings, SheetData *sheet)
{
    QXmlStreamReader xml(data);
    int row = 0;
    int col = 0;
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
            if (parseRangeReference(xml.attributes().value(QLatin1String("ref")).toString(), &m.row1,
                                    &m.col1, &m.row2, &m.col2))
                sheet->merges << m;
            continue;
        }
        if (xml.name() == QLatin1String("col")) {
            const QXmlStreamAttributes a = xml.attributes();
            const int first = a.value(QLatin1String("min")).toInt();
            const int last = a.value(QLatin1String("max")).toInt();
            // The file stores the width with the cell padding of a 7-pixel
            // digit; the property gives it in characters.
            const double stored = a.value(QLatin1String("width")).toDouble();
            const double width = stored > 1 ? qRound((stored * 7 - 5) / 7 * 100) / 100.0 : stored;
            for (int c = first; c >= 1 && c <= last && c <= 16384; ++c)
                sheet->columnWidths.insert(c, width);
            continue;
        }
        if (xml.name() != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        int r = 0, c = 0;
        if (parseCellReference(a.value(QLatin1String("r")).toString(), &r, &c)) {
            row = r;
            col = c;
        } else {
            ++col;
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
            if (ok && index >= 0 && index < sharedStrings.size())
                value = sharedStrings.at(index);
        } else if (type == QLatin1String("str") || type == QLatin1String("e")
                   || type == QLatin1String("d")) {
            value = decodeEscapes(valueText);
        } else if (type == QLatin1String("b")) {
            value = valueText.trimmed() == QLatin1String("1");
        } else {
            bool ok = false;
            const double number = valueText.trimmed().toDouble(&ok);
            if (ok)
                value = number;
        }
        if (value.isValid() && row > 0 && col > 0)
            sheet->setCell(row, col, value);
    }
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
    if (r < 1 || c > 16384 || r > 1048576)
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
    ZipArchive zip(path);
    if (!zip.isOpen())
        return fail(error, QStringLiteral("not a zip archive"));

    QByteArray data;
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    if (zip.read(QStringLiteral("_rels/.rels"), &data)) {
        for (const Relationship &rel : readRelationships(data, QString())) {
            if (rel.type.endsWith(QLatin1String("/officeDocument")))
                workbookPart = rel.target;
        }
    }
    if (!zip.read(workbookPart, &data))
        return fail(error, QStringLiteral("no workbook part"));
    const QByteArray workbookXml = data;

    QHash<QString, Relationship> rels;
    if (zip.read(relsPartOf(workbookPart), &data))
        rels = readRelationships(data, folderOf(workbookPart));

    QStringList sharedStrings;
    QString sharedPart = folderOf(workbookPart) + QStringLiteral("sharedStrings.xml");
    for (const Relationship &rel : qAsConst(rels)) {
        if (rel.type.endsWith(QLatin1String("/sharedStrings")))
            sharedPart = rel.target;
    }
    if (zip.read(sharedPart, &data))
        sharedStrings = readSharedStrings(data);

    QXmlStreamReader xml(workbookXml);
    bool sawWorkbook = false;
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
        if (rel.target.isEmpty() || !zip.read(rel.target, &data)) {
            sheet.present = false;
        } else {
            readSheetCells(data, sharedStrings, &sheet);
        }
        workbook->sheets << sheet;
    }
    if (xml.hasError() || !sawWorkbook)
        return fail(error, QStringLiteral("workbook part does not parse"));
    return true;
}
