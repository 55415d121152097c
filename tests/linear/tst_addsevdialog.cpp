// The drive-and-cable dialog of linear motors and modules: drive choice,
// cable and module order codes, braking figures and the selection texts.
#include <QLayout>
#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "linear/addsevdialog.h"
#include "toolkit/pixwidget.h"
#include "support/fieldinput.h"

namespace {
using TestInput::child;

// Gives a record with every field up to Count filled, so the dialog can index it freely. The
// default back-EMF and low-voltage speed keep the drive at 220 V for the moves used here: 10 V s/m
// x 2 m/s = 20 V, far below the 250 V limit, and 2 m/s is under 5.
LinearMotorRecord motorRow(const QString& drive, double backEmf = 10, double lowMax = 5,
                           const QString& bases = QStringLiteral("LMP160,LMP200"))
{
    LinearMotorRecord r;
    // The fields must exist before the assignments below, because indexing a list past its end is
    // an error in Qt and does not extend it.
    for (int i = 0; i < LinearField::Count; ++i)
        r << QString();
    r[LinearField::Model] = "LMT-01";
    r[LinearField::ContinuousCurrent] = "2";
    r[LinearField::PeakCurrent] = "6";
    r[LinearField::PulseDrive] = drive;
    r[LinearField::BackEmf] = QString::number(backEmf);
    r[LinearField::Bases] = bases;
    // The order-code lambda in moduleOrderCode() repeats this code literally; change both
    // together.
    r[LinearField::MotorCode] = "F08B";
    r[LinearField::LowMaxSpeed] = QString::number(lowMax);
    return r;
}

// deceleration, cycle time, load mass, maximum speed
const LinearMotionData slowMotion{1, 3, 10, 0.5};
} // namespace

// Two constructors are exercised. With a number between motion and record the dialog serves a bare
// linear motor (height 600, 25 result entries); without it, a linear module (height 620, 31
// entries). Each test builds its own dialog, works its widgets by object name and reads back the
// public members, selectionResult above all, which is filled when okBtn is clicked.
class TestAddSevDialog : public QObject
{
    Q_OBJECT
private slots:
    void drive_data();
    void drive();
    void interfaceLetterLeavesFiguresAlone();
    void cableCodes_data();
    void cableCodes();
    void selectionTexts();
    void cancelKeepsTheLastSelection();
    void moduleDialogFitsTheWindow();
    void moduleOrderCode();
    void moduleOptionsInTheSelection();
    void limitSwitchAndAppearance();
    void emptyBaseList();
};

void TestAddSevDialog::drive_data()
{
    QTest::addColumn<QString>("drive");
    QTest::addColumn<double>("backEmf");
    QTest::addColumn<QStringList>("shown"); // servo, sevV, sevArms, sevAm
    // "N/A" here also sends drive() into its extra checks for a drive without a table row.
    QTest::addColumn<QString>("power");     // selection's drive power
    QTest::newRow("400 W") << "VXD60-A040S" << 10.0
                           << QStringList{"VXD60-A040S", "AC220V", "2.8Arms", "9.3Arms"} << "400";
    // 125 V s/m x 2 m/s = 250 V: the 380 V row of the same power.
    QTest::newRow("1000 W to 380 V")
        << "VXD60-A100S" << 125.0 << QStringList{"VXD60-A100T", "AC380V", "4.7Arms", "16.9Arms"}
        << "1000";
    // A size code the table lacks: nothing of an empty row is shown or carried.
    QTest::newRow("no drive row") << "VXD60-A020S" << 10.0
                                  << QStringList{"N/A", "AC220V", "N/A", "N/A"} << "N/A";
}

