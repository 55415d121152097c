#include <QtTest>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "platform/spreadsheetmodel.h"
#include "results/exportnames.h"
#include "results/selectionexport.h"
#include "support/filesizelimit.h"
#include "support/modalscript.h"
#include "support/python.h"

namespace {

// Reads the first sheet of a workbook: cell texts (empty cells as ""), merged
// ranges in row order, the widths of columns A to G (0 when not set), each
// cell's alignment as "horizontal/vertical" ("merged" for a covered cell) and
// its kind: "n" a number, "s" a text, "" empty.
const char *readWorkbookScript = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
text = lambda v: '' if v is None else str(v)
rows = [[text(c.value) for c in r] for r in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column)]
align = [['merged' if isinstance(c, openpyxl.cell.cell.MergedCell)
          else '%s/%s' % (c.alignment.horizontal, c.alignment.vertical) for c in r]
         for r in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column)]
widths = [ws.column_dimensions[l].width if l in ws.column_dimensions and ws.column_dimensions[l].customWidth else 0
          for l in 'ABCDEFG']
kinds = [['' if c.value is None else 'n' if isinstance(c.value, (int, float)) else 's' for c in r]
         for r in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column)]
print(json.dumps({'rows': rows, 'align': align, 'widths': widths, 'kinds': kinds,
                  'merged': [str(m) for m in sorted(ws.merged_cells.ranges, key=lambda m: m.min_row)]}))
)";

const char *readCsvScript = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    print(json.dumps(list(csv.reader(f))))
)";

QList<QStringList> textGrid(const QJsonValue &value)
{
    QList<QStringList> grid;
    for (const QJsonValue &row : value.toArray()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        grid << cells;
    }
    return grid;
}

struct Workbook
{
    bool read = false;
    QList<QStringList> rows;
    QList<QStringList> align;
    QList<QStringList> kinds;
    QStringList merged;
    QList<double> widths; // in characters, as the spreadsheet shows them
};

