/*
 * Drives the motor selection page through its widgets, found by object name, and compares its
 * rules, candidates, table, result section and signal order. A hand-over of requirements works out
 * the figures and the candidates, the rules cut the candidates down to table rows, and a click on
 * a row sets the chosen motor. Saving, loading, pasting and the rule dialog are then checked for
 * what they carry over and what they drop. The tests make their own pages, but these share one
 * database whose rows are filled in before the first test runs.
 */
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include "motordb/motordatabase.h"
#include "servo/motorselform.h"
#include "servo/screenruledialog.h"
#include "servofixture.h"
#include "support/consolecapture.h"
#include "support/modalscript.h"
#include "support/tableview.h"
#include "toolkit/formstyle.h"
#include "support/fieldinput.h"

// Lets the data tables carry whole rule sets through QVariant.
Q_DECLARE_METATYPE(ScreenRules)

namespace {

using TestInput::child;
using TestInput::items;
using TestInput::text;

// Returns the model column from top to bottom, or an empty list when the table shows its no-motor
// message.
QStringList listedModels(MotorSelForm &f)
{
    QStringList out;
    auto *t = child<QTableView>(&f, "tableWidget");
    // The message row is merged over several columns; without this test its text would be returned
    // as a model name.
    if (t->columnSpan(0, 0) > 1)
        return out;
    for (int r = 0; r < rowCount(t); ++r)
        out << cellText(t, r, 0);
    return out;
}

// The rules the page's widgets show, read as a user would read them.
ScreenRules shownRules(MotorSelForm &f)
{
    ScreenRules r;
    r.vstr = child<QComboBox>(&f, "VBox")->currentText();
    r.flstr = child<QComboBox>(&f, "flangBox")->currentText();
    r.encostr = child<QComboBox>(&f, "encoBox")->currentText();
    r.bandstr = child<QComboBox>(&f, "bandBox")->currentText();
    r.Tclass = torqueClassForIndex(child<QComboBox>(&f, "TBox")->currentIndex(), -1);
    r.minjr = child<QDoubleSpinBox>(&f, "minJR")->value();
    r.maxjr = child<QDoubleSpinBox>(&f, "maxJR")->value();
    // The power boxes show kilowatts and the rules hold watts, so 0.40 in the box must equal 400
    // in the rules.
    r.minp = child<QDoubleSpinBox>(&f, "minpp")->value() * 1000.0;
    r.maxp = child<QDoubleSpinBox>(&f, "maxpp")->value() * 1000.0;
    return r;
}

// A macro rather than a function: QCOMPARE reports the line it stands on and returns from the
// enclosing function, so inside a helper it would only leave the helper and the test would run on.
#define COMPARE_RULES_SHOWN(form) QCOMPARE((form).rules, shownRules(form))

// The figures go in one by one, so their order here must follow the parameters of
// setRequirements(). The fixture has 1.0 for both the total ratio and the total efficiency, so
// these tests would not notice the two being swapped.
void handOver(MotorSelForm &f, MotorRequirements q = fixtureRequirements())
{
    f.setRequirements(q.loadTorque, q.loadInertia, q.angularAccel, q.totalRatio, q.totalEfficiency,
                      q.maxSpeed, q.mechanismEfficiency);
}

void clickRow(MotorSelForm &f, int row)
{
    clickCell(child<QTableView>(&f, "tableWidget"), row);
}

// Records selmotorok and ProjectChanged in the order they come.
struct SignalLog
{
    // The lambdas hold this log's address and have no context object, so the log must not be
    // copied or moved and must live as long as the form may still send signals. Create it after
    // the steps whose signals do not matter.
    explicit SignalLog(MotorSelForm &f)
    {
        QObject::connect(&f, &MotorSelForm::selmotorok,
                         [this](bool ok) { events << (ok ? "chosen" : "none"); });
        QObject::connect(&f, &MotorSelForm::ProjectChanged, [this] { events << "changed"; });
    }
    QStringList events;
};

// This order is the order of the lists section() returns. The field maxInertiaEdit shows the
// motor's rotor inertia, which is why an expected list can hold the same text for it and for the
// maximum torque.
const QStringList sectionFields{
    "motorModel",     "turnInertiaRatioEdit", "voltageEdit",    "ratedTorqueEdit",
    "ratedSpeedEdit", "flangeEdit",           "maxInertiaEdit", "motorPowerEdit",
    "maxTorqueEdit",  "maxSpeedEdit",         "encoderEdit",    "otherSpecificationEdit"};

QStringList section(MotorSelForm &f)
{
    QStringList out;
    for (const QString &name : sectionFields)
        out << text(&f, name.toLatin1().constData());
    return out;
}

} // namespace

class TestMotorSelForm : public QObject
{
    Q_OBJECT

    MotorDatabase db{QStringLiteral("none.xml")};

private slots:
    // Qt Test runs this slot once before the others. A test that altered these rows would change
    // the results of those after it.
    void initTestCase() { db.servoMotors = fixtureMotors(); }

    // Before any hand-over the requirement fields show a zero with its unit; afterwards they carry
    // bare numbers. The table has no row at all then, not even the no-motor message.
    void newPage()
    {
        MotorSelForm f(&db);
        QCOMPARE(text(&f, "validTorque"), QStringLiteral("0Nm"));
        QCOMPARE(text(&f, "maxTorque"), QStringLiteral("0Nm"));
        QCOMPARE(text(&f, "maxLoadJ"), QStringLiteral("0kg·m²"));
        QCOMPARE(text(&f, "needSpeed"), QStringLiteral("0r/min"));
        QCOMPARE(text(&f, "validPower"), QStringLiteral("0W"));
        QStringList titles;
        for (QPushButton *b : f.findChildren<QPushButton *>(QStringLiteral("pushButtonFold")))
            titles << b->text();
        // The comparison pins the order in which findChildren() meets the four section buttons,
        // not only their texts.
        QCOMPARE(titles, (QStringList{"电机应用要求", "筛选条件", "可用电机", "选择的电机"}));
        auto *t = child<QTableView>(&f, "tableWidget");
        QCOMPARE(t->model()->columnCount(), 12);
        QCOMPARE(rowCount(t), 0);
        QCOMPARE(headerText(t, 2), QStringLiteral("惯量比"));
        QCOMPARE(headerText(t, 11), QStringLiteral("抱闸"));
        QCOMPARE(text(&f, "motorNumEdit"), QString());
        QCOMPARE(child<QComboBox>(&f, "VBox")->count(), 0);
        QVERIFY(!f.motorChosen);
        // the power field holds the table's watts, and says so
        QCOMPARE(child<QLabel>(&f, "label_28")->text(), QStringLiteral("电机功率(W)"));
        const QString boxSheet = readStyleSheet(QStringLiteral(":/rec/box.qss"));
        const QString labelSheet = readStyleSheet(QStringLiteral(":/rec/lable.qss"));
        // Two empty sheets would compare equal below and prove nothing, so both must have content
        // first.
        QVERIFY(!boxSheet.isEmpty() && !labelSheet.isEmpty());
        for (QComboBox *b : f.findChildren<QComboBox *>())
            QCOMPARE(b->styleSheet(), boxSheet);
        for (QLabel *l : f.findChildren<QLabel *>())
            QCOMPARE(l->styleSheet(), labelSheet);
    }