void TestAddSevDialog::drive()
{
    QFETCH(QString, drive);
    QFETCH(double, backEmf);
    QFETCH(QStringList, shown);
    QFETCH(QString, power);
    // The speed of 2 m/s is what takes 125 V s/m to the 250 V limit. A low-voltage speed of 5
    // keeps the other switching condition, speed above that limit, out of play, so the back-EMF
    // alone decides.
    addSevDialog d(LinearMotionData{1, 3, 10, 2}, 1, motorRow(drive, backEmf, 5));
    QCOMPARE(d.windowTitle(), QString("添加驱动器"));
    QCOMPARE(child<QLineEdit>(d, "motor")->text(), QString("LMT-01"));
    QCOMPARE(child<QLineEdit>(d, "moArms")->text(), QString("2Arms"));
    QCOMPARE(child<QLineEdit>(d, "moAm")->text(), QString("6Arms"));
    QCOMPARE(
        (QStringList{child<QLineEdit>(d, "servo")->text(), child<QLineEdit>(d, "sevV")->text(),
                     child<QLineEdit>(d, "sevArms")->text(), child<QLineEdit>(d, "sevAm")->text()}),
        shown);
    // isHidden() is used because the dialog is not shown here: isVisible() would be false for
    // every widget and prove nothing.
    QVERIFY(child<QGroupBox>(d, "groupBox_7")->isHidden());
    QCOMPARE(d.height(), 600);
    child<QPushButton>(d, "okBtn")->click();
    // value() gives an empty text for a missing index, so a result list that is too short fails
    // the comparison instead of stopping the program.
    QCOMPARE(d.selectionResult.value(LinearSelection::DriveModel), shown.first());
    QCOMPARE(d.selectionResult.value(6), shown.at(1));
    QCOMPARE(d.selectionResult.value(24), power);
    if (power == "N/A") {
        // With no row to read from, a current asked for by column must also come out as "N/A", not
        // as an empty text.
        QCOMPARE(d.driveCurrent(1), QString("N/A"));
        QCOMPARE(d.selectionResult.value(LinearSelection::BrakeResistance), QString("N/A"));
        // The interface choice normally swaps a letter inside the model, A075S to B075S. "N/A"
        // contains an A as well and must come through unchanged.
        child<QComboBox>(d, "servoMode")->setCurrentIndex(1);
        QCOMPARE(child<QLineEdit>(d, "servo")->text(), QString("N/A"));
    }
}

// Switches the interface letter to B and back, then expects the currents and braking figures to be
// those from before the switch.
void TestAddSevDialog::interfaceLetterLeavesFiguresAlone()
{
    // 100 kg at 2 m/s needs a resistor on the 750 W drive.
    addSevDialog d(LinearMotionData{4, 3, 100, 2}, 1, motorRow("VXD60-A075S", 10, 5));
    const QStringList before{
        child<QLineEdit>(d, "sevArms")->text(), child<QLineEdit>(d, "sevAm")->text(),
        child<QLineEdit>(d, "RokEdit")->text(), child<QLineEdit>(d, "RREdit")->text(),
        child<QLineEdit>(d, "RWEdit")->text()};
    // Fixed values first: comparing only before with after would also succeed if all five fields
    // stayed empty. The power follows from (200 J - 37.3815 J) / 0.5 s = 325.237 W, of which a
    // quarter is shown.
    QCOMPARE(before, (QStringList{"5.5Arms", "16.9Arms", "ok", "40.000", "81.309"}));
    child<QComboBox>(d, "servoMode")->setCurrentIndex(1);
    QCOMPARE(child<QLineEdit>(d, "servo")->text(), QString("VXD60-B075S"));
    child<QComboBox>(d, "servoMode")->setCurrentIndex(0);
    QCOMPARE(child<QLineEdit>(d, "servo")->text(), QString("VXD60-A075S"));
    QCOMPARE(
        (QStringList{child<QLineEdit>(d, "sevArms")->text(), child<QLineEdit>(d, "sevAm")->text(),
                     child<QLineEdit>(d, "RokEdit")->text(), child<QLineEdit>(d, "RREdit")->text(),
                     child<QLineEdit>(d, "RWEdit")->text()}),
        before);
}

// Each row moves one combo box and names both cable codes, so a choice that leaks into the other
// cable's code is caught as well.
void TestAddSevDialog::cableCodes_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<QString>("power");
    // As the rows show, the encoder code is EC, length, brand, an optional H, LI unless there is
    // no limit, C08C08 and an optional AN or AB. The power code is PC, length, brand, an optional
    // -MR and P04.
    const QString enc = "EC3TKLIC08C08", pow = "PC3TKP04";
    QTest::newRow("defaults") << "comboBox" << 0 << enc << pow;
    QTest::newRow("hall") << "comboBox" << 1 << "EC3TKHLIC08C08" << pow;
    QTest::newRow("no limit") << "comboBox_2" << 1 << "EC3TKC08C08" << pow;
    QTest::newRow("analogue encoder") << "comboBox_3" << 1 << "EC3TKLIC08C08AN" << pow;
    QTest::newRow("absolute encoder") << "comboBox_3" << 2 << "EC3TKLIC08C08AB" << pow;
    QTest::newRow("encoder brand") << "comboBox_4" << 2 << "EC3GCLIC08C08" << pow;
    QTest::newRow("encoder length") << "comboBox_5" << 2 << "EC7TKLIC08C08" << pow;
    QTest::newRow("power brand") << "comboBox_6" << 1 << enc << "PC3YGP04";
    QTest::newRow("power length") << "comboBox_7" << 1 << enc << "PC5TKP04";
    QTest::newRow("ring") << "comboBox_8" << 1 << enc << "PC3TK-MRP04";
}

