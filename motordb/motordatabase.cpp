#include "motordb/motordatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QVarLengthArray>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "motordb/rebuildpaths.h"
#include "platform/qaxobject.h"
#include "toolkit/wholefile.h"

namespace {

const QString rootName = QStringLiteral("电机信息");
const QString kindElementName = QStringLiteral("电机");
const QString modelElementName = QStringLiteral("型号");
const QString versionElementName = QStringLiteral("版本");
const QString servoKind = QStringLiteral("nommal");
const QString linearKind = QStringLiteral("line");
const QString ddrKind = QStringLiteral("ddr");

// The deepest element the format has: root, kind, model, field.
constexpr int maxElementDepth = 4;

// A catalogue of real motors is a few megabytes and some thousand rows; a
// larger file or table is damaged or hostile and would take the memory of
// the machine.
constexpr qint64 maxMotorFileSize = 64 * 1024 * 1024;
constexpr int maxRowsPerTable = 100000;
constexpr qint64 maxVersionFileSize = 1024 * 1024;

enum class ParseResult { Ok, Unreadable, Malformed };

// One table the reading looks for: the root's child at `index`, taken when
// its "motor" attribute is `kind`. Each row must have a model code and the
// field elements of `fields`, in that order (any elements when null): a row
// that does not ends the table, as the first damaged one.
struct KindRequest
{
    int index;
    const QString &kind;
    const QStringList *fields;
    QList<QStringList> rows;
    bool found = false;
    int damagedRow = -1; // from 0
};

struct CatalogueRead
{
    ParseResult result = ParseResult::Ok;
    bool rootHasChildren = false;
    QString version; // the "vender" attribute of the root's child at position 3
};

bool onlySpace(const QChar *text, int size)
{
    return std::all_of(text, text + size, [](QChar c) { return c.isSpace(); });
}

// A copy that holds its characters only: a text the reader hands out may
// share the reader's whole buffer, hundreds of bytes for a field of five.
QString tightCopy(const QStringRef &text)
{
    return text.isEmpty() ? QString() : QString(text.unicode(), text.size());
}

// Catalogue fields repeat (voltages, classes, speeds, encoder types): a text
// seen lately is shared instead of made again, which keeps a large catalogue
// to a fraction of the memory.
class SharedTexts
{
public:
    QString text(const QChar *chars, int size)
    {
        if (size == 0)
            return QString();
        if (size > maxSize)
            return QString(chars, size);
        uint hash = uint(size);
        for (int i = 0; i < size; ++i)
            hash = hash * 31 + chars[i].unicode();
        QString &slot = recent[(hash ^ (hash >> 13)) % slotCount];
        if (slot.size() != size || memcmp(slot.constData(), chars, size_t(size) * 2) != 0)
            slot = QString(chars, size);
        return slot;
    }

private:
    static constexpr int maxSize = 24;
    static constexpr uint slotCount = 4096;
    std::vector<QString> recent = std::vector<QString>(slotCount);
};

// The text of one field element. Character data between two pieces of markup
// that is only white space is no text (a field written across lines, or
// indented around a comment, reads empty); CDATA is taken as it is. Runs are
// gathered in buffers that are used again for every field.
class FieldText
{
public:
    void characters(const QXmlStreamReader &xml)
    {
        const QStringRef chars = xml.text();
        if (xml.isCDATA()) {
            endRun();
            text.append(chars.unicode(), chars.size());
        } else {
            run.append(chars.unicode(), chars.size());
        }
    }
    void endRun()
    {
        if (!run.isEmpty() && !onlySpace(run.constData(), run.size()))
            text.append(run.constData(), run.size());
        run.clear();
    }
    QString take(SharedTexts &shared)
    {
        endRun();
        const QString taken = shared.text(text.constData(), text.size());
        text.clear();
        return taken;
    }

private:
    QVarLengthArray<QChar, 256> run;
    QVarLengthArray<QChar, 256> text;
};

// One streaming pass over the motor data file into the tables asked for.
// Positions count the elements among a node's children. Whatever is not well
// formed anywhere in the file, a document type declaration, nesting deeper
// than the format's and a file above the size bound refuse the whole file,
// so a damaged file never loads in part. A damaged row ends its table only.
CatalogueRead streamCatalogue(const QString &path, KindRequest *requests, int requestCount)
{
    CatalogueRead read;
    QFile file(path);
    // A pipe or a device under the file's name would block the open or never end.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        read.result = ParseResult::Unreadable;
        return read;
    }
    auto fail = [&read] {
        read = CatalogueRead();
        read.result = ParseResult::Malformed;
        return read;
    };
    if (file.size() > maxMotorFileSize)
        return fail();
    const QString motorAttribute = QStringLiteral("motor");
    const QString modelAttribute = QStringLiteral("model");
    const QString versionAttribute = QStringLiteral("vender");