    void handOverShowsAndLists()
    {
        MotorSelForm f(&db);
        // Set past the widget on purpose: the hand-over has to lift the rule and bring the box
        // into line.
        f.rules.vstr = "AC380V"; // as left by an earlier screening
        handOver(f);
        QCOMPARE(text(&f, "validTorque"), QStringLiteral("1"));
        // The peak is the load torque plus the accelerating part: 1 + 0.0005 × 1000 = 1.5.
        QCOMPARE(text(&f, "maxTorque"), QStringLiteral("1.5"));
        QCOMPARE(text(&f, "maxLoadJ"), QStringLiteral("5.0e-04"));
        QCOMPARE(text(&f, "needSpeed"), QStringLiteral("3000"));
        QCOMPARE(text(&f, "validPower"), QStringLiteral("785.398"));
        // SV-Z000-00 covers the peak, not with its rated 0.5 N·m the load's 1 N·m.
        QCOMPARE(f.candidates.size(), 3);
        // The options come from the candidates, with a blank for any voltage in front. DC48V is
        // missing because its only motor is too weak to be a candidate.
        QCOMPARE(items(child<QComboBox>(&f, "VBox")), (QStringList{"", "AC220V", "AC380V"}));
        QCOMPARE(items(child<QComboBox>(&f, "encoBox")).value(1), QStringLiteral("17Bit绝对值"));
        // The text rule is lifted even though AC380V is still among the new options.
        QCOMPARE(f.rules.vstr, QString());
        COMPARE_RULES_SHOWN(f);

        auto *t = child<QTableView>(&f, "tableWidget");
        // Three candidates, but one row at the default 60% level: SV-A060-07 needs 1.6 of 4.8,
        // while SV-A060-04 needs 1.7 of 1.2 and SV-H130-75 needs 2.5 of 1.92.
        QCOMPARE(rowCount(t), 1);
        QStringList row;
        for (int c = 0; c < 12; ++c) {
            row << cellText(t, 0, c);
            QCOMPARE(cellAlignment(t, 0, c), int(Qt::AlignCenter));
        }
        // The columns do not follow the record: the inertia ratio is inserted as the third and the
        // rotor inertia moves behind the power. The ratio is 0.0005 kg·m² over 1.0e-4 kg·m², shown
        // with three decimals.
        QCOMPARE(row, (QStringList{"SV-A060-07", "AC220V", "5.000", "60", "2.4", "8.0", "3000",
                                   "5000", "750", "1.0", "17Bit绝对值", "无抱闸"}));
        QCOMPARE(text(&f, "motorNumEdit"), QStringLiteral("1"));
    }

    // "有效转矩" is the load's RMS torque over the cycle, and a motor's rated
    // torque must cover its own: with <α²> = 1e6 the load shows
    // √(1 + 0.0005² · 1e6) = 1.118, and SV-H130-75 (k 0.0015, √3.25 = 1.803
    // of its rated 1.5) is no longer listed at any torque level.
    void continuousTorqueShownAndScreened()
    {
        MotorSelForm f(&db);
        // The figures are set before the hand-over, whose screening has to use them.
        f.setCycleFigures(0.0, 1e6);
        handOver(f);
        QCOMPARE(text(&f, "validTorque"), QStringLiteral("1.118"));
        // The peak torque does not depend on the cycle figures.
        QCOMPARE(text(&f, "maxTorque"), QStringLiteral("1.5"));
        // SV-A060-07 needs √(1 + 0.0006² · 1e6) = 1.166 of its rated 2.4, and SV-A060-04 just
        // passes with √1.49 = 1.221 of 1.27.
        QCOMPARE(f.candidates.size(), 2);
        child<QComboBox>(&f, "TBox")->setCurrentIndex(2);
        QCOMPARE(listedModels(f), (QStringList{"SV-A060-07", "SV-A060-04"}));

        // Figures of 0 (no acceleration in the cycle) give the torque itself.
        f.setCycleFigures(0.0, 0.0);
        handOver(f);
        QCOMPARE(text(&f, "validTorque"), QStringLiteral("1"));
        QCOMPARE(f.candidates.size(), 3);
    }

    // Invalid inputs leave no requirement standing: "--" in the fields, no
    // motor listed, the chosen one not counted (still the saved one); valid
    // requirements it meets count it again.
    void invalidRequirements()
    {
        MotorSelForm f(&db);
        f.show();
        handOver(f);
        clickRow(f, 0);
        // Started after the click, so that the first event logged is the loss of the chosen state.
        SignalLog log(f);
        f.markRequirementsInvalid();
        for (const char *field :
             {"validTorque", "maxTorque", "maxLoadJ", "needSpeed", "validPower"})
            QCOMPARE(text(&f, field), QStringLiteral("--"));
        QCOMPARE(log.events, QStringList{"none"});
        QVERIFY(!f.motorChosen);
        QCOMPARE(text(&f, "motorModel"), QStringLiteral("SV-A060-07"));
        QVERIFY(f.candidates.isEmpty() && f.screenedMotors.isEmpty());
        // The span of eleven columns marks the no-motor row.
        QCOMPARE(child<QTableView>(&f, "tableWidget")->columnSpan(0, 0), 11);
        clickRow(f, 0); // the no-motor row
        QVERIFY(!f.motorChosen);
        ProjectMap map;
        f.saveSettings(&map, 0);
        // Saving goes by the motor kept in the section, not by motorChosen, so invalid inputs do
        // not wipe the choice from the project.
        QCOMPARE(map.value("selScr0/model"), QStringLiteral("SV-A060-07"));

        // A rule change screens nothing back.
        child<QComboBox>(&f, "TBox")->setCurrentIndex(2);
        QVERIFY(!f.motorChosen);
        QCOMPARE(log.events, QStringList{"none"});

        handOver(f);
        QVERIFY(f.motorChosen);
        QCOMPARE(text(&f, "validTorque"), QStringLiteral("1"));
        // Regaining the chosen state sends no "changed", since the motor itself is still the same
        // one.
        QCOMPARE(log.events, (QStringList{"none", "chosen"}));
    }

