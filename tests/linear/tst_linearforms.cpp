// The linear-motor and linear-module pages as a user drives them: inputs,
// results, candidates, selections with their data sheets and pictures.
#include <QtTest>

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>

#include "linear/addsevdialog.h"
#include "linear/linecalcuform.h"
#include "linear/linemoudleform.h"
#include "motordb/motordatabase.h"
#include "results/selresultdialog.h"
#include "support/fieldinput.h"
#include "support/modalscript.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/profilecharts.h"

#include <memory>

using TestInput::isRed;
using TestInput::text;
using TestInput::typeInto;

namespace {
// Builds a catalogue row for the forms. Fields not set by name hold "1", so numeric columns can be
// read and the table cells are not blank. Bases of "N/A" mark a motor that fits no module, while
// an empty text does not.
LinearMotorRecord motor(const QString& model, double cont, double peak, const QString& bases,
                        const QString& drive = QStringLiteral("VXD60-A040S"))
{
    LinearMotorRecord r;
    for (int i = 0; i < LinearField::Count; ++i)
        r << QStringLiteral("1");
    r[LinearField::Model] = model;
    r[LinearField::ContinuousThrust] = QString::number(cont);
    r[LinearField::PeakThrust] = QString::number(peak);
    r[LinearField::ContinuousCurrent] = "2";
    r[LinearField::PeakCurrent] = "6";
    r[LinearField::LowContSpeed] = "3.5";
    r[LinearField::LowPeakSpeed] = "2.5";
    r[LinearField::Size] = "120×50×36";
    r[LinearField::PulseDrive] = drive;
    // With a low-voltage limit of 5 m/s this keeps the drives at 220 V for the speeds typed here:
    // at 2 m/s the back-EMF is 20 V.
    r[LinearField::BackEmf] = "10";
    r[LinearField::Bases] = bases;
    r[LinearField::MotorCode] = "F05A";
    r[LinearField::LowMaxSpeed] = "5";
    r[LinearField::HighMaxSpeed] = "5";
    return r;
}

using TestInput::child;

// The edits are numbered from 1, while inputValues counts from 0: lineEdit_7 belongs to
// inputValues[6].
QLineEdit* edit(QWidget* w, int n)
{
    return child<QLineEdit>(w, qPrintable(QStringLiteral("lineEdit_%1").arg(n)));
}

QString cell(QWidget* w, int row, int column)
{
    QTableWidgetItem* it = child<QTableWidget>(w, "motordataTable")->item(row, column);
    return it ? it->text() : QStringLiteral("<none>");
}

// The speed-mode move worked by hand: 10 kg, friction 0.05, 1 m at 0.5 m/s
// and 1 m/s², dwell 0.5 s, S = 1.25.
void typeSpeedCase(QWidget* form, const char* speed = "0.5")
{
    // Friction (5) and safety factor (14) are not typed: the expected figures rely on the fresh
    // form's 0.05 and 1.25.
    typeInto(edit(form, 1), "10");
    typeInto(edit(form, 6), "1");
    typeInto(edit(form, 7), speed);
    typeInto(edit(form, 8), "1");
    typeInto(edit(form, 13), "0.5");
}
// The hand-worked move, then "下一步" to the candidate page.
void showCandidates(QWidget* form)
{
    typeSpeedCase(form);
    child<QPushButton>(form, "pushButton_2")->click();
}
} // namespace

// Drives both pages through their common base class, with every test on a form of its own and all
// forms on one small catalogue. The usual path is typeSpeedCase(), "下一步" to screen the motors,
// then addSelection() to go through the dialogs a row's button opens. Results are read from the
// labels, the data sheet table and the form's two parallel lists, linearSelections and
// reportPictures.
class TestLinearForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void freshForm_data();
    void freshForm();
    void commitRules_data();
    void commitRules();
    void handWorkedResults_data();
    void handWorkedResults();
    void speedCapShowsTheCappedSpeed();
    void calculateRefusesInvalidInputs();
    void distanceModeAndShapes();
    void pressOutsideFinishesEditing();
    void resetKeepsModeAndSelections();
    void candidates_data();
    void candidates();
    void noCandidateWarns();
    void readOutAtThePointersTime();
    void selectionsNumberedAndPictured();
    void picturesFollowTheListsDeletes();
    void dataSheetCells();
    void moduleSelections();

private:
    std::unique_ptr<LinearSizingForm> makeForm(bool module);
    // Returns false instead of failing by itself, so callers must wrap it in QVERIFY. The optional
    // choose runs on the open dialog just before OK.
    bool addSelection(LinearSizingForm* form, int row, bool accept,
                      std::function<void(QWidget*)> choose = {});

    QTemporaryDir dir;
    // The forms get a bare pointer to this database, so it has to outlive them; they are local to
    // the test functions and it is a member.
    std::unique_ptr<MotorDatabase> db;
};

