/*
 * Judges the screening functions against variations of one catalogue row, with no widgets
 * involved. Two table-driven tests feed single conditions to passes() and search texts to
 * searchModels(); the others check the preset lists, run small catalogues through screen() and
 * walk the pair guards through index pairs. The tests share the constant row only, and withField()
 * hands out changed copies of it, so they can run in any order.
 */
#include <QtTest>

#include "servo/conditionscreening.h"

using namespace ConditionScreening;

// Condition travels through QVariant between the data table and QFETCH, which needs this
// declaration. It must stand outside any namespace.
Q_DECLARE_METATYPE(ConditionScreening::Condition)

namespace {

// model, voltage, inertia class, rotor inertia, flange, rated torque, max torque,
// rated speed, max speed, rated power, encoder, brake
const ServoMotorRecord motor{"SM-C060A0-L", "AC220V", "低惯量", "0.27", "60",          "1.27",
                             "3.81",        "3000",   "6000",   "400",  "17Bit绝对值", "带抱闸"};

// Field must be one of the twelve positions the row fills, because operator[] does not lengthen a
// list. Rows that are too short are written out in the tests instead.
ServoMotorRecord withField(int field, const QString &text)
{
    ServoMotorRecord r = motor;
    r[field] = text;
    return r;
}

// Index 0 stands for no bound, so a pair is either off on both sides or set on both with low not
// above high: {0,0} and {3,3} hold, {0,3} and {4,2} do not.
bool consistent(PairIndexes p)
{
    return (p.low == 0 && p.high == 0) || (1 <= p.low && p.low <= p.high);
}

} // namespace

class TestConditionScreening : public QObject
{
    Q_OBJECT
private slots:
    // The pair guards compare indexes, so the presets must stand in ascending order.
    void presetsAscend()
    {
        // The comparison is strict and numeric, so two spellings of one value, such as 5.4 and
        // 5.40, would fail as well as a wrong order.
        for (const QStringList &presets : {torquePresets(), powerPresets()}) {
            for (int i = 1; i < presets.size(); ++i)
                QVERIFY2(presets[i - 1].toDouble() < presets[i].toDouble(), qPrintable(presets[i]));
        }
        // The counts catch an item dropped or added, which would leave the order intact.
        QCOMPARE(torquePresets().size(), 35);
        QCOMPARE(powerPresets().size(), 25);
        // Near-equal ratings stay separate items.
        QVERIFY(torquePresets().contains("5.39") && torquePresets().contains("5.4") &&
                torquePresets().contains("5.41"));
    }

    void singleCondition_data()
    {
        QTest::addColumn<ServoMotorRecord>("record");
        QTest::addColumn<Condition>("condition");
        QTest::addColumn<bool>("passes");
        QTest::newRow("text off") << motor << textCondition(BrakeField, "") << true;
        QTest::newRow("text equal") << motor << textCondition(BrakeField, "带抱闸") << true;
        QTest::newRow("text other") << motor << textCondition(BrakeField, "无抱闸") << false;
        // Texts must match exactly; neither letter case nor a trailing blank is forgiven.
        QTest::newRow("text case differs")
            << withField(VoltageField, "ac220V") << textCondition(VoltageField, "AC220V") << false;
        QTest::newRow("text trailing blank")
            << withField(VoltageField, "AC220V ") << textCondition(VoltageField, "AC220V") << false;
        // Both ends belong to the range: with 400 to 750, the values 400 and 750 pass while 399.9
        // and 750.1 fail.
        QTest::newRow("range low end")
            << motor << rangeCondition(RatedPowerField, "400", "750") << true;
        QTest::newRow("range high end") << withField(RatedPowerField, "750")
                                        << rangeCondition(RatedPowerField, "400", "750") << true;
        QTest::newRow("range below") << withField(RatedPowerField, "399.9")
                                     << rangeCondition(RatedPowerField, "400", "750") << false;
        QTest::newRow("range above") << withField(RatedPowerField, "750.1")
                                     << rangeCondition(RatedPowerField, "400", "750") << false;
        // Equal bounds make a range of one value, without tolerance: 5.4 passes and 5.41 does not.
        QTest::newRow("range one value") << withField(RatedTorqueField, "5.4")
                                         << rangeCondition(RatedTorqueField, "5.4", "5.4") << true;
        QTest::newRow("range one value, near")
            << withField(RatedTorqueField, "5.41") << rangeCondition(RatedTorqueField, "5.4", "5.4")
            << false;
        QTest::newRow("range off") << withField(RatedPowerField, "9999")
                                   << rangeCondition(RatedPowerField, "", "") << true;
        // A catalogue text that is no number reads as 0, below every preset.
        QTest::newRow("not a number") << withField(RatedPowerField, "4OO")
                                      << rangeCondition(RatedPowerField, "50", "7500") << false;
        // Read as one thousand this would lie inside 50 to 7500, so the expected failure shows
        // that the comma makes the text no number.
        QTest::newRow("group separator") << withField(RatedPowerField, "1,000")
                                         << rangeCondition(RatedPowerField, "50", "7500") << false;
        QTest::newRow("nan") << withField(RatedPowerField, "nan")
                             << rangeCondition(RatedPowerField, "50", "7500") << false;
        // NaN and infinities are no numbers either: 0, inside a range around 0.
        for (const char *text : {"4OO", "nan", "inf", "-inf", "1e400"})
            QTest::addRow("%s reads as 0", text)
                << withField(RatedPowerField, text) << rangeCondition(RatedPowerField, "0", "0")
                << true;
        QTest::newRow("not a number, off")
            << withField(RatedPowerField, "4OO") << rangeCondition(RatedPowerField, "", "") << true;
        // A short row reads its missing texts as empty, never beyond its end.
        QTest::newRow("short row, text")
            << ServoMotorRecord{"SM-X"} << textCondition(BrakeField, "带抱闸") << false;
        // The row ends before the flange, whose missing text reads as 0 and so lies below 40.
        QTest::newRow("short row, range") << ServoMotorRecord{"SM-X", "AC220V"}
                                          << rangeCondition(FlangeField, "40", "180") << false;
        QTest::newRow("short row, off")
            << ServoMotorRecord{} << textCondition(BrakeField, "") << true;
    }
    void singleCondition()
    {
        QFETCH(ServoMotorRecord, record);
        QFETCH(Condition, condition);
        QFETCH(bool, passes);
        // The qualified name is needed because the fetched local variable passes hides the
        // function.
        QCOMPARE(ConditionScreening::passes(record, condition), passes);
    }