Workbook readWorkbook(const QString &path)
{
    const QJsonObject o = runPython(readWorkbookScript, path).object();
    Workbook book;
    book.read = !o.isEmpty();
    book.rows = textGrid(o.value("rows"));
    book.align = textGrid(o.value("align"));
    book.kinds = textGrid(o.value("kinds"));
    for (const QJsonValue &m : o.value("merged").toArray())
        book.merged << m.toString();
    // A stored width holds 5 pixels of padding over characters 7 pixels wide.
    for (const QJsonValue &w : o.value("widths").toArray())
        book.widths << (w.toDouble() > 0 ? qRound((w.toDouble() * 7 - 5) / 7 * 100) / 100.0 : 0);
    return book;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// A drive-and-cable dialog as a calculator keeps it: a result of the given
// length with the given entries, the rest empty.
std::unique_ptr<SelectionDialog> selection(int length, const QMap<int, QString> &entries)
{
    auto dialog = std::make_unique<SelectionDialog>();
    for (int i = 0; i < length; ++i)
        dialog->selectionResult << entries.value(i);
    return dialog;
}

// A direct-drive pick with realistic texts, one spin box for every quantity.
std::unique_ptr<SelectionDialog> ddrTurntable()
{
    using namespace DdrSelection;
    return selection(Count, {{MotorModel, "DM-135-20"},
                             {MotorQuantity, "1"},
                             {DriveModel, "VXD-20A"},
                             {DriveQuantity, "1"},
                             {EncoderCable, "EC-03"},
                             {EncoderCableQuantity, "1"},
                             {PowerCable, "PC-03"},
                             {PowerCableQuantity, "1"},
                             {Name, "转台轴"},
                             {BrakeResistance, "N/A"},
                             {DriveVoltage, "220"},
                             {DrivePower, "750"}});
}

// Distinct texts in every slot, so an entry taken from the wrong place shows.
std::unique_ptr<SelectionDialog> ddrIndexer()
{
    using namespace DdrSelection;
    return selection(Count, {{MotorModel, "DM-175-40"},
                             {MotorQuantity, "2"},
                             {MotorRemark, "备用"},
                             {DriveModel, "VXD-40A"},
                             {DriveQuantity, "3"},
                             {DriveRemark, "柜内"},
                             {EncoderCable, "EC-05"},
                             {EncoderCableQuantity, "4"},
                             {EncoderCableRemark, "屏蔽"},
                             {PowerCable, "PC-05"},
                             {PowerCableQuantity, "5"},
                             {PowerCableRemark, "加长"},
                             {Name, "分度盘"},
                             {BrakeResistance, "40"},
                             {BrakePower, "200"}});
}

std::unique_ptr<SelectionDialog> moduleAxis(const QString &name, const QString &motor)
{
    using namespace ModuleSelection;
    return selection(Count, {{MotorModel, motor},
                             {MotorQuantity, "2"},
                             {MotorRemark, "动子"},
                             {DriveModel, "VXD-10A"},
                             {DriveQuantity, "3"},
                             {DriveRemark, "驱动备注"},
                             {BaseModel, "LB-080"},
                             {MoverCount, "2"},
                             {LimitSwitch, "NPN.NC"},
                             {Appearance, "铝原色"},
                             {EncoderCable, "EM-02"},
                             {EncoderCableQuantity, "4"},
                             {PowerCable, "PM-02"},
                             {PowerCableQuantity, "5"},
                             {PowerCableRemark, "加长"},
                             {Name, name},
                             {BrakeResistance, "N/A"},
                             {EncoderResolution, "0.5"}});
}

const QList<ExportRow> generalRows{{"电机", "SM-B060-04", "1", ""},
                                   {"电机", "SM-B060-04", "3", "备用"}};

QList<ExportRow> rowsOf(QList<ExportRow> (*build)(const QList<SelectionResult> &),
                        const std::vector<std::unique_ptr<SelectionDialog>> &kept)
{
    SelectionDialogs selections;
    for (const auto &d : kept)
        selections << d.get();
    return build(selectionResultsOf(selections));
}

struct Outcome
{
    bool written = false;
    QString buttonText;
    bool buttonEnabled = false;
    QString buttonWhileAsked; // text of the button while the save dialog was open
    QList<ModalScript::Seen> seen;
    int unexpected = 0;
};

// Runs the export from a dialog and its button; the script answers the save
// dialog and whatever comes after it.
Outcome runExport(ExportLayout layout, const QList<ExportRow> &rows, ModalScript &script)
{
    QDialog dialog;
    auto *button = new QPushButton(QStringLiteral("导出"), &dialog);
    Outcome out;
    QObject watcher;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &watcher, [&] {
        if (qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            out.buttonWhileAsked =
                button->isEnabled() ? "enabled " + button->text() : button->text();
    });
    poll.start(0);
    out.written = exportRows(&dialog, button, layout, rows);
    out.buttonText = button->text();
    out.buttonEnabled = button->isEnabled();
    out.seen = script.seen;
    out.unexpected = script.unexpected;
    return out;
}

QString lastMessage(const Outcome &out)
{
    return out.seen.isEmpty() ? QString() : out.seen.last().title + ": " + out.seen.last().text;
}

// A spreadsheet engine that wraps the in-process one and can withhold a
// sub-object or reject a call, recording what it was asked.
struct EngineLog
{
    QStringList programIds;
    QByteArrayList calls;
    QByteArray missing;  // sub-object that comes back null
    QByteArray rejected; // method that raises an error instead of running
};

class StandInNode : public AxNode
{
public:
    StandInNode(const QSharedPointer<AxNode> &inner, EngineLog *log) : m_inner(inner), m_log(log) {}

    QVariant get(const QByteArray &name, bool *ok) override { return m_inner->get(name, ok); }
    bool set(const QByteArray &name, const QVariant &value) override
    {
        return m_inner->set(name, value);
    }
    QVariant call(const QByteArray &name, const QVariantList &args, bool *ok) override
    {
        m_log->calls << name;
        if (name == m_log->rejected) {
            *ok = true;
            raiseError(QStringLiteral("rejected"));
            return {};
        }
        const QVariant result = m_inner->call(name, args, ok);
        const QString error = m_inner->takeError();
        if (!error.isEmpty())
            raiseError(error);
        return result;
    }
    QSharedPointer<AxNode> sub(const QByteArray &name, const QVariantList &args) override
    {
        if (name == m_log->missing)
            return {};
        const QSharedPointer<AxNode> node = m_inner->sub(name, args);
        return node ? QSharedPointer<StandInNode>::create(node, m_log) : node;
    }

private:
    QSharedPointer<AxNode> m_inner;
    EngineLog *m_log;
};

// Binds every automation object of the test to the stand-in engine; none
// answers when `answering` is false.
struct StandInEngine
{
    EngineLog log;
    explicit StandInEngine(bool answering = true)
    {
        setApplicationFactory([this, answering](const QString &id) -> QSharedPointer<AxNode> {
            log.programIds << id;
            const QSharedPointer<AxNode> app = answering ? createApplicationNode(id) : nullptr;
            return app ? QSharedPointer<StandInNode>::create(app, &log) : nullptr;
        });
    }
    ~StandInEngine() { setApplicationFactory({}); }
};

} // namespace