// Qt Test runs this slot once, before the other tests.
void TestLinearForms::initTestCase()
{
    // No motor data file here: the fixture below is the whole catalogue.
    QVERIFY(dir.isValid());
    const QString old = QDir::currentPath();
    // The loader is run from an empty directory, so that a data file lying in the usual working
    // directory cannot get into the tests.
    QDir::setCurrent(dir.path());
    {
        ModalScript quiet; // a loader may warn about the missing file
        db = std::make_unique<MotorDatabase>(QString());
    }
    // The working directory belongs to the whole process and is put back for everything that
    // follows.
    QDir::setCurrent(old);
    // Against the standard move's 9.133 N continuous and 18.631 N peak, LC-WEAK misses by a hair
    // with 9 N. LB-NOBASE may appear on the motor page but not on the module page, LD-EMPTY on
    // both. LE-BIG carries the heavy moves, offers two bases and has the 750 W drive.
    db->linearMotors = {
        motor("LA-01", 20, 60, "LMP120"),
        motor("LB-NOBASE", 40, 120, "N/A"),
        motor("LC-WEAK", 9, 60, "LMP120"),
        motor("LD-EMPTY", 30, 90, ""),
        motor("LE-BIG", 1000, 3000, "LMP160,LMP200", "VXD60-A075S"),
    };
}

std::unique_ptr<LinearSizingForm> TestLinearForms::makeForm(bool module)
{
    if (module)
        return std::make_unique<LineMoudleForm>(db.get());
    return std::make_unique<LineCalcuForm>(db.get());
}

// Presses the row's button and answers the dialogs that follow. When accepting, these are
// addSevDialog and then PDFDia; when cancelling, addSevDialog alone.
bool TestLinearForms::addSelection(LinearSizingForm* form, int row, bool accept,
                                   std::function<void(QWidget*)> choose)
{
    auto* table = child<QTableWidget>(form, "tableWidget");
    auto* button = table->cellWidget(row, 0)->findChild<QPushButton*>();
    auto* stack = child<QStackedWidget>(form, "stackedWidget");
    int pageWhenReported = -1;
    // The answers are queued before the click, because the click does not return until the modal
    // dialogs it opens are closed.
    ModalScript script;
    if (accept) {
        script
            .then([choose](QWidget* w) {
                if (choose)
                    choose(w);
                w->findChild<QPushButton*>("okBtn")->click();
            })
            .then([&pageWhenReported, stack](QWidget* w) {
                // Notes which page is showing when the report dialog opens. The references stay
                // valid because this runs inside the click below, while the function's locals
                // still exist.
                pageWhenReported = stack->currentIndex();
                w->close();
            });
    } else {
        script.clickButton("noBtn");
    }
    button->click();
    // Fails if a queued answer was not used or a further dialog appeared, for instance a report
    // dialog after a cancel.
    if (!script.done() || script.unexpected)
        return false;
    // value() is used since fewer dialogs than expected may have been recorded; the class name is
    // then empty and the comparison fails.
    if (script.seen.value(0).className != QLatin1String("addSevDialog"))
        return false;
    // The report dialog must find page 1, the candidates, showing again: whatever was done to
    // picture the data sheet may not leave the user on another page.
    if (accept &&
        (script.seen.value(1).className != QLatin1String("PDFDia") || pageWhenReported != 1))
        return false;
    return true;
}

void TestLinearForms::freshForm_data()
{
    QTest::addColumn<bool>("module");
    QTest::newRow("linear motor") << false;
    QTest::newRow("linear module") << true;
}