    // Every row is examined, the first one too, and the order is kept.
    void screenFromFirstRow()
    {
        // Only the middle row breaks a condition: its 50 W lies below 400 though its brake
        // matches, so one failed condition is enough to drop a row.
        const QList<ServoMotorRecord> catalogue{withField(0, "A"), withField(RatedPowerField, "50"),
                                                withField(0, "C")};
        const QList<Condition> power{rangeCondition(RatedPowerField, "400", "750"),
                                     textCondition(BrakeField, "带抱闸")};
        const QList<ServoMotorRecord> found = screen(catalogue, power);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].value(0), QStringLiteral("A"));
        QCOMPARE(found[1].value(0), QStringLiteral("C"));
        // No conditions keep each row.
        QCOMPARE(screen(catalogue, {}).size(), 3);
        QVERIFY(screen({}, power).isEmpty());
    }

    void modelSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("models");
        QTest::newRow("lower case finds upper") << "sm-c" << QStringList{"SM-C040", "SM-C060"};
        QTest::newRow("inside the name") << "06" << QStringList{"SM-C060", "xm-h060"};
        QTest::newRow("upper case finds lower") << "XM-H" << QStringList{"xm-h060"};
        // The catalogue's last row has no texts at all; its model reads as empty and is matched by
        // the empty search text only.
        QTest::newRow("empty lists all") << "" << QStringList{"SM-C040", "SM-C060", "xm-h060", ""};
        QTest::newRow("blank is not trimmed") << " sm" << QStringList{};
        QTest::newRow("nothing") << "zz" << QStringList{};
    }
    void modelSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, models);
        const QList<ServoMotorRecord> catalogue{withField(0, "SM-C040"), withField(0, "SM-C060"),
                                                withField(0, "xm-h060"), ServoMotorRecord{}};
        QStringList found;
        for (const ServoMotorRecord &r : searchModels(catalogue, text))
            found << r.value(0);
        QCOMPARE(found, models);
    }

    // From any consistent pair, any pick in either box leaves it consistent,
    // and the picked box shows the pick unless it would break the pair.
    void guardsKeepPairsConsistent()
    {
        // Seven real items and the off item give 29 consistent pairs, each tried with eight picks
        // in either box.
        const int items = 8;
        for (int low = 0; low < items; ++low) {
            for (int high = 0; high < items; ++high) {
                const PairIndexes start{low, high};
                if (!consistent(start))
                    continue;
                for (int pick = 0; pick < items; ++pick) {
                    const PairIndexes l = afterLowPick(start, pick);
                    const PairIndexes h = afterHighPick(start, pick);
                    QVERIFY(consistent(l));
                    QVERIFY(consistent(h));
                    // A pick in the low box is kept as it is, so the high index has to give way: 0
                    // picked from {3,5} must switch both off.
                    QCOMPARE(l.low, pick);
                    // A pick in the high box stops at the low index: from {3,5}, picking 2 or 0
                    // gives 3. From {0,0}, picking 4 gives 4, and consistent() then demands a low
                    // index of at least 1.
                    QCOMPARE(h.high, qMax(pick, qMax(start.low, pick > 0 ? 1 : 0)));
                }
            }
        }
    }
};

// No application object is created; a test that needs widgets or an event loop would need another
// main macro.
QTEST_APPLESS_MAIN(TestConditionScreening)
#include "tst_conditionscreening.moc"
