/*
 * Drives MotorDatabase through real files in temporary folders and compares the tables it loads
 * and the bytes it writes. The database looks for allMotorData.xml in the current directory and
 * loads it in its constructor, so a test first switches the directory, puts its files in place and
 * registers the expected messages, and constructs the object after that. A second database built
 * later in the same folder is how a test sees what the first one wrote. One test class covers
 * loading and writing, the other the rebuild from workbooks, and main runs both. The sample data
 * comes from the folder named in SELVANTRA_DATA_DIR.
 */
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "motordb/rebuildpaths.h"
#include "motordb/motordatabase.h"
#include "support/damagedzip.h"
#include "support/blockingpipe.h"
#include "support/filesizelimit.h"

namespace {

// An unreadable file gives a marker text with its path instead of an empty array. A comparison
// then fails and shows which file was missing, and a missing file cannot pass for an empty one.
// Two unreadable files at different paths compare unequal as well.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll()
                                       : QByteArray("<unreadable " + path.toUtf8() + ">");
}

// An existing file is truncated first, and a short write counts as a failure. The QFile is closed
// when the function returns, so a database constructed on the next line reads the complete
// content.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The variable should hold an absolute path: several tests call this after CurrentDir has moved
// into a temporary folder, where a relative path would be resolved against the wrong place.
QString dataDir()
{
    return QString::fromLocal8Bit(qgetenv("SELVANTRA_DATA_DIR"));
}

// Runs with the current directory set to a folder and puts it back.
class CurrentDir
{
public:
    // The old path is taken in the initialiser list, before the body changes the directory. Tests
    // declare this object after their QTemporaryDir, so it is destroyed first and the process has
    // left the folder by the time the folder is removed.
    explicit CurrentDir(const QString &path) : m_old(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    // A failed QVERIFY or QCOMPARE returns from the test function early; restoring in the
    // destructor keeps such a failure from moving the tests that follow into a deleted folder.
    ~CurrentDir() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

using CellRows = MotorDatabase::CellRows;

// The rows of the golden file: a full servo row (column M read, not
// written), a blank row, a short row with markup characters and a tiny
// number; one linear and one direct-drive row; a two-line version text.
struct GoldenRows
{
    // A full row is 13 cells: the model code, the 11 servo fields and column M. The blank row is
    // 13 null variants, and the short row stops after 4 cells, so the writer has to supply the
    // remaining fields as empty ones.
    CellRows servo{{"MV-T1", "AC220V", "低惯量", 0.38, 60.0, 1.27, 3.81, 3000.0, 6000.0, 400.0,
                    "17Bit绝对值", "带抱闸", "M列不写入"},
                   QVector<QVariant>(13).toList(),
                   {"A<&>\"B", "DC24V", "x<y&z", 0.00001}};
    // 22 cells: the model code and the 21 linear fields. A cell's index is therefore its field's
    // index plus one; the base model "LMP120,LMP160" is cell 18 and linearFields.at(17).
    CellRows linear{{"LM-1",
                     60.0,
                     180.0,
                     2.0,
                     6.0,
                     330.0,
                     0.6,
                     8.64,
                     5.76,
                     14.94,
                     9.96,
                     120.0,
                     50.0,
                     36.0,
                     "120×50×36",
                     "VXD60-A040S",
                     "VXD60-B040S",
                     25.0,
                     "LMP120,LMP160",
                     "F05A",
                     9.6,
                     16.6}};
    CellRows ddr{{"DM-1", 1.5, 4.5, 1.88, 5.63, 600.0, 0.00103, 100.0, 45.0, "100×45",
                  "VXD60-A040S", "VXD60-B040S", 0.667}};
    // The version is stored in an attribute, so the line break, the angle bracket, the ampersand
    // and the quotes each need escaping there to come back unchanged.
    QString version = QStringLiteral("示例目录 V0.1\n第二行 <&\"版本\">");
};

// Exactly what createXmlSkeleton writes: a root without children. Loading it is not a clean load,
// because none of the three motor groups is there.
const char emptyRoot[] = "<?xml version='1.0' encoding='utf-8'?>\n<电机信息/>\n";

// Full rows of each kind; S2 has an empty field.
const char threeKinds[] = R"(<?xml version='1.0' encoding='utf-8'?>
<电机信息>
    <电机 motor="nommal">
        <型号 model="S1"><电压>AC220V</电压><惯量等级>低惯量</惯量等级><最大惯量>0.38</最大惯量><法兰>60</法兰><额定转矩>1.27</额定转矩><最大转矩>3.81</最大转矩><额定转速>3000</额定转速><最大转速>6000</最大转速><额定功率>400</额定功率><编码器类型>17Bit绝对值</编码器类型><抱闸>带抱闸</抱闸></型号>
        <型号 model="S2"><电压>DC24V</电压><惯量等级></惯量等级><最大惯量>0.026</最大惯量><法兰>40</法兰><额定转矩>0.159</额定转矩><最大转矩>0.477</最大转矩><额定转速>3000</额定转速><最大转速>4000</最大转速><额定功率>50</额定功率><编码器类型>17Bit增量式</编码器类型><抱闸>无抱闸</抱闸></型号>
    </电机>
    <电机 motor="line">
        <型号 model="L1"><持续推力>60</持续推力><峰值推力>180</峰值推力><持续电流>2</持续电流><峰值电流>6</峰值电流><磁吸力>330</磁吸力><电机线圈质量>0.6</电机线圈质量><低电压持续最大速度>8.64</低电压持续最大速度><低电压峰值最大速度>5.76</低电压峰值最大速度><高电压持续最大速度>14.94</高电压持续最大速度><高电压峰值最大速度>9.96</高电压峰值最大速度><长>120</长><宽>50</宽><高>36</高><规格>120×50×36</规格><脉冲型>VXD60-A040S</脉冲型><总线型>VXD60-B040S</总线型><反电动势>25</反电动势><底座型号>N/A</底座型号><电机编码>F05A</电机编码><低电压最大速度>9.6</低电压最大速度><高电压最大速度>16.6</高电压最大速度></型号>
    </电机>
    <电机 motor="ddr">
        <型号 model="D1"><连续转矩>1.5</连续转矩><最大转矩>4.5</最大转矩><持续电流>1.88</持续电流><峰值电流>5.63</峰值电流><最高转速>600</最高转速><转动惯量>0.00103</转动惯量><外径>100</外径><高度>45</高度><规格>100×45</规格><脉冲型>VXD60-A040S</脉冲型><总线型>VXD60-B040S</总线型><反电动势>0.667</反电动势></型号>
        <型号 model="D2"><连续转矩>3</连续转矩><最大转矩>9</最大转矩><持续电流>3.5</持续电流><峰值电流>10.5</峰值电流><最高转速>500</最高转速><转动惯量>0.0021</转动惯量><外径>130</外径><高度>45</高度><规格>130×45</规格><脉冲型>VXD60-A040S</脉冲型><总线型>VXD60-B040S</总线型><反电动势>1.2</反电动势></型号>
    </电机>
    <版本 vender="V2&#xa;第二行"/>
</电机信息>
)";

} // namespace