    void ruleWidgetsScreen()
    {
        MotorSelForm f(&db);
        handOver(f);
        // The box's indexes 0, 1 and 2 are the 60%, 80% and 100% levels. At 100% SV-A060-04 has
        // 2.0 for its 1.7 and SV-H130-75 has 3.2 for its 2.5.
        child<QComboBox>(&f, "TBox")->setCurrentIndex(2);
        QCOMPARE(listedModels(f), (QStringList{"SV-A060-07", "SV-A060-04", "SV-H130-75"}));
        QCOMPARE(cellText(child<QTableView>(&f, "tableWidget"), 1, 2), QStringLiteral("2.500"));
        child<QComboBox>(&f, "bandBox")->setCurrentText("带抱闸");
        QCOMPARE(listedModels(f), (QStringList{"SV-A060-04", "SV-H130-75"}));
        // 0.75 kW becomes 750 W in the rules and drops the 7500 W motor.
        child<QDoubleSpinBox>(&f, "maxpp")->setValue(0.75);
        QCOMPARE(f.rules.maxp, 750.0);
        QCOMPARE(listedModels(f), QStringList{"SV-A060-04"});
        QCOMPARE(text(&f, "motorNumEdit"), QStringLiteral("1"));
        // The power bound stays in force: SV-A060-07 comes back because its 750 W meets the bound
        // exactly, and SV-H130-75 stays out.
        child<QComboBox>(&f, "bandBox")->setCurrentIndex(0); // any brake again
        QCOMPARE(listedModels(f), (QStringList{"SV-A060-07", "SV-A060-04"}));
        COMPARE_RULES_SHOWN(f);
    }

    void noMotorRow()
    {
        MotorSelForm f(&db);
        f.show();
        handOver(f);
        SignalLog log(f);
        // SV-H130-75 needs 2.5 N·m and has 3.2 × 0.6 = 1.92 at the default level, so nothing is
        // left.
        child<QComboBox>(&f, "VBox")->setCurrentText("AC380V"); // its one motor needs 80%
        auto *t = child<QTableView>(&f, "tableWidget");
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(t->columnSpan(0, 0), 11);
        QCOMPARE(cellText(t, 0, 0),
                 QStringLiteral(
                     "没有在已有（50W-7500W）电机库中筛选出符合条件的电机,请修改筛选条件范围"));
        // The message takes up a table row but is not counted as a motor.
        QCOMPARE(text(&f, "motorNumEdit"), QStringLiteral("0"));
        clickRow(f, 0);
        QVERIFY(!f.motorChosen);
        QVERIFY(log.events.isEmpty());

        child<QComboBox>(&f, "TBox")->setCurrentIndex(1);
        // The merged cell has to be split again, or the first real row would show a single column.
        // At 80% the motor has 2.56 for its 2.5.
        QCOMPARE(t->columnSpan(0, 0), 1);
        QCOMPARE(listedModels(f), QStringList{"SV-H130-75"});
    }

    // Ten thousand candidates are listed, read and clicked as a few are, the
    // last row and the no-motor row included.
    void tenThousandRows()
    {
        MotorDatabase big{QStringLiteral("none.xml"), MotorDatabase::LoadLater};
        big.servoMotors = manyMotors(10000);
        MotorSelForm f(&big);
        f.show();
        handOver(f);
        auto *t = child<QTableView>(&f, "tableWidget");
        QCOMPARE(rowCount(t), 10000);
        QCOMPARE(text(&f, "motorNumEdit"), QStringLiteral("10000"));
        QStringList last;
        // Reading the last row to its final column shows that no part of the long list is left
        // unfilled.
        for (int c = 0; c < 12; ++c)
            last << cellText(t, 9999, c);
        // rotor 1.9 kg·cm²: ratio 0.0005 / 1.9e-4 = 2.632
        QCOMPARE(last, (QStringList{"SV-L09999", "AC380V", "2.632", "60", "2.4", "8.0", "3000",
                                    "5000", "750", "1.9", "17Bit绝对值", "无抱闸"}));
        SignalLog log(f);
        clickRow(f, 9999);
        QCOMPARE(f.chosenMotor, big.servoMotors.last());
        QCOMPARE(text(&f, "turnInertiaRatioEdit"), QStringLiteral("2.632"));
        QCOMPARE(log.events, (QStringList{"chosen", "changed"}));

        // AC380V: the odd motors, row r showing motor 2r + 1.
        child<QComboBox>(&f, "VBox")->setCurrentText("AC380V");
        QCOMPARE(rowCount(t), 5000);
        // A click has to go through the screened list: row 2500 of the whole catalogue would be
        // SV-L02500.
        clickRow(f, 2500);
        QCOMPARE(f.chosenMotor.value(0), QStringLiteral("SV-L05001"));
        QCOMPARE(text(&f, "turnInertiaRatioEdit"), QStringLiteral("4.545")); // 5 / 1.1

        // A ratio of 4.6 or more leaves rotors of 1.0 only: even motors, none AC380V.
        child<QDoubleSpinBox>(&f, "minJR")->setValue(4.6);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(t->columnSpan(0, 0), 11);
        QCOMPARE(text(&f, "motorNumEdit"), QStringLiteral("0"));
        // Emptied so that only the coming click can add an event.
        log.events.clear();
        clickRow(f, 0);
        QVERIFY(log.events.isEmpty());
        // The screening and the click on the message leave the last chosen record in place.
        QCOMPARE(f.chosenMotor.value(0), QStringLiteral("SV-L05001"));

        child<QComboBox>(&f, "VBox")->setCurrentIndex(0); // every tenth motor
        QCOMPARE(rowCount(t), 1000);
        QCOMPARE(t->columnSpan(0, 0), 1);
        // The rows kept are models 0, 10, 20 and so on, so row 999 shows number 9990.
        QCOMPARE(cellText(t, 999, 0), QStringLiteral("SV-L09990"));
        clickRow(f, 999);
        QCOMPARE(f.chosenMotor.value(0), QStringLiteral("SV-L09990"));
        QCOMPARE(text(&f, "turnInertiaRatioEdit"), QStringLiteral("5.000"));
    }