    QXmlStreamReader xml(&file);
    int depth = 0;
    int position = -1;                   // of the root's child being read
    unsigned taken = 0;                  // the requests that child answers, one bit each
    const QStringList *fields = nullptr; // of the first request taken
    QList<QStringList> rows;
    QStringList row;
    bool rowDamaged = false;
    bool blankModel = false;
    bool rowHasText = false;
    FieldText field;
    SharedTexts shared;
    // The rows so far go to the requests taken; a damaged row ends them.
    auto endTable = [&](bool damaged) {
        for (int i = 0; i < requestCount; ++i) {
            if (taken & (1u << i)) {
                requests[i].rows = rows;
                requests[i].found = true;
                if (damaged)
                    requests[i].damagedRow = rows.size();
            }
        }
        rows.clear();
        taken = 0;
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxElementDepth)
                return fail();
            if (depth == 2) {
                read.rootHasChildren = true;
                ++position;
                const QXmlStreamAttributes attributes = xml.attributes();
                if (position == 3)
                    read.version = attributes.value(versionAttribute).toString();
                const QStringRef motor = attributes.value(motorAttribute);
                taken = 0;
                fields = nullptr;
                for (int i = 0; i < requestCount; ++i) {
                    if (requests[i].index == position && motor == requests[i].kind) {
                        if (!taken)
                            fields = requests[i].fields;
                        taken |= 1u << i;
                    }
                }
            } else if (taken && depth == 3) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const QStringRef model = attributes.value(modelAttribute);
                rowDamaged =
                    !attributes.hasAttribute(modelAttribute) || rows.size() == maxRowsPerTable;
                blankModel = model.isEmpty();
                rowHasText = false;
                row = QStringList();
                row.reserve(fields ? fields->size() + 1 : 16);
                row << tightCopy(model);
            } else if (taken && depth == 4 && fields) {
                const int at = row.size() - 1;
                rowDamaged = rowDamaged || at >= fields->size() || xml.name() != fields->at(at);
            }
            break;
        case QXmlStreamReader::EndElement:
            if (taken) {
                if (depth == 4) {
                    row << field.take(shared);
                    rowHasText = rowHasText || !row.constLast().isEmpty();
                } else if (depth == 3) {
                    // A blank spreadsheet row is written with an empty model
                    // code and empty fields; a row with values has a code.
                    if (rowDamaged || (blankModel && rowHasText) ||
                        (fields && row.size() != fields->size() + 1))
                        endTable(true);
                    else
                        rows << row;
                } else if (depth == 2) {
                    endTable(false);
                }
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (taken && depth == 4)
                field.characters(xml);
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            if (taken && depth == 4)
                field.endRun();
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return fail();
        default:
            break;
        }
    }
    if (xml.hasError())
        return fail();
    return read;
}

// The appends rewrite the file through the DOM, whose parser recurses once
// per level and expands entities without bound: the file must first pass the
// streaming read, which refuses both.
ParseResult parseMotorFile(const QString &path, QDomDocument *doc)
{
    const ParseResult checked = streamCatalogue(path, nullptr, 0).result;
    if (checked != ParseResult::Ok)
        return checked;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ParseResult::Unreadable;
    return doc->setContent(&file) ? ParseResult::Ok : ParseResult::Malformed;
}

void logParseFailure(ParseResult result)
{
    if (result == ParseResult::Unreadable)
        qDebug() << "readonly error";
    else if (result == ParseResult::Malformed)
        qDebug() << "content error";
}

// One table out of a reading, with its debug line when it is not there;
// versionText follows position 3 as long as the root has children.
QList<QStringList> takeKind(const CatalogueRead &read, const KindRequest &request,
                            QString *versionText)
{
    if (read.result != ParseResult::Ok) {
        logParseFailure(read.result);
        return {};
    }
    if (!read.rootHasChildren) {
        qDebug() << "没有子节点";
        return {};
    }
    *versionText = read.version;
    if (!request.found)
        qDebug() << "没有数据";
    else if (request.damagedRow >= 0)
        qDebug().noquote() << QStringLiteral("content error at row %1").arg(request.damagedRow + 1);
    return request.rows;
}