// QtTest runs the private slots in turn. A slot with a partner ending in _data runs once per row
// of that partner's table, and such a run sets up its own folder and database, so rows do not
// influence each other.
class TestMotorDatabase : public QObject
{
    Q_OBJECT
private slots:
    void fieldLists()
    {
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        // One ignoreMessage call answers for one message, and an absent file is reported once per
        // motor kind, hence three calls. A registered message that does not arrive fails the test,
        // so these lines are checks as well.
        QTest::ignoreMessage(QtDebugMsg, "readonly error");
        QTest::ignoreMessage(QtDebugMsg, "readonly error");
        QTest::ignoreMessage(QtDebugMsg, "readonly error");
        MotorDatabase db{QString()};
        // The lists leave out the model code, which is an attribute and not a field element.
        // Loaded rows put it in front and are one longer than their list: 12, 22 and 13 entries.
        QCOMPARE(db.servoFields.size(), 11);
        QCOMPARE(db.linearFields.size(), 21);
        QCOMPARE(db.ddrFields.size(), 12);
        QCOMPARE(db.servoFields.first(), QStringLiteral("电压"));
        QCOMPARE(db.servoFields.last(), QStringLiteral("抱闸"));
        QCOMPARE(db.linearFields.at(17), QStringLiteral("底座型号"));
        QCOMPARE(db.ddrFields.at(5), QStringLiteral("转动惯量"));
        // Loading the XML touches none of the spreadsheet state; these members are filled once a
        // range is read from a workbook.
        QVERIFY(db.excelRows.isEmpty());
        QVERIFY(!db.excelApp && !db.excelWorkbooks && !db.excelWorkbook && !db.excelSheets &&
                !db.excelSheet);
    }