void TestLinearForms::freshForm()
{
    QFETCH(bool, module);
    auto form = makeForm(module);
    for (int n = 1; n <= 14; ++n) {
        // Friction and safety factor start with usable values, the others at 0.
        const QString expected = n == 5 ? "0.05" : n == 14 ? "1.25" : "0";
        QCOMPARE(edit(form.get(), n)->text(), expected);
        // Red marks the fields that speed mode needs above 0: mass, stroke, speed, acceleration
        // and dwell. Fields 2 to 4 may stay 0, and 9 to 12 belong to distance mode, so they are
        // not marked yet.
        const bool red = n == 1 || n == 6 || n == 7 || n == 8 || n == 13;
        QCOMPARE(isRed(edit(form.get(), n)), red);
    }
    // Before a calculation the results are blank, not 0, which could be taken for a figure.
    for (const char* r : {"Vm", "am", "at", "vt", "dt", "t0", "Frms", "Fmax"})
        QVERIFY(text(form.get(), r).isEmpty());
    auto* stack = child<QStackedWidget>(form.get(), "stackedWidget");
    QCOMPARE(stack->currentIndex(), 0);
    // The module has one page more, yet the data sheet page comes last in both.
    QCOMPARE(stack->count(), module ? 4 : 3);
    QCOMPARE(stack->widget(module ? 3 : 2)->objectName(), QString("page_4"));
    // The read-out starts in the curves' colours, as the direct-drive one does.
    QVERIFY(child<QLabel>(form.get(), "v")->styleSheet().contains("rgb(0,170,0)"));
    QVERIFY(child<QLabel>(form.get(), "f")->styleSheet().contains("rgb(0,85,255)"));

    // The page sits at (0, 40) of the 1200 x 750 window: everything on every
    // page must lie inside 1200 x 710.
    QVERIFY(form->width() <= 1200 && form->height() <= 710);
    const QRect area(0, 0, 1200, 710);
    for (int p = 0; p < stack->count(); ++p) {
        for (QWidget* w : stack->widget(p)->findChildren<QWidget*>()) {
            // Widgets inside a scroll area may lie beyond the visible part, as the user can scroll
            // to them, so the search climbs the parents up to the stack.
            bool inScrollArea = false;
            for (QWidget* a = w->parentWidget(); a && a != stack; a = a->parentWidget())
                inScrollArea = inScrollArea || qobject_cast<QAbstractScrollArea*>(a);
            // Hidden widgets take no room, and a widget with a window of its own, such as a popup,
            // is not placed on the page.
            if (inScrollArea || w->isHidden() || w->window() != stack->window())
                continue;
            // A widget's own position is relative to its parent; mapping to the page makes nested
            // widgets comparable with the area.
            const QRect r(w->mapTo(stack->widget(p), QPoint(0, 0)), w->size());
            QVERIFY2(area.contains(r), qPrintable(w->objectName()));
        }
    }
}

// Text that breaks a rule is dropped whole and the field returns to its starting value. "05"
// becomes 0 and not 5; ".5" and "1e3" become 0 although a plain number conversion would read them.
// The upper limit of the safety factor is inclusive: 2 is kept, while 2.01 gives 1.25.
void TestLinearForms::commitRules_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("shown");
    QTest::newRow("friction above 1") << 5 << "1.5" << 0.05 << false << "0.05";
    QTest::newRow("safety 2") << 14 << "2" << 2.0 << false << "2";
    QTest::newRow("safety 2.01") << 14 << "2.01" << 1.25 << false << "1.25";
    QTest::newRow("leading zero") << 1 << "05" << 0.0 << true << "0";
    QTest::newRow("bare point") << 1 << ".5" << 0.0 << true << "0";
    QTest::newRow("exponent") << 1 << "1e3" << 0.0 << true << "0";
    QTest::newRow("mass 12.5") << 1 << "12.5" << 12.5 << false << "12.5";
    QTest::newRow("mass 10") << 1 << "10" << 10.0 << false << "10";
    // Negative angles are valid input: the load then moves downwards.
    QTest::newRow("tilt -3") << 4 << "-3" << -3.0 << false << "-3";
    QTest::newRow("dwell 0") << 13 << "0" << 0.0 << true << "0";
}

void TestLinearForms::commitRules()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(bool, red);
    auto form = makeForm(false);
    typeInto(edit(form.get(), field), typed);
    // Stored value, colour and text are checked separately, since a refused entry must be
    // corrected in all three.
    QCOMPARE(form->inputValues[field - 1], stored);
    QCOMPARE(isRed(edit(form.get(), field)), red);
    QFETCH(QString, shown);
    QCOMPARE(edit(form.get(), field)->text(), shown);
}

void TestLinearForms::handWorkedResults_data()
{
    // The same two rows, so that both pages are held to the same figures.
    freshForm_data();
}

void TestLinearForms::handWorkedResults()
{
    QFETCH(bool, module);
    auto form = makeForm(module);
    typeSpeedCase(form.get());
    const QStringList shown{text(form.get(), "Vm"),   text(form.get(), "am"),
                            text(form.get(), "at"),   text(form.get(), "vt"),
                            text(form.get(), "dt"),   text(form.get(), "t0"),
                            text(form.get(), "Frms"), text(form.get(), "Fmax")};
    // 0.5 m/s at 1 m/s² takes 0.5 s and 0.125 m at either end, leaving 0.75 m or 1.5 s at constant
    // speed. The label t0 shows the whole cycle, 0.5 + 1.5 + 0.5 + 0.5 = 3 s, and not the dwell
    // alone. Fmax is 1.25 x (4.905 + 10) = 18.631 N.
    QCOMPARE(shown, (QStringList{"0.5", "1", "0.5", "1.5", "0.5", "3", "9.133", "18.631"}));
    child<QPushButton>(form.get(), "pushButton_2")->click();
    QCOMPARE(child<QStackedWidget>(form.get(), "stackedWidget")->currentIndex(), 1);
    // The candidate page repeats the three requirements the motors are screened by; they must
    // agree with the results above.
    QCOMPARE(text(form.get(), "rpmres"), QString("0.5"));
    QCOMPARE(text(form.get(), "trmsres"), QString("9.133"));
    QCOMPARE(text(form.get(), "tmres"), QString("18.631"));
    child<QPushButton>(form.get(), "pushButton")->click();
    QCOMPARE(child<QStackedWidget>(form.get(), "stackedWidget")->currentIndex(), 0);
}