QString emptyText()
{
    return QLatin1String("");
}

// XML 1.0 cannot carry most control characters, the non-characters U+FFFE
// and U+FFFF or a lone surrogate; written as they are, one such character in
// a workbook cell would leave a file that no longer parses, and every table
// would load empty. They are dropped.
QString xmlText(const QString &text)
{
    auto allowed = [&text](int i) {
        const ushort c = text.at(i).unicode();
        if (c < 0x20)
            return c == 0x09 || c == 0x0a || c == 0x0d;
        if (c == 0xfffe || c == 0xffff)
            return false;
        if (QChar::isHighSurrogate(c))
            return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (QChar::isLowSurrogate(c))
            return i > 0 && text.at(i - 1).isHighSurrogate();
        return true;
    };
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (allowed(i))
            out += text.at(i);
    }
    return out.size() == text.size() ? text : out;
}

// Parsing drops empty text nodes; a field that had one gets it back, so a
// rewritten file keeps writing empty fields as a start and an end tag.
void restoreEmptyFields(QDomDocument &doc)
{
    const QDomElement root = doc.documentElement();
    for (QDomElement kind = root.firstChildElement(); !kind.isNull();
         kind = kind.nextSiblingElement()) {
        for (QDomElement model = kind.firstChildElement(); !model.isNull();
             model = model.nextSiblingElement()) {
            for (QDomElement field = model.firstChildElement(); !field.isNull();
                 field = field.nextSiblingElement()) {
                if (!field.hasChildNodes())
                    field.appendChild(doc.createTextNode(emptyText()));
            }
        }
    }
}

QDomDocument skeletonDocument()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version='1.0' encoding='utf-8'")));
    doc.appendChild(doc.createElement(rootName));
    return doc;
}

} // namespace

MotorDatabase::MotorDatabase(const QString &path, Load load)
{
    Q_UNUSED(path); // the file is always the one in the current directory
    servoFields = QStringList{
        QStringLiteral("电压"),       QStringLiteral("惯量等级"), QStringLiteral("最大惯量"),
        QStringLiteral("法兰"),       QStringLiteral("额定转矩"), QStringLiteral("最大转矩"),
        QStringLiteral("额定转速"),   QStringLiteral("最大转速"), QStringLiteral("额定功率"),
        QStringLiteral("编码器类型"), QStringLiteral("抱闸")};
    linearFields = QStringList{QStringLiteral("持续推力"),
                               QStringLiteral("峰值推力"),
                               QStringLiteral("持续电流"),
                               QStringLiteral("峰值电流"),
                               QStringLiteral("磁吸力"),
                               QStringLiteral("电机线圈质量"),
                               QStringLiteral("低电压持续最大速度"),
                               QStringLiteral("低电压峰值最大速度"),
                               QStringLiteral("高电压持续最大速度"),
                               QStringLiteral("高电压峰值最大速度"),
                               QStringLiteral("长"),
                               QStringLiteral("宽"),
                               QStringLiteral("高"),
                               QStringLiteral("规格"),
                               QStringLiteral("脉冲型"),
                               QStringLiteral("总线型"),
                               QStringLiteral("反电动势"),
                               QStringLiteral("底座型号"),
                               QStringLiteral("电机编码"),
                               QStringLiteral("低电压最大速度"),
                               QStringLiteral("高电压最大速度")};
    ddrFields = QStringList{
        QStringLiteral("连续转矩"), QStringLiteral("最大转矩"), QStringLiteral("持续电流"),
        QStringLiteral("峰值电流"), QStringLiteral("最高转速"), QStringLiteral("转动惯量"),
        QStringLiteral("外径"),     QStringLiteral("高度"),     QStringLiteral("规格"),
        QStringLiteral("脉冲型"),   QStringLiteral("总线型"),   QStringLiteral("反电动势")};
    if (load == LoadNow)
        loadAll();
}

MotorDatabase::~MotorDatabase()
{
    releaseAutomation();
}

QString MotorDatabase::motorDataFilePath()
{
    return QDir::currentPath() + QLatin1Char('/') + RebuildPaths::motorDataFilePath;
}