    // Readers take a row's numbers through recordNumber: whatever is no
    // finite number is 0.
    void catalogueNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("plain") << "1.27" << 1.27;
        QTest::newRow("exponent") << "2.5e-4" << 2.5e-4;
        QTest::newRow("blanks around") << " 130 " << 130.0;
        QTest::newRow("empty") << "" << 0.0;
        // The letter O twice, not zeros. A text that is not a number as a whole gives 0; its
        // leading 4 is not taken.
        QTest::newRow("letters") << "4OO" << 0.0;
        QTest::newRow("group separator") << "1,000" << 0.0;
        // Qt's own conversion accepts "nan" and "inf" as numbers, so a successful conversion is
        // not enough and the result has to be finite too.
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("NaN") << "NaN" << 0.0;
        QTest::newRow("inf") << "inf" << 0.0;
        QTest::newRow("-inf") << "-inf" << 0.0;
        // 1e400 is beyond the range of a double, whose largest value is about 1.8e308; it has to
        // come out as 0, not as infinity.
        QTest::newRow("overflow") << "1e400" << 0.0;
        QTest::newRow("negative overflow") << "-1e400" << 0.0;
        QTest::newRow("negative") << "-0.5" << -0.5;
        QTest::newRow("leading zeros") << "007.50" << 7.5;
        QTest::newRow("no integer part") << ".5" << 0.5;
        // From here to "minus inside" the texts consist of characters that plain decimals may
        // contain, in an arrangement that is no number. They catch a reader that checks characters
        // but not their order.
        QTest::newRow("two points") << "1.2.3" << 0.0;
        QTest::newRow("minus alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("minus inside") << "3-4" << 0.0;
        QTest::newRow("plus sign") << "+2" << 2.0;
        // These are digits to Unicode but not ASCII digits, so a reader testing with
        // QChar::isDigit would wrongly take them for 12.
        QTest::newRow("full-width digits") << "１２" << 0.0;
    }
    void catalogueNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        // Index 0 is the model code, so the text under test sits at index 1. QCOMPARE allows
        // doubles a tiny relative difference; the exact comparison is made in the next test.
        QCOMPARE(recordNumber(QStringList{"M", text}, 1), number);
        QCOMPARE(recordNumber(QStringList{"M"}, 1), 0.0); // past the row's end
    }

    // Plain decimals are read apart from the locale's conversion; they must
    // give the very same double, to the last bit, whatever their digits.
    void plainDecimalsReadAsTheLocaleReadsThem()
    {
        // A fixed seed gives the same 20,000 texts in each run, so a failure can be repeated.
        quint64 seed = 12345;
        const auto next = [&seed] {
            // The multiplication wraps modulo 2^64 on purpose, which is well defined for unsigned
            // types. Shifting by 33 keeps the upper 31 bits, because the low bits of such a
            // generator repeat after short periods.
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            return quint32(seed >> 33);
        };
        for (int i = 0; i < 20000; ++i) {
            QString text;
            if (next() % 4 == 0)
                text += QLatin1Char('-');
            // 0 to 7 digits before the point, leading zeros included, since the first digit is
            // drawn like the others.
            const int whole = next() % 8;
            for (int d = 0; d < whole; ++d)
                text += QChar('0' + next() % 10);
            // Without whole digits a fraction is forced, so the text always has a digit; otherwise
            // about two texts in three get one. With up to 7 + 20 = 27 digits, many texts hold
            // more than a double can represent, which is where a simple digit-by-digit reading
            // would go wrong in the last bit.
            if (whole == 0 || next() % 3) {
                text += QLatin1Char('.');
                const int fraction = 1 + next() % 20;
                for (int d = 0; d < fraction; ++d)
                    text += QChar('0' + next() % 10);
            }
            bool ok = false;
            const double expected = text.toDouble(&ok);
            QVERIFY2(ok, qPrintable(text));
            const double read = catalogueNumber(text);
            // Comparing the bytes also tells -0.0 from 0.0, which == treats as equal; a text such
            // as "-0" has to keep its sign.
            QVERIFY2(memcmp(&read, &expected, sizeof read) == 0, qPrintable(text));
        }
    }

    void loadsSampleCatalogue()
    {
        CurrentDir cd(dataDir());
        MotorDatabase db{QString()};
        QVERIFY(db.loadedCleanly); // every row has its kind's fields, in order
        // The sizes of the committed sample catalogue. The rebuild tests expect the same 367, 31
        // and 12, so a change to the sample data has to be carried into both classes.
        QCOMPARE(db.servoMotors.size(), 367);
        QCOMPARE(db.linearMotors.size(), 31);
        QCOMPARE(db.ddrMotors.size(), 12);
        QCOMPARE(db.servoMotors.first(),
                 (QStringList{"MVLD2-04005-30AN", "DC24V", "低惯量", "0.026", "40", "0.159",
                              "0.477", "3000", "4000", "50", "17Bit绝对值", "无抱闸"}));
        QCOMPARE(db.linearMotors.first().size(), 22);
        QCOMPARE(db.linearMotors.first().at(0), QStringLiteral("LMF050-01"));
        QCOMPARE(db.linearMotors.first().at(15), QStringLiteral("VXD60-A040S"));
        QCOMPARE(db.linearMotors.first().at(18), QStringLiteral("LMP120"));
        QCOMPARE(db.ddrMotors.first().size(), 13);
        QCOMPARE(db.ddrMotors.first().at(9), QStringLiteral("100×45"));
        QVERIFY(db.versionText.startsWith(QStringLiteral("Selvantra 示例电机数据\n版本：")));
        // Three breaks, thus four lines: the line breaks in the version attribute came through the
        // XML parser, which would have turned unescaped ones into blanks.
        QCOMPARE(db.versionText.count(QLatin1Char('\n')), 3);
    }

    void loadsMalformedFiles_data()
    {
        // counts gives the servo, linear and direct-drive rows in that order. messages lists the
        // debug output that must appear, with one entry per affected table, and cleanly is the
        // expected loadedCleanly.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("cleanly");

        QTest::newRow("no file") << false << QByteArray() << QList<int>{0, 0, 0} << QString()
                                 << QStringList{"readonly error", "readonly error",
                                                "readonly error"}
                                 << false;
        QTest::newRow("not xml") << true << QByteArray("<电机信息><电机>") << QList<int>{0, 0, 0}
                                 << QString()
                                 << QStringList{"content error", "content error", "content error"}
                                 << false;
        QTest::newRow("empty root")
            << true << QByteArray(emptyRoot) << QList<int>{0, 0, 0} << QString()
            << QStringList{"没有子节点", "没有子节点", "没有子节点"} << false;
        QTest::newRow("three kinds") << true << QByteArray(threeKinds) << QList<int>{2, 1, 2}
                                     << QStringLiteral("V2\n第二行") << QStringList() << true;

        QByteArray swapped(threeKinds);
        // A group is found by its place and its motor attribute together. The second place now
        // says "ddr" instead of "line", so the linear table stays empty with one message, while
        // the third place still loads its two rows.
        swapped.replace("motor=\"line\"", "motor=\"ddr\"");
        QTest::newRow("ddr at the linear place")
            << true << swapped << QList<int>{2, 0, 2} << QStringLiteral("V2\n第二行")
            << QStringList{"没有数据"} << false;

        QByteArray servoOnly(threeKinds);
        // Removes everything from the linear group up to the closing root tag. The direct-drive
        // group and the version element go with it, which is why two tables report missing data
        // and the expected version is empty.
        servoOnly.remove(servoOnly.indexOf("    <电机 motor=\"line\""),
                         servoOnly.indexOf("</电机信息>") -
                             servoOnly.indexOf("    <电机 motor=\"line\""));
        QTest::newRow("servo only") << true << servoOnly << QList<int>{2, 0, 0} << QString()
                                    << QStringList{"没有数据", "没有数据"} << false;

        QByteArray noVersion(threeKinds);
        noVersion.replace("    <版本 vender=\"V2&#xa;第二行\"/>\n", "");
        // A missing version element does not count as damage: the text is empty, yet the load is
        // clean and says nothing.
        QTest::newRow("no version element")
            << true << noVersion << QList<int>{2, 1, 2} << QString() << QStringList() << true;

        // XML reads a line break written as it is in an attribute value as a blank;
        // the writer keeps the version's breaks as references.
        QByteArray rawBreak(threeKinds);
        // The parser first turns CR LF into a single line feed and then, inside an attribute, into
        // a blank. The expected text therefore has one blank between the two parts, not two.
        rawBreak.replace("V2&#xa;", "V2\r\n");
        QTest::newRow("raw line break in the version")
            << true << rawBreak << QList<int>{2, 1, 2} << QStringLiteral("V2 第二行")
            << QStringList() << true;

        // Comments, processing instructions and white space hold no place and are no rows.
        QByteArray commented(threeKinds);
        // This comment and instruction stand in front of the first group. If they were counted as
        // children, all three groups would shift from their places and none would load.
        commented.replace("<电机信息>\n", "<电机信息>\n<!-- 注释 --><?note x?>\n");
        commented.replace("<型号 model=\"S2\">", "<!-- c --><型号 model=\"S2\"><?pi?> <!-- c -->");
        commented.replace("<连续转矩>1.5", "<!-- c --><连续转矩>1.5");
        QTest::newRow("comments and instructions")
            << true << commented << QList<int>{2, 1, 2} << QStringLiteral("V2\n第二行")
            << QStringList() << true;

        // Refused before any tree is built: nothing is loaded, all three tables report it.
        const QStringList refused{"content error", "content error", "content error"};
        QTest::newRow("empty file")
            << true << QByteArray() << QList<int>{0, 0, 0} << QString() << refused << false;
        // 400 bytes end inside the first servo row. Although the text up to there is well formed,
        // no part of it may be loaded.
        QTest::newRow("cut short") << true << QByteArray(threeKinds).left(400)
                                   << QList<int>{0, 0, 0} << QString() << refused << false;
        QByteArray entities(threeKinds);
        // A 1,000-character entity used 30,000 times would expand to 30 million characters, from a
        // file of little more than 120 KB. The size limit on the file does not help here, so the
        // refusal has to come before expansion.
        entities.replace("<电机信息>\n", "<!DOCTYPE 电机信息 [<!ENTITY e \"" +
                                             QByteArray(1000, 'x') + "\">]>\n<电机信息>\n");
        entities.replace("<电压>AC220V</电压>",
                         "<电压>" + QByteArray("&e;").repeated(30000) + "</电压>");
        QTest::newRow("entity referenced 30000 times")
            << true << entities << QList<int>{0, 0, 0} << QString() << refused << false;
        QByteArray nested(threeKinds);
        // 40,000 levels inside a field's place. Code that builds or frees a tree by recursion
        // could run out of stack on this, so the depth has to be checked beforehand.
        nested.replace("<电压>AC220V</电压>",
                       QByteArray("<a>").repeated(40000) + QByteArray("</a>").repeated(40000));
        QTest::newRow("40000 nested elements")
            << true << nested << QList<int>{0, 0, 0} << QString() << refused << false;
        QByteArray oneDeeper(threeKinds);
        // Root, group, row and field make four levels; the added element is a fifth. Too much
        // depth refuses the whole file, whereas a wrong element at the right depth ends just its
        // own table, as damagedRowEndsItsTable shows.
        oneDeeper.replace("<电压>AC220V</电压>", "<电压><a>AC220V</a></电压>");
        QTest::newRow("one level deeper than a field")
            << true << oneDeeper << QList<int>{0, 0, 0} << QString() << refused << false;
        QByteArray badReference(threeKinds);
        // U+FFFF is not an XML character, and writing it as a reference does not make it one.
        badReference.replace("AC220V", "AC&#xFFFF;220V");
        QTest::newRow("reference to a non-character")
            << true << badReference << QList<int>{0, 0, 0} << QString() << refused << false;
    }
    void loadsMalformedFiles()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, counts);
        QFETCH(QString, version);
        QFETCH(QStringList, messages);
        QFETCH(bool, cleanly);
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        if (present)
            QVERIFY(writeBytes(dir.filePath("allMotorData.xml"), content));
        // Registered before the database exists, because the messages are emitted from its
        // constructor.
        for (const QString &m : messages)
            QTest::ignoreMessage(QtDebugMsg, m.toUtf8().constData());
        QElapsedTimer clock;
        clock.start();
        // The argument does not choose the file: no ignored.xlsx exists here, and allMotorData.xml
        // in the current directory is loaded all the same.
        MotorDatabase db{QStringLiteral("ignored.xlsx")};
        // The time limit is what the entity and nesting rows are about; a loader that expanded
        // them first and refused them afterwards could still give the right counts.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // The outer parentheses are needed: the preprocessor does not treat braces as grouping and
        // would split the list at its commas into further macro arguments.
        QCOMPARE((QList<int>{db.servoMotors.size(), db.linearMotors.size(), db.ddrMotors.size()}),
                 counts);
        QCOMPARE(db.versionText, version);
        QCOMPARE(db.loadedCleanly, cleanly);
    }

    // A file or a table larger than any catalogue is refused rather than
    // taking the machine's memory: a file past 64 MiB is not read at all, a
    // table past 100,000 rows ends there.
    void fileAndTablesAreBounded()
    {
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        QFile huge(dir.filePath("allMotorData.xml"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(threeKinds);
        // 67,108,865 bytes, one more than the limit. The content begins as a valid catalogue, so a
        // partial read would have rows to show.
        QVERIFY(huge.resize(64 * 1024 * 1024 + 1)); // the rest a hole of zeros
        huge.close();
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtDebugMsg, "content error");
        {
            MotorDatabase db{QString()};
            QVERIFY(!db.loadedCleanly);
            QCOMPARE(db.servoMotors.size() + db.linearMotors.size() + db.ddrMotors.size(), 0);
        }

        // 100,000 servo rows are a catalogue; 100,001 direct-drive rows are not.
        auto rows = [](const QStringList &fields, int count) {
            // Builds one row with empty elements for the given fields and repeats it. The row is
            // valid, since the names stand in their order, an empty field is allowed and the model
            // code is "M".
            QByteArray row = "<型号 model=\"M\">";
            for (const QString &f : fields)
                row += "<" + f.toUtf8() + "/>";
            return row.append("</型号>\n").repeated(count);
        };
        // LoadLater constructs the object without reading a file. It serves for its field lists
        // alone, and the oversized file still in the folder causes no further messages.
        MotorDatabase names{QString(), MotorDatabase::LoadLater};
        QVERIFY(
            writeBytes(dir.filePath("allMotorData.xml"),
                       "<?xml version='1.0' encoding='utf-8'?>\n<电机信息><电机 motor=\"nommal\">" +
                           rows(names.servoFields, 100000) +
                           "</电机><电机 motor=\"line\"/><电机 motor=\"ddr\">" +
                           rows(names.ddrFields, 100001) + "</电机></电机信息>\n"));
        // Rows are counted from 1 in the message, so this names the first one past the limit. One
        // message is expected, because the servo table with exactly 100,000 rows is within bounds.
        QTest::ignoreMessage(QtDebugMsg, "content error at row 100001");
        MotorDatabase db{QString()};
        QVERIFY(!db.loadedCleanly);
        QCOMPARE(db.servoMotors.size(), 100000);
        QCOMPARE(db.linearMotors.size(), 0);
        // Reaching the limit does not discard the table: the rows read so far stay, and
        // loadedCleanly tells that something was left out.
        QCOMPARE(db.ddrMotors.size(), 100000);
    }

    // A pipe under the file's name would block the start-up until something
    // wrote to it: it is no motor data file and warns as a missing one does.
    void pipeIsNoMotorDataFile()
    {
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        BlockingPipe pipe(dir.filePath("allMotorData.xml"));
        // Without this check a pipe that could not be made would be a missing file, which gives
        // the same three messages, and the test would pass without testing anything.
        QVERIFY(pipe.isMade());
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtDebugMsg, "readonly error");
        MotorDatabase db{QString()};
        QVERIFY(!pipe.rescued());
        QVERIFY(!db.loadedCleanly);
        QCOMPARE(db.servoMotors.size() + db.linearMotors.size() + db.ddrMotors.size(), 0);
    }

    // The committed catalogue, cut anywhere, never loads as a catalogue.
    void truncatedCatalogueIsRefused()
    {
        const QByteArray whole = readBytes(QDir(dataDir()).filePath("allMotorData.xml"));
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        // Cuts near the start, in the middle and shortly before the end. The closing root tag
        // alone takes 15 bytes, so dropping the last 20 leaves the root open even though the rows
        // before it may be complete.
        for (int length : {2000, int(whole.size() / 2), int(whole.size() - 20)}) {
            QVERIFY(writeBytes(dir.filePath("allMotorData.xml"), whole.left(length)));
            for (int i = 0; i < 3; ++i)
                QTest::ignoreMessage(QtDebugMsg, "content error");
            MotorDatabase db{QString()};
            QVERIFY(!db.loadedCleanly);
            QCOMPARE(db.servoMotors.size() + db.linearMotors.size() + db.ddrMotors.size(), 0);
        }
    }

    void rowsFollowTheFileChildren()
    {
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        QVERIFY(writeBytes(dir.filePath("allMotorData.xml"), threeKinds));
        MotorDatabase db{QString()};
        QVERIFY(db.loadedCleanly);
        // each field element's text at its field's place, an empty one empty
        QCOMPARE(db.servoMotors.at(0),
                 (QStringList{"S1", "AC220V", "低惯量", "0.38", "60", "1.27", "3.81", "3000",
                              "6000", "400", "17Bit绝对值", "带抱闸"}));
        // Field 1 is at row index 2 - 1 = 1 of the list, behind the model code. S2 leaves it
        // empty, and the empty element keeps its place so that later values do not move up.
        QCOMPARE(db.servoMotors.at(1).at(2), QString());
        QCOMPARE(db.linearMotors.at(0).size(), 22);
        QCOMPARE(db.linearMotors.at(0).at(18), QStringLiteral("N/A"));
        QCOMPARE(db.ddrMotors.at(1).at(12), QStringLiteral("1.2"));
        // readMotorKind reads any position of any file
        QCOMPARE(db.readMotorKind(dir.filePath("allMotorData.xml"), 2, "ddr").size(), 2);
    }

    // A row is taken by its field elements' names and order: one whose
    // elements are not its kind's fields in their order, or that has no model
    // code, ends its table with the rows before it and makes the start-up
    // warn; the other tables load.
    void damagedRowEndsItsTable_data()
    {
        // from is replaced by to in one place of threeKinds. An empty message stands for a change
        // that has to load cleanly.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("message");
        const QByteArray s2 = "<型号 model=\"S2\">";
        // S1 stays and S2 is dropped, while the linear row and both direct-drive rows are
        // untouched by damage in the servo table.
        const QList<int> firstRowKept{1, 1, 2};
        const QString second = QStringLiteral("content error at row 2");
        QTest::newRow("field missing")
            << QByteArray("<抱闸>无抱闸</抱闸>") << QByteArray() << firstRowKept << second;
        QTest::newRow("field left empty and closed at once")
            << QByteArray("<抱闸>无抱闸</抱闸></型号>") << QByteArray("<抱闸/></型号>")
            << QList<int>{2, 1, 2} << QString();
        QTest::newRow("extra field")
            << QByteArray("<抱闸>无抱闸</抱闸>") << QByteArray("<抱闸>无抱闸</抱闸><多余>x</多余>")
            << firstRowKept << second;
        QTest::newRow("two fields swapped")
            << QByteArray("<额定转矩>0.159</额定转矩><最大转矩>0.477</最大转矩>")
            << QByteArray("<最大转矩>0.477</最大转矩><额定转矩>0.159</额定转矩>") << firstRowKept
            << second;
        // The new name means much the same to a reader but is spelt differently; field names have
        // to match exactly.
        QTest::newRow("field renamed")
            << QByteArray("<额定转矩>0.159</额定转矩>") << QByteArray("<额定扭矩>0.159</额定扭矩>")
            << firstRowKept << second;
        QTest::newRow("model missing") << s2 << QByteArray("<型号>") << firstRowKept << second;
        QTest::newRow("model empty")
            << s2 << QByteArray("<型号 model=\"\">") << firstRowKept << second;
        // As the rebuild writes a blank spreadsheet row: no code, no values.
        const QByteArray blankRow = "<型号 model=\"\"><电压></电压><惯量等级></惯量等级><最大惯量>"
                                    "</最大惯量><法兰></法兰><额定转矩></额定转矩><最大转矩></"
                                    "最大转矩><额定转速></额定转速><最大转速></最大转速><额定功率>"
                                    "</额定功率><编码器类型></编码器类型><抱闸></抱闸></型号>";
        // The blank row goes in front of S2, giving three servo rows. An empty model code is
        // accepted when all values are empty too; the "model empty" case has values behind it and
        // is damage.
        QTest::newRow("blank row") << s2 << blankRow + s2 << QList<int>{3, 1, 2} << QString();
        QTest::newRow("first row damaged")
            << QByteArray("<型号 model=\"S1\">") << QByteArray("<型号 model=\"\">")
            << QList<int>{0, 1, 2} << QStringLiteral("content error at row 1");
        // The linear row is the first and only one of its table, so that table ends up empty while
        // the servo rows in front of it and the direct-drive rows behind it load.
        QTest::newRow("linear row damaged")
            << QByteArray("<持续推力>60</持续推力>") << QByteArray() << QList<int>{2, 0, 2}
            << QStringLiteral("content error at row 1");
    }
    void damagedRowEndsItsTable()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QList<int>, counts);
        QFETCH(QString, message);
        QByteArray content(threeKinds);
        // The search starts at S1 when no servo row is expected to survive and at S2 otherwise,
        // and the first match from there on is replaced. The linear case starts at S2 as well,
        // since its group follows later in the text.
        const int at =
            content.indexOf(from, content.indexOf(counts.first() == 0 ? "<型号 model=\"S1\""
                                                                      : "<型号 model=\"S2\""));
        // Catches a pattern that no longer occurs after threeKinds was edited; the replacement
        // below would otherwise work with position -1.
        QVERIFY(at >= 0);
        content.replace(at, from.size(), to);
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        QVERIFY(writeBytes(dir.filePath("allMotorData.xml"), content));
        if (!message.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        MotorDatabase db{QString()};
        QCOMPARE((QList<int>{db.servoMotors.size(), db.linearMotors.size(), db.ddrMotors.size()}),
                 counts);
        QCOMPARE(db.loadedCleanly, message.isEmpty());
        if (counts.first() > 0)
            QCOMPARE(db.servoMotors.first().value(0), QStringLiteral("S1"));
        // The version is the last element of the file, so this shows that a damaged row does not
        // stop the reading of what comes after its table.
        QCOMPARE(db.versionText, QStringLiteral("V2\n第二行"));
    }

    // What a field reads as when a file is edited by hand: character data
    // that is only white space between two pieces of markup is no text, CDATA
    // is kept as it is, text beside the model and field elements is ignored.
    void fieldTextOfHandEditedFiles_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("blanks only") << QByteArray("<f>  \n  </f>") << QString();
        QTest::newRow("blanks around text") << QByteArray("<f> a </f>") << QStringLiteral(" a ");
        // The blank rule is applied after references are resolved, so writing a blank as a
        // reference does not preserve it when nothing else is there.
        QTest::newRow("referenced blank alone") << QByteArray("<f> &#x20; </f>") << QString();
        QTest::newRow("referenced blank and text")
            << QByteArray("<f>&#x20;a</f>") << QStringLiteral(" a");
        // XML's own white space is blank, tab and the two line break characters. The no-break
        // space, given here as its two UTF-8 bytes, is not among them but is dropped like them
        // when it stands alone.
        QTest::newRow("no-break space alone") << QByteArray("<f>\xc2\xa0</f>") << QString();
        QTest::newRow("no-break space and text")
            << QByteArray("<f>\xc2\xa0&amp;</f>") << QStringLiteral("\u00a0&");
        QTest::newRow("blanks in CDATA")
            << QByteArray("<f><![CDATA[  ]]></f>") << QStringLiteral("  ");
        // The blanks on either side are pieces of their own between two pieces of markup, so both
        // disappear and just the CDATA text remains.
        QTest::newRow("blanks around CDATA")
            << QByteArray("<f> <![CDATA[x<y]]> </f>") << QStringLiteral("x<y");
        QTest::newRow("split by a comment")
            << QByteArray("<f>a<!--c-->b</f>") << QStringLiteral("ab");
        // The comment splits the text into "a" and " ". The second piece is blank by itself and is
        // dropped, whereas in the instruction case below both pieces hold a letter and keep their
        // blanks.
        QTest::newRow("blank after a comment")
            << QByteArray("<f>a<!--c--> </f>") << QStringLiteral("a");
        QTest::newRow("split by an instruction")
            << QByteArray("<f> a<?p?> b</f>") << QStringLiteral(" a b");
        QTest::newRow("entities") << QByteArray("<f>  &amp;&lt;&#x41;</f>")
                                  << QStringLiteral("  &<A");
        QTest::newRow("empty element") << QByteArray("<f/>") << QString();
    }
    void fieldTextOfHandEditedFiles()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        // <f> stands for the second field of a servo row.
        field.replace("<f", "<惯量等级").replace("</f>", "</惯量等级>");
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        // The word "stray" stands directly in the group and in the row, where text is ignored. The
        // linear and direct-drive groups are empty but present, which is a clean load, unlike
        // groups that are missing.
        QVERIFY(writeBytes(dir.filePath("allMotorData.xml"),
                           "<?xml version='1.0' encoding='utf-8'?>\n<电机信息>\n<电机 "
                           "motor=\"nommal\">stray<型号 model=\"M\">stray<电压>AC220V</电压>" +
                               field +
                               "<最大惯量>1</最大惯量><法兰>60</法兰><额定转矩>2</额定转矩>"
                               "<最大转矩>6</最大转矩><额定转速>3000</额定转速><最大转速>5000</"
                               "最大转速><额定功率>600</额定功率><编码器类型>E</编码器类型>"
                               "<抱闸>无</抱闸></型号>\n</电机><电机 motor=\"line\"/><电机 "
                               "motor=\"ddr\"/></电机信息>"));
        MotorDatabase db{QString()};
        QVERIFY(db.loadedCleanly);
        // Comparing the whole table also shows that the stray text produced no additional row and
        // shifted no field.
        QCOMPARE(db.servoMotors, (QList<QStringList>{{"M", "AC220V", text, "1", "60", "2", "6",
                                                      "3000", "5000", "600", "E", "无"}}));
    }

    // Both ways of writing, the file-by-file steps and the whole document at
    // once, give the golden file byte for byte; it loads back.
    void writerMatchesGoldenFile()
    {
        const QByteArray golden = readBytes(QFINDTESTDATA("golden_small.xml"));
        // Checks the start of the file first, so a golden file that was not found, or whose line
        // ends were converted, fails here and not in a long byte comparison.
        QVERIFY(golden.startsWith("<?xml version='1.0' encoding='utf-8'?>\n<电机信息>\n"));
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        const GoldenRows rows;
        MotorDatabase db{QString()};
        // Neither way of writing takes the version as an argument; both use this member, so it has
        // to be set before them.
        db.versionText = rows.version;

        const QString stepwise = dir.filePath("stepwise.xml");
        db.createXmlSkeleton(stepwise);
        // The skeleton holds the root alone, even though versionText is already set; the version
        // element comes in with the appended motors.
        QCOMPARE(readBytes(stepwise), QByteArray(emptyRoot));
        // The loader goes by a group's place, so the appends follow the order servo, linear,
        // direct-drive.
        db.appendServoMotors(stepwise, rows.servo);
        db.appendLinearMotors(stepwise, rows.linear);
        db.appendDdrMotors(stepwise, rows.ddr);
        QCOMPARE(readBytes(stepwise), golden);

        const QString whole = dir.filePath("allMotorData.xml");
        QVERIFY(MotorDatabase::writeMotorDocument(
            whole, db.buildMotorDocument(rows.servo, rows.linear, rows.ddr)));
        QCOMPARE(readBytes(whole), golden);
        // entryList sorts by name, which fixes the order of the expected list. Comparing all names
        // also shows that writing left no temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"allMotorData.xml", "stepwise.xml"}));

        MotorDatabase loaded{QString()};
        QCOMPARE(loaded.versionText, rows.version);
        QCOMPARE(loaded.servoMotors.size(), 3);
        QCOMPARE(loaded.servoMotors.at(0).size(), 12); // column M is not written
        // The blank spreadsheet row comes back as 12 empty strings and keeps its place between the
        // other two.
        QCOMPARE(loaded.servoMotors.at(1), QVector<QString>(12).toList());
        // The number 0.00001 is stored in exponent form, a form that catalogueNumber has to be
        // able to read.
        QCOMPARE(loaded.servoMotors.at(2).mid(0, 4),
                 (QStringList{"A<&>\"B", "DC24V", "x<y&z", "1e-05"}));
        // The source row had 4 cells. The last field still exists at index 11, because the writer
        // fills a short row up to the full set of field elements.
        QCOMPARE(loaded.servoMotors.at(2).at(11), QString());
        QCOMPARE(loaded.linearMotors.at(0).at(14), QStringLiteral("120×50×36"));
        QCOMPARE(loaded.ddrMotors.at(0).at(6), QStringLiteral("0.00103"));
    }

    // A character XML cannot carry, from a workbook cell or the version file,
    // must not leave a file that fails to load; it is dropped, the rest kept.
    void charactersXmlCannotCarryAreDropped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // The literal is split after the escape because B is a hexadecimal digit: written in one
        // piece, \x0bB would be read as a single, different character.
        QTest::newRow("vertical tab") << QStringLiteral("A\x0b"
                                                        "B")
                                      << QStringLiteral("AB");
        QTest::newRow("NUL and escape") << QString(QChar(0)) + QStringLiteral("\x1b"
                                                                              "x")
                                        << QStringLiteral("x");
        QTest::newRow("non-character")
            << QStringLiteral("a") + QChar(0xfffe) + QChar(0xffff) << QStringLiteral("a");
        // Half of a surrogate pair is no character and is dropped by itself; the complete pair in
        // the last row has to stay.
        QTest::newRow("lone surrogates")
            << QString(QChar(0xd800)) + "b" + QChar(0xdc00) << QStringLiteral("b");
        QTest::newRow("only controls") << QStringLiteral("\x01\x02") << QString();
        // Tab, carriage return and line feed are the control characters below U+0020 that XML 1.0
        // allows. A raw CR LF would be read back as one line feed, so getting both back requires
        // the carriage return to be written as a reference.
        QTest::newRow("kept: tab, breaks, pair")
            << QStringLiteral("t\tr\r\nn ") + QString::fromUcs4(U"\U0001F600")
            << QStringLiteral("t\tr\r\nn ") + QString::fromUcs4(U"\U0001F600");
    }
    void charactersXmlCannotCarryAreDropped()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        MotorDatabase db{QString()};
        db.versionText = text;
        // A row with values has a model code: the dropping is seen behind "M".
        const CellRows servo{{"M" + text, text, "低惯量"}};
        const CellRows ddr{{"D-1", text}};
        // The file is written under the name the loader looks for, so the next database reads it
        // back. The linear part is given without rows and still has to be written as an empty
        // group.
        QVERIFY(MotorDatabase::writeMotorDocument(MotorDatabase::motorDataFilePath(),
                                                  db.buildMotorDocument(servo, {}, ddr)));
        MotorDatabase loaded{QString()};
        QCOMPARE(loaded.servoMotors.size(), 1);
        QCOMPARE(loaded.servoMotors.at(0).mid(0, 3), (QStringList{"M" + stored, stored, "低惯量"}));
        QCOMPARE(loaded.ddrMotors.at(0).at(1), stored);
        QCOMPARE(loaded.versionText, stored);
    }

    void skeletonLeavesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("allMotorData.xml");
        QVERIFY(writeBytes(path, threeKinds));
        CurrentDir cd(dir.path());
        MotorDatabase db{QString()};
        // An existing file is reported and left alone, so a skeleton cannot wipe out a catalogue;
        // the byte comparison below confirms it.
        QTest::ignoreMessage(QtDebugMsg, "文件已存在");
        db.createXmlSkeleton(path);
        QCOMPARE(readBytes(path), QByteArray(threeKinds));
    }

    void failedWritesLeaveNothing()
    {
        QTemporaryDir dir;
        CurrentDir cd(dir.path());
        MotorDatabase db{QString()};
        const QString noFolder = dir.filePath("missing/allMotorData.xml");
        QTest::ignoreMessage(QtDebugMsg, "writeonly error");
        db.createXmlSkeleton(noFolder);
        // The append has to read the existing document before it can add to it, so it fails on
        // reading where the skeleton fails on writing. Neither call creates the missing folder.
        QTest::ignoreMessage(QtDebugMsg, "readonly error");
        db.appendServoMotors(noFolder, GoldenRows().servo);
        QVERIFY(!QFile::exists(noFolder));

        const QString broken = dir.filePath("broken.xml");
        QVERIFY(writeBytes(broken, "<电机信息>"));
        // The blank at the end belongs to the message: ignoreMessage compares the complete text,
        // and the append reports with this blank while the loader does so without it.
        QTest::ignoreMessage(QtDebugMsg, "content error ");
        db.appendDdrMotors(broken, GoldenRows().ddr);
        QCOMPARE(readBytes(broken), QByteArray("<电机信息>"));

        // The DOM alone would take &#xFFFF; and write it back as a raw character
        // that no parser accepts; the append leaves such a file as it is.
        const QString uncarriable = dir.filePath("uncarriable.xml");
        QByteArray old(threeKinds);
        old.replace("AC220V", "AC&#xFFFF;220V");
        QVERIFY(writeBytes(uncarriable, old));
        QTest::ignoreMessage(QtDebugMsg, "content error ");
        db.appendDdrMotors(uncarriable, GoldenRows().ddr);
        QCOMPARE(readBytes(uncarriable), old);
    }
};