// Over 1 m at 1 m/s² the highest speed that can be reached is sqrt(1 x 1) = 1 m/s, so the typed 2
// m/s is capped.
void TestLinearForms::speedCapShowsTheCappedSpeed()
{
    auto form = makeForm(false);
    typeSpeedCase(form.get(), "2");
    QCOMPARE(edit(form.get(), 7)->text(), QString("1"));
    // The field shows the capped speed but the typed one stays stored. That is what lets the
    // longer stroke below bring 2 m/s back: sqrt(10 x 1) = 3.16 m/s no longer limits it.
    QCOMPARE(form->inputValues[LinearInput::Speed], 2.0);
    QCOMPARE(text(form.get(), "vt"), QString("0"));
    // Cycle of the capped move: 1 s up, no constant phase, 1 s down and 0.5 s dwell.
    QCOMPARE(text(form.get(), "t0"), QString("2.5"));
    QCOMPARE(form->profile.constantTime, 0.0);
    // A longer stroke lifts the cap: the field shows the speed in use again.
    typeInto(edit(form.get(), 6), "10");
    QCOMPARE(edit(form.get(), 7)->text().toDouble(), 2.0);
    QCOMPARE(text(form.get(), "Vm"), QString("2"));
}

void TestLinearForms::calculateRefusesInvalidInputs()
{
    auto form = makeForm(false);
    ModalScript script;
    script.clickBox(QMessageBox::Cancel);
    // On a fresh form the required fields are still 0, so the button must warn instead of
    // calculating.
    child<QPushButton>(form.get(), "calcuBtn")->click();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.first().title, QString("警告"));
    QCOMPARE(script.seen.first().text, QString("计算参数填写未满足条件！"));
    // "下一步" with the same inputs says nothing and stays.
    child<QPushButton>(form.get(), "pushButton_2")->click();
    // The script from above is still recording, so the unchanged count proves that no second box
    // appeared.
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(child<QStackedWidget>(form.get(), "stackedWidget")->currentIndex(), 0);
}

void TestLinearForms::distanceModeAndShapes()
{
    auto form = makeForm(false);
    typeSpeedCase(form.get());
    child<QRadioButton>(form.get(), "stBtn")->click();
    // Speed (7) gives way to the constant time (11) when the mode changes.
    QVERIFY(edit(form.get(), 7)->isHidden());
    QVERIFY(!edit(form.get(), 11)->isHidden());
    // The speed mode's results and curves do not stay beside the distance
    // mode's empty inputs.
    for (const char* r : {"Vm", "am", "at", "vt", "dt", "t0", "Frms", "Fmax", "trmsres"})
        QVERIFY2(text(form.get(), r).isEmpty(), r);
    // The data sheet has curves of its own, which have to be emptied together with the ones on the
    // input page.
    QCOMPARE(form->charts->forceLine->count(), 0);
    QCOMPARE(form->charts->sheetSpeedLine->count(), 0);
    // Distance, acceleration time and deceleration time. Mass, friction, dwell and safety factor
    // are shared by both modes and keep what the speed case typed.
    typeInto(edit(form.get(), 9), "1");
    typeInto(edit(form.get(), 10), "0.5");
    typeInto(edit(form.get(), 12), "0.5");
    // Trapezoid: the constant time is still 0, so nothing is calculated.
    QVERIFY(isRed(edit(form.get(), 11)));
    QVERIFY(!form->checkInputs());
    // Triangle: the constant time does not count.
    child<QComboBox>(form.get(), "movemBox")->setCurrentIndex(1);
    QVERIFY(edit(form.get(), 11)->isHidden());
    QVERIFY(form->checkInputs());
    // A triangle over 1 m in 0.5 s + 0.5 s peaks at 2 x 1 / (0.5 + 0.5) = 2 m/s.
    QCOMPARE(text(form.get(), "Vm"), QString("2"));
    QCOMPARE(text(form.get(), "vt"), QString("0"));
    // Clicking the mode again shows the constant-time row whatever the shape.
    child<QRadioButton>(form.get(), "stBtn")->click();
    QVERIFY(!edit(form.get(), 11)->isHidden());
    // Back to speed mode: the values typed there are kept.
    child<QRadioButton>(form.get(), "vaBtn")->click();
    // Changing the mode calculates at once from the stored values; nothing is typed again for this
    // result.
    QCOMPARE(text(form.get(), "Frms"), QString("9.133"));
    // The distance, now hidden, is likewise kept for the next change of mode.
    QCOMPARE(form->inputValues[LinearInput::Distance], 1.0);
}