void TestAddSevDialog::cableCodes()
{
    QFETCH(QString, combo);
    QFETCH(int, item);
    QFETCH(QString, encoder);
    QFETCH(QString, power);
    addSevDialog d(slowMotion, 1, motorRow("VXD60-A040S"));
    // QVERIFY leaves the test function when the name finds no box, so the pointer is not used
    // while null.
    auto* box = d.findChild<QComboBox*>(combo);
    QVERIFY(box);
    // Setting the index a combo box already has sends no change signal. The defaults row therefore
    // checks the codes as the constructor left them, the other rows those made by the change
    // handlers.
    box->setCurrentIndex(item);
    QCOMPARE(child<QLineEdit>(d, "encoEdit")->text(), encoder);
    QCOMPARE(child<QLineEdit>(d, "powEdit")->text(), power);
    // Back to the first item gives the default code again.
    box->setCurrentIndex(0);
    QCOMPARE(child<QLineEdit>(d, "encoEdit")->text(), QString("EC3TKLIC08C08"));
    QCOMPARE(child<QLineEdit>(d, "powEdit")->text(), QString("PC3TKP04"));
}

// Checks what OK stores for a linear motor, both from untouched fields and from edited ones.
void TestAddSevDialog::selectionTexts()
{
    addSevDialog d(slowMotion, 1, motorRow("VXD60-A040S"));
    d.setSelectionIndex(3);
    QCOMPARE(d.selectionNumber, 3);
    QCOMPARE(child<QLineEdit>(d, "name")->text(), QString("选型3"));
    child<QLineEdit>(d, "motorRemark")->setText("m");
    child<QComboBox>(d, "comboBox")->setCurrentIndex(1);
    child<QPushButton>(d, "okBtn")->click();
    // A second OK must build the list anew. If it appended to the old one, the size below would be
    // 50 instead of 25.
    child<QPushButton>(d, "okBtn")->click();
    QVERIFY(d.accepted);
    const SelectionResult& r = d.selectionResult;
    QCOMPARE(r.size(), 25);
    // The quantities. In the module's list the corresponding entries follow the number of movers.
    for (int i : {1, 4, 8, 16})
        QCOMPARE(r.at(i), QString("1"));
    QCOMPARE(r.at(2), QString("m"));
    QCOMPARE(r.at(LinearSelection::EncoderCable), QString("EC3TKHLIC08C08"));
    // The result keeps the whole text of the chosen item, whereas the cable code above takes just
    // its letter H.
    QCOMPARE(r.at(10), QString("H:带霍尔"));
    QCOMPARE(r.at(LinearSelection::PowerCable), QString("PC3TKP04"));
    QCOMPARE(r.at(LinearSelection::Name), QString("选型3"));
    // 10 kg at 0.5 m/s carries 0.5 x 10 x 0.25 = 1.25 J, too little to call for a braking
    // resistor.
    QCOMPARE(r.at(LinearSelection::BrakeResistance), QString("N/A"));
    QCOMPARE(r.at(24), QString("400"));
    // The name is taken from the edit at the moment of OK, so a change made after an earlier OK
    // still reaches the result.
    child<QLineEdit>(d, "name")->setText("X轴");
    child<QPushButton>(d, "okBtn")->click();
    QCOMPARE(d.selectionResult.at(LinearSelection::Name), QString("X轴"));
}

void TestAddSevDialog::cancelKeepsTheLastSelection()
{
    addSevDialog d(slowMotion, 1, motorRow("VXD60-A040S"));
    d.setSelectionIndex(0);
    child<QPushButton>(d, "okBtn")->click();
    // This must be a copy. A reference would compare the list with itself at the end and could not
    // fail.
    const SelectionResult first = d.selectionResult;
    // Changes the encoder cable length, so that a cancel which stored the fields would give a
    // different list.
    child<QComboBox>(d, "comboBox_5")->setCurrentIndex(1);
    child<QPushButton>(d, "noBtn")->click();
    // Cancel clears the flag set by the earlier OK but leaves the stored result. Code using the
    // dialog has to look at accepted, since a filled selectionResult does not mean the last answer
    // was OK.
    QVERIFY(!d.accepted);
    QCOMPARE(d.selectionResult, first);
}