// The rebuild from the committed workbooks reproduces the committed file,
// over no file and over an old one.
class TestRebuild : public QObject
{
    Q_OBJECT
private:
    // Copies the four rebuild sources except those in leaveOut. QFile::copy does not overwrite, so
    // the target folder must not hold them yet, and a test that needs a damaged source leaves it
    // out here and makes it itself.
    static bool copySources(const QString &to, const QStringList &leaveOut = {})
    {
        const QStringList sources{RebuildPaths::servoWorkbookPath, RebuildPaths::linearWorkbookPath,
                                  RebuildPaths::ddrWorkbookPath, RebuildPaths::versionFilePath};
        for (const QString &name : sources) {
            if (!leaveOut.contains(name) &&
                !QFile::copy(QDir(dataDir()).filePath(name), QDir(to).filePath(name)))
                return false;
        }
        return true;
    }

private slots:
    void reproducesCommittedFile_data()
    {
        // An empty value means that no old file is written, not that an empty one is.
        QTest::addColumn<QByteArray>("oldFile");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("over an old catalogue") << QByteArray(threeKinds);
        QTest::newRow("over a broken file") << QByteArray("<电机信息><电机");
    }
    void reproducesCommittedFile()
    {
        QFETCH(QByteArray, oldFile);
        QTemporaryDir dir;
        QVERIFY(copySources(dir.path()));
        const QString path = dir.filePath("allMotorData.xml");
        if (!oldFile.isEmpty())
            QVERIFY(writeBytes(path, oldFile));
        CurrentDir cd(dir.path());
        {
            MotorDatabase db{QString()};
            const int servoBefore = db.servoMotors.size();
            // No file of this name exists. The rebuild takes its sources from the fixed names in
            // RebuildPaths, whatever path is passed in.
            db.importMotorData(QStringLiteral("whatever-the-dialog-gave.xlsx"));
            QCOMPARE(db.servoMotors.size(), servoBefore); // the tables stay as loaded
            QCOMPARE(db.excelRows.size(), 12);            // the last range read
            QVERIFY(db.excelApp && db.excelSheet);
        }
        // Ties the committed catalogue to the committed workbooks: a change to the workbooks, the
        // version text or the way the file is written needs the catalogue regenerated as well.
        QCOMPARE(readBytes(path), readBytes(QDir(dataDir()).filePath("allMotorData.xml")));
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        // The four sources and the catalogue.
        QCOMPARE(files.size(), 5); // no temporary file left behind
        // The importing object keeps its old tables, so a new one is needed to see the rebuilt
        // rows.
        MotorDatabase next{QString()};
        QCOMPARE(next.servoMotors.size(), 367);
        QCOMPARE(next.linearMotors.size(), 31);
        QCOMPARE(next.ddrMotors.size(), 12);
    }