void TestLinearForms::pressOutsideFinishesEditing()
{
    auto form = makeForm(false);
    // Keyboard focus needs a shown and active window, unlike the other tests here, which work on a
    // form that is not on the screen.
    form->show();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* mass = edit(form.get(), 1);
    mass->setFocus();
    mass->selectAll();
    QTest::keyClicks(mass, "7.5");
    // Typing alone stores nothing; the value is taken over when editing ends.
    QCOMPARE(form->inputValues[LinearInput::Mass], 0.0);
    // A press on the form's bare background must take the focus from the edit. Losing it ends the
    // editing, which stores the 7.5.
    QTest::mouseClick(form.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1100, 650));
    QVERIFY(!mass->hasFocus());
    QCOMPARE(form->inputValues[LinearInput::Mass], 7.5);
    QVERIFY(!isRed(mass));
}

// Reset clears inputs, results and curves. The chosen mode, the accepted selections with their
// pictures and the candidate table have to survive it.
void TestLinearForms::resetKeepsModeAndSelections()
{
    auto form = makeForm(false);
    showCandidates(form.get());
    QVERIFY(addSelection(form.get(), 0, true));
    child<QRadioButton>(form.get(), "stBtn")->click();
    child<QPushButton>(form.get(), "resBtn")->click();
    QVERIFY(child<QRadioButton>(form.get(), "stBtn")->isChecked());
    QCOMPARE(edit(form.get(), 1)->text(), QString("0"));
    QCOMPARE(edit(form.get(), 5)->text(), QString("0.05"));
    QCOMPARE(edit(form.get(), 14)->text(), QString("1.25"));
    QVERIFY(isRed(edit(form.get(), 1)));
    QVERIFY(text(form.get(), "Fmax").isEmpty());
    QVERIFY(text(form.get(), "tmres").isEmpty());
    // The charts keep nothing of the old calculation, not even its range.
    QCOMPARE(form->charts->speedLine->count(), 0);
    QCOMPARE(form->charts->sheetForceLine->count(), 0);
    // 4 is the range of an empty chart; the last move's own range must not remain.
    QCOMPARE(form->charts->timeAxis->max(), 4.0);
    QCOMPARE(form->linearSelections.size(), 1);
    QCOMPARE(form->reportPictures.size(), 1);
    // The four motors strong enough for the move, so the list was not cleared.
    QCOMPARE(child<QTableWidget>(form.get(), "tableWidget")->rowCount(), 4);
}

void TestLinearForms::candidates_data()
{
    // Margins are cut, not rounded: 40 / 9.1329 is 4.3798, or 337.98 % more, shown as 337 %.
    // LC-WEAK is in neither list because 9 N is below the requirement.
    QTest::addColumn<bool>("module");
    QTest::addColumn<QStringList>("rows"); // model and margin
    // Required continuous thrust 9.1329 N: 20 N is 118 % more, 40 N 337 %, 30 N 228 %.
    QTest::newRow("linear motor") << false
                                  << QStringList{"LA-01",    "118%", "LB-NOBASE", "337%",
                                                 "LD-EMPTY", "228%", "LE-BIG",    "10849%"};
    // A motor on no module base is not a module.
    QTest::newRow("linear module")
        << true << QStringList{"LA-01", "118%", "LD-EMPTY", "228%", "LE-BIG", "10849%"};
}

void TestLinearForms::candidates()
{
    QFETCH(bool, module);
    QFETCH(QStringList, rows);
    auto form = makeForm(module);
    showCandidates(form.get());
    auto* table = child<QTableWidget>(form.get(), "tableWidget");
    QCOMPARE(table->columnCount(), 13);
    QStringList got;
    // Column 0 holds the button that addSelection() presses, column 1 the model and column 2 the
    // margin.
    for (int r = 0; r < table->rowCount(); ++r) {
        got << table->item(r, 1)->text() << table->item(r, 2)->text();
        QVERIFY(table->cellWidget(r, 0)->findChild<QPushButton*>());
    }
    QCOMPARE(got, rows);
    QCOMPARE(table->item(0, 3)->text(), QString("20"));
    // The last column shows a field that motor() leaves at its filler value "1".
    QCOMPARE(table->item(0, 12)->text(), QString("1"));
    QCOMPARE(table->horizontalHeaderItem(9)->text(),
             QString("直流母线电压310V\n持续推力下最大速度[m/s]"));
}