    // A bound that would cross its partner is refused and shown back; the
    // table stays as it was.
    void rangeGuards_data()
    {
        // The first two columns may prepare the partner bound; box and value are the entry under
        // test.
        QTest::addColumn<QString>("first");
        QTest::addColumn<double>("firstValue");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("refused");
        // The upper ratio is still at its default of 10, so 12 would cross it.
        QTest::newRow("lower ratio above upper") << "" << 0.0 << "minJR" << 12.0 << true;
        QTest::newRow("upper ratio below lower") << "minJR" << 3.0 << "maxJR" << 2.0 << true;
        QTest::newRow("lower power above upper") << "maxpp" << 1.0 << "minpp" << 2.0 << true;
        QTest::newRow("upper power below lower") << "minpp" << 0.4 << "maxpp" << 0.3 << true;
        QTest::newRow("lower power in range") << "" << 0.0 << "minpp" << 0.4 << false;
        // Equal bounds do not cross, so 5.0 against 5.0 is accepted.
        QTest::newRow("bounds may meet") << "maxJR" << 5.0 << "minJR" << 5.0 << false;
    }

    void rangeGuards()
    {
        QFETCH(QString, first);
        QFETCH(double, firstValue);
        QFETCH(QString, box);
        QFETCH(double, value);
        QFETCH(bool, refused);
        MotorSelForm f(&db);
        handOver(f);
        // The 100% level lists three motors, which makes an unwanted change of the table easier to
        // see.
        child<QComboBox>(&f, "TBox")->setCurrentIndex(2);
        if (!first.isEmpty())
            child<QDoubleSpinBox>(&f, first.toLatin1().constData())->setValue(firstValue);
        const ScreenRules before = f.rules;
        const QStringList listed = listedModels(f);
        auto *spin = child<QDoubleSpinBox>(&f, box.toLatin1().constData());
        const double shownBefore = spin->value();
        // Setting the value sends the spin box's change signal as an entry by hand does, so the
        // page's guard runs within this call.
        spin->setValue(value);
        if (refused) {
            // A refusal has to leave three places alike: the rule, the box and the listed motors.
            // Putting back only one of them would let the page show a bound it does not screen by.
            QCOMPARE(f.rules, before);
            QCOMPARE(spin->value(), shownBefore);
            QCOMPARE(listedModels(f), listed);
        } else {
            QVERIFY(f.rules != before);
            QCOMPARE(spin->value(), value);
        }
        COMPARE_RULES_SHOWN(f);
    }

    // Loaded rules are shown; 重置条件 brings back every default but the
    // torque level, whatever the boxes showed.
    void loadedRulesShownAndReset()
    {
        MotorSelForm f(&db);
        // The number in the key's group is the one passed to loadSettings(). Powers are stored in
        // watts, unlike the boxes' kilowatts.
        f.loadSettings({{"selScr0/vstr", "AC380V"},
                        {"selScr0/Tclass", "1.000"},
                        {"selScr0/minp", "400.000"},
                        {"selScr0/maxjr", "3.000"}},
                       0);
        QCOMPARE(f.rules.vstr, QStringLiteral("AC380V"));
        QCOMPARE(f.rules.minp, 400.0);
        QCOMPARE(f.rules.maxp, 7500.0); // absent: default, not 0
        COMPARE_RULES_SHOWN(f);
        // The box of a new page has no items, and no hand-over has filled it here, yet it must
        // show the loaded text.
        QCOMPARE(child<QComboBox>(&f, "VBox")->currentText(), QStringLiteral("AC380V"));
        QCOMPARE(child<QDoubleSpinBox>(&f, "maxJR")->value(), 3.0);

        handOver(f); // the option refill lifts the text rules, in the box too
        COMPARE_RULES_SHOWN(f);
        // With the voltage rule lifted, the loaded bounds still act: SV-A060-07 falls out with its
        // ratio of 5 above 3, while ratios 2.5 and 0.5 and powers 400 W and 7500 W stay within
        // them.
        QCOMPARE(listedModels(f), (QStringList{"SV-A060-04", "SV-H130-75"}));

        QTest::mouseClick(child<QPushButton>(&f, "backBtn"), Qt::LeftButton);
        // A default rule set with only the torque level replaced is what the reset must leave.
        ScreenRules expected;
        expected.Tclass = 1.0;
        QCOMPARE(f.rules, expected);
        COMPARE_RULES_SHOWN(f);
        QCOMPARE(listedModels(f), (QStringList{"SV-A060-07", "SV-A060-04", "SV-H130-75"}));
    }

    // The rules a page holds once its widgets show them, as an axis works
    // them out without the page: a level that is none of the three keeps the
    // box's, bounds round to the boxes' two decimals and stay in their
    // ranges, a power bound shown unchanged keeps its watts.
    void rulesAsTheWidgetsHoldThem_data()
    {
        QTest::addColumn<ScreenRules>("saved");
        QTest::addColumn<ScreenRules>("held");
        const ScreenRules d;
        QTest::newRow("defaults") << d << d;
        ScreenRules s = d, h = d;
        s.vstr = h.vstr = "AC380V";
        s.Tclass = h.Tclass = 0.8;
        QTest::newRow("a level and a text") << s << h;
        s = d;
        // The box has no entry for 2.5, so it stays at its level of 0.6, which is the default held
        // in d.
        s.Tclass = 2.5;
        QTest::newRow("no level") << s << d;
        s = h = d;
        s.minjr = 1.234;
        h.minjr = 1.23;
        // The ratio boxes end at 100, so 150 is cut to that.
        s.maxjr = 150;
        h.maxjr = 100;
        QTest::newRow("ratio bounds") << s << h;
        s = h = d;
        s.minp = 20;
        // 20 W lies under the power box's lower end of 0.05 kW and is raised to 50 W.
        h.minp = 50;
        s.maxp = 1234.5;
        // 1234.5 W is 1.2345 kW; two decimals leave 1.23 kW, which reads back as 1230 W.
        h.maxp = 1230;
        QTest::newRow("power bounds") << s << h;
        s = h = d;
        s.minp = h.minp = 400;
        s.maxp = 7499.99999; // 7.50 kW in the box
        h.maxp = 7500;
        QTest::newRow("watts a box shows, and one it rounds") << s << h;
    }