    void missingSourceEmptiesOnlyItsPart_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<bool>("newVersion");
        // A workbook that is absent gives an empty part and the rebuild goes on; one that is
        // present but damaged stops it, as damagedWorkbookKeepsTheOldFile checks.
        QTest::newRow("servo") << RebuildPaths::servoWorkbookPath << QList<int>{0, 31, 12} << true;
        QTest::newRow("linear") << RebuildPaths::linearWorkbookPath << QList<int>{367, 0, 12}
                                << true;
        QTest::newRow("ddr") << RebuildPaths::ddrWorkbookPath << QList<int>{367, 31, 0} << true;
        QTest::newRow("version") << RebuildPaths::versionFilePath << QList<int>{367, 31, 12}
                                 << false;
    }
    void missingSourceEmptiesOnlyItsPart()
    {
        QFETCH(QString, missing);
        QFETCH(QList<int>, counts);
        QFETCH(bool, newVersion);
        QTemporaryDir dir;
        QVERIFY(copySources(dir.path(), {missing}));
        QVERIFY(writeBytes(dir.filePath("allMotorData.xml"), threeKinds)); // loads "V2\n第二行"
        CurrentDir cd(dir.path());
        {
            MotorDatabase db{QString()};
            if (!newVersion)
                QTest::ignoreMessage(QtDebugMsg, "file not exist");
            db.importMotorData(QString());
        }
        MotorDatabase next{QString()};
        QCOMPARE(
            (QList<int>{next.servoMotors.size(), next.linearMotors.size(), next.ddrMotors.size()}),
            counts);
        QCOMPARE(next.versionText.startsWith(QStringLiteral("Selvantra")), newVersion);
        if (!newVersion)
            QCOMPARE(next.versionText, QStringLiteral("V2\n第二行")); // the loaded text is kept
    }

    // A workbook that is there but does not read cleanly would replace a good
    // catalogue with an emptied part: the rebuild stops and the old file stays.
    void damagedWorkbookKeepsTheOldFile_data()
    {
        // part names the entry inside the workbook's zip archive, and damage selects the branch in
        // the test function that spoils it.
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QByteArray>("part"); // empty: the whole file is replaced
        QTest::addColumn<QString>("damage");
        QTest::newRow("servo sheet with a bad CRC")
            << RebuildPaths::servoWorkbookPath << QByteArray("xl/worksheets/sheet1.xml") << "crc";
        QTest::newRow("servo sheet cut short")
            << RebuildPaths::servoWorkbookPath << QByteArray("xl/worksheets/sheet1.xml") << "cut";
        QTest::newRow("servo shared strings cut short")
            << RebuildPaths::servoWorkbookPath << QByteArray("xl/sharedStrings.xml") << "cut";
        QTest::newRow("direct-drive shared strings altered")
            << RebuildPaths::ddrWorkbookPath << QByteArray("xl/sharedStrings.xml") << "garble";
        QTest::newRow("linear workbook not a zip")
            << RebuildPaths::linearWorkbookPath << QByteArray() << "text";
        QTest::newRow("servo cell naming no shared string")
            << RebuildPaths::servoWorkbookPath << QByteArray("xl/worksheets/sheet1.xml") << "index";
        QTest::newRow("direct-drive cell given twice")
            << RebuildPaths::ddrWorkbookPath << QByteArray("xl/worksheets/sheet1.xml") << "twice";
        QTest::newRow("servo cell holding no number")
            << RebuildPaths::servoWorkbookPath << QByteArray("xl/worksheets/sheet1.xml")
            << "number";
        QTest::newRow("linear workbook a pipe")
            << RebuildPaths::linearWorkbookPath << QByteArray() << "pipe";
    }
    void damagedWorkbookKeepsTheOldFile()
    {
        QFETCH(QString, workbook);
        QFETCH(QByteArray, part);
        QFETCH(QString, damage);
        QTemporaryDir dir;
        QVERIFY(copySources(dir.path(), {workbook}));
        const QString original = QDir(dataDir()).filePath(workbook);
        const QString target = dir.filePath(workbook);
        // Declared at function level because the pipe has to exist until the import has run and
        // has been checked.
        std::unique_ptr<BlockingPipe> pipe;
        if (damage == "text") {
            QVERIFY(writeBytes(target, "型号,电压\n"));
        } else if (damage == "pipe") {
            pipe = std::make_unique<BlockingPipe>(target);
            QVERIFY(pipe->isMade());
        } else if (damage == "crc") {
            // The unchanged content is passed through to create the target file; after that the
            // checksum is the one thing made wrong.
            QVERIFY(DamagedZip::changePart(original, target, part,
                                           [](const QByteArray &x) { return x; }));
            QVERIFY(DamagedZip::breakCrc(target, part));
        } else {
            QVERIFY(DamagedZip::changePart(original, target, part, [&](QByteArray x) {
                if (damage == "index") {
                    // 9 is the length of the searched text, so from points at the index of the
                    // first shared-string cell. It is replaced by 99999, which is meant to lie
                    // past the end of the string table.
                    const int from = x.indexOf("t=\"s\"><v>") + 9;
                    return x.replace(from, x.indexOf("</v>", from) - from, "99999");
                }
                if (damage == "number") {
                    // Finds cell D5 first and then the value that follows; 3 skips the opening
                    // tag. 1e309 looks like a number but exceeds the range of a double.
                    const int from = x.indexOf("<v>", x.indexOf("<c r=\"D5\"")) + 3;
                    return x.replace(from, x.indexOf("</v>", from) - from, "1e309");
                }
                if (damage == "twice") {
                    // Takes cell B5 from its opening tag to the end of its closing tag, 4 being
                    // the length of that tag, and inserts the copy right behind it. The sheet
                    // stays well-formed XML but gives one cell twice.
                    const int from = x.indexOf("<c r=\"B5\"");
                    const int to = x.indexOf("</c>", from) + 4;
                    return x.insert(to, x.mid(from, to - from));
                }
                // The two kinds left: half of the part, or closing tags that no longer match their
                // opening ones. Both leave XML that is not well formed.
                return damage == "cut" ? x.left(x.size() / 2) : x.replace("</si>", "</sj>");
            }));
        }
        const QString path = dir.filePath("allMotorData.xml");
        const QByteArray good = readBytes(QDir(dataDir()).filePath("allMotorData.xml"));
        QVERIFY(writeBytes(path, good));
        CurrentDir cd(dir.path());
        MotorDatabase db{QString()};
        const QString oldVersion = db.versionText;
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("rebuild stopped, workbook does not read: " + workbook));
        db.importMotorData(QString());
        QVERIFY(!pipe || !pipe->rescued());
        QCOMPARE(readBytes(path), good);
        // The version text in memory is unchanged too, so the object still agrees with the file
        // that was kept.
        QCOMPARE(db.versionText, oldVersion);
        // QDir lists a pipe only when System is asked for. With it the count is five in all cases:
        // four sources and the catalogue, with no temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 5);
    }

    // A version text that is a pipe or far larger than any text would block
    // the rebuild or take the memory: it stops, and the old file stays.
    void versionTextThatIsNoTextKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("1 MiB and a byte") << "huge";
    }
    void versionTextThatIsNoTextKeepsTheOldFile()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        QVERIFY(copySources(dir.path(), {RebuildPaths::versionFilePath}));
        const QString version = dir.filePath(RebuildPaths::versionFilePath);
        std::unique_ptr<BlockingPipe> pipe;
        if (damage == "pipe") {
            pipe = std::make_unique<BlockingPipe>(version);
            QVERIFY(pipe->isMade());
        } else {
            // 1,048,577 bytes of plain letters: the size alone has to stop the rebuild, as the
            // content is ordinary text.
            QVERIFY(writeBytes(version, QByteArray(1024 * 1024 + 1, 'v')));
        }
        const QString path = dir.filePath("allMotorData.xml");
        const QByteArray good = readBytes(QDir(dataDir()).filePath("allMotorData.xml"));
        QVERIFY(writeBytes(path, good));
        CurrentDir cd(dir.path());
        MotorDatabase db{QString()};
        const QString oldVersion = db.versionText;
        QTest::ignoreMessage(QtWarningMsg,
                             "rebuild stopped, version text is no text file: version.txt");
        db.importMotorData(QString());
        QVERIFY(!pipe || !pipe->rescued());
        QCOMPARE(readBytes(path), good);
        QCOMPARE(db.versionText, oldVersion);
    }

    // The disk fills while the rebuilt file is written: the old file stays
    // byte for byte and nothing is left beside it.
    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(copySources(dir.path()));
        const QString path = dir.filePath("allMotorData.xml");
        QVERIFY(writeBytes(path, threeKinds));
        CurrentDir cd(dir.path());
        MotorDatabase db{QString()};
        QTest::ignoreMessage(QtDebugMsg, "writeonly error");
        {
            // Leaves room for the old file's size and about 100 bytes more, far too little for the
            // 410 rows of the rebuilt one, so the write breaks off part way. The limit ends with
            // the block, before the results are read.
            FileSizeLimit full(sizeof threeKinds + 100);
            QVERIFY(full.isSet());
            db.importMotorData(QString());
        }
        QCOMPARE(readBytes(path), QByteArray(threeKinds));
        // Hidden entries are listed too, so that a leftover temporary file with a leading dot
        // would be counted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);

        // A file small enough to sit in the write buffer until the commit.
        const QString skeleton = dir.filePath("skeleton.xml");
        QTest::ignoreMessage(QtDebugMsg, "writeonly error");
        {
            // 16 bytes is less than the 55 bytes of the skeleton. The failure shows up no earlier
            // than the flush, so a writer that checked just its write calls would miss it.
            FileSizeLimit full(16);
            db.createXmlSkeleton(skeleton);
        }
        QVERIFY(!QFile::exists(skeleton));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
    }

    void noSpreadsheetRowsFromABadWorkbook()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("book.xlsx"), "型号,电压\n"));
        CurrentDir cd(dir.path());
        MotorDatabase db{QString()};
        db.readExcelRange(dir.filePath("book.xlsx"), QStringLiteral("A2:M368"));
        QVERIFY(db.excelRows.isEmpty());
        // After a failed open the application and its workbook collection exist but no workbook
        // does, so code using excelWorkbook has to expect null.
        QVERIFY(db.excelApp && db.excelWorkbooks && !db.excelWorkbook);
        // The same object is used again, which shows that a failed open does not spoil the next
        // one.
        db.readExcelRange(QDir(dataDir()).filePath(RebuildPaths::servoWorkbookPath),
                          QStringLiteral("A2:M368"));
        // Rows 2 to 368 are 367 rows and columns A to M are 13 cells. Row 1 is outside the range.
        QCOMPARE(db.excelRows.size(), 367);
        QCOMPARE(db.excelRows.first().size(), 13);
        QCOMPARE(db.excelRows.first().at(4).type(), QVariant::Double); // flange
        // Column M is read like the others; it is dropped later, when the rows are written to XML.
        QCOMPARE(db.excelRows.first().at(12), QVariant(QStringLiteral("MVL-D2系列")));
    }
};

// QtTest's ready-made main runs a single class, so the two are run by hand. qExec returns a
// non-zero value on failure, and combining the results with |= keeps a failure of the first run
// from being hidden by a second run that passes.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int status = 0;
    TestMotorDatabase database;
    status |= QTest::qExec(&database, argc, argv);
    TestRebuild rebuild;
    status |= QTest::qExec(&rebuild, argc, argv);
    return status;
}

#include "tst_motordatabase.moc"