void TestLinearForms::noCandidateWarns()
{
    auto form = makeForm(false);
    typeSpeedCase(form.get());
    // The inputs stay valid, so the warning comes from the screening. Moving 100000 kg needs 1.25
    // x (49050 + 100000) N, about 186 kN, against LE-BIG's 3000 N.
    typeInto(edit(form.get(), 1), "100000");
    ModalScript script;
    script.clickBox(QMessageBox::Cancel);
    child<QPushButton>(form.get(), "pushButton_2")->click();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.first().title, QString("警告"));
    QCOMPARE(script.seen.first().text, QString("未筛选出满足条件的电机！"));
    QCOMPARE(child<QTableWidget>(form.get(), "tableWidget")->rowCount(), 0);
    // The form still goes on to the candidate page, where the table is empty.
    QCOMPARE(child<QStackedWidget>(form.get(), "stackedWidget")->currentIndex(), 1);
}

void TestLinearForms::readOutAtThePointersTime()
{
    // The module's curves begin at t = 0, the motor's one step later; the
    // read-out must give the same values at the same time for both.
    QStringList first;
    for (bool module : {false, true}) {
        auto form = makeForm(module);
        typeSpeedCase(form.get());
        QStringList texts;
        // One time in each moving phase: accelerating until 0.5 s, constant until 2 s, braking
        // until 2.5 s. Halfway through either ramp the speed is 0.25 m/s.
        for (double t : {0.25, 1.0, 2.25}) {
            // The pointer's height is given as 0, so the values shown have to come from the curves
            // at that time and not from the pointer's position.
            form->charts->dataMove(QPointF(100, 100), QPointF(t, 0));
            texts << child<QLabel>(form.get(), "t")->text()
                  << child<QLabel>(form.get(), "v")->text()
                  << child<QLabel>(form.get(), "f")->text();
        }
        // The curve holds thrusts rounded to two decimals, while the label prints three. The
        // expected text has to round first in the same way.
        const QString fc =
            QString::number(roundForDisplay(form->profile.constantThrust, 2), 'f', 3);
        // Each time adds three texts, so 3 to 5 belong to t = 1 s, and 1 and 7 are the speeds on
        // the two ramps.
        QCOMPARE(texts.mid(3, 3), (QStringList{"t:1.000[s]", "v:0.500[m/s]", "F:" + fc + "[N]"}));
        QCOMPARE(texts.at(1), QString("v:0.250[m/s]"));
        QCOMPARE(texts.at(7), QString("v:0.250[m/s]"));
        // The motor page runs first and sets the texts that the module page must then match.
        if (first.isEmpty())
            first = texts;
        else
            QCOMPARE(texts, first);
    }
}

// linearSelections and reportPictures run in parallel: the picture at an index belongs to the
// selection at that index, whatever is deleted, renamed or added.
void TestLinearForms::selectionsNumberedAndPictured()
{
    auto form = makeForm(false);
    showCandidates(form.get());
    for (int i = 0; i < 3; ++i)
        QVERIFY(addSelection(form.get(), i, true));
    QVERIFY(addSelection(form.get(), 0, false)); // cancelled: no trace
    auto names = [&] {
        QStringList n;
        for (SelectionDialog* d : form->linearSelections)
            n << d->selectionResult.value(LinearSelection::Name);
        return n;
    };
    QCOMPARE(names(), (QStringList{"选型0", "选型1", "选型2"}));
    QCOMPARE(form->reportPictures.size(), 3);
    // A picture is an image of the whole data sheet page, hence the size of page_4.
    const QSize page = child<QWidget>(form.get(), "page_4")->size();
    for (const QPixmap& p : form->reportPictures)
        QCOMPARE(p.size(), page);

    // The list deleted 选型0: the next is 选型0 again, made last, so it goes
    // last, with its picture there.
    const qint64 pictureOf1 = form->reportPictures.at(1).cacheKey();
    // takeFirst() just removes the pointer; the dialog must be deleted by hand. The picture is
    // dropped with it to keep both lists in step.
    delete form->linearSelections.takeFirst();
    form->reportPictures.removeFirst();
    QVERIFY(addSelection(form.get(), 1, true));
    QCOMPARE(names(), (QStringList{"选型1", "选型2", "选型0"}));
    QCOMPARE(form->reportPictures.size(), 3);
    QCOMPARE(form->reportPictures.at(0).cacheKey(), pictureOf1);
    QCOMPARE(form->linearSelections.last()->selectionResult.value(LinearSelection::MotorModel),
             QString("LB-NOBASE"));

    // A name typed over a number: the next takes the lowest name nobody holds,
    // and still goes after it.
    QVERIFY(addSelection(form.get(), 0, true,
                         [](QWidget* w) { w->findChild<QLineEdit*>("name")->setText("选型4"); }));
    // The names held are now 1, 2, 0 and 4. The next selection therefore becomes 选型3, and its
    // picture must go behind this one and not be sorted in before it.
    const qint64 pictureOf4 = form->reportPictures.at(3).cacheKey();
    QVERIFY(addSelection(form.get(), 0, true));
    QCOMPARE(names(), (QStringList{"选型1", "选型2", "选型0", "选型4", "选型3"}));
    QCOMPARE(form->reportPictures.size(), 5);
    QCOMPARE(form->reportPictures.at(3).cacheKey(), pictureOf4);
    QVERIFY(form->reportPictures.at(4).cacheKey() != pictureOf4);
}