void MotorDatabase::loadAll()
{
    // One pass serves the three tables; each still reports its own failure.
    KindRequest kinds[] = {{0, servoKind, &servoFields, {}},
                           {1, linearKind, &linearFields, {}},
                           {2, ddrKind, &ddrFields, {}}};
    const CatalogueRead read = streamCatalogue(motorDataFilePath(), kinds, 3);
    QList<QStringList> *tables[] = {&servoMotors, &linearMotors, &ddrMotors};
    // A refused file may have answered some tables before it failed.
    loadedCleanly = read.result == ParseResult::Ok;
    for (int i = 0; i < 3; ++i) {
        *tables[i] = takeKind(read, kinds[i], &versionText);
        loadedCleanly = loadedCleanly && kinds[i].found && kinds[i].damagedRow < 0;
    }
}

QList<QStringList> MotorDatabase::readMotorKind(const QString &path, int index, const QString &kind)
{
    // The fields of the kinds the program knows; another kind's rows are
    // taken as they are.
    const QStringList *fields = kind == servoKind    ? &servoFields
                                : kind == linearKind ? &linearFields
                                : kind == ddrKind    ? &ddrFields
                                                     : nullptr;
    KindRequest request{index, kind, fields, {}};
    return takeKind(streamCatalogue(path, &request, 1), request, &versionText);
}

