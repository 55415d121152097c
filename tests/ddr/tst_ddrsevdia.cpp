/*
 * Tests the drive dialog without the form: each ddrSevDia is built straight from a motion and one
 * fixture motor, and its fields are read back as text. The constructor already chooses the drive,
 * its voltage and the braking resistor; the option boxes then change the order codes, and OK
 * gathers everything into selectionResult. Reading that result therefore needs an OK press first.
 * The last cases cover a cancelled second run and a motor for which no drive row exists.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "ddr/ddrsevdia.h"
#include "ddrfixture.h"
#include "support/fieldinput.h"
#include "support/modalscript.h"

namespace {

// The motion of speedModeCase() with a heavy load, so that braking matters.
DdrMotionData heavyMotion()
{
    DdrMotionData m;
    m.deceleration = 360;
    m.cycleTime = 2.7;
    m.loadMass = 10;
    m.maxSpeed = 180;
    m.loadInertia = 50;
    return m;
}

using TestInput::child;
using TestInput::text;

// The order matters to callers: motor texts take positions 0 to 2, the drive model is at 3, its
// voltage at 4, its currents at 5 and 6, and the braking fields at 7 to 9.
QStringList texts(const ddrSevDia& d)
{
    QStringList out;
    for (const char* n : {"motor", "moArms", "moAm", "servo", "sevV", "sevArms", "sevAm", "RokEdit",
                          "RREdit", "RWEdit"})
        out << text(&d, n);
    return out;
}

void choose(const QObject* d, const char* box, int index)
{
    child<QComboBox>(d, box)->setCurrentIndex(index);
}

} // namespace

class TestDdrSevDia : public QObject
{
    Q_OBJECT
private slots:
    void fieldsAtConstruction_data();
    void fieldsAtConstruction();
    void interfaceLetterKeepsFigures();
    void cableCodesFollowOptions();
    void okBuildsSeventeenTexts();
    void rerunCancelledKeepsResult();
    void noDriveRowCarriesNotAvailable();
};

void TestDdrSevDia::fieldsAtConstruction_data()
{
    // motor is an index into fixtureMotors(): 0 is DA-1, 2 is DA-3 and 3 is DA-4.
    QTest::addColumn<int>("motor");
    QTest::addColumn<double>("loadInertia");
    QTest::addColumn<QStringList>("expected");
    // DA-3: 100 V·s/rad × π rad/s = 314 V, so the 1000 W drive goes to 380 V
    // (row 6: 1410 µF, 35 Ω); 50 kg·m² of load must be braked.
    QTest::newRow("380 V with braking")
        << 2 << 50.0 << QStringList{"DA-3",    "4Arms",    "12Arms", "VXD60-A100T", "AC380V",
                                    "4.7Arms", "16.9Arms", "ok",     "35.000",      "100.870"};
    // DA-1: 1 V·s/rad stays at 220 V (400 W row); 0.5 kg·m² is taken by the bus.
    QTest::newRow("220 V, no resistor")
        << 0 << 0.5 << QStringList{"DA-1",    "1.5Arms", "4.5Arms", "VXD60-A040S", "AC220V",
                                   "2.8Arms", "9.3Arms", "N/A",     "N/A",         "N/A"};
}

void TestDdrSevDia::fieldsAtConstruction()
{
    QFETCH(int, motor);
    QFETCH(double, loadInertia);
    QFETCH(QStringList, expected);
    DdrMotionData m = heavyMotion();
    m.loadInertia = loadInertia;
    ddrSevDia d(m, fixtureMotors().at(motor));
    QCOMPARE(texts(d), expected);
    QCOMPARE(d.windowTitle(), QStringLiteral("添加驱动器"));
    QCOMPARE(d.height(), 580);
    QCOMPARE(d.driveTable.size(), 8);
    QCOMPARE(text(&d, "encoEdit"), QStringLiteral("ECL4-T-M-DD"));
    QCOMPARE(text(&d, "powEdit"), QStringLiteral("PCL4-T"));
}

void TestDdrSevDia::interfaceLetterKeepsFigures()
{
    ddrSevDia d(heavyMotion(), fixtureMotors().at(2));
    const QStringList before = texts(d);
    choose(&d, "servoMode", 1);
    QCOMPARE(text(&d, "servo"), QStringLiteral("VXD60-B100T"));
    QStringList now = texts(d);
    // The drive model is the one text allowed to change, so it is put back before the whole lists
    // are compared.
    now[3] = before[3];
    QCOMPARE(now, before);
    choose(&d, "servoMode", 0);
    QCOMPARE(texts(d), before);
}

void TestDdrSevDia::cableCodesFollowOptions()
{
    ddrSevDia d(heavyMotion(), fixtureMotors().at(2));
    // Boxes are changed one after another and the code is checked at the end, then they are set
    // back. Getting the first code again shows that no earlier choice leaves a trace.
    choose(&d, "comboBox_4", 1);
    choose(&d, "comboBox_5", 1);
    choose(&d, "comboBox_3", 1);
    choose(&d, "comboBox_9", 1);
    QCOMPARE(text(&d, "encoEdit"), QStringLiteral("ECL5-Y-A-DD-N01"));
    choose(&d, "comboBox_4", 0);
    choose(&d, "comboBox_5", 0);
    choose(&d, "comboBox_3", 0);
    choose(&d, "comboBox_9", 0);
    QCOMPARE(text(&d, "encoEdit"), QStringLiteral("ECL4-T-M-DD"));

    // The length passes through another choice before the check, so the code must depend on the
    // current index alone: 3 gives PCL10 and 2 gives PCL7.
    choose(&d, "comboBox_7", 1);
    choose(&d, "comboBox_7", 3);
    QCOMPARE(text(&d, "powEdit"), QStringLiteral("PCL10-T"));
    choose(&d, "comboBox_7", 2);
    QCOMPARE(text(&d, "powEdit"), QStringLiteral("PCL7-T"));
    choose(&d, "comboBox_6", 2);
    choose(&d, "comboBox_8", 1);
    choose(&d, "comboBox_10", 1);
    // At their first choice the last two boxes add nothing, as PCL7-T shows; here their parts join
    // the code.
    QCOMPARE(text(&d, "powEdit"), QStringLiteral("PCL7-W-MR-N01"));
}

void TestDdrSevDia::okBuildsSeventeenTexts()
{
    ddrSevDia d(heavyMotion(), fixtureMotors().at(2));
    d.setSelectionIndex(0);
    QCOMPARE(d.selectionNumber, 0);
    QCOMPARE(text(&d, "name"), QStringLiteral("选型0"));
    child<QSpinBox>(&d, "motorNum")->setValue(3);
    child(&d, "motorRemark")->setText(QStringLiteral("轴1"));
    TestInput::pressButton(&d, "okBtn");
    // The second press must rebuild the list; appending to it would leave 34 texts instead of 17.
    TestInput::pressButton(&d, "okBtn");
    QVERIFY(d.accepted);
    // Four groups of code, quantity and remark come first: motor, drive, encoder cable and power
    // cable. The quantity 3 applies to each group, the remark to the motor alone. Then follow
    // name, resistance, braking power, voltage and drive power.
    const QStringList expected = {"DA-3",        "3",      "轴1",     "VXD60-A100T", "3",   "",
                                  "ECL4-T-M-DD", "3",      "",        "PCL4-T",      "3",   "",
                                  "选型0",       "35.000", "100.870", "AC380V",      "1000"};
    QCOMPARE(d.selectionResult, expected);
}

void TestDdrSevDia::rerunCancelledKeepsResult()
{
    ddrSevDia d(heavyMotion(), fixtureMotors().at(2));
    d.setSelectionIndex(1);
    TestInput::pressButton(&d, "okBtn");
    const SelectionResult first = d.selectionResult;

    ModalScript script;
    // Queued before exec(), which returns once the script has pressed the cancel button. The name
    // and cable are changed first, so a result written too early would show.
    script.then([](QWidget* w) {
        auto* dia = static_cast<ddrSevDia*>(w);
        child(dia, "name")->setText(QStringLiteral("改名"));
        choose(dia, "comboBox_7", 3);
        TestInput::pressButton(dia, "noBtn");
    });
    d.exec();
    QVERIFY(script.done());
    // The earlier OK had set this flag, so a cancelled run has to clear it while leaving the
    // stored result alone.
    QVERIFY(!d.accepted);
    QCOMPARE(d.selectionResult, first);
    // The widgets keep the choices of the cancelled run; the next OK takes them.
    TestInput::pressButton(&d, "okBtn");
    QCOMPARE(d.selectionResult.value(DdrSelection::Name), QStringLiteral("改名"));
    QCOMPARE(d.selectionResult.value(DdrSelection::PowerCable), QStringLiteral("PCL10-T"));
}

void TestDdrSevDia::noDriveRowCarriesNotAvailable()
{
    // DA-4's 500 V·s/rad puts its 400 W drive on 380 V, a size the table lacks.
    ddrSevDia d(heavyMotion(), fixtureMotors().at(3));
    QVERIFY(d.chosenDrive.isEmpty());
    const QStringList shown = texts(d);
    // From position 3 on, the voltage is still known because it follows from the motor and the
    // speed: 500 × π is about 1571 V. Whatever comes from a drive row reads N/A.
    QCOMPARE(shown.mid(3), (QStringList{"N/A", "AC380V", "N/A", "N/A", "N/A", "N/A", "N/A"}));
    // Changing the interface letter must not build a model name when there is no row to take it
    // from.
    choose(&d, "servoMode", 1);
    QCOMPARE(text(&d, "servo"), QStringLiteral("N/A"));
    TestInput::pressButton(&d, "okBtn");
    // The result keeps its full length, so the DdrSelection positions stay valid without a drive.
    QCOMPARE(d.selectionResult.size(), int(DdrSelection::Count));
    QCOMPARE(d.selectionResult.value(DdrSelection::DriveModel), QStringLiteral("N/A"));
    QCOMPARE(d.selectionResult.value(DdrSelection::BrakeResistance), QStringLiteral("N/A"));
    QCOMPARE(d.selectionResult.value(DdrSelection::DrivePower), QStringLiteral("N/A"));
}

QTEST_MAIN(TestDdrSevDia)
#include "tst_ddrsevdia.moc"