class TestSelectionExport : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QFile plain(dir.filePath("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        QVERIFY(QDir(dir.path()).mkdir("folder.xlsx"));
    }

    // The exact file of each layout: the UTF-8 byte-order mark, LF line ends,
    // no title or empty line between blocks; a suffix in capitals is csv too.
    void csvText_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<ExportRow>>("rows");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("general list, second row edited")
            << int(ExportLayout::General) << generalRows << "general.csv"
            << "产品名称,产品型号,数量,备注\n电机,SM-B060-04,1,\n电机,SM-B060-04,3,备用\n";

        std::vector<std::unique_ptr<SelectionDialog>> ddr;
        ddr.push_back(ddrTurntable());
        ddr.push_back(ddrIndexer());
        QTest::newRow("two direct-drive selections, capital suffix")
            << int(ExportLayout::Selections) << rowsOf(buildDdrExportRows, ddr) << "DDR.CSV"
            << "产品名称,产品型号,数量,备注\n电机,DM-135-20,1,\n驱动器,VXD-20A,1,\n编码器线,EC-03,"
               "1,\n"
               "动力延长线,PC-03,1,\n"
               "产品名称,产品型号,数量,备注\n电机,DM-175-40,2,备用\n驱动器,VXD-40A,3,"
               "柜内\n编码器线,EC-05,4,屏蔽\n"
               "动力延长线,PC-05,5,加长\n";

        std::vector<std::unique_ptr<SelectionDialog>> module;
        module.push_back(moduleAxis("直线轴X", "LM-80-200"));
        QTest::newRow("one linear module, resolution 0.5")
            << int(ExportLayout::ModuleSelections) << rowsOf(buildModuleExportRows, module)
            << "module.csv"
            << "序号,产品名称,产品型号,单位,数量,备注\n1,外观,铝原色,/,/"
               ",\n2,驱动器,VXD-10A,PCS,3,驱动备注\n"
               "3,电机型号,LM-80-200,PCS,2,动子\n4,分辨率,0.5,μm,/,\n5,磁栅/光栅,/,PCS,2,\n"
               "6,极限开关,NPN.NC,PCS,/"
               ",\n7,编码器转接线,EM-02,PCS,4,\n8,动力延长线,PM-02,PCS,5,加长\n";
    }
    void csvText()
    {
        QFETCH(int, layout);
        QFETCH(QList<ExportRow>, rows);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString path = dir.filePath(name);
        ModalScript script;
        script.chooseFile(path).clickBox(QMessageBox::Ok);
        const Outcome out = runExport(ExportLayout(layout), rows, script);
        QVERIFY(out.written);
        QCOMPARE(lastMessage(out), QStringLiteral("提示: 导出数据成功！"));
        QCOMPARE(fileBytes(path), "\xEF\xBB\xBF" + expected.toUtf8());
    }

    // Replacing a longer list leaves nothing of it behind.
    void csvReplacesALongerFile()
    {
        const QString path = dir.filePath("longer.csv");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x'));
        old.close();
        ModalScript script;
        script.chooseFile(path).clickBox(QMessageBox::Yes).clickBox(QMessageBox::Ok);
        const Outcome out = runExport(ExportLayout::General, {generalRows.first()}, script);
        QVERIFY(out.written);
        QCOMPARE(out.seen.size(), 3); // the save dialog asked before replacing
        QCOMPARE(lastMessage(out), QStringLiteral("提示: 导出数据成功！"));
        QCOMPARE(fileBytes(path),
                 QByteArray("\xEF\xBB\xBF") + "产品名称,产品型号,数量,备注\n电机,SM-B060-04,1,\n");
    }

    // A disk that fills during the write: the export says it failed and the
    // list written before stays byte for byte, with nothing left beside it.
    void fullDiskKeepsTheOldList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("csv") << "full.csv"
                             << "写入文件失败，数据未导出！";
        QTest::newRow("workbook") << "full.xlsx"
                                  << "表格程序未能保存文件，数据未导出！";
    }
    void fullDiskKeepsTheOldList()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray old = "产品名称,产品型号,数量,备注\n旧清单,SM-OLD,2,\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        ModalScript script;
        script.chooseFile(path).clickBox(QMessageBox::Yes).clickBox(QMessageBox::Ok);
        Outcome out;
        {
            FileSizeLimit full(16);
            QVERIFY(full.isSet());
            out = runExport(ExportLayout::General, generalRows, script);
        }
        QVERIFY(!out.written);
        QCOMPARE(lastMessage(out), "警告: " + reason + "\n" + QDir::toNativeSeparators(path));
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Remarks a spreadsheet would split or run into the next line come back
    // as the one field they were.
    void awkwardRemarksStayOneField()
    {
        const QStringList remarks{"备用, 2 台", "12\" 屏", "第一行\n第二行", "回车\r后", "\"\"",
                                  ",",          "普通"};
        QList<ExportRow> rows;
        for (const QString &remark : remarks)
            rows << ExportRow{"电机", "SM-B060-04", "1", remark};
        const QString path = dir.filePath("awkward.csv");
        ModalScript script;
        script.chooseFile(path).clickBox(QMessageBox::Ok);
        QVERIFY(runExport(ExportLayout::General, rows, script).written);

        const QJsonArray records = runPython(readCsvScript, path).array();
        QCOMPARE(records.size(), remarks.size() + 1);
        // A reader that knows the mark skips it.
        QCOMPARE(records.at(0).toArray().at(0).toString(), QStringLiteral("产品名称"));
        for (int i = 0; i < remarks.size(); ++i) {
            const QJsonArray fields = records.at(i + 1).toArray();
            QCOMPARE(fields.size(), 4);
            QCOMPARE(fields.at(3).toString(), remarks.at(i));
        }
        QVERIFY(fileBytes(path).contains("\"备用, 2 台\"\n")); // quoted, not rewritten
        QVERIFY(fileBytes(path).contains(",普通\n"));          // plain fields stay bare
    }

    // Two direct-drive blocks: merged titles, the second block's own texts,
    // empty cells for empty entries, the separator row, widths 20 and the
    // whole table but the last empty row centred.
    void directDriveWorkbook()
    {
        std::vector<std::unique_ptr<SelectionDialog>> kept;
        kept.push_back(ddrTurntable());
        kept.push_back(ddrIndexer());
        const QString path = dir.filePath("ddr.xlsx");
        ModalScript script;
        script.chooseFile(path).clickBox(QMessageBox::Ok);
        const Outcome out =
            runExport(ExportLayout::Selections, rowsOf(buildDdrExportRows, kept), script);
        QVERIFY(out.written);
        QCOMPARE(lastMessage(out), QStringLiteral("提示: 导出数据成功！"));

        const Workbook book = readWorkbook(path);
        QVERIFY(book.read);
        const QStringList header{"产品名称", "产品型号", "数量", "备注"};
        const QStringList empty{"", "", "", ""};
        const QList<QStringList> expected{{"转台轴", "", "", ""},
                                          header,
                                          {"电机", "DM-135-20", "1", ""},
                                          {"驱动器", "VXD-20A", "1", ""},
                                          {"编码器线", "EC-03", "1", ""},
                                          {"动力延长线", "PC-03", "1", ""},
                                          empty,
                                          {"分度盘", "", "", ""},
                                          header,
                                          {"电机", "DM-175-40", "2", "备用"},
                                          {"驱动器", "VXD-40A", "3", "柜内"},
                                          {"编码器线", "EC-05", "4", "屏蔽"},
                                          {"动力延长线", "PC-05", "5", "加长"}};
        QCOMPARE(book.rows, expected);
        QCOMPARE(book.merged, (QStringList{"A1:D1", "A8:D8"}));
        QCOMPARE(book.widths, (QList<double>{20, 20, 20, 20, 0, 0, 0}));
        // Quantities are numbers, a column that sums; the rest stay texts.
        const QStringList title{"s", "", "", ""}, texts{"s", "s", "s", "s"};
        const QStringList item{"s", "s", "n", ""}, remarked{"s", "s", "n", "s"};
        QCOMPARE(book.kinds, (QList<QStringList>{title,
                                                 texts,
                                                 item,
                                                 item,
                                                 item,
                                                 item,
                                                 {"", "", "", ""},
                                                 title,
                                                 texts,
                                                 remarked,
                                                 remarked,
                                                 remarked,
                                                 remarked}));
        QCOMPARE(book.align.size(), 13);
        for (int r = 0; r < book.align.size(); ++r) {
            const bool title = r == 0 || r == 7;
            for (int c = 0; c < 4; ++c)
                QCOMPARE(book.align.at(r).value(c),
                         QString(title && c > 0 ? "merged" : "center/center"));
        }
    }

    void moduleWorkbook()
    {
        std::vector<std::unique_ptr<SelectionDialog>> kept;
        kept.push_back(moduleAxis("直线轴X", "LM-80-200"));
        kept.push_back(moduleAxis("直线轴Y", "LM-60-150"));
        const QString path = dir.filePath("module.xlsx");
        ModalScript script;
        script.chooseFile(path).clickBox(QMessageBox::Ok);
        QVERIFY(
            runExport(ExportLayout::ModuleSelections, rowsOf(buildModuleExportRows, kept), script)
                .written);

        const Workbook book = readWorkbook(path);
        QVERIFY(book.read);
        QCOMPARE(book.rows.size(), 21);
        QCOMPARE(book.merged, (QStringList{"A1:F1", "A12:F12"}));
        QCOMPARE(book.rows.at(0), (QStringList{"直线轴X", "", "", "", "", ""}));
        QCOMPARE(book.rows.at(1),
                 (QStringList{"序号", "产品名称", "产品型号", "单位", "数量", "备注"}));
        QCOMPARE(book.rows.at(10), (QStringList{"", "", "", "", "", ""}));
        QCOMPARE(book.rows.at(11), (QStringList{"直线轴Y", "", "", "", "", ""}));
        QCOMPARE(book.rows.at(15), (QStringList{"3", "电机型号", "LM-60-150", "PCS", "2", "动子"}));
        QCOMPARE(book.rows.at(16), (QStringList{"4", "分辨率", "0.5", "μm", "/", ""}));
        QCOMPARE(book.rows.at(17), (QStringList{"5", "磁栅/光栅", "/", "PCS", "2", ""}));
        QCOMPARE(book.rows.at(20), (QStringList{"8", "动力延长线", "PM-02", "PCS", "5", "加长"}));
        QCOMPARE(book.widths, (QList<double>{20, 20, 20, 20, 20, 20, 0}));
        QCOMPARE(book.align.at(20).value(5), QStringLiteral("center/center"));
        // The quantity column E: numbers where a quantity stands, "/" stays a
        // text; the numbering and the resolution 0.5 are texts.
        QCOMPARE(book.kinds.at(1), (QStringList{"s", "s", "s", "s", "s", "s"}));
        QCOMPARE(book.kinds.at(2), (QStringList{"s", "s", "s", "s", "s", ""}));
        QCOMPARE(book.kinds.at(3), (QStringList{"s", "s", "s", "s", "n", "s"}));
        QCOMPARE(book.kinds.at(5), (QStringList{"s", "s", "s", "s", "s", ""}));
        QCOMPARE(book.kinds.at(8), (QStringList{"s", "s", "s", "s", "n", ""}));
        QCOMPARE(book.align.at(10).value(0), QStringLiteral("center/center"));
    }

    // The general list: header and rows, nothing merged, widened or
    // centred. A typed name without the workbook suffix gets ".xlsx"; the
    // typed name itself is never written.
    void generalWorkbook_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "plainlist"
                                   << "plainlist.xlsx";
        QTest::newRow("other suffix") << "list.txt"
                                      << "list.txt.xlsx";
        QTest::newRow("trailing dot") << "dotted."
                                      << "dotted.xlsx";
        QTest::newRow("capital suffix") << "LIST.XLSX"
                                        << "LIST.XLSX";
    }
    void generalWorkbook()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QList<ExportRow> rows = generalRows;
        rows << ExportRow{"电机", "SM-C090-10", "2", "带抱闸"}
             << ExportRow{"电机", "0750", "12", "型号全是数字"};
        ModalScript script;
        script.chooseFile(dir.filePath(typed)).clickBox(QMessageBox::Ok);
        QVERIFY(runExport(ExportLayout::General, rows, script).written);
        if (typed != written)
            QVERIFY(!QFile::exists(dir.filePath(typed)));

        const Workbook book = readWorkbook(dir.filePath(written));
        QVERIFY(book.read);
        const QList<QStringList> expected{{"产品名称", "产品型号", "数量", "备注"},
                                          rows.at(0),
                                          rows.at(1),
                                          rows.at(2),
                                          rows.at(3)};
        QCOMPARE(book.rows, expected);
        QVERIFY(book.merged.isEmpty());
        QCOMPARE(book.widths, (QList<double>{0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(book.align.at(3).at(3), QStringLiteral("None/None"));
        // The quantity a number, the model texts even when they are digits.
        QCOMPARE(book.kinds.size(), 5);
        for (int r = 1; r < book.kinds.size(); ++r) {
            const QString remark = rows.at(r - 1).at(3).isEmpty() ? "" : "s";
            QCOMPARE(book.kinds.at(r), (QStringList{"s", "s", "n", remark}));
        }
    }

    // The save dialog asked about the typed name only: a file that the added
    // suffix lands on is replaced only when the user agrees.
    void addedSuffixAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }
    void addedSuffixAsksBeforeReplacing()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const QString path = dir.filePath("kept.xlsx");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older file");
        old.close();
        ModalScript script;
        script.chooseFile(dir.filePath("kept"))
            .clickBox(QMessageBox::StandardButton(answer))
            .clickBox(QMessageBox::Ok);
        const Outcome out = runExport(ExportLayout::General, generalRows, script);
        QCOMPARE(out.written, replaced);
        QCOMPARE(out.seen.value(1).title, QStringLiteral("提示"));
        QVERIFY(out.seen.value(1).text.endsWith("kept.xlsx 已存在。\n要替换它吗？"));
        QCOMPARE(fileBytes(path) == "older file", !replaced);
        QCOMPARE(out.seen.size(), replaced ? 3 : 2);
    }

    // A typed ".xlsx" or ".csv" decides in any case; any other name takes
    // the suffix of the type chosen in the dialog.
    void suffixByTypedNameOrChosenType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        const QString book = "Excel File(*.xlsx)", csv = "csv File(*.csv)";
        QTest::newRow("csv type, no suffix") << "bytype" << csv << "bytype.csv";
        QTest::newRow("workbook type, no suffix") << "bytype2" << book << "bytype2.xlsx";
        QTest::newRow("csv type, other suffix") << "list.txt" << csv << "list.txt.csv";
        QTest::newRow("typed csv over workbook type") << "typed.CSV" << book << "typed.CSV";
        QTest::newRow("typed workbook over csv type") << "typed.Xlsx" << csv << "typed.Xlsx";
    }
    void suffixByTypedNameOrChosenType()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QTemporaryDir here;
        ModalScript script;
        script.chooseFile(here.filePath(typed), filter).clickBox(QMessageBox::Ok);
        const Outcome out = runExport(ExportLayout::General, generalRows, script);
        QVERIFY(out.written);
        QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList{written});
        // What the file holds goes with its suffix.
        const QByteArray bytes = fileBytes(here.filePath(written));
        QVERIFY(bytes.startsWith(isCsvFileName(written) ? "\xEF\xBB\xBF产品名称" : "PK"));
    }

    // The question is about the file really written: an unrelated file
    // under the typed name is neither asked about nor touched.
    void replaceQuestionFollowsTheWrittenName()
    {
        QTemporaryDir here;
        const QString typed = here.filePath("plan");
        QFile other(typed);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("notes");
        other.close();
        ModalScript script;
        script.chooseFile(typed, "csv File(*.csv)").clickBox(QMessageBox::Ok);
        const Outcome out = runExport(ExportLayout::General, generalRows, script);
        QVERIFY(out.written);
        QCOMPARE(out.seen.size(), 2); // the save dialog, then the success
        QCOMPARE(out.unexpected, 0);
        QCOMPARE(fileBytes(typed), QByteArray("notes"));
        QVERIFY(QFile::exists(typed + ".csv"));
    }

    // The program's own files in the current directory, reached by their
    // name, through ".." or through a link: refused with the file named, the
    // file untouched, nothing exported and no question about replacing it.
    void programFilesAreRefused_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("typed");  // {here}: the current directory
        QTest::addColumn<QString>("filter"); // the type chosen in the dialog
        QTest::addColumn<bool>("link");      // typed is a link to own
        const QString book = "Excel File(*.xlsx)", csv = "csv File(*.csv)";
        QTest::newRow("servo workbook by name") << "servoMotors.xlsx"
                                                << "servoMotors" << book << false;
        QTest::newRow("linear workbook through ..") << "linearMotors.xlsx"
                                                    << "sub/../linearMotors.xlsx" << csv << false;
        QTest::newRow("ddr workbook, absolute") << "ddrMotors.xlsx"
                                                << "{here}/ddrMotors.xlsx" << book << false;
        QTest::newRow("motor data file through a link") << "allMotorData.xml"
                                                        << "motors.csv" << csv << true;
        QTest::newRow("version file through a link") << "version.txt"
                                                     << "v.xlsx" << book << true;
    }
    void programFilesAreRefused()
    {
        QFETCH(QString, own);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(bool, link);
        QTemporaryDir here;
        QVERIFY(QDir(here.path()).mkdir("sub"));
        const QByteArray original = "catalogue " + own.toUtf8();
        QFile file(here.filePath(own));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(original);
        file.close();
        typed.replace("{here}", here.path());
        if (link)
            QVERIFY(QFile::link(here.filePath(own), here.filePath(typed)));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        ModalScript script;
        script.chooseFile(typed, filter).clickBox(QMessageBox::Ok);
        const Outcome out = runExport(ExportLayout::General, generalRows, script);
        QDir::setCurrent(previous);
        QVERIFY(!out.written);
        QCOMPARE(out.seen.size(), 2);
        QCOMPARE(out.seen.at(1).title, QStringLiteral("警告"));
        QVERIFY2(out.seen.at(1).text.contains(QFileInfo(exportFileName(typed, filter)).fileName()),
                 qPrintable(out.seen.at(1).text));
        QCOMPARE(fileBytes(here.filePath(own)), original);
        QCOMPARE(out.buttonText, QStringLiteral("导出"));
    }

    // Not there yet counts too: an export must not make a catalogue appear.
    void programFileNames()
    {
        QTemporaryDir here;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        const bool missingCatalogue = isProgramDataFile("allMotorData.xml");
        const bool absoluteVersion = isProgramDataFile(here.filePath("version.txt"));
        const bool elsewhere = isProgramDataFile(dir.filePath("servoMotors.xlsx"));
        const bool otherName = isProgramDataFile("servoMotors.xlsx.csv");
        QDir::setCurrent(previous);
        QVERIFY(missingCatalogue);
        QVERIFY(absoluteVersion);
        QVERIFY(!elsewhere); // the same name in another folder is the user's
        QVERIFY(!otherName);
    }

    // Nothing to export asks for no file; a cancel writes nothing and says
    // nothing; neither counts as exported. The button shows the run and
    // comes back.
    void emptyListAndCancel()
    {
        {
            ModalScript script;
            script.clickBox(QMessageBox::Ok);
            const Outcome out = runExport(ExportLayout::Selections, {}, script);
            QVERIFY(!out.written);
            QCOMPARE(out.seen.size(), 1);
            QCOMPARE(lastMessage(out), QStringLiteral("提示: 没有可导出数据！"));
            QCOMPARE(out.buttonText, QStringLiteral("导出"));
            QVERIFY(out.buttonEnabled);
        }
        ModalScript script;
        script.cancelFile();
        const Outcome out = runExport(ExportLayout::General, generalRows, script);
        QVERIFY(!out.written);
        QCOMPARE(out.seen.size(), 1);
        QCOMPARE(out.unexpected, 0);
        QCOMPARE(out.seen.at(0).title, QStringLiteral("导出表格"));
        QCOMPARE(out.seen.at(0).filters, (QStringList{"Excel File(*.xlsx)", "csv File(*.csv)"}));
        QCOMPARE(out.buttonWhileAsked, QStringLiteral("导出中..."));
        QCOMPARE(out.buttonText, QStringLiteral("导出"));
        QVERIFY(out.buttonEnabled);
    }

    // The save dialog opens in the current directory (the data folder when
    // run), not where an earlier file dialog of the run went.
    void saveDialogStartsInTheCurrentFolder()
    {
        bool written = true;
        QVERIFY(fileDialogStartsInTheCurrentFolder([&written](ModalScript &script) {
            written = runExport(ExportLayout::General, generalRows, script).written;
        }));
        QVERIFY(!written);
    }

    // Every road that writes no file says why and where, counts as not
    // exported and never claims success.
    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("csv in a folder that is a file") << "plain.txt/list.csv"
                                                        << "无法创建文件，数据未导出！";
        QTest::newRow("workbook in a folder that is a file")
            << "plain.txt/list.xlsx"
            << "表格程序未能保存文件，数据未导出！";
        QTest::newRow("name that is a folder") << "folder"
                                               << "该名称是一个文件夹，数据未导出！";
    }
    void failuresAreReported()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        const QString path = exportFileName(dir.filePath(typed));
        ModalScript script;
        script.chooseFile(dir.filePath(typed)).clickBox(QMessageBox::Ok);
        const Outcome out = runExport(ExportLayout::General, generalRows, script);
        QVERIFY(!out.written);
        QCOMPARE(out.seen.size(), 2);
        QCOMPARE(lastMessage(out), "警告: " + reason + "\n" + QDir::toNativeSeparators(path));
        QCOMPARE(out.buttonText, QStringLiteral("导出"));
        QVERIFY(out.buttonEnabled);
        QVERIFY(QFileInfo(dir.filePath("plain.txt")).isFile());
    }

    // An engine that does not answer, withholds an object or rejects the
    // save: no file, a warning naming the step, and the application is let go.
    void engineFailures_data()
    {
        QTest::addColumn<bool>("answering");
        QTest::addColumn<QByteArray>("missing");
        QTest::addColumn<QByteArray>("rejected");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no engine")
            << false << QByteArray() << QByteArray() << "没有可用的EXCEL插件！";
        QTest::newRow("no workbooks") << true << QByteArray("workbooks") << QByteArray()
                                      << "表格程序没有响应（WorkBooks），数据未导出！";
        QTest::newRow("no active workbook") << true << QByteArray("activeworkbook") << QByteArray()
                                            << "表格程序没有响应（ActiveWorkBook），数据未导出！";
        QTest::newRow("no sheets") << true << QByteArray("sheets") << QByteArray()
                                   << "表格程序没有响应（Sheets），数据未导出！";
        QTest::newRow("no sheet") << true << QByteArray("item") << QByteArray()
                                  << "表格程序没有响应（Item(int)），数据未导出！";
        QTest::newRow("no range") << true << QByteArray("range") << QByteArray()
                                  << "表格程序没有响应（Range(A1:D1)），数据未导出！";
        QTest::newRow("save rejected")
            << true << QByteArray() << QByteArray("saveas") << "表格程序未能保存文件，数据未导出！";
    }
    void engineFailures()
    {
        QFETCH(bool, answering);
        QFETCH(QByteArray, missing);
        QFETCH(QByteArray, rejected);
        QFETCH(QString, reason);
        // An older file of that name must not pass for the new list.
        const QString path = dir.filePath("engine.xlsx");
        QFile::remove(path);
        QVERIFY(QFile::copy(dir.filePath("plain.txt"), path));
        StandInEngine engine(answering);
        engine.log.missing = missing;
        engine.log.rejected = rejected;
        ModalScript script;
        script.chooseFile(path)
            .clickBox(QMessageBox::Yes)
            .clickBox(QMessageBox::Ok); // replace it, then the warning
        const Outcome out = runExport(ExportLayout::Selections, {ExportRow{"轴1"}}, script);
        QVERIFY(!out.written);
        QCOMPARE(lastMessage(out), "警告: " + reason + "\n" + QDir::toNativeSeparators(path));
        QCOMPARE(fileBytes(path), QByteArray());
        if (answering) {
            QCOMPARE(engine.log.programIds, QStringList{"Excel.Application"});
            QCOMPARE(engine.log.calls.count("quit"), 1);
        } else {
            QCOMPARE(engine.log.programIds, (QStringList{"Excel.Application", "ket.Application"}));
        }
    }

    // The two builders differ only in where they read: the same picks give
    // the same rows, every slot in its place, empty texts kept.
    void buildersReadTheirOwnSlots()
    {
        std::vector<std::unique_ptr<SelectionDialog>> ddr;
        ddr.push_back(ddrIndexer());
        const ExportRow expected{"分度盘", "DM-175-40", "2",    "备用",  "VXD-40A", "3",   "柜内",
                                 "EC-05",  "4",         "屏蔽", "PC-05", "5",       "加长"};
        QCOMPARE(rowsOf(buildDdrExportRows, ddr), QList<ExportRow>{expected});

        using namespace LinearSelection;
        std::vector<std::unique_ptr<SelectionDialog>> linear;
        linear.push_back(selection(Count, {{MotorModel, "DM-175-40"},
                                           {MotorQuantity, "2"},
                                           {MotorRemark, "备用"},
                                           {DriveModel, "VXD-40A"},
                                           {DriveQuantity, "3"},
                                           {DriveRemark, "柜内"},
                                           {6, "x"},
                                           {EncoderCable, "EC-05"},
                                           {EncoderCableQuantity, "4"},
                                           {EncoderCableRemark, "屏蔽"},
                                           {PowerCable, "PC-05"},
                                           {PowerCableQuantity, "5"},
                                           {PowerCableRemark, "加长"},
                                           {Name, "分度盘"}}));
        QCOMPARE(rowsOf(buildLinearExportRows, linear), QList<ExportRow>{expected});

        // A result shorter than its layout gives empty texts, not a crash.
        std::vector<std::unique_ptr<SelectionDialog>> shortOne;
        shortOne.push_back(selection(3, {{0, "LM-80-200"}}));
        const QList<ExportRow> rows = rowsOf(buildModuleExportRows, shortOne);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().size(), 16);
        QCOMPARE(rows.first().at(5), QStringLiteral("LM-80-200"));
    }
};

QTEST_MAIN(TestSelectionExport)
#include "tst_selectionexport.moc"