    void rulesAsTheWidgetsHoldThem()
    {
        QFETCH(ScreenRules, saved);
        QFETCH(ScreenRules, held);
        // The second argument stands in for a saved level the box cannot show; 0.6 is what a new
        // page's box has. Both routes, this function and the page's setRules(), must arrive at the
        // same rules.
        QCOMPARE(rulesAsShown(saved, 0.6), held);
        MotorSelForm f(&db);
        f.setRules(saved);
        QCOMPARE(f.rules, held);
    }

    // A page that has read its keys and is handed requirements keeps the
    // rules read, text rules too, and the saved ratio text; the chosen state
    // is that of those rules. A plain hand-over lifts the text rules.
    void restoredRequirementsKeepTheRulesRead_data()
    {
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QStringList>("listed");
        // At 80% SV-H130-75 has 2.56 for its 2.5. Under the AC220V rule it is screened out, and
        // SV-A060-04 fails too with 1.6 for its 1.7, which leaves one motor.
        QTest::newRow("its voltage") << "AC380V" << true << QStringList{"SV-H130-75"};
        QTest::newRow("another voltage") << "AC220V" << false << QStringList{"SV-A060-07"};
    }

    void restoredRequirementsKeepTheRulesRead()
    {
        QFETCH(QString, voltage);
        QFETCH(bool, chosen);
        QFETCH(QStringList, listed);
        MotorSelForm f(&db);
        f.show();
        // SV-H130-75 needs 2.5 N·m of its 3.2 × 0.8
        f.loadSettings({{"selScr0/model", "SV-H130-75"},
                        {"selScr0/vstr", voltage},
                        {"selScr0/Tclass", "0.800"},
                        {"selScr0/JRation", "0.480"}},
                       0);
        // Loading a known model counts as chosen while no requirements are there to judge it; the
        // hand-over below puts it to the test.
        QVERIFY(f.motorChosen);
        f.restoreRequirements(fixtureRequirements(), CycleFigures());
        QCOMPARE(f.rules.vstr, voltage);
        QCOMPARE(child<QComboBox>(&f, "VBox")->currentText(), voltage);
        QCOMPARE(f.rules.Tclass, 0.8);
        QCOMPARE(listedModels(f), listed);
        QCOMPARE(f.motorChosen, chosen);
        // Worked out anew the ratio would be 0.0005 / 10.0e-4 = 0.500, so 0.480 shows that the
        // saved text was left alone.
        QCOMPARE(text(&f, "turnInertiaRatioEdit"), QStringLiteral("0.480"));
        QCOMPARE(text(&f, "maxTorque"), QStringLiteral("1.5"));

        handOver(f);
        QCOMPARE(f.rules.vstr, QString());
        // With the voltage rule gone the motor is listed again in both cases, and that alone makes
        // it count as chosen.
        QVERIFY(f.motorChosen);
    }

    // An axis read from a file works out its motor's chosen state without
    // making this page, through rulesAsShown: the rules it gives must be the
    // ones the page's widgets leave (rounded to two decimals, held within
    // the boxes' ranges, a torque level the box cannot show replaced).
    void rulesAsShownMatchThePage_data()
    {
        QTest::addColumn<double>("tclass");
        QTest::addColumn<double>("minjr");
        QTest::addColumn<double>("maxjr");
        QTest::addColumn<double>("minp");
        QTest::addColumn<double>("maxp");
        QTest::newRow("defaults") << 0.6 << 0.0 << 10.0 << 50.0 << 7500.0;
        QTest::newRow("levels and exact bounds") << 1.0 << 2.5 << 30.0 << 400.0 << 2000.0;
        QTest::newRow("rounded") << 0.8 << 0.123 << 9.876 << 123.4 << 4567.8;
        // These values lie halfway between two steps of the boxes, where the rounding direction
        // matters. The test fixes no direction, only that the function and the page agree.
        QTest::newRow("halves") << 0.6 << 0.125 << 0.375 << 1005.0 << 2015.0;
        // 0.7 is none of the three levels, and each bound here lies beyond an end of its box.
        QTest::newRow("out of range") << 0.7 << -1.0 << 250.0 << 10.0 << 9000.0;
        QTest::newRow("top of the ranges") << 0.6 << 99.99 << 100.0 << 7500.0 << 7500.0;
    }

    void rulesAsShownMatchThePage()
    {
        QFETCH(double, tclass);
        QFETCH(double, minjr);
        QFETCH(double, maxjr);
        QFETCH(double, minp);
        QFETCH(double, maxp);
        ScreenRules saved;
        saved.vstr = QStringLiteral("AC380V");
        saved.Tclass = tclass;
        saved.minjr = minjr;
        saved.maxjr = maxjr;
        saved.minp = minp;
        saved.maxp = maxp;
        MotorSelForm f(&db);
        f.setRules(saved);
        // The expected side comes from a real page instead of written numbers, so a changed box
        // range or number of decimals shows up here when the function does not follow.
        QCOMPARE(rulesAsShown(saved, ScreenRules().Tclass), f.rules);
    }