// After the list dialog closes, the form must find out which of its selections survived and drop
// the pictures of the others.
void TestLinearForms::picturesFollowTheListsDeletes()
{
    auto form = makeForm(false);
    showCandidates(form.get());
    for (int i = 0; i < 3; ++i)
        QVERIFY(addSelection(form.get(), i, true));
    // Keeps the pointers for comparison only: the second dialog is deleted further down and must
    // not be dereferenced afterwards.
    const SelectionDialogs before = form->linearSelections;
    const qint64 first = form->reportPictures.at(0).cacheKey();
    const qint64 third = form->reportPictures.at(2).cacheKey();
    // The list removes the second selection; its own picture copy is no guide.
    ModalScript script;
    script.then([](QWidget* w) {
        auto* list = qobject_cast<SelResultDialog*>(w);
        QVERIFY(list);
        delete list->linearSelections.takeAt(1);
        // Emptying the list's pictures shows that the form matches by the selections that remain;
        // copying this list back would lose both surviving pictures.
        list->reportPictures.clear();
        list->exported = true;
        list->close();
    });
    // Returns once the script has closed the list dialog, so the checks below see the finished
    // state.
    form->on_lookSelBtn_clicked();
    QVERIFY(script.done());
    // Compares pointers: the same dialog objects must remain, in their old order.
    QCOMPARE(form->linearSelections, (SelectionDialogs{before.at(0), before.at(2)}));
    QCOMPARE(form->reportPictures.size(), 2);
    QCOMPARE(form->reportPictures.at(0).cacheKey(), first);
    QCOMPARE(form->reportPictures.at(1).cacheKey(), third);
    QVERIFY(form->saved);
    QVERIFY(!form->hasUnexportedSelections());

    // A selection made after the export has the main window ask again.
    QVERIFY(addSelection(form.get(), 0, true));
    // The new selection has not been exported, so it has to undo the state left by the export.
    QVERIFY(form->hasUnexportedSelections());
}

void TestLinearForms::dataSheetCells()
{
    auto form = makeForm(false);
    showCandidates(form.get());
    QVERIFY(addSelection(form.get(), 0, true));
    QWidget* f = form.get();
    const QStringList speedMode{cell(f, 1, 1),  cell(f, 2, 3),  cell(f, 4, 3),  cell(f, 9, 3),
                                cell(f, 7, 0),  cell(f, 8, 1),  cell(f, 10, 1), cell(f, 11, 0),
                                cell(f, 13, 1), cell(f, 15, 1), cell(f, 14, 3), cell(f, 16, 3),
                                cell(f, 17, 3), cell(f, 19, 3), cell(f, 13, 5), cell(f, 14, 5),
                                cell(f, 16, 5), cell(f, 20, 1)};
    QCOMPARE(speedMode, (QStringList{"10.000", "18.631", "1.500", "3.000", "行程(m)", "0.500",
                                     "0.500", "<none>", "LA-01", "20", "VXD60-A040S", "400", "2.8",
                                     "EC3TKLIC08C08", "N/A", "N/A", "AC220V", "3.5"}));
    QCOMPARE(child<QTableWidget>(f, "motordataTable")->item(1, 1)->textAlignment(),
             int(Qt::AlignCenter));
    // The motor's thrusts are newtons.
    QCOMPARE(cell(f, 15, 0), QString("持续推力(N)"));
    QCOMPARE(cell(f, 16, 0), QString("峰值推力(N)"));

    // Distance mode, triangle, tilted: the labels follow the mode.
    child<QPushButton>(f, "pushButton")->click();
    child<QRadioButton>(f, "stBtn")->click();
    child<QComboBox>(f, "movemBox")->setCurrentIndex(1);
    typeInto(edit(f, 4), "-30");
    typeInto(edit(f, 9), "1");
    typeInto(edit(f, 10), "0.5");
    typeInto(edit(f, 12), "0.5");
    // Braking a load on its way down takes 1.25 x 84.8 = 106 N at the peak, so only LE-BIG is left
    // and row 0 is now a different motor from the one before.
    child<QPushButton>(f, "pushButton_2")->click();
    QVERIFY(addSelection(form.get(), 0, true));
    const QStringList distanceMode{cell(f, 4, 1), cell(f, 7, 0),  cell(f, 9, 0),
                                   cell(f, 9, 1), cell(f, 11, 0), cell(f, 3, 2),
                                   cell(f, 6, 3), cell(f, 9, 2),  cell(f, 9, 3)};
    // Row 9 shows both effects of the change: its first label is now the constant time, 0 for a
    // triangle, and the cell that held the 3.000 s cycle has been removed and not just left with
    // its old value.
    QCOMPARE(distanceMode,
             (QStringList{"-30.000", "运动距离(m)", "匀速时间(s)", "0.000", "停止时间(s)",
                          "最大速度(m/s)", "0.000", "<none>", "<none>"}));
}