void TestAddSevDialog::moduleDialogFitsTheWindow()
{
    // The main window is 1200 x 750; the dialog and its frame stay inside it
    // with both free edits open, and nothing is squeezed below its minimum.
    addSevDialog d(slowMotion, motorRow("VXD60-A040S"));
    QCOMPARE(d.height(), 620);
    // Equal limits mean a fixed height: opening the free edits cannot make the dialog grow, so
    // their space must already be there.
    QCOMPARE(d.minimumHeight(), d.maximumHeight());
    // Item 2 of either box opens its free edit. With both open the layout needs the most height,
    // which is the case to measure.
    child<QComboBox>(d, "pnBox")->setCurrentIndex(2);
    child<QComboBox>(d, "appearanceBox")->setCurrentIndex(2);
    QVERIFY(d.layout()->minimumSize().height() <= d.height());
    QVERIFY(d.width() >= d.layout()->sizeHint().width());
    QVERIFY(d.width() <= 1200 - 20);
    QVERIFY(d.height() <= 750 - 40);
}

void TestAddSevDialog::moduleOrderCode()
{
    addSevDialog d(slowMotion, motorRow("VXD60-A040S"));
    QVERIFY(!child<QGroupBox>(d, "groupBox_7")->isHidden());
    QCOMPARE(child<QComboBox>(d, "mozukuanBox")->count(), 2);
    QCOMPARE(child<QComboBox>(d, "mozukuanBox")->currentText(), QString("LMP160"));
    // Checked first because the following lines dereference the pointer.
    QVERIFY(d.basePicture);
    QCOMPARE(d.basePicture->picturePath(), QString(":/rec/LMP160.png"));
    // A path alone proves little; loading it shows that the picture is really in the resources.
    QVERIFY(!QPixmap(d.basePicture->picturePath()).isNull());
    // The two fixed pieces are read from the dialog, so this test checks their place in the code
    // and not their content.
    const QString fixed1 = d.moduleCodePieces.at(ModuleCode::Fixed1);
    const QString fixed2 = d.moduleCodePieces.at(ModuleCode::Fixed2);
    // Puts the expected code together independently of the dialog, for example "LMP160-100-GA",
    // the first fixed piece, "1F08B-" and the second fixed piece.
    auto code = [&](const QString& base, const QString& stroke, const QString& enc,
                    const QString& res, const QString& movers) {
        return base + "-" + stroke + "-" + enc + res + fixed1 + movers + "F08B-" + fixed2;
    };
    QCOMPARE(child<QLineEdit>(d, "name")->text(), code("LMP160", "100", "G", "A", "1"));
    // Never numbered.
    d.setSelectionIndex(4);
    QCOMPARE(d.selectionNumber, 0);
    QCOMPARE(child<QLineEdit>(d, "name")->text(), code("LMP160", "100", "G", "A", "1"));

    child<QComboBox>(d, "mozukuanBox")->setCurrentIndex(1);
    QCOMPARE(d.basePicture->picturePath(), QString(":/rec/LMP200.png"));
    QCOMPARE(child<QLineEdit>(d, "name")->text(), code("LMP200", "100", "G", "A", "1"));
    child<QSpinBox>(d, "spinBox")->setValue(1500);
    QCOMPARE(child<QLineEdit>(d, "name")->text(), code("LMP200", "1500", "G", "A", "1"));
    // A typed name lasts until the next piece changes.
    child<QLineEdit>(d, "name")->setText("自定义");
    // Any change of a piece writes the whole code into the name again, here with M for the second
    // encoder, and so replaces the typed text.
    child<QComboBox>(d, "encoBox")->setCurrentIndex(1);
    QCOMPARE(child<QLineEdit>(d, "name")->text(), code("LMP200", "1500", "M", "A", "1"));
    // Item 4 stands for letter E and item 2 for three movers. One comparison after both changes
    // shows that neither undoes the other.
    child<QComboBox>(d, "dioBox")->setCurrentIndex(4);
    child<QComboBox>(d, "motornumBox")->setCurrentIndex(2);
    QCOMPARE(child<QLineEdit>(d, "name")->text(), code("LMP200", "1500", "M", "E", "3"));
    // Outside its range the stroke stays within 100 to 1500.
    child<QSpinBox>(d, "spinBox")->setValue(2000);
    QCOMPARE(child<QLineEdit>(d, "name")->text(), code("LMP200", "1500", "M", "E", "3"));
}

