/*
 * Drives CalcuRRDia, the regenerative resistor dialog, through its own widgets and checks both the
 * texts it shows and the public fields behind them. Every dialog test builds a fresh dialog on one
 * shared MotorDatabase, which initTestCase fills with a few made-up motors before the tests run.
 * The helpers type into fields, press the calculate button and answer the modal windows that
 * follow. Those answers are queued before the button press. Expected powers come from the braking
 * energy, less what the drive's capacitors take up, divided by the braking time.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "motorfixture.h"
#include "regen/calcurrdia.h"
#include "support/fieldinput.h"
#include "support/modalscript.h"
#include "toolkit/jcalculatedialog.h"

using TestInput::child;
using TestInput::isRed;
using TestInput::items;
using TestInput::typeInto;

using MotorFixture::row;

namespace {

// The numeric inputs of all three pages. The number in a name is also the index of its value in
// CalcuRRDia::inputValues. lineEdit_8 and lineEdit_9 are left out because they show the name of
// the picked motor and hold no number.
const QStringList inputNames{"lineEdit_1",  "lineEdit_2", "lineEdit_3", "lineEdit_4",
                             "lineEdit_5",  "lineEdit_6", "lineEdit_7", "lineEdit_10",
                             "lineEdit_11", "lineEdit_12"};

// Ends the test program through qFatal when the name is unknown, so callers can use the pointer
// without a null check.
QLineEdit* edit(QWidget& d, const QString& name)
{
    auto* e = d.findChild<QLineEdit*>(name);
    if (!e)
        qFatal("no line edit %s", qPrintable(name));
    return e;
}

// The output fields in the order verdict, resistance, power. Three empty strings mean that no
// result is shown.
QStringList results(QWidget& d)
{
    return {edit(d, "RROK")->text(), edit(d, "RRange")->text(), edit(d, "RP")->text()};
}

// Fills the values in order into the named fields.
void typeAll(QWidget& d, const QStringList& names, const QStringList& texts)
{
    // Both lists run in parallel, so texts needs at least as many entries as names.
    for (int i = 0; i < names.size(); ++i)
        typeInto(edit(d, names.at(i)), texts.at(i));
}

// "计算"; returns the text of the warning it raised, empty when none.
QString calculate(QWidget& d)
{
    ModalScript script;
    // Queued before the press: a modal box runs its own event loop, so code after pressButton
    // could not answer it in time.
    script.clickBox(QMessageBox::Cancel);
    TestInput::pressButton(&d, "pushButton");
    QCoreApplication::processEvents();
    QTest::qWait(1);
    if (script.seen.isEmpty())
        return QString();
    // The first window alone is reported, as title and text joined by a slash, which is the form
    // the expected warnings take in the tests.
    const ModalScript::Seen s = script.seen.first();
    return s.title + "/" + s.text;
}

// A motor search through the text dialog and the picker; row < 0 closes the
// picker without a pick.
void searchMotor(QWidget& d, const char* button, const QString& text, int pickRow)
{
    // Two steps answer two windows in turn: the first enters the search text and confirms, the
    // second gets the picker that lists the matches. pickRow counts rows in that list of matches,
    // not in the catalogue.
    ModalScript script;
    script.then([text](QWidget* w) {
        w->findChild<QLineEdit*>("lineEdit")->setText(text);
        w->findChild<QPushButton*>("okBtn")->click();
    });
    script.then([pickRow](QWidget* w) {
        auto* t = w->findChild<QTableWidget*>("tableWidget");
        // The pick button sits inside the cell widget of column 2. A missing table, a negative row
        // or a row past the end gives a null cell, and the picker is then closed so that the modal
        // loop can end.
        QWidget* cell = t && pickRow >= 0 ? t->cellWidget(pickRow, 2) : nullptr;
        if (cell)
            cell->findChild<QPushButton*>()->click();
        else
            w->close();
    });
    TestInput::pressButton(&d, button);
    // A failed check here is recorded but by default returns from this helper only, so the calling
    // test goes on to its next line.
    QVERIFY(script.done());
    QCOMPARE(script.unexpected, 0);
}

} // namespace

// QtTest runs initTestCase once first and cleanupTestCase once last. A slot whose name ends in
// _data supplies the rows for the slot of the same name, which then runs once per row.
class TestCalcuRRDia : public QObject
{
    Q_OBJECT

private:
    // Owned by this class. The dialogs receive the bare pointer, but they are local to their tests
    // and so are gone before cleanupTestCase deletes it.
    MotorDatabase* db = nullptr;

private slots:
    void initTestCase()
    {
        db = MotorFixture::emptyDatabase();
        // Column 3 is the rotor inertia in kg·cm², which the dialog converts: 5 becomes 0.0005
        // kg·m² in inputValues[4]. The direct-drive row further down gives its inertia in kg·m²
        // already. Row sizes must exceed the highest column listed, since row() writes by index.
        db->servoMotors = {row(12, {{0, "SX-0401"}, {3, "5"}})};
        // coil mass [6], bus-type drive [16], low-voltage top speed [20]
        db->linearMotors = {
            row(22, {{0, "LMA-40"}, {6, "2"}, {16, "VXD60-B040S"}, {20, "3"}}),
            row(22, {{0, "LMB-100"}, {6, "2"}, {16, "VXD60-B100S"}, {20, "3"}}),
        };
        // rotor inertia [6], bus-type drive [11], back-EMF [12]
        db->ddrMotors = {row(13, {{0, "DDA-150"}, {6, "0.01"}, {11, "VXD60-B150S"}, {12, "2"}})};
    }
    void cleanupTestCase() { delete db; }

    // The state before any input. A zero in load inertia, speed or time is marked red as not yet
    // valid, while motor inertia (lineEdit_4) may stay 0 and is not red. The drive combos already
    // select a valid row, so capacitance, resistance and minimum power are set from the start.
    void freshDialog()
    {
        CalcuRRDia d(db);
        QCOMPARE(d.windowTitle(), QString("再生电阻计算"));
        QCOMPARE(d.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0);
        for (const QString& name : inputNames)
            QCOMPARE(edit(d, name)->text(), QString("0"));
        QVERIFY(isRed(edit(d, "lineEdit_1")));
        QVERIFY(isRed(edit(d, "lineEdit_2")));
        QVERIFY(isRed(edit(d, "lineEdit_3")));
        QVERIFY(!isRed(edit(d, "lineEdit_4")));
        QCOMPARE(items(child<QComboBox>(d, "comboBox_3")),
                 (QStringList{"400", "750", "1000", "1500", "2000"}));
        QCOMPARE(child<QComboBox>(d, "comboBox_3")->currentText(), QString("400"));
        QCOMPARE(d.capacitanceText + "/" + d.resistanceText + "/" + d.minResistorPowerText,
                 QString("660/40/0"));
        QVERIFY(d.driveValid);
        QCOMPARE(results(d), (QStringList{"", "", ""}));
    }

    // Rows for the rule that a field takes plain decimals within its range and otherwise returns
    // to its previous value. A point needs digits on both sides, and leading zeros, signs and
    // exponents are refused. The small value 0.0004 is refused as load inertia but accepted as
    // motor inertia, where it is shown in exponent form.
    void commit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        // Each field holds 7 (2 for the motor inertia) before the typed text.
        QTest::newRow("decimal") << "lineEdit_2"
                                 << "0.5" << 2 << 0.5 << "0.5";
        QTest::newRow("decimal 12.5") << "lineEdit_3"
                                      << "12.5" << 3 << 12.5 << "12.5";
        QTest::newRow("leading zero") << "lineEdit_2"
                                      << "05" << 2 << 7.0 << "7";
        QTest::newRow("trailing point") << "lineEdit_5"
                                        << "1." << 5 << 7.0 << "7";
        QTest::newRow("bare fraction") << "lineEdit_10"
                                       << ".5" << 10 << 7.0 << "7";
        QTest::newRow("exponent") << "lineEdit_12"
                                  << "1e3" << 12 << 7.0 << "7";
        QTest::newRow("negative") << "lineEdit_7"
                                  << "-3" << 7 << 7.0 << "7";
        QTest::newRow("above bound") << "lineEdit_1"
                                     << "1000000" << 1 << 7.0 << "7";
        QTest::newRow("load inertia 0.0004") << "lineEdit_1"
                                             << "0.0004" << 1 << 7.0 << "7";
        QTest::newRow("motor inertia 0.0004") << "lineEdit_4"
                                              << "0.0004" << 4 << 0.0004 << "4.0e-04";
        QTest::newRow("motor inertia 0") << "lineEdit_4"
                                         << "0" << 4 << 0.0 << "0";
    }
    void commit()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        CalcuRRDia d(db);
        // The page is chosen before typing because a change of motor kind sets the inputs back to
        // 0.
        if (index == 5 || index == 6 || index == 7)
            child<QComboBox>(d, "comboBox_4")->setCurrentIndex(1);
        else if (index >= 10)
            child<QComboBox>(d, "comboBox_4")->setCurrentIndex(2);
        // A first accepted value that is not 0 lets the test tell a return to the previous value
        // from a reset to the default.
        typeInto(edit(d, field), index == 4 ? "2" : "7");
        typeInto(edit(d, field), text);
        QCOMPARE(d.inputValues[index], stored);
        QCOMPARE(edit(d, field)->text(), shown);
        QVERIFY(!isRed(edit(d, field)));
    }

    void servoCalculation_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QStringList>("inputs"); // J_L, J_M, n, t
        QTest::addColumn<QStringList>("expected");
        // Kinetic energy is 0.001 x 3000² / 182 = 49.45 J. The resistor gets 283.635 W x 0.1 s =
        // 28.36 J, and the remaining 21.09 J stays in the 660 uF capacitors.
        QTest::newRow("400 W") << "T6/T6S"
                               << "AC220V"
                               << "400" << QStringList{"0.001", "0", "3000", "0.1"}
                               << QStringList{"ok", "40Ω", "283.635W"};
        // The total inertia of 0.003 gives 37.09 J. What the capacitors leave of it, spread over
        // 0.2 s, is below the drive row's minimum resistor power, so that minimum of 40 W is shown
        // instead.
        QTest::newRow("minimum power") << "R1"
                                       << "AC220V"
                                       << "750" << QStringList{"0.002", "0.001", "1500", "0.2"}
                                       << QStringList{"ok", "40Ω", "40W"};
        // Only 0.001 x 1000² / 182 = 5.49 J comes back, which the capacitors can hold, so no
        // resistor is needed and all three outputs read N/A.
        QTest::newRow("no resistor") << "R1"
                                     << "AC220V"
                                     << "750" << QStringList{"0.001", "0", "1000", "0.5"}
                                     << QStringList{"N/A", "N/A", "N/A"};
        QTest::newRow("380 V") << "T6/T6S"
                               << "AC380V"
                               << "3000" << QStringList{"0.03", "0.02", "3000", "0.2"}
                               << QStringList{"ok", "35Ω", "11387.1W"};
        QTest::newRow("380 V R4") << "R4"
                                  << "AC380V"
                                  << "2000" << QStringList{"0.02", "0", "3000", "0.5"}
                                  << QStringList{"ok", "60Ω", "1281.22W"};
    }
    void servoCalculation()
    {
        QFETCH(QString, series);
        QFETCH(QString, voltage);
        QFETCH(QString, power);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        CalcuRRDia d(db);
        // The order matters: a new series puts the voltage back to AC220V, and the list of powers
        // depends on both series and voltage.
        child<QComboBox>(d, "comboBox")->setCurrentText(series);
        child<QComboBox>(d, "comboBox_2")->setCurrentText(voltage);
        child<QComboBox>(d, "comboBox_3")->setCurrentText(power);
        // setCurrentText on a combo box that is not editable ignores a text missing from its list,
        // so this catches a row that names a power the series does not offer.
        QCOMPARE(child<QComboBox>(d, "comboBox_3")->currentText(), power);
        typeAll(d, {"lineEdit_1", "lineEdit_4", "lineEdit_2", "lineEdit_3"}, inputs);
        QCOMPARE(calculate(d), QString());
        QCOMPARE(results(d), expected);
    }

    // Covers the two reasons for a refusal, bad inputs and no matching drive. The text "old" is
    // planted in the verdict field to show that a refused calculation clears the outputs as well
    // as warning.
    void servoRefusals()
    {
        CalcuRRDia d(db);
        // Invalid inputs: refused, and no earlier result stays beside the warning.
        edit(d, "RROK")->setText("old");
        QCOMPARE(calculate(d), QString("警告/计算参数填写未满足要求！"));
        QCOMPARE(results(d), (QStringList{"", "", ""}));

        // With the inputs now valid, and motor inertia allowed to stay 0, the next refusal can
        // only come from the drive selection. R1 has no powers at AC380V, which leaves the power
        // list empty and driveValid false.
        typeAll(d, {"lineEdit_1", "lineEdit_2", "lineEdit_3"}, {"0.001", "3000", "0.1"});
        child<QComboBox>(d, "comboBox")->setCurrentText("R1");
        child<QComboBox>(d, "comboBox_2")->setCurrentText("AC380V");
        QCOMPARE(child<QComboBox>(d, "comboBox_3")->count(), 0);
        QVERIFY(!d.driveValid);
        edit(d, "RROK")->setText("old");
        QCOMPARE(calculate(d), QString("警告/未选择正确的驱动器参数！"));
        QCOMPARE(results(d), (QStringList{"", "", ""}));

        // Another series starts again from 220 V with its power list.
        child<QComboBox>(d, "comboBox")->setCurrentText("R4");
        QCOMPARE(child<QComboBox>(d, "comboBox_2")->currentText(), QString("AC220V"));
        QCOMPARE(child<QComboBox>(d, "comboBox_3")->count(), 8);
        QVERIFY(d.driveValid);
        // The inputs typed earlier outlast the changes of series and voltage, so a valid drive is
        // enough for this calculation to succeed.
        QCOMPARE(calculate(d), QString());
        QCOMPARE(edit(d, "RROK")->text(), QString("ok"));
    }

    // A shown result must belong to the values now in the dialog. It is cleared when an input, the
    // drive or the motor kind changes, but kept when the stored value ends up the same: the same
    // number typed again, a refused text, or a calculator closed without a total.
    void resultsGoWithTheirInputs_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("typed load inertia") << 0 << false;
        QTest::newRow("same value typed again") << 1 << true;
        QTest::newRow("refused text") << 2 << true;
        QTest::newRow("drive series") << 3 << false;
        QTest::newRow("drive voltage") << 4 << false;
        QTest::newRow("drive power") << 5 << false;
        QTest::newRow("picked servo motor") << 6 << false;
        QTest::newRow("inertia calculator total") << 7 << false;
        QTest::newRow("inertia calculator closed") << 8 << true;
        QTest::newRow("motor kind") << 9 << false;
    }
    void resultsGoWithTheirInputs()
    {
        QFETCH(int, change);
        QFETCH(bool, kept);
        CalcuRRDia d(db);
        typeAll(d, {"lineEdit_1", "lineEdit_4", "lineEdit_2", "lineEdit_3"},
                {"0.001", "0", "3000", "0.1"});
        QCOMPARE(calculate(d), QString());
        const QStringList before = results(d);
        QCOMPARE(before, (QStringList{"ok", "40Ω", "283.635W"}));

        // Opens the inertia calculator from the load inertia button. With withPiece it enters one
        // piece and confirms; otherwise, or if another kind of window appears, it closes the
        // window.
        auto runCalculator = [&](bool withPiece) {
            ModalScript script;
            script.then([withPiece](QWidget* w) {
                auto* calculator = qobject_cast<JCalculateDialog*>(w);
                if (!calculator || !withPiece) {
                    w->close();
                    return;
                }
                // Writes straight into the calculator's data instead of its fields. J is already
                // the inertia of the whole piece, so the total handed back is 0.01 whatever the
                // mass.
                calculator->items[0].mass = 2;
                calculator->items[0].J = 0.01;
                TestInput::pressButton(calculator, "pushButton");
            });
            TestInput::pressButton(&d, "motorCulBtn_2");
            QVERIFY(script.done());
        };
        switch (change) {
        case 0:
            typeInto(edit(d, "lineEdit_1"), "0.002");
            break;
        case 1:
            typeInto(edit(d, "lineEdit_2"), "3000");
            break;
        case 2:
            // "1e3" is refused and the field returns to 3000, so the result still fits its inputs.
            typeInto(edit(d, "lineEdit_2"), "1e3");
            break;
        case 3:
            child<QComboBox>(d, "comboBox")->setCurrentText("R1");
            break;
        case 4:
            child<QComboBox>(d, "comboBox_2")->setCurrentText("AC380V");
            break;
        case 5:
            child<QComboBox>(d, "comboBox_3")->setCurrentText("750");
            break;
        case 6:
            searchMotor(d, "motorCulBtn_3", "SX", 0);
            QCOMPARE(d.inputValues[4], 0.0005);
            break;
        case 7:
            runCalculator(true);
            QCOMPARE(d.inputValues[1], 0.01);
            break;
        case 8:
            runCalculator(false);
            QCOMPARE(d.inputValues[1], 0.001);
            break;
        case 9:
            child<QComboBox>(d, "comboBox_4")->setCurrentIndex(1);
            break;
        }
        const QStringList empty{"", "", ""};
        // Compares all three outputs, so a result that was only partly cleared fails too.
        QCOMPARE(results(d), kept ? before : empty);
    }

    // On the linear and direct-drive pages the supply voltage is not entered but follows from the
    // motor and the speed. A linear motor stays at AC220V up to and including its top speed, here
    // 3, and needs AC380V above it. A direct-drive motor is judged by its back-EMF: 209 V still
    // fits AC220V, 272 V does not. The search ignores case and matches within a name, as "150"
    // finds DDA-150.
    void pickedMotorPages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("motor");          // its row in the catalogue
        QTest::addColumn<QStringList>("inputs"); // load, speed, time
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("expected");
        // (2 + 10) kg x 0.5 x v²; 1000 W rows: 1410 uF at 220 V, 440 uF at 380 V.
        QTest::newRow("linear 400 W")
            << 1 << "lma" << 0 << 0 << QStringList{"10", "2", "0.05"} << "AC220V"
            << "" << QStringList{"ok", "40Ω", "58.26W"};
        QTest::newRow("linear at top speed")
            << 1 << "LMB" << 0 << 1 << QStringList{"10", "3", "0.05"} << "AC220V"
            << "" << QStringList{"ok", "35Ω", "179.01W"};
        QTest::newRow("linear above top speed")
            << 1 << "lm" << 1 << 1 << QStringList{"10", "4", "0.05"} << "AC380V"
            << "" << QStringList{"ok", "35Ω", "387.04W"};
        // No 400 W drive at 380 V: not "ok / 0Ω".
        QTest::newRow("linear no drive row")
            << 1 << "lma" << 0 << 0 << QStringList{"10", "4", "0.05"} << "AC380V"
            << "警告/未选择正确的驱动器参数！" << QStringList{"", "", ""};
        // (0.01 + 0.04) x n² / 182; back-EMF 2 x n x 0.1047.
        QTest::newRow("ddr 209 V")
            << 2 << "dda" << 0 << 0 << QStringList{"0.04", "1000", "0.1"} << "AC220V"
            << "" << QStringList{"ok", "20Ω", "2210.49W"};
        QTest::newRow("ddr 272 V")
            << 2 << "150" << 0 << 0 << QStringList{"0.04", "1300", "0.1"} << "AC380V"
            << "" << QStringList{"ok", "20Ω", "3493.14W"};
    }
    void pickedMotorPages()
    {
        QFETCH(int, kind);
        QFETCH(QString, search);
        QFETCH(int, pick);
        QFETCH(int, motor);
        QFETCH(QStringList, inputs);
        QFETCH(QString, voltage);
        QFETCH(QString, warning);
        QFETCH(QStringList, expected);
        CalcuRRDia d(db);
        child<QComboBox>(d, "comboBox_4")->setCurrentIndex(kind);
        QCOMPARE(d.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), kind);
        // In the order of the inputs column: load, speed, time.
        const QStringList names = kind == 1
                                      ? QStringList{"lineEdit_7", "lineEdit_5", "lineEdit_6"}
                                      : QStringList{"lineEdit_11", "lineEdit_10", "lineEdit_12"};
        typeAll(d, names, inputs);
        // Valid numbers without a motor are refused.
        QCOMPARE(calculate(d), QString("警告/计算参数填写未满足要求！"));

        // pick and motor differ when the search narrows the list: "LMB" leaves one match, so
        // picker row 0 is catalogue row 1, whereas "lm" matches both motors and the two row
        // numbers agree.
        searchMotor(d, kind == 1 ? "motorCulBtn_5" : "motorCulBtn_6", search, pick);
        const QList<QStringList>& motors = kind == 1 ? db->linearMotors : db->ddrMotors;
        QCOMPARE(d.motorRow, motors.at(motor));
        QCOMPARE(edit(d, kind == 1 ? "lineEdit_8" : "lineEdit_9")->text(), motors.at(motor).at(0));

        // For LMA-40 at speed 2 the energy is 12 x 0.5 x 2² = 24 J. The resistor takes 58.26 W x
        // 0.05 s = 2.91 J and the capacitors 21.09 J, the same share as on the servo page with 400
        // W.
        QCOMPARE(calculate(d), warning);
        QCOMPARE(d.voltageText, voltage);
        QCOMPARE(results(d), expected);
        // The servo page's combos do not follow the motor's drive.
        QCOMPARE(child<QComboBox>(d, "comboBox_2")->currentText(), QString("AC220V"));
        // Another linear motor picked: the result of the first is gone.
        if (kind == 1 && warning.isEmpty()) {
            // "LM" lists both motors, so the picker row equals the catalogue row. The case that
            // ended in a warning is skipped because its outputs are empty already.
            searchMotor(d, "motorCulBtn_5", "LM", motor == 0 ? 1 : 0);
            QCOMPARE(d.motorRow, db->linearMotors.at(motor == 0 ? 1 : 0));
            QCOMPARE(results(d), (QStringList{"", "", ""}));
        }
    }

    // Calls pickDriveRow directly with the selection texts set by hand. The first lookup succeeds
    // so that there are values to lose; the second finds no row and must leave capacitance,
    // resistance and minimum power empty, or a later calculation could use those of the earlier
    // drive.
    void lookupStartsFromNothing()
    {
        CalcuRRDia d(db);
        d.seriesText = "R1";
        d.drivePowerText = "750";
        QVERIFY(d.pickDriveRow(d.driveTables[RegenDrives::R1]));
        QCOMPARE(d.minResistorPowerText, QString("40"));
        d.voltageText = "AC380V";
        QVERIFY(!d.pickDriveRow(d.driveTables[RegenDrives::R1]));
        // The joined string is empty only if all three texts are.
        QCOMPARE(d.capacitanceText + d.resistanceText + d.minResistorPowerText, QString());
    }

    void servoMotorSearch()
    {
        CalcuRRDia d(db);
        // Typed first so that closing the picker has a value to preserve other than the default 0.
        typeInto(edit(d, "lineEdit_4"), "0.002");
        // A picker closed without a pick keeps the typed inertia.
        searchMotor(d, "motorCulBtn_3", "sx", -1);
        QCOMPARE(d.inputValues[4], 0.002);
        QCOMPARE(edit(d, "lineEdit_4")->text(), QString("0.002"));
        // 5 kg·cm² = 0.0005 kg·m².
        searchMotor(d, "motorCulBtn_3", "SX", 0);
        QCOMPARE(d.inputValues[4], 0.0005);
        QCOMPARE(edit(d, "lineEdit_4")->text(), QString("5.0e-04"));

        // A cancelled text dialog changes nothing.
        ModalScript cancel;
        cancel.clickButton("noBtn");
        TestInput::pressButton(&d, "motorCulBtn_3");
        QVERIFY(cancel.done());
        QCOMPARE(d.inputValues[4], 0.0005);
    }

    // Changing the motor kind starts over: inputs, picked motor, results and drive selection all
    // return to their defaults, on the hidden pages too. The test goes from servo to linear to
    // direct drive and back to servo.
    void kindSwitchResets()
    {
        CalcuRRDia d(db);
        child<QComboBox>(d, "comboBox")->setCurrentText("R1");
        typeAll(d, {"lineEdit_1", "lineEdit_2"}, {"0.5", "100"});
        child<QComboBox>(d, "comboBox_4")->setCurrentIndex(1);
        QCOMPARE(d.inputValues[1], 0.0);
        QCOMPARE(edit(d, "lineEdit_1")->text(), QString("0"));
        QCOMPARE(child<QComboBox>(d, "comboBox")->currentText(), QString("T6/T6S"));

        // Speed 4 is above the motor's top speed of 3, so the voltage becomes AC380V. That differs
        // from the default, which gives the return to the servo page something to undo.
        typeAll(d, {"lineEdit_7", "lineEdit_5", "lineEdit_6"}, {"10", "4", "0.05"});
        searchMotor(d, "motorCulBtn_5", "LMB", 0);
        QCOMPARE(calculate(d), QString());
        QCOMPARE(d.voltageText, QString("AC380V"));

        child<QComboBox>(d, "comboBox_4")->setCurrentIndex(2);
        // The picked row is shared by the linear and direct-drive pages, whose columns mean
        // different things, so a linear row must not survive into the direct-drive page.
        QVERIFY(d.motorRow.isEmpty());
        QCOMPARE(edit(d, "lineEdit_8")->text(), QString());
        QCOMPARE(results(d), (QStringList{"", "", ""}));
        for (const QString& name : inputNames)
            QCOMPARE(edit(d, name)->text(), QString("0"));
        for (double v : d.inputValues)
            QCOMPARE(v, 0.0);

        // The servo page must come back with its drive row looked up again, not just its combos
        // reset: 660 is the capacitance of the default 400 W drive.
        child<QComboBox>(d, "comboBox_4")->setCurrentIndex(0);
        QCOMPARE(d.seriesText, QString("T6/T6S"));
        QCOMPARE(d.voltageText, QString("AC220V"));
        QCOMPARE(d.drivePowerText, QString("400"));
        QCOMPARE(d.capacitanceText, QString("660"));
        QVERIFY(d.driveValid);
        QVERIFY(isRed(edit(d, "lineEdit_1")));
    }

    void inertiaCalculatorWithoutTotal()
    {
        CalcuRRDia d(db);
        // Starts from 0.5 rather than 0, so that an empty total written back by the closed
        // calculator would be noticed.
        typeInto(edit(d, "lineEdit_1"), "0.5");
        ModalScript script;
        script.closeWindow();
        TestInput::pressButton(&d, "motorCulBtn_2");
        QVERIFY(script.done());
        QCOMPARE(script.seen.first().title, QString("通用惯量计算"));
        QCOMPARE(d.inputValues[1], 0.5);
        QCOMPARE(edit(d, "lineEdit_1")->text(), QString("0.5"));
    }

    // A click on an empty part of the dialog must end editing and store the typed value, although
    // such a click does not by itself move the focus out of a line edit.
    void pressBesideFieldFinishesEditing()
    {
        CalcuRRDia d(db);
        d.show();
        d.activateWindow();
        // Focus changes reach the widgets only while the window is active, so the test waits for
        // that before it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QLineEdit* e = edit(d, "lineEdit_2");
        e->setFocus();
        // Selecting the initial "0" lets the typed digits replace it; otherwise they would be
        // added to it.
        e->selectAll();
        QTest::keyClicks(e, "1500");
        // Typing alone stores nothing: the value is still 0 until editing finishes.
        QCOMPARE(d.inputValues[2], 0.0);
        // A point 5 pixels in from the bottom right corner, meant to hit the dialog itself and
        // none of its fields.
        QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(d.width() - 5, d.height() - 5));
        QCOMPARE(d.inputValues[2], 1500.0);
        QVERIFY(!isRed(e));
    }

    // Guards the layout: the dialog stays within 1200 x 750, and on each of the three pages no
    // visible widget is cut off at the page's edge.
    void fitsTheScreen()
    {
        CalcuRRDia d(db);
        d.show();
        QVERIFY(d.width() <= 1200 && d.height() <= 750);
        for (int kind = 0; kind < 3; ++kind) {
            child<QComboBox>(d, "comboBox_4")->setCurrentIndex(kind);
            QWidget* page = d.findChild<QStackedWidget*>("stackedWidget")->currentWidget();
            for (QWidget* w : page->findChildren<QWidget*>()) {
                // Widgets hidden within the page take up no space on screen, so their position
                // does not count.
                if (!w->isVisibleTo(page))
                    continue;
                // findChildren also returns nested widgets, whose own position is relative to
                // their direct parent, so the corner is mapped to page coordinates before the
                // comparison.
                const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
                QVERIFY2(page->rect().contains(r), qPrintable(w->objectName()));
            }
        }
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestCalcuRRDia)
#include "tst_calcurrdia.moc"