void TestLinearForms::moduleSelections()
{
    auto form = makeForm(true);
    // 100 kg, 1 m at 2 m/s and 4 m/s²: only the big motor carries it, and
    // braking it needs a resistor on its 750 W drive.
    typeInto(edit(form.get(), 1), "100");
    typeInto(edit(form.get(), 6), "1");
    typeInto(edit(form.get(), 7), "2");
    typeInto(edit(form.get(), 8), "4");
    typeInto(edit(form.get(), 13), "0.5");
    // sqrt(1 m x 4 m/s²) is exactly 2 m/s, so the move has no constant phase. Its peak is 1.25 x
    // (49.05 + 400) = 561 N, beyond every motor but LE-BIG.
    child<QPushButton>(form.get(), "pushButton_2")->click();
    auto* table = child<QTableWidget>(form.get(), "tableWidget");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QString("LE-BIG"));
    // The first selection takes the second base and two movers, the last one keeps the defaults.
    // The two can then be told apart in the lists and on the sheet.
    QVERIFY(addSelection(form.get(), 0, true, [](QWidget* w) {
        w->findChild<QComboBox*>("mozukuanBox")->setCurrentIndex(1);
        w->findChild<QComboBox*>("motornumBox")->setCurrentIndex(1);
    }));
    // A cancel between two accepted selections must leave neither an entry nor a picture, as the
    // sizes below confirm.
    QVERIFY(addSelection(form.get(), 0, false));
    QVERIFY(addSelection(form.get(), 0, true));
    QCOMPARE(form->linearSelections.size(), 2);
    QCOMPARE(form->reportPictures.size(), 2);
    for (SelectionDialog* d : form->linearSelections) {
        QCOMPARE(d->selectionResult.size(), 31);
        // A module goes by its order code and is not numbered like a bare motor.
        QVERIFY(!d->selectionResult.at(ModuleSelection::Name).startsWith("选型"));
    }
    // In the order of acceptance.
    QCOMPARE(form->linearSelections.at(0)->selectionResult.at(ModuleSelection::BaseModel),
             QString("LMP200"));
    QCOMPARE(form->linearSelections.at(1)->selectionResult.at(ModuleSelection::BaseModel),
             QString("LMP160"));
    QCOMPARE(form->reportPictures.at(0).size(), child<QWidget>(form.get(), "page_4")->size());

    QWidget* f = form.get();
    // The sheet shows the selection accepted last: base LMP160, although LMP200 was written there
    // before it.
    const QStringList sheet{cell(f, 12, 5), cell(f, 14, 5), cell(f, 15, 5), cell(f, 16, 5),
                            cell(f, 17, 4), cell(f, 18, 5), cell(f, 19, 5), cell(f, 20, 5),
                            cell(f, 21, 5), cell(f, 19, 3), cell(f, 16, 3), cell(f, 12, 4),
                            cell(f, 15, 0), cell(f, 16, 0)};
    // 40.000 and 81.309 are the braking resistor's figures for 100 kg at 2 m/s and 4 m/s² on the
    // 750 W drive, as the dialog alone gives them for the same motion.
    QCOMPARE(sheet, (QStringList{"LMP160", "1", "NPN.NC", "铝原色", "再生电阻计算", "OK", "40.000",
                                 "81.309", "AC220V", "EC3TKLIC08C08", "750", "底座型号",
                                 "持续推力(N)", "峰值推力(N)"}));
}

QTEST_MAIN(TestLinearForms)
#include "tst_linearforms.moc"
