/*
 * Runs DDRForm the way a user does: values are typed into its numbered fields, motion results are
 * read back from its labels, NextBtn screens a small in-memory catalogue, and the button in a
 * table row opens the drive dialog and then the report. Each test gets a fresh catalogue and a
 * fresh visible form. Several tests start from the motion typed by typeSpeedCase(), so its figures
 * (180 °/s, a 2.7 s cycle, DA-3 as the candidate) recur throughout. Dialogs are answered by a
 * ModalScript, which has to be filled before the press that opens them, because that press returns
 * after they have closed.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>
#include <memory>

#include "ddr/ddrform.h"
#include "ddr/ddrsevdia.h"
#include "ddrfixture.h"
#include "motordb/motordatabase.h"
#include "results/pdfdia.h"
#include "support/fieldinput.h"
#include "support/modalscript.h"
#include "toolkit/formstyle.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/mychartview.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/profilecharts.h"

using TestInput::isRed;
using TestInput::text;

namespace {

// A catalogue holding only the four fixture motors (built in an empty
// directory, so nothing else is read).
std::unique_ptr<MotorDatabase> fixtureDatabase(const QList<DdrMotorRecord>& motors)
{
    // The constructor runs with the temporary directory as current directory, and the old one is
    // put back straight after. That must happen before the function returns: empty deletes its
    // directory on destruction, and the process would otherwise stand in a removed one.
    QTemporaryDir empty;
    const QString old = QDir::currentPath();
    QDir::setCurrent(empty.path());
    auto db = std::make_unique<MotorDatabase>(QString());
    QDir::setCurrent(old);
    // Replaces whatever list the constructor left, so tests can rely on positions in it, such as
    // DA-4 at index 3.
    db->ddrMotors = motors;
    return db;
}

// Fields are addressed by the number in their object name, which is also the index of their value
// in DDRForm::inputValues. findChild() gives null for an unknown number, so n must be one the form
// has.
QLineEdit* edit(const QWidget* form, int n)
{
    return form->findChild<QLineEdit*>(QStringLiteral("lineEdit_%1").arg(n));
}

// The entry is committed by the time this returns: tests read inputValues and the result labels
// right after it.
void type(QWidget* form, int n, const QString& t)
{
    TestInput::typeInto(edit(form, n), t);
}

// The speed-mode case: θ 360°, ω 180 °/s, α 360 °/s², dwell 0.2 s, S 1.25,
// 10 kg, 0.5 kg·m², 1 N·m.
void typeSpeedCase(QWidget* form)
{
    // Pairs of field number and text. Dwell (12) and safety factor (13) are the speed mode's
    // fields; their partners in the distance mode are 8 and 9.
    const QList<QPair<int, QString>> entries = {{1, "360"},   {2, "180"}, {3, "360"},  {12, "0.2"},
                                                {13, "1.25"}, {10, "10"}, {11, "0.5"}, {14, "1"}};
    for (const auto& e : entries)
        type(form, e.first, e.second);
}

// 0 is the input page, 1 the candidate page that NextBtn leads to.
int page(const QWidget* form)
{
    return form->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex();
}

QTableWidget* table(const QWidget* form, const char* name = "tableWidget")
{
    return form->findChild<QTableWidget*>(QLatin1String(name));
}

// A cell that has no item reads as a marker text, which keeps it apart from an item with empty
// text. The data sheet test uses this to see that a row was left unfilled.
QString cell(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* item = t->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// The button sits in a widget placed in column 0, so it is reached through cellWidget() and not
// through an item. If the row has no such widget, the check records the failure and returns from
// this helper before the null pointer is used; the calling test then carries on.
void clickAdd(QWidget* form, int row)
{
    QWidget* cellWidget = table(form)->cellWidget(row, 0);
    QVERIFY2(cellWidget, "no candidate in that row");
    cellWidget->findChild<QPushButton*>()->click();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies rows to the slot named
// without that ending, and init() and cleanup() run around each test and each of its data rows.
class TestDdrForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsEmptyWithRequiredFieldsRed();
    void commitTakesOnlyNumbersInBounds_data();
    void commitTakesOnlyNumbersInBounds();
    void speedModeThroughTheForm();
    void speedCapShowsCapAndExactZero();
    void speedUnitsAndPairedFields();
    void distanceTriangleIgnoresConstantTime();
    void readoutAtThePointersTime();
    void inertiaCalculatorTakesOnlyTotals_data();
    void inertiaCalculatorTakesOnlyTotals();
    void refusalsAndEmptyScreening();
    void pressOnBackgroundCommits();
    void resetKeepsSelections();
    void selectionsKeepTheirPicturesAndFreeNames();
    void dataSheetOfAcceptedSelection();
    void selectionWithoutDriveRow();
    void fitsTheWindow();
    void headingsAndReadoutShowInFull();

private:
    // Declared before form and so destroyed after it: the form works on this catalogue through a
    // raw pointer.
    std::unique_ptr<MotorDatabase> db;
    std::unique_ptr<DDRForm> form;
};

// The form is shown because later checks on visibility, focus and layout need a widget that is
// really on screen.
void TestDdrForm::init()
{
    db = fixtureDatabase(fixtureMotors());
    form = std::make_unique<DDRForm>(db.get());
    form->show();
}

// The form goes first since it still points at db. Qt Test calls this after a failed test too, so
// the next one does not inherit its state.
void TestDdrForm::cleanup()
{
    form.reset();
    db.reset();
}

void TestDdrForm::startsEmptyWithRequiredFieldsRed()
{
    // 9 and 13 are the safety factors of the two modes and start at 1.25; the other fields start
    // at 0.
    for (int n = 1; n <= 14; ++n)
        QCOMPARE(edit(form.get(), n)->text(), QString(n == 9 || n == 13 ? "1.25" : "0"));
    // Zero is no usable value for these speed-mode inputs, so a fresh form marks them. A zero mass
    // (10) is a valid entry and the safety factor (13) has its default, so those stay unmarked.
    for (int n : {1, 2, 3, 11, 12})
        QVERIFY2(isRed(edit(form.get(), n)), qPrintable(QString::number(n)));
    for (int n : {10, 13, 14})
        QVERIFY(!isRed(edit(form.get(), n)));
    for (const char* r : {"Vm", "am", "at_2", "vt_2", "dt_2", "t0_2"})
        QVERIFY(text(form.get(), r).isEmpty());
    QCOMPARE(page(form.get()), 0);
}

void TestDdrForm::commitTakesOnlyNumbersInBounds_data()
{
    // A row whose stored value equals the starting value describes a refused entry: the old number
    // stays in inputValues and the field shows it again.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    // Each field starts at 2 (the safety factor at 1.5).
    QTest::newRow("decimal") << 10 << "12.5" << 12.5 << "12.5";
    QTest::newRow("zero mass") << 10 << "0" << 0.0 << "0";
    QTest::newRow("leading zero") << 10 << "05" << 2.0 << "2";
    QTest::newRow("bare point") << 10 << ".5" << 2.0 << "2";
    QTest::newRow("trailing point") << 10 << "5." << 2.0 << "2";
    QTest::newRow("plus") << 10 << "+5" << 2.0 << "2";
    QTest::newRow("exponent") << 10 << "1e3" << 2.0 << "2";
    QTest::newRow("negative mass") << 10 << "-3" << 2.0 << "2";
    // Mass accepts zero, but inertia and dwell must be above it. A dwell of 0.001 is still taken
    // and shown in full.
    QTest::newRow("zero inertia") << 11 << "0" << 2.0 << "2";
    QTest::newRow("zero dwell") << 12 << "0" << 2.0 << "2";
    QTest::newRow("dwell 0.001") << 12 << "0.001" << 0.001 << "0.001";
    // The upper bound of the safety factor belongs to the range: 2 is stored, while 2.01 falls
    // back to 1.5.
    QTest::newRow("safety 2") << 13 << "2" << 2.0 << "2";
    QTest::newRow("safety 2.01") << 13 << "2.01" << 1.5 << "1.5";
    QTest::newRow("safety 1") << 13 << "1" << 1.0 << "1";
}

void TestDdrForm::commitTakesOnlyNumbersInBounds()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    // A known, valid value goes in first so that a refusal is visible as a return to it. The
    // safety factor needs 1.5 here, because with 2 the accepted entry "2" would look the same as a
    // refused one.
    type(form.get(), field, field == 13 ? "1.5" : "2");
    type(form.get(), field, typed);
    QCOMPARE(form->inputValues[field], stored);
    QCOMPARE(edit(form.get(), field)->text(), shown);
}

void TestDdrForm::speedModeThroughTheForm()
{
    typeSpeedCase(form.get());
    const QStringList results = {text(form.get(), "Vm"),   text(form.get(), "am"),
                                 text(form.get(), "at_2"), text(form.get(), "vt_2"),
                                 text(form.get(), "dt_2"), text(form.get(), "t0_2")};
    // Ramps take 180 / 360 = 0.5 s and cover 45° each. The remaining 270° at 180 °/s take 1.5 s,
    // and with the 0.2 s dwell the cycle is 0.5 + 1.5 + 0.5 + 0.2 = 2.7 s.
    QCOMPARE(results, (QStringList{"180", "360", "0.5", "1.5", "0.5", "2.7"}));

    TestInput::pressButton(form.get(), "NextBtn");
    QCOMPARE(page(form.get()), 1);
    // 180 °/s is half a turn per second, hence 30 rpm.
    QCOMPARE(text(form.get(), "rpmres"), QStringLiteral("30.0"));
    QCOMPARE(text(form.get(), "ljres"), QStringLiteral("0.5"));
    QTableWidget* t = table(form.get());
    // DA-4 covers the load's 3.927 N·m but not its own 4.992 N·m peak.
    QCOMPARE(t->rowCount(), 1);
    // Column 2 is the margin by which the motor's torque in column 3 exceeds the RMS torque: 5 /
    // 2.657 = 1.88, shown as 88%.
    const QStringList row0 = {cell(t, 0, 1), cell(t, 0, 2), cell(t, 0, 3), cell(t, 0, 8),
                              cell(t, 0, 9)};
    // 5 N·m over DA-3's own RMS torque of 2.657 N·m.
    QCOMPARE(row0, (QStringList{"DA-3", "88%", "5", "0.01", "200×60"}));
    QCOMPARE(t->horizontalHeaderItem(9)->text(), QStringLiteral("外形尺寸(mm)\n(外径×高度)"));

    // Any cell of a row gives that motor's torques, those its margin comes from.
    emit t->itemClicked(t->item(0, 5));
    QCOMPARE(text(form.get(), "tmres"), QStringLiteral("5.104"));
    QCOMPARE(text(form.get(), "trmsres"), QStringLiteral("2.657"));
}

// A move without a constant phase peaks at √(θ × α), and a higher typed speed is capped to that.
// The field shows the cap while inputValues keeps the typed speed, so text and stored value are
// checked separately here.
void TestDdrForm::speedCapShowsCapAndExactZero()
{
    typeSpeedCase(form.get());
    // The cap for this angle is √(90 × 360) = 180, below the 300 typed next. For 360° it rises to
    // √(360 × 360) = 360, which leaves room for 300.
    type(form.get(), 1, "90");
    type(form.get(), 2, "300");
    QCOMPARE(edit(form.get(), 2)->text(), QStringLiteral("180"));
    QCOMPARE(form->inputValues[2], 300.0);
    QCOMPARE(text(form.get(), "Vm"), QStringLiteral("180"));
    // Untouched, the typed speed stays in use: a longer move is run at 300
    // and the field shows it again.
    type(form.get(), 1, "360");
    QCOMPARE(edit(form.get(), 2)->text(), QStringLiteral("300"));
    QCOMPARE(text(form.get(), "Vm"), QStringLiteral("300"));
    type(form.get(), 1, "90");
    QCOMPARE(edit(form.get(), 2)->text(), QStringLiteral("180"));

    // Leaving the field without typing commits the cap it shows: the longer
    // move then runs at 180.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Focus goes in and out without a key being pressed. Focus changes need an active window,
    // hence the wait before this.
    edit(form.get(), 2)->setFocus();
    edit(form.get(), 3)->setFocus();
    QCOMPARE(form->inputValues[2], 180.0);
    type(form.get(), 1, "360");
    QCOMPARE(edit(form.get(), 2)->text(), QStringLiteral("180"));
    QCOMPARE(text(form.get(), "Vm"), QStringLiteral("180"));
    // 270° are left after the ramps, at 180 °/s. Had 300 come back, 110° would be left and the
    // phase would last about 0.37 s.
    QCOMPARE(text(form.get(), "vt_2"), QStringLiteral("1.5"));
    type(form.get(), 1, "90");

    // √(300 × 100) is not exact: the constant phase must still read 0.
    type(form.get(), 3, "300");
    type(form.get(), 1, "100");
    QCOMPARE(text(form.get(), "vt_2"), QStringLiteral("0"));
    // The label could hide a tiny remainder by rounding, so the stored time is compared exactly.
    QVERIFY(form->profile.constantTime == 0.0);
}

// inputValues holds the speed in °/s whatever unit is selected; the unit's factor is applied on
// entry and again for display.
void TestDdrForm::speedUnitsAndPairedFields()
{
    QComboBox* speedUnit = form->findChild<QComboBox*>(QStringLiteral("v_RBox"));
    speedUnit->setCurrentIndex(3); // rpm
    type(form.get(), 2, "60");
    // The rpm factor is 0.1666667 and not exactly 1/6, so 60 rpm is stored as 359.99993 °/s. The
    // expected value uses the same quotient.
    QVERIFY(qAbs(form->inputValues[2] - 60 / 0.1666667) < 1e-9);
    QCOMPARE(edit(form.get(), 2)->text(), QStringLiteral("60"));
    speedUnit->setCurrentIndex(2);
    QCOMPARE(edit(form.get(), 2)->text(), QStringLiteral("360")); // 359.99993 within 0.001
    speedUnit->setCurrentIndex(3);
    // 200000 / 0.1666667 is about 1.2 million °/s. The bound applies to the converted value, and
    // the refusal leaves the 60 rpm entered before.
    type(form.get(), 2, "200000"); // above 999999.99 °/s
    QVERIFY(qAbs(form->inputValues[2] - 60 / 0.1666667) < 1e-9);

    // Dwell (8 and 12) and safety factor (9 and 13) appear in both modes. One pair is typed from
    // the speed side and the other from the distance side; text and stored value must both follow.
    type(form.get(), 12, "0.4");
    QCOMPARE(edit(form.get(), 8)->text(), QStringLiteral("0.4"));
    QCOMPARE(form->inputValues[8], 0.4);
    type(form.get(), 9, "1.5");
    QCOMPARE(edit(form.get(), 13)->text(), QStringLiteral("1.5"));
    QCOMPARE(form->inputValues[13], 1.5);
}

void TestDdrForm::distanceTriangleIgnoresConstantTime()
{
    // Switching to a mode whose inputs are not all given leaves no result of
    // the other mode standing.
    typeSpeedCase(form.get());
    QCOMPARE(text(form.get(), "Vm"), QStringLiteral("180"));
    form->findChild<QRadioButton*>(QStringLiteral("stBtn"))->click();
    for (const char* r : {"Vm", "am", "at_2", "dt_2", "vt_2", "t0_2", "ljres", "rpmres"})
        QVERIFY2(text(form.get(), r).isEmpty(), r);
    // These are two separate series, so clearing one would not empty the other.
    QCOMPARE(form->charts->speedLine->count(), 0);
    QCOMPARE(form->charts->sheetSpeedLine->count(), 0);
    // Back in the speed mode its inputs stand again and are calculated.
    form->findChild<QRadioButton*>(QStringLiteral("vaBtn"))->click();
    QCOMPARE(text(form.get(), "Vm"), QStringLiteral("180"));
    QVERIFY(form->charts->speedLine->count() > 0);
    form->findChild<QRadioButton*>(QStringLiteral("stBtn"))->click();

    // Field 6, the constant time, is left out on purpose. The profile selected at first needs it,
    // so the field is marked and no result appears.
    const QList<QPair<int, QString>> entries = {{4, "360"}, {5, "0.5"}, {7, "0.5"},
                                                {8, "0.2"}, {10, "10"}, {11, "0.5"}};
    for (const auto& e : entries)
        type(form.get(), e.first, e.second);
    QVERIFY(isRed(edit(form.get(), 6)));
    QVERIFY(text(form.get(), "Vm").isEmpty());
    // The triangle has no constant phase and hides its field. 360 = v × (0.5 + 0.5) / 2 gives v =
    // 720 °/s, and the cycle is 0.5 + 0.5 + 0.2 = 1.2 s.
    form->findChild<QComboBox*>(QStringLiteral("movemBox"))->setCurrentIndex(1);
    QVERIFY(edit(form.get(), 6)->isHidden());
    QCOMPARE(text(form.get(), "Vm"), QStringLiteral("720"));
    QCOMPARE(text(form.get(), "vt_2"), QStringLiteral("0"));
    QCOMPARE(text(form.get(), "t0_2"), QStringLiteral("1.2"));
}

// The chart's signals are emitted by hand. Of the two points, the first is a position in the
// widget and the second one on the chart, whose x is the time in seconds.
void TestDdrForm::readoutAtThePointersTime()
{
    typeSpeedCase(form.get());
    auto* view = form->findChild<MyChartView*>(QStringLiteral("graphicsView"));
    auto label = [&](const char* name) {
        return form->findChild<QLabel*>(QLatin1String(name))->text();
    };
    QCOMPARE(form->findChild<QCheckBox*>(QStringLiteral("vcheckBox"))->text(),
             QStringLiteral("V[°/s]"));
    emit view->mousein();
    // 1.004 s falls in the constant phase, between 0.5 and 2 s. The sample at 1 s answers, with
    // full speed and nothing but the friction torque of 1 N·m.
    emit view->mouseposinWidget(QPointF(300, 120), QPointF(1.004, 0));
    QCOMPARE(label("t"), QStringLiteral("t:1[s]"));
    QCOMPARE(label("v"), QStringLiteral("v:180[°/s]"));
    QCOMPARE(label("f"), QStringLiteral("T:1[Nm]"));
    // Just after the step into braking: the torque of that sample, not of the
    // one before it in the list (the step puts two points at 2 s).
    emit view->mouseposinWidget(QPointF(500, 120), QPointF(2.006, 0));
    QCOMPARE(label("t"), QStringLiteral("t:2.010[s]"));
    QCOMPARE(label("f"), QStringLiteral("T:-2.9[Nm]"));
    QVERIFY(form->findChild<QWidget*>(QStringLiteral("widget_3"))->isVisible());
    // 2.999 s lies past the end of the 2.7 s cycle, so the read-out is hidden.
    emit view->mouseposinWidget(QPointF(700, 120), QPointF(2.999, 0));
    QVERIFY(!form->findChild<QWidget*>(QStringLiteral("widget_3"))->isVisible());
}

void TestDdrForm::inertiaCalculatorTakesOnlyTotals_data()
{
    QTest::addColumn<int>("answer"); // 0 close, 1 OK with nothing entered, 2 OK with a piece
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("inertia");
    // The first two rows expect the 10 kg and 0.5 kg·m² of typeSpeedCase() to stand; the third
    // expects both to be replaced.
    QTest::newRow("closed without OK") << 0 << 10.0 << 0.5;
    QTest::newRow("OK with zero totals") << 1 << 10.0 << 0.5;
    QTest::newRow("OK with a piece") << 2 << 2.0 << 0.01;
}

void TestDdrForm::inertiaCalculatorTakesOnlyTotals()
{
    QFETCH(int, answer);
    QFETCH(double, mass);
    QFETCH(double, inertia);
    typeSpeedCase(form.get());
    ModalScript script;
    script.then([answer](QWidget* w) {
        auto* calculator = qobject_cast<JCalculateDialog*>(w);
        // An unexpected dialog is closed as well, so that it cannot block the test; the value
        // checks after the press then decide the result.
        if (!calculator || answer == 0) {
            w->close();
            return;
        }
        if (answer == 2) {
            // The piece is written straight into the calculator's list, without going through its
            // entry fields.
            calculator->items[0].mass = 2;
            calculator->items[0].J = 0.01;
        }
        TestInput::pressButton(calculator, "pushButton");
    });
    TestInput::pressButton(form.get(), "motorCulBtn_2");
    QVERIFY(script.done());
    QCOMPARE(form->inputValues[10], mass);
    QCOMPARE(form->inputValues[11], inertia);
    QCOMPARE(edit(form.get(), 10)->text(), formatNumber(mass, 3));
    QCOMPARE(edit(form.get(), 11)->text(), formatNumber(inertia, 3));
}

void TestDdrForm::refusalsAndEmptyScreening()
{
    {
        // The answer is queued first, because the warning box keeps control until it is closed.
        ModalScript script;
        script.clickBox();
        TestInput::pressButton(form.get(), "NextBtn");
        QCOMPARE(script.seen.value(0).title, QStringLiteral("警告"));
        QCOMPARE(script.seen.value(0).text, QStringLiteral("计算参数填写未满足条件！"));
        QCOMPARE(page(form.get()), 0);
    }
    // The form reads the catalogue through its pointer when it screens, so emptying the list after
    // construction takes effect. The inputs are complete this time, which leads to the second
    // message.
    db->ddrMotors.clear();
    typeSpeedCase(form.get());
    ModalScript script;
    script.clickBox();
    TestInput::pressButton(form.get(), "NextBtn");
    QCOMPARE(script.seen.value(0).text, QStringLiteral("未筛选出满足条件的电机！"));
    QCOMPARE(table(form.get())->rowCount(), 0);
    // The load alone: T = 1.25 × 6.283188 × 0.5 + T_f; RMS over the phases
    // at 4.927, 1 and -2.927 N·m and the dwell at 0.
    QCOMPARE(text(form.get(), "tmres"), QStringLiteral("4.927"));
    // (4.927² × 0.5 + 1² × 1.5 + 2.927² × 0.5) / 2.7 is about 6.64, whose root is 2.576. The dwell
    // adds no torque but counts in the 2.7 s.
    QCOMPARE(text(form.get(), "trmsres"), QStringLiteral("2.576"));
}

void TestDdrForm::pressOnBackgroundCommits()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* mass = edit(form.get(), 10);
    mass->setFocus();
    mass->selectAll();
    QTest::keyClicks(mass, "7");
    // The point has to hit the form's own background, since a child widget there would receive the
    // press instead.
    const QPoint gap(395, 400); // between the input group and the chart
    QTest::mouseClick(form.get(), Qt::MiddleButton, Qt::NoModifier, gap);
    // A middle press leaves the focus alone, so the 7 is still uncommitted text. The left press
    // takes the focus away, and losing it is what commits the value.
    QVERIFY(mass->hasFocus());
    QCOMPARE(form->inputValues[10], 0.0);
    QTest::mouseClick(form.get(), Qt::LeftButton, Qt::NoModifier, gap);
    QVERIFY(!mass->hasFocus());
    QCOMPARE(form->inputValues[10], 7.0);
}

void TestDdrForm::resetKeepsSelections()
{
    typeSpeedCase(form.get());
    // Index 2, with factor 1, is what the reset returns to, so another unit is picked to give it
    // something to restore.
    form->findChild<QComboBox*>(QStringLiteral("a_RBox"))->setCurrentIndex(1);
    TestInput::pressButton(form.get(), "NextBtn");
    ModalScript script;
    // The click leads to two dialogs in turn: the drive dialog, which is accepted, and the report,
    // which is closed.
    script.clickButton(QStringLiteral("okBtn")).closeWindow();
    clickAdd(form.get(), 0);
    QCOMPARE(form->ddrSelections.size(), 1);

    TestInput::pressButton(form.get(), "lastBtn");
    QVERIFY(form->charts->forceLine->count() > 0);
    TestInput::pressButton(form.get(), "resBtn");
    for (int n = 1; n <= 14; ++n)
        QCOMPARE(edit(form.get(), n)->text(), QString(n == 9 || n == 13 ? "1.25" : "0"));
    QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("a_RBox"))->currentIndex(), 2);
    QCOMPARE(form->unitFactors[3], 1.0);
    QVERIFY(text(form.get(), "Vm").isEmpty());
    QVERIFY(text(form.get(), "trmsres").isEmpty());
    // Neither curve of the old calculation stays, nor its time range.
    QCOMPARE(form->charts->speedLine->count(), 0);
    QCOMPARE(form->charts->forceLine->count(), 0);
    QCOMPARE(form->charts->sheetForceLine->count(), 0);
    QCOMPARE(form->charts->timeAxis->max(), 4.0);
    QVERIFY(isRed(edit(form.get(), 1)));
    // Accepted selections, their pictures and the candidate rows outlive the reset; it covers
    // inputs, units, results and curves.
    QCOMPARE(form->ddrSelections.size(), 1);
    QCOMPARE(form->reportPictures.size(), 1);
    QCOMPARE(table(form.get())->rowCount(), 1);
}

// ddrSelections and reportPictures run in parallel: the picture at an index belongs to the
// selection at that index. The test follows both through accepting, cancelling, deleting, renaming
// and looking at the list.
void TestDdrForm::selectionsKeepTheirPicturesAndFreeNames()
{
    db->ddrMotors[3][2] = QStringLiteral("5"); // two candidates: DA-3 and DA-4
    typeSpeedCase(form.get());
    TestInput::pressButton(form.get(), "NextBtn");

    // Each accepted selection: OK in the drive dialog, then the report shows
    // the picture just taken, with the form back on the candidate page.
    QList<qint64> shown;
    QList<int> pageAtReport;
    auto accept = [&](int row) {
        ModalScript script;
        script.clickButton(QStringLiteral("okBtn")).then([&](QWidget* w) {
            auto* report = qobject_cast<PDFDia*>(w);
            QVERIFY(report);
            shown << report->picture.cacheKey();
            pageAtReport << page(form.get());
            QCOMPARE(report->picture.size(),
                     form->findChild<QWidget*>(QStringLiteral("page_2"))->size());
            w->close();
        });
        clickAdd(form.get(), row);
        QVERIFY(script.done());
    };
    auto names = [&] {
        QStringList out;
        for (SelectionDialog* d : form->ddrSelections)
            out << d->selectionResult.value(DdrSelection::Name);
        return out;
    };
    auto pictureKeys = [&] {
        QList<qint64> out;
        for (const QPixmap& p : form->reportPictures)
            out << p.cacheKey();
        return out;
    };
    // Both lists lose the same index; dropping one entry alone would pair later pictures with the
    // wrong selections. takeAt() removes the pointer without freeing the dialog, hence the delete.
    auto removeSelection = [&](int i) { // what the list's delete does
        delete form->ddrSelections.takeAt(i);
        form->reportPictures.removeAt(i);
    };

    accept(0);
    accept(1);
    accept(0);
    QCOMPARE(names(), (QStringList{"选型0", "选型1", "选型2"}));
    QCOMPARE(pictureKeys(), shown);
    QCOMPARE(pageAtReport, (QList<int>{1, 1, 1}));

    {
        ModalScript script;
        // Cancelling ends the sequence after one dialog: no report follows and neither list grows.
        script.clickButton(QStringLiteral("noBtn"));
        clickAdd(form.get(), 1);
        QVERIFY(script.done());
        QCOMPARE(form->ddrSelections.size(), 3);
        QCOMPARE(form->reportPictures.size(), 3);
    }

    // The placeholder list hands both back unchanged.
    {
        ModalScript script;
        script.closeWindow();
        form->on_lookSelBtn_clicked();
        QCOMPARE(names(), (QStringList{"选型0", "选型1", "选型2"}));
        QCOMPARE(pictureKeys(), shown);
    }

    // A new selection goes last whatever number it takes: the list and the
    // workbook keep the order the selections were made in.
    removeSelection(1);
    shown.removeAt(1);
    // A new name takes the lowest free number. 0 and 2 are in use here, so 1 is given, yet the
    // entry is appended.
    accept(1); // takes the freed 选型1
    QCOMPARE(names(), (QStringList{"选型0", "选型2", "选型1"}));
    QCOMPARE(pictureKeys(), shown);

    removeSelection(0);
    shown.removeAt(0);
    accept(0);
    QCOMPARE(names(), (QStringList{"选型2", "选型1", "选型0"}));
    QCOMPARE(pictureKeys(), shown);

    // The first renamed, as a change in the list leaves it: its name is free
    // again, and the new selection still goes after it.
    form->ddrSelections.first()->selectionResult[DdrSelection::Name] = "转台";
    // After the renaming 1 and 0 are in use, so the lowest free number is 2.
    accept(0);
    QCOMPARE(names(), (QStringList{"转台", "选型1", "选型0", "选型2"}));
    QCOMPARE(pictureKeys(), shown);

    // An export covers the selections the list held: one made afterwards has
    // the main window ask again before the page goes.
    form->selectionsSaved = true;
    QVERIFY(!form->hasUnexportedSelections());
    // Looking at the list again without changing it keeps it exported.
    {
        ModalScript script;
        script.closeWindow();
        form->on_lookSelBtn_clicked();
        QVERIFY(script.done());
        QVERIFY(!form->hasUnexportedSelections());
    }
    accept(0);
    QVERIFY(form->hasUnexportedSelections());
}

void TestDdrForm::dataSheetOfAcceptedSelection()
{
    typeSpeedCase(form.get());
    TestInput::pressButton(form.get(), "NextBtn");
    ModalScript script;
    script.clickButton(QStringLiteral("okBtn")).closeWindow();
    clickAdd(form.get(), 0);
    QVERIFY(script.done());

    // Columns 0 and 2 hold labels, columns 1 and 3 the values beside them.
    const QTableWidget* s = table(form.get(), "motordataTable");
    // Inertias in the kg·cm² their labels name: 0.5 and 0.01 kg·m².
    QCOMPARE(cell(s, 2, 0), QStringLiteral("总惯量(kg·cm²)"));
    QCOMPARE(cell(s, 2, 1), QStringLiteral("5000"));
    QCOMPARE(cell(s, 7, 2), QStringLiteral("转子惯量(kg·cm²)"));
    QCOMPARE(cell(s, 7, 3), QStringLiteral("100"));
    // The ratio of load to rotor inertia: 5000 / 100.
    QCOMPARE(cell(s, 17, 1), QStringLiteral("50"));
    // In row order: mass, safety factor, angle, speed, acceleration, dwell and cycle time. Row 2
    // is left out, being the inertia checked above.
    const QStringList conditions = {cell(s, 1, 1), cell(s, 3, 1), cell(s, 4, 1), cell(s, 5, 1),
                                    cell(s, 6, 1), cell(s, 7, 1), cell(s, 8, 1)};
    QCOMPARE(conditions, (QStringList{"10", "1.25", "360", "180", "360", "0.2", "2.7"}));
    // The speed mode's conditions end with the cycle time in row 8. Row 9 is used by the distance
    // mode alone and has no item yet.
    QCOMPARE(cell(s, 9, 0), QStringLiteral("<none>"));
    QCOMPARE(cell(s, 13, 1), QStringLiteral("5.104"));
    QCOMPARE(cell(s, 14, 1), cell(s, 13, 1));
    QCOMPARE(cell(s, 12, 1), QStringLiteral("2.657"));
    // DA-3 runs on the 380 V row of its drive; 0.51 kg·m² needs no resistor.
    const QStringList drive = {cell(s, 10, 3), cell(s, 11, 3), cell(s, 12, 3), cell(s, 13, 3),
                               cell(s, 14, 3), cell(s, 15, 3), cell(s, 16, 3)};
    QCOMPARE(drive, (QStringList{"VXD60-A100T", "AC380V", "1000", "4.7", "16.9", "ECL4-T-M-DD",
                                 "PCL4-T"}));
    QCOMPARE(cell(s, 19, 1), QStringLiteral("N/A"));
    QCOMPARE(cell(s, 20, 1), QStringLiteral("N/A"));
    QCOMPARE(cell(s, 21, 1), QStringLiteral("AC380V"));
    QCOMPARE(s->item(1, 1)->textAlignment(), int(Qt::AlignCenter));

    // A later fill in the distance mode lays out its own rows.
    TestInput::pressButton(form.get(), "lastBtn");
    form->findChild<QRadioButton*>(QStringLiteral("stBtn"))->click();
    form->findChild<QComboBox*>(QStringLiteral("movemBox"))->setCurrentIndex(1);
    // Mass, inertia and friction are not typed again; they keep their values across the change of
    // mode.
    for (const auto& e : QList<QPair<int, QString>>{{4, "180"}, {5, "0.5"}, {7, "0.5"}, {8, "0.2"}})
        type(form.get(), e.first, e.second);
    TestInput::pressButton(form.get(), "NextBtn");
    ModalScript again;
    again.clickButton(QStringLiteral("okBtn")).closeWindow();
    clickAdd(form.get(), 0);
    QCOMPARE(cell(s, 4, 0), QStringLiteral("运动距离(°)"));
    QCOMPARE(cell(s, 6, 0), QStringLiteral("匀速时间(s)"));
    QCOMPARE(cell(s, 6, 1), QStringLiteral("0"));
    // The distance mode has one condition more, so the total time moves down to row 9: 0.5 + 0 +
    // 0.5 + 0.2 = 1.2 s.
    QCOMPARE(cell(s, 9, 0), QStringLiteral("总时间(s)"));
    QCOMPARE(cell(s, 9, 1), QStringLiteral("1.2"));
}

// A motor whose drive is missing from the drive table can still be selected. The selection is
// stored, and the sheet carries N/A for the drive's model and its two currents.
void TestDdrForm::selectionWithoutDriveRow()
{
    db->ddrMotors[3][2] = QStringLiteral("5"); // DA-4 strong enough to be listed
    typeSpeedCase(form.get());
    TestInput::pressButton(form.get(), "NextBtn");
    ModalScript script;
    script.clickButton(QStringLiteral("okBtn")).closeWindow();
    clickAdd(form.get(), 1); // DA-4: 400 W drive on 380 V, not in the table
    QVERIFY(script.done());
    QCOMPARE(form->ddrSelections.size(), 1);
    QCOMPARE(form->ddrSelections.first()->selectionResult.value(DdrSelection::DriveModel),
             QStringLiteral("N/A"));
    const QTableWidget* s = table(form.get(), "motordataTable");
    QCOMPARE(cell(s, 10, 3), QStringLiteral("N/A"));
    QCOMPARE(cell(s, 13, 3), QStringLiteral("N/A"));
    QCOMPARE(cell(s, 14, 3), QStringLiteral("N/A"));
}

void TestDdrForm::fitsTheWindow()
{
    // The page sits at (0, 40) of the 1200 × 750 window.
    QVERIFY(form->width() <= 1200);
    QVERIFY(form->height() <= 710);
    auto* stack = form->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    for (int i = 0; i < 2; ++i) {
        QWidget* p = stack->widget(i);
        stack->setCurrentIndex(i);
        for (QWidget* w : p->findChildren<QWidget*>()) {
            // findChildren() also returns nested widgets, whose geometry is relative to their own
            // parent. Only direct children of the page can be compared with the page's rectangle.
            if (w->isHidden() || w->parentWidget() != p)
                continue;
            QVERIFY2(QRect(QPoint(0, 0), form->size()).contains(w->geometry()),
                     qPrintable(w->objectName()));
        }
    }
    // Screenshots are taken on request: with the variable unset this part is skipped, and
    // otherwise its value is the directory they go to.
    const QString shots = QString::fromLocal8Bit(qgetenv("DDR_SCREENSHOTS"));
    if (!shots.isEmpty()) {
        typeSpeedCase(form.get());
        stack->setCurrentIndex(0);
        QTest::qWait(50); // let the chart lay out its new labels
        form->grab().save(shots + "/ddr_page0.png");
        TestInput::pressButton(form.get(), "NextBtn");
        form->grab().save(shots + "/ddr_page1.png");
        ModalScript script;
        script
            .then([&](QWidget* w) {
                w->grab().save(shots + "/ddr_dialog.png");
                TestInput::pressButton(w, "okBtn");
            })
            .then([&](QWidget* w) {
                // The second dialog is the report, and its picture is saved at its own size
                // instead of as a grab of the window.
                static_cast<PDFDia*>(w)->picture.save(shots + "/ddr_sheet.png");
                w->close();
            });
        clickAdd(form.get(), 0);
    }
}

void TestDdrForm::headingsAndReadoutShowInFull()
{
    // Every line of every candidate heading fits its column, and the columns
    // fit the table beside its scroll bar, in the program's font.
    QTableWidget* t = table(form.get());
    // Headings may hold line breaks, so each line is measured separately; 12 pixels are kept for
    // the cell's margins.
    const QFontMetrics fm(applicationFont());
    int total = 0;
    for (int c = 0; c < t->columnCount(); ++c) {
        const QString heading = t->horizontalHeaderItem(c)->text();
        for (const QString& line : heading.split(QLatin1Char('\n')))
            QVERIFY2(fm.horizontalAdvance(line) + 12 <= t->columnWidth(c), qPrintable(line));
        total += t->columnWidth(c);
    }
    QVERIFY(total + 20 <= t->width());
    // Before the first reading the read-out speaks in the curves' colours, as
    // the linear calculators' does.
    QVERIFY(form->findChild<QLabel*>("v")->styleSheet().contains("rgb(0,170,0)"));
    QVERIFY(form->findChild<QLabel*>("f")->styleSheet().contains("rgb(0,85,255)"));
}

// Supplies main() with an application object. The moc include below is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestDdrForm)
#include "tst_ddrform.moc"
