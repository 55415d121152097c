#include "motordb/motordatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>
#include <utility>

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

enum class ParseResult { Ok, Unreadable, Malformed };

// One table the reading looks for: the root's child at `index`, taken when
// its "motor" attribute is `kind`.
struct KindRequest
{
    int index;
    const QString &kind;
    QList<QStringList> rows;
    bool found = false;
};

struct CatalogueRead
{
    ParseResult result = ParseResult::Ok;
    bool rootHasChildren = false;
    QString version; // the "vender" attribute of the root's child at position 3
};

bool onlySpace(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// The text of one field element. Character data between two pieces of markup
// that is only white space is no text (a field written across lines, or
// indented around a comment, reads empty); CDATA is taken as it is.
class FieldText
{
public:
    void characters(const QXmlStreamReader &xml)
    {
        if (xml.isCDATA()) {
            endRun();
            text += xml.text();
        } else if (run.isEmpty()) {
            run = xml.text().toString();
        } else {
            run += xml.text();
        }
    }
    void endRun()
    {
        if (!run.isEmpty() && !onlySpace(run)) {
            if (text.isEmpty())
                text = std::move(run);
            else
                text += run;
        }
        run = QString();
    }
    QString take()
    {
        endRun();
        return std::exchange(text, QString());
    }

private:
    QString run;
    QString text;
};

// One streaming pass over the motor data file into the tables asked for.
// Positions count the elements among a node's children. Whatever is not well
// formed anywhere in the file, a document type declaration and nesting deeper
// than the format's refuse the whole file, so a damaged file never loads in
// part.
CatalogueRead streamCatalogue(const QString &path, KindRequest *requests, int requestCount)
{
    CatalogueRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.result = ParseResult::Unreadable;
        return read;
    }
    const QString motorAttribute = QStringLiteral("motor");
    const QString modelAttribute = QStringLiteral("model");
    const QString versionAttribute = QStringLiteral("vender");

    QXmlStreamReader xml(&file);
    int depth = 0;
    int position = -1;  // of the root's child being read
    unsigned taken = 0; // the requests that child answers, one bit each
    QList<QStringList> rows;
    QStringList row;
    FieldText field;
    auto fail = [&read] {
        read = CatalogueRead();
        read.result = ParseResult::Malformed;
        return read;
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
                for (int i = 0; i < requestCount; ++i) {
                    if (requests[i].index == position && motor == requests[i].kind)
                        taken |= 1u << i;
                }
            } else if (taken && depth == 3) {
                row.clear();
                row << xml.attributes().value(modelAttribute).toString();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (taken) {
                if (depth == 4) {
                    row << field.take();
                } else if (depth == 3) {
                    rows << row;
                } else if (depth == 2) {
                    for (int i = 0; i < requestCount; ++i) {
                        if (taken & (1u << i)) {
                            requests[i].rows = rows;
                            requests[i].found = true;
                        }
                    }
                    rows.clear();
                    taken = 0;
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
    KindRequest kinds[] = {{0, servoKind, {}}, {1, linearKind, {}}, {2, ddrKind, {}}};
    const CatalogueRead read = streamCatalogue(motorDataFilePath(), kinds, 3);
    QList<QStringList> *tables[] = {&servoMotors, &linearMotors, &ddrMotors};
    // A refused file may have answered some tables before it failed.
    loadedCleanly = read.result == ParseResult::Ok;
    for (int i = 0; i < 3; ++i) {
        *tables[i] = takeKind(read, kinds[i], &versionText);
        loadedCleanly = loadedCleanly && kinds[i].found;
    }
}

QList<QStringList> MotorDatabase::readMotorKind(const QString &path, int index, const QString &kind)
{
    KindRequest request{index, kind, {}};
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
    if (versionFile.open(QIODevice::ReadOnly))
        newVersion = QString::fromUtf8(versionFile.readAll());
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
