#include "motordb/motordatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include "motordb/rebuildpaths.h"
#include "platform/qaxobject.h"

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

// Positions count the elements among a node's children; comments, processing
// instructions and white space hold no place.
QDomElement elementAt(const QDomNode &parent, int index)
{
    QDomElement element = parent.firstChildElement();
    for (int i = 0; i < index && !element.isNull(); ++i)
        element = element.nextSiblingElement();
    return element;
}

enum class ParseResult { Ok, Unreadable, Malformed };

// The raw file is checked before the DOM sees it: the DOM parser recurses once
// per level and expands entities without bound, so a document type declaration
// or nesting deeper than the format's is refused first, and so is anything else
// that is not well-formed.
bool readsCleanly(const QByteArray &data)
{
    QXmlStreamReader reader(data);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > maxElementDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

ParseResult parseMotorFile(const QString &path, QDomDocument *doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ParseResult::Unreadable;
    const QByteArray data = file.readAll();
    file.close();
    if (!readsCleanly(data))
        return ParseResult::Malformed;
    return doc->setContent(data) ? ParseResult::Ok : ParseResult::Malformed;
}

// The rows of one kind from a parsed file; versionText follows the element at
// position 3 on every call, as long as the root has children. found tells
// whether the kind's table is there at all.
QList<QStringList> rowsOfKind(const QDomElement &root, int index, const QString &kind,
                              QString *versionText, bool *found)
{
    QList<QStringList> rows;
    *found = false;
    if (root.firstChildElement().isNull()) {
        qDebug() << "没有子节点";
        return rows;
    }
    *versionText = elementAt(root, 3).attribute(QStringLiteral("vender"));
    const QDomElement kindElement = elementAt(root, index);
    if (kindElement.attribute(QStringLiteral("motor")) != kind) {
        qDebug() << "没有数据";
        return rows;
    }
    *found = true;
    for (QDomElement model = kindElement.firstChildElement(); !model.isNull();
         model = model.nextSiblingElement()) {
        QStringList row;
        row << model.attribute(QStringLiteral("model"));
        for (QDomElement field = model.firstChildElement(); !field.isNull();
             field = field.nextSiblingElement())
            row << field.text();
        rows << row;
    }
    return rows;
}

void logParseFailure(ParseResult result)
{
    if (result == ParseResult::Unreadable)
        qDebug() << "readonly error";
    else if (result == ParseResult::Malformed)
        qDebug() << "content error";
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
    for (QDomElement kind = root.firstChildElement(); !kind.isNull(); kind = kind.nextSiblingElement()) {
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
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version='1.0' encoding='utf-8'")));
    doc.appendChild(doc.createElement(rootName));
    return doc;
}

} // namespace

MotorDatabase::MotorDatabase(const QString &path)
{
    Q_UNUSED(path); // the file is always the one in the current directory
    servoFields = QStringList{
        QStringLiteral("电压"), QStringLiteral("惯量等级"), QStringLiteral("最大惯量"),
        QStringLiteral("法兰"), QStringLiteral("额定转矩"), QStringLiteral("最大转矩"),
        QStringLiteral("额定转速"), QStringLiteral("最大转速"), QStringLiteral("额定功率"),
        QStringLiteral("编码器类型"), QStringLiteral("抱闸")};
    linearFields = QStringList{
        QStringLiteral("持续推力"), QStringLiteral("峰值推力"), QStringLiteral("持续电流"),
        QStringLiteral("峰值电流"), QStringLiteral("磁吸力"), QStringLiteral("电机线圈质量"),
        QStringLiteral("低电压持续最大速度"), QStringLiteral("低电压峰值最大速度"),
        QStringLiteral("高电压持续最大速度"), QStringLiteral("高电压峰值最大速度"),
        QStringLiteral("长"), QStringLiteral("宽"), QStringLiteral("高"), QStringLiteral("规格"),
        QStringLiteral("脉冲型"), QStringLiteral("总线型"), QStringLiteral("反电动势"),
        QStringLiteral("底座型号"), QStringLiteral("电机编码"), QStringLiteral("低电压最大速度"),
        QStringLiteral("高电压最大速度")};
    ddrFields = QStringList{
        QStringLiteral("连续转矩"), QStringLiteral("最大转矩"), QStringLiteral("持续电流"),
        QStringLiteral("峰值电流"), QStringLiteral("最高转速"), QStringLiteral("转动惯量"),
        QStringLiteral("外径"), QStringLiteral("高度"), QStringLiteral("规格"),
        QStringLiteral("脉冲型"), QStringLiteral("总线型"), QStringLiteral("反电动势")};
    loadAll();
}

MotorDatabase::~MotorDatabase()
{
    releaseAutomation();
}

QString MotorDatabase::motorDataFilePath()
{
    return QDir::currentPath() + QStringLiteral("/allMotorData.xml");
}

void MotorDatabase::loadAll()
{
    // One parse serves the three kinds; each kind still reports its own failure.
    QDomDocument doc;
    const ParseResult parsed = parseMotorFile(motorDataFilePath(), &doc);
    const struct { QList<QStringList> *table; int index; const QString &kind; } kinds[] = {
        {&servoMotors, 0, servoKind}, {&linearMotors, 1, linearKind}, {&ddrMotors, 2, ddrKind}};
    loadedCleanly = parsed == ParseResult::Ok;
    for (const auto &k : kinds) {
        if (parsed != ParseResult::Ok) {
            logParseFailure(parsed);
            k.table->clear();
        } else {
            bool found = false;
            *k.table = rowsOfKind(doc.documentElement(), k.index, k.kind, &versionText, &found);
            loadedCleanly = loadedCleanly && found;
        }
    }
}

QList<QStringList> MotorDatabase::readMotorKind(const QString &path, int index, const QString &kind)
{
    QDomDocument doc;
    const ParseResult parsed = parseMotorFile(path, &doc);
    if (parsed != ParseResult::Ok) {
        logParseFailure(parsed);
        return {};
    }
    bool found = false;
    return rowsOfKind(doc.documentElement(), index, kind, &versionText, &found);
}

bool MotorDatabase::writeMotorDocument(const QString &path, const QDomDocument &doc)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    doc.save(out, 4, QDomNode::EncodingFromDocument);
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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

QDomDocument MotorDatabase::buildMotorDocument(const CellRows &servoRows, const CellRows &linearRows,
                                               const CellRows &ddrRows)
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
    const struct { const QString &path; const char *range; } sources[] = {
        {RebuildPaths::servoWorkbookPath, "A2:M368"},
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