    void chooseSaveAndReopen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.ini");
        ServoMotorRecord chosen;
        {
            // This page lives in an inner scope with the settings object that writes its keys;
            // both are gone before the file is read back, so nothing but the file carries the
            // choice on.
            MotorSelForm f(&db);
            f.show();
            handOver(f);
            child<QComboBox>(&f, "TBox")->setCurrentIndex(2);
            // The bound of 400 W still admits SV-A060-04 with exactly 400 W, so it stays in row 1.
            child<QDoubleSpinBox>(&f, "minpp")->setValue(0.4);
            SignalLog log(f);
            clickRow(f, 1);
            QCOMPARE(log.events, (QStringList{"chosen", "changed"}));
            chosen = fixtureMotors().at(1);
            QCOMPARE(f.chosenMotor, chosen);
            // The ratio is 0.0005 / 2.0e-4 = 2.500. The first 2.0 is the rotor inertia, the second
            // the maximum torque.
            QCOMPARE(section(f),
                     (QStringList{"SV-A060-04", "2.500", "AC220V", "1.27", "3000", "60", "2.0",
                                  "400", "2.0", "3000", "17Bit增量式", "带抱闸"}));
            // A screening that drops the motor takes its chosen state until it
            // is listed again; the section keeps showing it.
            child<QComboBox>(&f, "VBox")->setCurrentText("AC380V");
            QVERIFY(!f.motorChosen);
            QCOMPARE(text(&f, "motorModel"), QStringLiteral("SV-A060-04"));
            child<QComboBox>(&f, "VBox")->setCurrentIndex(0);
            QVERIFY(f.motorChosen);
            // Losing and regaining the state through a rule adds no further "changed".
            QCOMPARE(log.events, (QStringList{"chosen", "changed", "none", "chosen"}));
            // Requirements it no longer meets (J doubled: it needs 1 + 1 + 0.2 =
            // 2.2 N·m of its 2.0): not chosen, though still the saved model;
            // its inertia ratio is the new load's.
            MotorRequirements heavier = fixtureRequirements();
            heavier.loadInertia *= 2;
            handOver(f, heavier);
            QVERIFY(!f.motorChosen);
            QCOMPARE(text(&f, "turnInertiaRatioEdit"), QStringLiteral("5.000"));
            ProjectMap outgrown;
            // The second argument becomes part of the key, as in selScr2/model.
            f.saveSettings(&outgrown, 2);
            QCOMPARE(outgrown.value("selScr2/model"), QStringLiteral("SV-A060-04"));
            handOver(f);
            QVERIFY(f.motorChosen);
            QCOMPARE(text(&f, "turnInertiaRatioEdit"), QStringLiteral("2.500"));
            // Skips the four events already checked above.
            QCOMPARE(log.events.mid(4), (QStringList{"none", "chosen"}));

            ProjectMap map;
            f.saveSettings(&map, 2);
            QSettings settings(path, QSettings::IniFormat);
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        QSettings settings(path, QSettings::IniFormat);
        ProjectMap map;
        for (const QString &key : settings.allKeys())
            map.insert(key, settings.value(key).toString());
        // Comparing the whole map also catches a key too many or too few. Numbers are saved with
        // three decimals, and rules that are off as empty texts.
        const ProjectMap expected{{"selScr2/vstr", ""},         {"selScr2/flstr", ""},
                                  {"selScr2/encostr", ""},      {"selScr2/bandstr", ""},
                                  {"selScr2/Tclass", "1.000"},  {"selScr2/minp", "400.000"},
                                  {"selScr2/maxp", "7500.000"}, {"selScr2/minjr", "0.000"},
                                  {"selScr2/maxjr", "10.000"},  {"selScr2/model", "SV-A060-04"},
                                  {"selScr2/JRation", "2.500"}};
        QCOMPARE(map, expected);

        MotorSelForm reopened(&db);
        SignalLog log(reopened);
        {
            ConsoleCapture console;
            reopened.loadSettings(map, 2);
            // Loading a complete set of keys must print nothing to the console.
            QCOMPARE(console.lines(), QStringList());
        }
        // Opening a project selects the motor but is no change to it, so "changed" must not
        // appear.
        QCOMPARE(log.events, QStringList{"chosen"});
        // Only the model name was saved; the other eleven texts have to come from the database.
        QCOMPARE(reopened.chosenMotor, chosen);
        QCOMPARE(text(&reopened, "turnInertiaRatioEdit"), QStringLiteral("2.500"));
        QCOMPARE(text(&reopened, "motorPowerEdit"), QStringLiteral("400"));
        QCOMPARE(reopened.rules.minp, 400.0);
        COMPARE_RULES_SHOWN(reopened);
        // The keys hold no requirements, so there is nothing to list candidates for until the next
        // hand-over.
        QVERIFY(reopened.candidates.isEmpty());
    }

    void saveWithoutMotorAndLoadUnknownModel()
    {
        MotorSelForm f(&db);
        ProjectMap map;
        f.saveSettings(&map, 0);
        // The fallback "x" tells a key written with an empty text from a key that was not written
        // at all.
        QCOMPARE(map.value("selScr0/model", "x"), QString());
        QCOMPARE(map.value("selScr0/JRation", "x"), QString());
        QCOMPARE(map.value("selScr0/Tclass"), QStringLiteral("0.600"));
        QCOMPARE(map.value("selScr0/minp"), QStringLiteral("50.000"));

        MotorSelForm g(&db);
        SignalLog log(g);
        // A model the database does not have is not chosen, sends no signal and takes its saved
        // ratio with it.
        g.loadSettings({{"selScr0/model", "SV-GONE"}, {"selScr0/JRation", "1.000"}}, 0);
        QVERIFY(!g.motorChosen);
        QVERIFY(log.events.isEmpty());
        QCOMPARE(text(&g, "turnInertiaRatioEdit"), QString());
    }

    void resetAfterMechanismChange()
    {
        MotorSelForm f(&db);
        f.show();
        handOver(f);
        clickRow(f, 0);
        SignalLog log(f);
        f.resetSelection();
        // The order matters to listeners: the motor is reported gone before the project is
        // reported changed.
        QCOMPARE(log.events, (QStringList{"none", "changed"}));
        QVERIFY(!f.motorChosen);
        QVERIFY(f.chosenMotor.isEmpty());
        for (const QString &field : section(f))
            QCOMPARE(field, QString());
        // The reset empties the speed field but leaves the peak torque standing.
        QCOMPARE(text(&f, "needSpeed"), QString());
        QCOMPARE(text(&f, "maxTorque"), QStringLiteral("1.5"));
        QCOMPARE(child<QTableView>(&f, "tableWidget")->columnSpan(0, 0), 11);
        for (const char *name : {"VBox", "flangBox", "encoBox", "bandBox"})
            QCOMPARE(items(child<QComboBox>(&f, name)), QStringList{""});
        QVERIFY(f.candidates.isEmpty() && f.screenedMotors.isEmpty());
        ProjectMap map;
        f.saveSettings(&map, 0);
        // Unlike invalid requirements, a reset also removes the motor from what is saved.
        QCOMPARE(map.value("selScr0/model", "x"), QString());
    }