bool MotorDatabase::writeMotorDocument(const QString &path, const QDomDocument &doc)
{
    QSaveFile file(path);
    if (!openAside(file))
        return false;
    QTextStream out(&file);
    doc.save(out, 4, QDomNode::EncodingFromDocument);
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

void MotorDatabase::createXmlSkeleton(const QString &path)
{
    if (QFileInfo::exists(path)) {
        qDebug() << "文件已存在";
        return;
    }
    if (!writeMotorDocument(path, skeletonDocument()))
        qDebug() << "writeonly error";
}

void MotorDatabase::appendModelElements(QDomDocument &doc, QDomElement &kindElement,
                                        const QStringList &fields, const CellRows &rows)
{
    for (const QList<QVariant> &row : rows) {
        QDomElement model = doc.createElement(modelElementName);
        model.setAttribute(QStringLiteral("model"), xmlText(row.value(0).toString()));
        kindElement.appendChild(model);
        // A short row gives empty fields rather than reading past its end.
        for (int j = 0; j < fields.size(); ++j) {
            QDomElement field = doc.createElement(fields.at(j));
            // An empty cell still gets its text node, so the element is
            // written as a start and an end tag.
            const QString text = xmlText(row.value(j + 1).toString());
            field.appendChild(doc.createTextNode(text.isNull() ? emptyText() : text));
            model.appendChild(field);
        }
    }
}

void MotorDatabase::appendKindElement(QDomDocument &doc, const QString &kind,
                                      const QStringList &fields, const CellRows &rows)
{
    QDomElement kindElement = doc.createElement(kindElementName);
    kindElement.setAttribute(QStringLiteral("motor"), kind);
    doc.documentElement().appendChild(kindElement);
    appendModelElements(doc, kindElement, fields, rows);
}

void MotorDatabase::appendVersionElement(QDomDocument &doc)
{
    QDomElement version = doc.createElement(versionElementName);
    version.setAttribute(QStringLiteral("vender"), xmlText(versionText));
    doc.documentElement().appendChild(version);
}

void MotorDatabase::appendKindToFile(const QString &path, const QString &kind,
                                     const QStringList &fields, const CellRows &rows,
                                     bool withVersion)
{
    QDomDocument doc;
    const ParseResult parsed = parseMotorFile(path, &doc);
    if (parsed == ParseResult::Unreadable) {
        qDebug() << "readonly error";
        return;
    }
    if (parsed == ParseResult::Malformed) {
        qDebug() << "content error ";
        return;
    }
    restoreEmptyFields(doc);
    appendKindElement(doc, kind, fields, rows);
    if (withVersion)
        appendVersionElement(doc);
    writeMotorDocument(path, doc); // a failed write leaves the old file as it was
}

void MotorDatabase::appendServoMotors(const QString &path, const CellRows &rows)
{
    appendKindToFile(path, servoKind, servoFields, rows, false);
}

void MotorDatabase::appendLinearMotors(const QString &path, const CellRows &rows)
{
    appendKindToFile(path, linearKind, linearFields, rows, false);
}

void MotorDatabase::appendDdrMotors(const QString &path, const CellRows &rows)
{
    appendKindToFile(path, ddrKind, ddrFields, rows, true);
}

QDomDocument MotorDatabase::buildMotorDocument(const CellRows &servoRows,
                                               const CellRows &linearRows, const CellRows &ddrRows)
{
    QDomDocument doc = skeletonDocument();
    appendKindElement(doc, servoKind, servoFields, servoRows);
    appendKindElement(doc, linearKind, linearFields, linearRows);
    appendKindElement(doc, ddrKind, ddrFields, ddrRows);
    appendVersionElement(doc);
    return doc;
}

void MotorDatabase::importMotorData(const QString &workbookPath)
{
    Q_UNUSED(workbookPath); // the rebuild reads the configured files only
    excelRows.clear();
    rebuildFromExcel();
}

void MotorDatabase::rebuildFromExcel()
{
    const QString path = motorDataFilePath();

    QFile versionFile(RebuildPaths::versionFilePath);
    if (!versionFile.exists())
        qDebug() << "file not exist";
    QString newVersion = versionText;
    if (versionFile.exists()) {
        // A version text is a few lines. A pipe would block the open, a device
        // or a huge file take the memory: the rebuild stops, the old file stays.
        QByteArray text;
        if (QFileInfo(versionFile).isFile() && versionFile.open(QIODevice::ReadOnly))
            text = versionFile.read(maxVersionFileSize + 1);
        if (!QFileInfo(versionFile).isFile() || text.size() > maxVersionFileSize) {
            qWarning().noquote() << "rebuild stopped, version text is no text file:"
                                 << RebuildPaths::versionFilePath;
            return;
        }
        if (versionFile.isOpen())
            newVersion = QString::fromUtf8(text);
    }
    versionFile.close();

    // The catalogue is built whole in memory and replaces an existing file in
    // one step, so a rebuild never appends to an old catalogue. A workbook that
    // is there but does not read would empty its part of a good catalogue: the
    // rebuild stops and the old file stays.
    const struct
    {
        const QString &path;
        const char *range;
    } sources[] = {{RebuildPaths::servoWorkbookPath, "A2:M368"},
                   {RebuildPaths::linearWorkbookPath, "A3:V33"},
                   {RebuildPaths::ddrWorkbookPath, "A3:M14"}};
    CellRows parts[3];
    for (int i = 0; i < 3; ++i) {
        readExcelRange(sources[i].path, QString::fromLatin1(sources[i].range));
        if (workbookUnreadable) {
            qWarning().noquote() << "rebuild stopped, workbook does not read:" << sources[i].path;
            return;
        }
        parts[i] = excelRows;
    }
    versionText = newVersion;
    if (!writeMotorDocument(path, buildMotorDocument(parts[0], parts[1], parts[2])))
        qDebug() << "writeonly error";
}

void MotorDatabase::releaseAutomation()
{
    // The sub-objects are children of the application object.
    delete excelApp;
    excelApp = nullptr;
    excelWorkbooks = nullptr;
    excelWorkbook = nullptr;
    excelSheets = nullptr;
    excelSheet = nullptr;
}

void MotorDatabase::readExcelRange(const QString &workbookPath, const QString &rangeText)
{
    excelRows.clear();
    releaseAutomation();
    workbookUnreadable = false;

    excelApp = new QAxObject();
    excelApp->setControl(QStringLiteral("Excel.Application"));
    excelApp->dynamicCall("SetVisible(bool)", true);
    excelApp->setProperty("DisplayAlerts", false);

    // Every way out below ends with closing the workbooks and quitting.
    bool read = false;
    [&] {
        excelWorkbooks = excelApp->querySubObject("Workbooks");
        if (!excelWorkbooks)
            return;
        if (!QFileInfo::exists(workbookPath))
            return;
        excelWorkbook = excelWorkbooks->querySubObject("Open(const QString &)", workbookPath);
        if (!excelWorkbook)
            return;
        excelSheets = excelWorkbook->querySubObject("Sheets");
        if (!excelSheets)
            return;
        excelSheet = excelSheets->querySubObject("Item(int)", 1);
        if (!excelSheet || excelSheet->isNull())
            return;
        QAxObject *range = excelSheet->querySubObject("Range(const QString&)", rangeText);
        if (!range || range->isNull()) {
            delete range;
            return;
        }
        const QVariant value = range->dynamicCall("Value");
        delete range;
        for (const QVariant &row : value.toList())
            excelRows << row.toList();
        read = true;
    }();
    // A missing workbook only empties its part; one that is there and fails is damaged.
    workbookUnreadable = !read && QFileInfo::exists(workbookPath);

    if (excelWorkbooks)
        excelWorkbooks->dynamicCall("Close()", false);
    excelApp->dynamicCall("Quit(void)");
}