// The module's counterpart of selectionTexts(): the options picked here, and those left at their
// first item, must arrive at their own places in the longer list.
void TestAddSevDialog::moduleOptionsInTheSelection()
{
    addSevDialog d(slowMotion, motorRow("VXD60-A040S"));
    child<QComboBox>(d, "mozukuanBox")->setCurrentIndex(1);
    child<QComboBox>(d, "motornumBox")->setCurrentIndex(2);
    child<QComboBox>(d, "encoBox")->setCurrentIndex(1);
    child<QComboBox>(d, "dioBox")->setCurrentIndex(4);
    child<QPushButton>(d, "okBtn")->click();
    child<QPushButton>(d, "okBtn")->click();
    const SelectionResult& r = d.selectionResult;
    QCOMPARE(r.size(), 31);
    QCOMPARE(r.at(ModuleSelection::BaseModel), QString("LMP200"));
    // Three movers make all these quantities 3. The int casts give the braced list a single
    // element type, without which the loop does not compile.
    for (int i :
         {1, 4, int(ModuleSelection::MoverCount), int(ModuleSelection::EncoderCableQuantity),
          int(ModuleSelection::PowerCableQuantity)})
        QCOMPARE(r.at(i), QString("3"));
    QCOMPARE(r.at(ModuleSelection::LimitSwitch), QString("NPN.NC"));
    QCOMPARE(r.at(ModuleSelection::Appearance), QString("铝原色"));
    QCOMPARE(r.at(ModuleSelection::EncoderCable), QString("EC3TKLIC08C08"));
    QCOMPARE(r.at(ModuleSelection::PowerCable), QString("PC3TKP04"));
    QCOMPARE(r.at(ModuleSelection::Name), child<QLineEdit>(d, "name")->text());
    // The encoder's item text is "M:" followed by this name; the letter goes into the order code
    // and the part after the colon comes here.
    QCOMPARE(r.at(28), QString("磁栅"));
    QCOMPARE(r.at(ModuleSelection::EncoderResolution), QString("50nm"));
    QCOMPARE(r.at(30), QString("400"));
}

void TestAddSevDialog::limitSwitchAndAppearance()
{
    addSevDialog d(slowMotion, motorRow("VXD60-A040S"));
    QVERIFY(child<QLineEdit>(d, "pnEdit")->isHidden());
    child<QComboBox>(d, "pnBox")->setCurrentIndex(2);
    QVERIFY(!child<QLineEdit>(d, "pnEdit")->isHidden());
    // Until something is typed, the limit switch carries the item's own text.
    QCOMPARE(d.limitSwitch, QString("其他"));
    child<QLineEdit>(d, "pnEdit")->setText("NPN.NO");
    // setText() does not send editingFinished, which a user's Enter or change of focus would, so
    // the test sends it itself.
    emit child<QLineEdit>(d, "pnEdit")->editingFinished();
    QCOMPARE(d.limitSwitch, QString("NPN.NO"));
    // Going back to a listed item must also empty the edit, or the old text would wait there for
    // the next opening.
    child<QComboBox>(d, "pnBox")->setCurrentIndex(1);
    QVERIFY(child<QLineEdit>(d, "pnEdit")->isHidden());
    QVERIFY(child<QLineEdit>(d, "pnEdit")->text().isEmpty());
    QCOMPARE(d.limitSwitch, QString("PNP.NC"));

    child<QComboBox>(d, "appearanceBox")->setCurrentIndex(2);
    QVERIFY(!child<QLineEdit>(d, "apEdit")->isHidden());
    child<QLineEdit>(d, "apEdit")->setText("蓝色");
    emit child<QLineEdit>(d, "apEdit")->editingFinished();
    child<QPushButton>(d, "okBtn")->click();
    QCOMPARE(d.selectionResult.at(ModuleSelection::Appearance), QString("蓝色"));
    QCOMPARE(d.selectionResult.at(ModuleSelection::LimitSwitch), QString("PNP.NC"));
}

// Splitting an empty base list gives one empty name, not an empty list. The dialog must cope with
// it: one blank item, a picture path without a name, and a code that starts at the dash before the
// stroke.
void TestAddSevDialog::emptyBaseList()
{
    addSevDialog d(slowMotion, motorRow("VXD60-A040S", 10, 5, ""));
    QCOMPARE(child<QComboBox>(d, "mozukuanBox")->count(), 1);
    QCOMPARE(d.basePicture->picturePath(), QString(":/rec/.png"));
    QVERIFY(child<QLineEdit>(d, "name")->text().startsWith("-100-"));
}

QTEST_MAIN(TestAddSevDialog)
#include "tst_addsevdialog.moc"