    // A pasted axis takes the source's rules; with a chosen motor it lists the
    // candidates of the source's requirements and chooses that motor there.
    void paste_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("model");
        QTest::newRow("visited, motor chosen from the table") << "clicked"
                                                              << "SV-H130-75";
        QTest::newRow("chosen under a voltage rule") << "voltage"
                                                     << "SV-A060-04";
        // The source lost its chosen state: like no motor.
        QTest::newRow("motor no longer a candidate") << "outgrown"
                                                     << "";
        QTest::newRow("opened from a file, not visited") << "loaded"
                                                         << "SV-A060-04";
        QTest::newRow("no motor: rules only") << "none"
                                              << "";
    }

    void paste()
    {
        QFETCH(QString, source);
        QFETCH(QString, model);
        // copyFrom() is given the axis widget and not the form, so the source form is made as its
        // child. The parent also deletes it.
        QWidget sourceAxis;
        auto *s = new MotorSelForm(&db, &sourceAxis);
        s->show();
        if (source == "loaded") {
            s->loadSettings({{"selScr0/model", "SV-A060-04"},
                             {"selScr0/JRation", "2.500"},
                             {"selScr0/maxjr", "20.000"}},
                            0);
        } else {
            // A figure other than 0 shows whether the cycle is pasted too. It keeps SV-H130-75 a
            // candidate, with √(1 + 0.0015² · 250000) = 1.25 of its rated 1.5.
            s->setCycleFigures(0.0, 250000.0);
            handOver(*s);
            child<QComboBox>(s, "TBox")->setCurrentIndex(2);
            // 20 differs from the default of 10, so the pasted rules cannot match by chance.
            child<QDoubleSpinBox>(s, "maxJR")->setValue(20.0);
            if (source == "clicked")
                clickRow(*s, 2);
            if (source == "voltage") {
                child<QComboBox>(s, "VBox")->setCurrentText("AC220V");
                // Under AC220V the rows are SV-A060-07 and SV-A060-04, so row 1 is the latter.
                clickRow(*s, 1);
            }
            if (source == "outgrown") {
                clickRow(*s, 1);
                MotorRequirements heavier = fixtureRequirements();
                heavier.loadTorque = 1.5; // SV-A060-04 then needs 2.2 N·m of its 2.0
                handOver(*s, heavier);
                // The record is still there while the chosen state is gone; the paste has to go by
                // the state and not by the record.
                QCOMPARE(s->chosenMotor.value(0), QStringLiteral("SV-A060-04"));
            }
        }
        const bool chosen = !model.isEmpty();
        QCOMPARE(s->motorChosen, chosen);

        MotorSelForm pasted(&db);
        pasted.show();
        SignalLog log(pasted);
        pasted.copyFrom(&sourceAxis, 1);
        QCOMPARE(pasted.rules.maxjr, 20.0);
        COMPARE_RULES_SHOWN(pasted);
        // Pasting reports a chosen motor but sends no "changed" itself.
        QCOMPARE(log.events, chosen ? QStringList{"chosen"} : QStringList{});
        QCOMPARE(pasted.motorChosen, chosen);
        QCOMPARE(pasted.chosenMotor.value(0), model);
        if (source == "voltage") {
            // The text rules go with the source's candidate lists.
            QCOMPARE(s->rules.vstr, QStringLiteral("AC220V"));
            // The fresh candidates fill the option boxes anew and lift the text rule, which is why
            // the table below lists all three motors again.
            QCOMPARE(pasted.rules.vstr, QString());
        } else {
            QCOMPARE(pasted.rules, s->rules);
        }
        if (chosen)
            QCOMPARE(section(pasted), section(*s));
        else
            QCOMPARE(text(&pasted, "motorModel"), QString());
        // A source read from a file has no requirements to hand on: the pasted page gets rules and
        // motor, but its speed stays 0 and its candidate list empty.
        if (chosen && source != "loaded") {
            QCOMPARE(pasted.requirements.loadTorque, s->requirements.loadTorque);
            QCOMPARE(pasted.requirements.maxSpeed, s->requirements.maxSpeed);
            QCOMPARE(pasted.cycle.meanSquareAccel, 250000.0);
            QCOMPARE(text(&pasted, "validTorque"), text(s, "validTorque"));
            QCOMPARE(text(&pasted, "maxTorque"), text(s, "maxTorque"));
            // the candidates and the table of those requirements, no stale list
            QCOMPARE(pasted.candidates, s->candidates);
            QCOMPARE(listedModels(pasted), (QStringList{"SV-A060-07", "SV-A060-04", "SV-H130-75"}));
            // clicking in the pasted list chooses from it
            clickRow(pasted, 0);
            QCOMPARE(pasted.chosenMotor.value(0), QStringLiteral("SV-A060-07"));
        } else {
            QCOMPARE(pasted.requirements.maxSpeed, 0.0);
            QVERIFY(pasted.candidates.isEmpty());
        }
    }

    // A model among the candidates is chosen; an unknown one falls back to the
    // first candidate. Either counts as chosen only when the rules pass it.
    void selectByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("passes");
        QTest::newRow("listed") << "SV-A060-07"
                                << "SV-A060-07" << true;
        QTest::newRow("unknown: the first candidate") << "SV-GONE"
                                                      << "SV-A060-07" << true;
        // needs 1.7 N·m, 60% of its 2.0 is 1.2
        QTest::newRow("a candidate the torque level drops") << "SV-A060-04"
                                                            << "SV-A060-04" << false;
    }

    void selectByModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, chosen);
        QFETCH(bool, passes);
        MotorSelForm f(&db);
        handOver(f);
        SignalLog log(f);
        // The record holds nothing but the model, so the search can rely on that text alone.
        f.selectMotorByModel(ServoMotorRecord{model});
        QCOMPARE(f.chosenMotor.value(0), chosen);
        QCOMPARE(text(&f, "motorModel"), chosen);
        QCOMPARE(f.motorChosen, passes);
        // Exactly one signal comes, and it tells whether the rules pass the motor; a candidate the
        // rules drop is still shown in the section.
        QCOMPARE(log.events, QStringList{passes ? "chosen" : "none"});

        MotorSelForm empty(&db);
        SignalLog none(empty);
        // Without candidates there is no first one to fall back to, so nothing is chosen and
        // nothing sent.
        empty.selectMotorByModel(ServoMotorRecord{model});
        QVERIFY(empty.chosenMotor.isEmpty());
        QVERIFY(none.events.isEmpty());
    }

    // The rule dialog's rules reach the page's rules and widgets; the choice
    // is forgotten either way.
    void ruleDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("closed") << false;
    }

    void ruleDialog()
    {
        QFETCH(bool, accept);
        MotorSelForm f(&db);
        f.show();
        handOver(f);
        clickRow(f, 0);
        SignalLog log(f);
        // The script has to be in place before the dialog opens, because the call that opens it
        // returns only after the dialog is closed.
        ModalScript script;
        script.then([accept](QWidget *w) {
            child<QComboBox>(w, "TBox")->setCurrentIndex(2);
            // In the dialog this box is the lower power bound, in kilowatts.
            child<QDoubleSpinBox>(w, "doubleSpinBox_4")->setValue(0.4);
            if (accept)
                child<QPushButton>(w, "okBtn")->click();
            else
                w->close();
        });
        // The slot is called by its name, so the result has to be checked: a name that no longer
        // matches would return false and open no dialog.
        QVERIFY(QMetaObject::invokeMethod(&f, "filterBtn_clicked"));
        QCOMPARE(script.unexpected, 0);
        QVERIFY(script.done());
        // Closing the dialog throws away what was entered there, and the page keeps its default
        // level and power bound.
        QCOMPARE(f.rules.Tclass, accept ? 1.0 : 0.6);
        QCOMPARE(f.rules.minp, accept ? 400.0 : 50.0);
        COMPARE_RULES_SHOWN(f);
        const QStringList listed = accept ? QStringList{"SV-A060-07", "SV-A060-04", "SV-H130-75"}
                                          : QStringList{"SV-A060-07"};
        QCOMPARE(listedModels(f), listed);
        QVERIFY(!f.motorChosen);
        QCOMPARE(text(&f, "motorModel"), QString());
        // The motor is dropped even when the dialog is closed without accepting, so both cases
        // send the same two signals.
        QCOMPARE(log.events, (QStringList{"none", "changed"}));
    }

    // Without requirements (a new page, or one read from a file) the rules
    // take effect and the choice goes, but no requirement is made up from
    // zeros: 0 / 0 would show "nan" in the fields.
    void ruleDialogWithoutRequirements_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("new page") << false;
        QTest::newRow("read from a file") << true;
    }

    void ruleDialogWithoutRequirements()
    {
        QFETCH(bool, fromFile);
        MotorSelForm f(&db);
        f.show();
        if (fromFile) {
            ProjectMap map;
            // writeKeys() builds the keys a saved page would have without needing such a page.
            MotorSelForm::writeKeys(&map, 0, ScreenRules(), fixtureMotors().at(0), "5.000");
            f.loadSettings(map, 0);
            QVERIFY(f.motorChosen);
        }
        SignalLog log(f);
        ModalScript script;
        script.then([](QWidget *w) {
            child<QComboBox>(w, "TBox")->setCurrentIndex(2);
            child<QPushButton>(w, "okBtn")->click();
        });
        QVERIFY(QMetaObject::invokeMethod(&f, "filterBtn_clicked"));
        QVERIFY(script.done());
        QCOMPARE(f.rules.Tclass, 1.0);
        // The fields must still be in their new-page state, zero with unit, as no requirements
        // have come in.
        QCOMPARE(text(&f, "validTorque"), QStringLiteral("0Nm"));
        QCOMPARE(text(&f, "maxTorque"), QStringLiteral("0Nm"));
        QCOMPARE(text(&f, "maxLoadJ"), QStringLiteral("0kg·m²"));
        QCOMPARE(text(&f, "needSpeed"), QStringLiteral("0r/min"));
        QCOMPARE(text(&f, "validPower"), QStringLiteral("0W"));
        QVERIFY(listedModels(f).isEmpty());
        QVERIFY(!f.motorChosen);
        QCOMPARE(text(&f, "motorModel"), QString());
        QCOMPARE(log.events, (QStringList{"none", "changed"}));

        // The next hand-over screens with the new rules.
        handOver(f);
        QCOMPARE(listedModels(f), (QStringList{"SV-A060-07", "SV-A060-04", "SV-H130-75"}));
    }

    void dialogRules()
    {
        ScreenRuleDialog d;
        QCOMPARE(d.rules, ScreenRules());
        QVERIFY(!d.accepted);
        auto *v = child<QComboBox>(&d, "VBox");
        v->setCurrentText("AC220V");
        QCOMPARE(d.rules.vstr, QStringLiteral("AC220V"));
        v->setCurrentIndex(0);
        // The blank first item becomes an empty text, which switches the rule off.
        QCOMPARE(d.rules.vstr, QString());
        child<QComboBox>(&d, "TBox")->setCurrentIndex(2);
        child<QComboBox>(&d, "encoBox")->setCurrentText("多圈23Bit绝对值");
        child<QDoubleSpinBox>(&d, "doubleSpinBox_4")->setValue(7.5);
        child<QDoubleSpinBox>(&d, "doubleSpinBox_3")->setValue(0.05);
        child<QDoubleSpinBox>(&d, "maxJR")->setValue(2.0);
        // The dialog has no guard between the bounds, unlike the page: a lower ratio of 3 above an
        // upper of 2 stays.
        child<QDoubleSpinBox>(&d, "minJR")->setValue(3.0);
        QCOMPARE(d.rules.Tclass, 1.0);
        QCOMPARE(d.rules.encostr, QStringLiteral("多圈23Bit绝对值"));
        // The box with the suffix _4 sets the lower power bound and _3 the upper one; 7.5 kW and
        // 0.05 kW become 7500 W and 50 W.
        QCOMPARE(d.rules.minp, 7500.0); // crossing bounds stand as entered
        QCOMPARE(d.rules.maxp, 50.0);
        QCOMPARE(d.rules.minjr, 3.0);
        QCOMPARE(d.rules.maxjr, 2.0);
        QTest::mouseClick(child<QPushButton>(&d, "InitBtn"), Qt::LeftButton);
        QCOMPARE(d.rules, ScreenRules());
        // Resetting the rules must not count as accepting them; only the okBtn click below does.
        QVERIFY(!d.accepted);
        QTest::mouseClick(child<QPushButton>(&d, "okBtn"), Qt::LeftButton);
        QVERIFY(d.accepted);
    }
};

// The pages are widgets, so this main has to create the application object before the tests run.
QTEST_MAIN(TestMotorSelForm)
#include "tst_motorselform.moc"
