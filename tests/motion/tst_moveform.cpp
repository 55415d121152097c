/*
 * Drives a moveForm page through its slots, widgets and fields, and compares what it shows with
 * what it holds. Typically a slot or a cell commit changes a segment, the page recomputes its
 * profile, and the test then checks the cell texts, motionResult and the signals movedataok and
 * ProjectChanged. Table row r belongs to segments[r - 1]: row 0 carries the unit combos and has no
 * record, row 1 is the start condition. Records hold SI values whatever unit a column shows. The
 * later tests write or read project keys and expect a loaded page, or a reader that works without
 * a page, to agree with them.
 */
#include "support/fieldinput.h"
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QToolTip>
#include <QWidgetAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

#include "motion/motionkeys.h"
#include "motion/moveform.h"
#include "tests/motion/motiontestutil.h"
#include "toolkit/inputcommit.h"

// Lets the struct travel through QVariant, which QTest::addColumn and QFETCH need. The macro has
// to stand at global scope, ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(SimpleProfileInput)

namespace {

// The lookup goes by object name and gives null if the name no longer matches; the callers use the
// result unchecked.
QTableWidget *table(moveForm &f)
{
    return f.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

using TestInput::child;

// Texts of the numeric columns 3..8 of a row.
QStringList cells(moveForm &f, int row)
{
    QStringList texts;
    for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
        texts << table(f)->item(row, c)->text();
    return texts;
}

// Row 0 holds combo boxes as cell widgets, so the texts come from the widgets and not from items.
// Entry 0 belongs to column 3, the distance.
QStringList unitTexts(moveForm &f)
{
    QStringList texts;
    for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
        texts << qobject_cast<QComboBox *>(table(f)->cellWidget(0, c))->currentText();
    return texts;
}

// Setting the index of the returned combo acts like a unit change, because currentIndexChanged is
// also sent for changes made by code. It is not sent if the index stays the same.
QComboBox *unitBox(moveForm &f, int column)
{
    return qobject_cast<QComboBox *>(table(f)->cellWidget(0, column));
}

// The combo is a named child of the widget in column 2, not that widget itself. A constant segment
// has no widget there, so this must not be called for such a row.
QComboBox *inputType(moveForm &f, int row)
{
    return table(f)->cellWidget(row, 2)->findChild<QComboBox *>(QStringLiteral("1"));
}

// As an int, 63 is the sum of the six basic item flags (1 selectable, 2 editable, 4 and 8 drag and
// drop, 16 checkable, 32 enabled). A value of 32 is enabled only, and 0 is none.
int flags(moveForm &f, int row, int column)
{
    return int(table(f)->item(row, column)->flags());
}

// A left click on an input cell of the row, as the table reports it.
void clickRow(moveForm &f, int row)
{
    QTableWidget *t = table(f);
    for (int c = DistanceColumn; c <= DecelerationColumn; ++c) {
        // The selectable flag tells input cells apart: 63 contains it, while the 32 of a dash cell
        // and the 0 of a computed cell do not.
        if (t->item(row, c)->flags() & Qt::ItemIsSelectable) {
            t->setCurrentCell(row, c);
            // Moving the current cell from code sends no click, so the signal is emitted by hand.
            emit t->itemClicked(t->item(row, c));
            return;
        }
    }
    // QFAIL returns from this helper only: the test is marked as failed, but the caller runs on.
    QFAIL("row without input cell");
}

// The user types a text into a cell and commits it.
void editCell(moveForm &f, int row, int column, const QString &text)
{
    // Changing an item's text makes the table report a changed item, as a finished edit does.
    // Setting exactly the text already there reports nothing, so a test has to write another text,
    // such as "1" over "1.000".
    table(f)->item(row, column)->setText(text);
}

// The number is the kind stored in the new record, which addEachKind verifies. Any other number
// adds nothing.
void addKind(moveForm &f, int kind)
{
    switch (kind) {
    case 1:
        f.on_yunsuBtn_clicked();
        break;
    case 2:
        f.on_jiajiansuBtn_clicked();
        break;
    case 3:
        f.on_tixingBtn_clicked();
        break;
    case 4:
        f.on_sanjiaoBtn_clicked();
        break;
    }
}

// The user types into a simple-page field and leaves it.
void typeField(moveForm &f, const char *name, const QString &text)
{
    QLineEdit *e = child<QLineEdit>(f, name);
    // A widget gets the keyboard focus only while it is visible, so the tests show the page and
    // switch to the simple page before typing.
    e->setFocus();
    TestInput::typeInto(e, text);
}

// The user picks a curve type: the combo changes and reports the activated text.
void pickCurve(QComboBox *curve, int index)
{
    curve->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // invoked here. This also happens when the index was already the wanted one.
    QMetaObject::invokeMethod(curve, "activated", Q_ARG(QString, curve->currentText()));
}

bool near(double x, double y, double tol = 1e-6)
{
    // The tolerance is absolute and inclusive. A NaN on either side compares as not near, so it
    // fails the check.
    return std::abs(x - y) <= tol;
}

// Only these four fields are compared. The mean values of a result are left out and are checked on
// their own in savedMotionAsTheLoadedPage.
bool sameResult(const MotionResult &x, const MotionResult &y)
{
    return near(x.dv, y.dv, 1e-9) && near(x.dt, y.dt, 1e-9) && near(x.v, y.v, 1e-9) &&
           near(x.a, y.a, 1e-9);
}

} // namespace

// Qt Test runs the slots in the order of declaration and takes the rows of a data-driven test from
// the slot of the same name with _data added. There is no init or cleanup slot: each test builds
// its own page, so none depends on what another left behind.
class TestMoveForm : public QObject
{
    Q_OBJECT
private slots:
    void freshPage();
    void addEachKind_data();
    void addEachKind();
    void insertAfterSelectedRowAndDelete();
    void cellCommitRecomputes();
    void commitRereadsShownRow();
    void infeasibleEditAndHint();
    void rowIcons();
    void inputTypeChangeSetsFlags();
    void contextMenu();
    void pressOutsideHidesKindBar();
    void unitsShowAndStoreSi();
    void rotaryUnitsByMechanism();
    void mechanismChangeResetsProfileAndReadout();
    void readoutOnTriangle();
    void longProfileDrawnThinReadWhole();
    void curveTitlesFollowTheUnitRow_data();
    void curveTitlesFollowTheUnitRow();
    void tableFitsItsPage();
    void curveCheckBoxes();
    void simplePage_data();
    void simplePage();
    void simpleFieldRejectsBadText();
    void saveLoadTable();
    void saveLoadSimple_data();
    void saveLoadSimple();
    void loadSignalsAndRotaryUnits();
    void loadDamagedKeys_data();
    void loadDamagedKeys();
    void savedTableValidAsTheLoadedPage_data();
    void savedTableValidAsTheLoadedPage();
    void savedMotionAsTheLoadedPage_data();
    void savedMotionAsTheLoadedPage();
};

void TestMoveForm::freshPage()
{
    moveForm f(nullptr);
    QTableWidget *t = table(f);
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->columnCount(), 9);
    // Two table rows but one record, since the unit row has none. This offset of one runs through
    // all index pairs below.
    QCOMPARE(f.segments.size(), 1);
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("开始条件"));
    // The start condition takes a position and a speed only; its other four cells are dashes.
    QCOMPARE(cells(f, 1), QStringList({"0.000", "0.000", "-", "-", "-", "-"}));
    QCOMPARE(flags(f, 1, 3), 63);
    // A dash cell stays enabled but can be neither selected nor edited.
    QCOMPARE(flags(f, 1, 5), 32);
    QCOMPARE(flags(f, 1, 0), 32);
    QCOMPARE(unitTexts(f), QStringList({"m", "m/s", "s", "s", "m/s²", "m/s²"}));
    for (double factor : f.unitFactors)
        QCOMPARE(factor, 1.0);
    QVERIFY(sameResult(f.motionResult, MotionResult()));
    QVERIFY(!child<QToolButton>(f, "deleteBtn")->isEnabled());
    // This page is never shown, so isVisible would be false for all its children. isHidden tells
    // whether the widget itself was hidden explicitly.
    QVERIFY(child<QWidget>(f, "addBar")->isHidden());
    QVERIFY(child<QWidget>(f, "widget_3")->isHidden());
    QCOMPARE(child<QPushButton>(f, "pushButton_2")->text(), QStringLiteral("切换时间计算"));
    QVERIFY(!f.simpleMode);
    // The unit-row combos look like the designer's dBox.
    QCOMPARE(unitBox(f, 3)->styleSheet(), child<QComboBox>(f, "dBox")->styleSheet());
    QVERIFY(unitBox(f, 3)->styleSheet().contains(":/rec/arrow.png"));

    QVERIFY(child<QWidget>(f, "widget_2")->isHidden());
    // The curve check boxes drop down from the "more" button.
    QMenu *curves = child<QPushButton>(f, "pushButton")->menu();
    QVERIFY(curves);
    // On an empty menu value(0) gives null and the cast passes it on, so the check below fails
    // instead of the test crashing.
    auto *panel = qobject_cast<QWidgetAction *>(curves->actions().value(0));
    QVERIFY(panel);
    QCOMPARE(panel->defaultWidget(), child<QWidget>(f, "widget"));
    QCOMPARE(child<QCheckBox>(f, "acheckBox")->parentWidget(), panel->defaultWidget());

    f.on_addBtn_clicked();
    QVERIFY(!child<QWidget>(f, "addBar")->isHidden());
    // Choosing a kind also closes the bar that offered it.
    f.on_yunsuBtn_clicked();
    QVERIFY(child<QWidget>(f, "addBar")->isHidden());
}

void TestMoveForm::addEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("inputTypeText");
    // Columns the page calculates for the input type in use; the test expects them to have no item
    // flags at all.
    QTest::addColumn<QList<int>>("computed");
    QTest::addColumn<QList<double>>("result"); // dv, dt, v, a

    // Only the time is given. The start speed is 0, so the speed held is 0 and the whole result is
    // zero.
    QTest::newRow("constant") << 1 << QStringList({"-", "-", "1.000", "-", "-", "-"}) << QString()
                              << QList<int>() << QList<double>({0, 0, 0, 0});
    // 1 m in 1 s from rest: the acceleration is 2 x 1 / 1² = 2 m/s² and the end speed 2 m/s. Speed
    // and both ramp columns are therefore computed.
    QTest::newRow("speed change") << 2
                                  << QStringList({"1.000", "2.000", "1.000", "-", "2.000", "0.000"})
                                  << QStringLiteral("运动距离") << QList<int>({4, 7, 8})
                                  << QList<double>({2, 1, 2, 2});
    // Speed 1 with ramps of 2 takes 0.5 s up and 0.5 s down, which leaves 0.5 s of cruise in 1.5
    // s. The distance is 0.25 + 0.5 + 0.25 = 1.
    QTest::newRow("trapezoid") << 3
                               << QStringList(
                                      {"1.000", "1.000", "1.500", "0.000", "2.000", "-2.000"})
                               << QStringLiteral("速度/时间") << QList<int>({3})
                               << QList<double>({1, 0.5, 1, 2});
    // Ramps of 4 reach speed 2 in 0.5 s and fill the whole second, so the distance is half of 2 x
    // 1, which is 1.
    QTest::newRow("triangle") << 4
                              << QStringList(
                                     {"1.000", "2.000", "1.000", "0.000", "4.000", "-4.000"})
                              << QStringLiteral("速度/时间") << QList<int>({3})
                              << QList<double>({2, 0.5, 2, 4});
}

void TestMoveForm::addEachKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, texts);
    QFETCH(QString, inputTypeText);
    QFETCH(QList<int>, computed);
    QFETCH(QList<double>, result);

    moveForm f(nullptr);
    QSignalSpy ok(&f, &moveForm::movedataok);
    QSignalSpy changed(&f, &moveForm::ProjectChanged);
    addKind(f, kind);

    QTableWidget *t = table(f);
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(f.segments.size(), 2);
    QCOMPARE(f.segments.at(1).kind, kind);
    QCOMPARE(t->item(2, 0)->text(), QStringLiteral("1"));
    QCOMPARE(t->item(2, 1)->text(), segmentKindText(kind));
    QCOMPARE(cells(f, 2), texts);
    if (inputTypeText.isEmpty()) {
        QCOMPARE(t->item(2, 2)->text(), QStringLiteral("-"));
        QVERIFY(!t->cellWidget(2, 2));
    } else {
        QCOMPARE(inputType(f, 2)->currentText(), inputTypeText);
    }
    for (int c = DistanceColumn; c <= DecelerationColumn; ++c) {
        // Being computed takes precedence: such a cell shows a number but gets flags 0. Of the
        // others, a dash gives 32 and an input cell 63.
        const int expected = computed.contains(c) ? 0 : t->item(2, c)->text() == "-" ? 32 : 63;
        QCOMPARE(flags(f, 2, c), expected);
    }
    // One add gives exactly one validity report and one change signal, although it fills a whole
    // row of cells.
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.last().at(0).toBool(), true);
    QCOMPARE(changed.count(), 1);
    COMPARE_RESULT(f.motionResult, result[0], result[1], result[2], result[3]);
    // The new row becomes the selected one, which is why adds in a row line up one after the
    // other.
    QCOMPARE(f.selectedRow, 2);
}

void TestMoveForm::insertAfterSelectedRowAndDelete()
{
    moveForm f(nullptr);
    QTableWidget *t = table(f);
    f.on_yunsuBtn_clicked();     // row 2
    f.on_jiajiansuBtn_clicked(); // row 3
    f.on_tixingBtn_clicked();    // row 4

    // With the start row selected the new segment becomes the first one.
    clickRow(f, 1);
    QVERIFY(!child<QToolButton>(f, "deleteBtn")->isEnabled());
    f.on_sanjiaoBtn_clicked();
    QCOMPARE(t->rowCount(), 6);
    QCOMPARE(t->item(2, 1)->text(), QStringLiteral("三角形"));
    QCOMPARE(f.segments.at(1).kind, 4);
    // Column 0 numbers the segments from 1, so an insert in the middle has to renumber the rows
    // below it as well.
    for (int r = 2; r < 6; ++r)
        QCOMPARE(t->item(r, 0)->text(), QString::number(r - 1));
    QCOMPARE(f.segments.at(2).kind, 1);

    // A header click: the next segment goes to the end.
    f.tableHeaderClicked();
    f.on_yunsuBtn_clicked();
    QCOMPARE(t->rowCount(), 7);
    QCOMPARE(f.segments.last().kind, 1);

    // Delete row 3 (the constant segment): rows renumber, row 2 selected.
    clickRow(f, 3);
    QVERIFY(child<QToolButton>(f, "deleteBtn")->isEnabled());
    QSignalSpy ok(&f, &moveForm::movedataok);
    f.on_deleteBtn_clicked();
    QCOMPARE(t->rowCount(), 6);
    QCOMPARE(f.segments.size(), 5);
    // Before the delete the kinds were 4, 1, 2, 3, 1. Table row 3 is record 2, so the first
    // constant segment goes and the order of the rest stays.
    QCOMPARE(QList<int>(
                 {f.segments[1].kind, f.segments[2].kind, f.segments[3].kind, f.segments[4].kind}),
             QList<int>({4, 2, 3, 1}));
    for (int r = 2; r < 6; ++r)
        QCOMPARE(t->item(r, 0)->text(), QString::number(r - 1));
    // The selection moves to the row above the deleted one, so a further delete or add has a
    // defined place.
    QCOMPARE(f.selectedRow, 2);
    QVERIFY(child<QToolButton>(f, "deleteBtn")->isEnabled());
    QCOMPARE(ok.count(), 1);

    // The start row is never deleted; deleting the last segment disables delete.
    clickRow(f, 1);
    f.on_deleteBtn_clicked();
    QCOMPARE(t->rowCount(), 6);
    // Four segments are left. Row 2 is deleted each time because the rows below move up into it.
    for (int i = 0; i < 4; ++i) {
        clickRow(f, 2);
        f.on_deleteBtn_clicked();
    }
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(f.segments.size(), 1);
    // With no segment left the selection ends on the start row, which cannot be deleted, so the
    // button goes off.
    QCOMPARE(f.selectedRow, 1);
    QVERIFY(!child<QToolButton>(f, "deleteBtn")->isEnabled());
    QCOMPARE(ok.last().at(0).toBool(), false); // no segment left
    QVERIFY(sameResult(f.motionResult, MotionResult()));
}

void TestMoveForm::cellCommitRecomputes()
{
    moveForm f(nullptr);
    f.on_tixingBtn_clicked(); // "速度/时间": speed and time given
    QSignalSpy ok(&f, &moveForm::movedataok);
    QSignalSpy changed(&f, &moveForm::ProjectChanged);

    // vm 0.5, T 1.5, ramps 2: ta = td = 0.25, cruise 1 s, S = 0.625.
    editCell(f, 2, SpeedColumn, "0.5");
    QCOMPARE(cells(f, 2), QStringList({"0.625", "0.500", "1.500", "0.000", "2.000", "-2.000"}));
    QCOMPARE(f.segments.at(1).distance, 0.625);
    COMPARE_RESULT(f.motionResult, 0.5, 0.25, 0.5, 2);
    // The commit also rewrites the computed distance cell and reformats the typed one. These
    // writes by the page must not count as further commits, or the counts would exceed 1.
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.last().at(0).toBool(), true);
    QCOMPARE(changed.count(), 1);

    // A text that is no number brings the old value back and recomputes nothing.
    // 400 nines match the pattern but overflow a double.
    for (const QString &bad :
         {QStringLiteral("abc"), QStringLiteral("1e3"), QStringLiteral(".5"), QStringLiteral("05"),
          QStringLiteral("+1"), QString(), QString(400, QLatin1Char('9'))}) {
        editCell(f, 2, TimeColumn, bad);
        // The old text is put back on each pass, so the next bad text is again a real change of
        // the item.
        QCOMPARE(table(f)->item(2, TimeColumn)->text(), QStringLiteral("1.500"));
    }
    QCOMPARE(changed.count(), 1);

    // A negative constant time is stored and shown as its magnitude.
    f.on_yunsuBtn_clicked();
    // The constant segment was added behind the selected row 2, so it is table row 3 and record 2.
    editCell(f, 3, TimeColumn, "-2");
    QCOMPARE(table(f)->item(3, TimeColumn)->text(), QStringLiteral("2.000"));
    QCOMPARE(f.segments.at(2).time, 2.0);
}

void TestMoveForm::commitRereadsShownRow()
{
    moveForm f(nullptr);
    f.on_tixingBtn_clicked(); // "速度/时间"
    editCell(f, 2, AccelerationColumn, "3");
    editCell(f, 2, DecelerationColumn, "-3");
    // vm 1 in 1.5 s with ramps of 3 from rest: S = 1.5 - 1/6 - 1/6.
    QCOMPARE(table(f)->item(2, DistanceColumn)->text(), QStringLiteral("1.167"));
    // The record keeps the computed 7/6 in full precision, while its cell shows three decimals.
    // The steps below depend on this difference.
    QVERIFY(std::abs(f.segments.at(1).distance - 7.0 / 6) < 1e-12);

    // In SI units a commit takes the whole row as shown: the distance becomes 1.167.
    inputType(f, 2)->setCurrentIndex(0); // "运动距离/时间"
    // With this input type the distance is an input, so committing the time also reads the
    // distance cell. Its rounded 1.167 then replaces 7/6 in the record.
    editCell(f, 2, TimeColumn, "2");
    QCOMPARE(f.segments.at(1).distance, 1.167);

    // In km the same distance shows 0.001; a commit of another cell keeps 1.167 m.
    QSignalSpy ok(&f, &moveForm::movedataok);
    unitBox(f, DistanceColumn)->setCurrentIndex(0);
    // 1.167 m is 0.001167 km and shows as 0.001. Read back literally it would turn into 1 m.
    QCOMPARE(table(f)->item(2, DistanceColumn)->text(), QStringLiteral("0.001"));
    editCell(f, 2, PauseColumn, "1");
    QCOMPARE(f.segments.at(1).distance, 1.167);
    QCOMPARE(f.segments.at(1).pause, 1.0);

    // 0.3 m shows 0.000 km; it is not wiped to 0 (which would make the row infeasible).
    unitBox(f, DistanceColumn)->setCurrentIndex(1);
    // The column is back in metres here, so the typed number is stored as it stands.
    editCell(f, 2, DistanceColumn, "0.3");
    unitBox(f, DistanceColumn)->setCurrentIndex(0);
    QCOMPARE(table(f)->item(2, DistanceColumn)->text(), QStringLiteral("0.000"));
    editCell(f, 2, TimeColumn, "1.5");
    QCOMPARE(f.segments.at(1).distance, 0.3);
    QCOMPARE(f.errorRow, 0);
    QCOMPARE(ok.last().at(0).toBool(), true);

    // A time of 0.5 s shows 0.008 min; it stays 0.5 s, not 0.008 / 0.0167.
    unitBox(f, TimeColumn)->setCurrentIndex(0);
    // The pause column has its own unit, still seconds. The time beside it shows 0.025 min, which
    // read back would give about 1.497 s instead of 1.5.
    editCell(f, 2, PauseColumn, "0.5");
    QCOMPARE(f.segments.at(1).time, 1.5);
    unitBox(f, TimeColumn)->setCurrentIndex(1);
    // Ramps of 3 cover at most 3 x 0.5² / 4 = 0.1875 m from rest to rest in 0.5 s, so 0.3 m does
    // not fit. The time is stored all the same, and the 0.1 m typed below fits again.
    editCell(f, 2, TimeColumn, "0.5");
    unitBox(f, TimeColumn)->setCurrentIndex(0);
    QCOMPARE(table(f)->item(2, TimeColumn)->text(), QStringLiteral("0.008"));
    editCell(f, 2, DistanceColumn, "0.0001"); // 0.1 m, typed in km: taken as typed
    QCOMPARE(f.segments.at(1).distance, 0.1);
    QCOMPARE(f.segments.at(1).time, 0.5);
}

void TestMoveForm::infeasibleEditAndHint()
{
    moveForm f(nullptr);
    f.on_tixingBtn_clicked();
    f.on_yunsuBtn_clicked();
    QSignalSpy ok(&f, &moveForm::movedataok);
    // vm 2 in 1.5 s with ramps of 2: the ramps alone take 2 s.
    editCell(f, 2, SpeedColumn, "2");
    QCOMPARE(ok.last().at(0).toBool(), false);
    // errorRow is a table row, not a record index. Zero means no error, which is free for this
    // because row 0 is the unit row.
    QCOMPARE(f.errorRow, 2);
    QCOMPARE(table(f)->item(2, SpeedColumn)->text(), QStringLiteral("2.000")); // kept as entered
    QCOMPARE(f.hintForRow(2), QStringLiteral("请减少速度或增加时间/加速度！"));
    // Only the failing row has a hint; the row after it gives an empty text.
    QCOMPARE(f.hintForRow(3), QString());
    // The status icons are drawn with the axis page; check them where they exist.
    if (QFile::exists(QStringLiteral(":/rec/!.ico")))
        QVERIFY(!table(f)->item(2, 0)->icon().isNull());
    // The hint follows the input type at once, with no cell commit in between. It names the
    // quantities the user can change under that type.
    inputType(f, 2)->setCurrentIndex(0);
    QCOMPARE(f.hintForRow(2), QStringLiteral("请减少运动距离或增加时间/加速度！"));
    inputType(f, 2)->setCurrentIndex(2);
    QCOMPARE(f.hintForRow(2), QStringLiteral("请减少速度或增加运动距离/加速度！"));
    // The tooltip takes its row from the model index, so any column of row 2 gives the text of
    // hintForRow(2).
    f.ShowTooltip(table(f)->model()->index(2, 4));
    QCOMPARE(QToolTip::text(), QStringLiteral("请减少速度或增加运动距离/加速度！"));

    // Back to a feasible speed: the hint is gone.
    inputType(f, 2)->setCurrentIndex(1);
    // The input type was first set back to the one where speed is an input; under distance and
    // time the speed is a computed cell.
    editCell(f, 2, SpeedColumn, "1");
    QCOMPARE(ok.last().at(0).toBool(), true);
    QCOMPARE(f.errorRow, 0);
    QCOMPARE(f.hintForRow(2), QString());
}

// Runs the table's context menu and picks the entry path (a submenu title first).
void runContextMenu(moveForm &f, const QStringList &path, bool *deleteEnabled)
{
    // The timer is set before the menu opens and fires as soon as an event loop runs. The lambda
    // refers to this function's arguments, so it relies on the menu call below not returning until
    // the menu has closed.
    QTimer::singleShot(0, [&] {
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QList<QAction *> actions = menu->actions();
        // The state of the delete entry is read before anything is picked, because picking an
        // entry may change the table. The pointer must be valid even if the caller does not need
        // the state.
        for (QAction *action : actions)
            if (action->text() == QStringLiteral("删除"))
                *deleteEnabled = action->isEnabled();
        for (const QString &text : path) {
            for (QAction *action : actions) {
                if (action->text() != text)
                    continue;
                // A title with a submenu is not triggered. Its entries replace the list searched
                // for the next text of the path.
                if (action->menu())
                    actions = action->menu()->actions();
                else
                    action->trigger();
                // Leaving at once is necessary: the list this loop runs over may just have been
                // replaced by the submenu's.
                break;
            }
        }
        // Triggering an action from code does not close the popup, so it is closed here to let the
        // menu call return.
        menu->close();
    });
    f.on_tableWidget_customContextMenuRequested(QPoint());
}

void TestMoveForm::contextMenu()
{
    moveForm f(nullptr);
    QTableWidget *t = table(f);
    f.on_yunsuBtn_clicked();
    f.on_yunsuBtn_clicked();
    bool deleteEnabled = true;

    // On the start row: delete disabled, a new segment goes right after it.
    t->setCurrentCell(1, DistanceColumn);
    // The same point is passed to each menu call, so the row acted on comes from the current cell
    // set before it.
    runContextMenu(f, {QStringLiteral("添加"), QStringLiteral("三角形")}, &deleteEnabled);
    QVERIFY(!deleteEnabled);
    QCOMPARE(t->rowCount(), 5);
    QCOMPARE(t->item(2, 1)->text(), QStringLiteral("三角形"));

    t->setCurrentCell(3, TimeColumn);
    runContextMenu(f, {QStringLiteral("删除")}, &deleteEnabled);
    QVERIFY(deleteEnabled);
    QCOMPARE(t->rowCount(), 4);

    QSignalSpy ok(&f, &moveForm::movedataok);
    // Clearing keeps the unit row and the start condition, and reports once that no valid motion
    // is left.
    runContextMenu(f, {QStringLiteral("清空内容")}, &deleteEnabled);
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(f.segments.size(), 1);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.last().at(0).toBool(), false);
}

void TestMoveForm::pressOutsideHidesKindBar()
{
    moveForm f(nullptr);
    // The presses below go to the page itself with a position, so the page must be laid out for
    // the bar to cover a real area.
    f.show();
    QWidget *bar = child<QWidget>(f, "addBar");
    f.on_addBtn_clicked();
    // Outside the bar but with the wrong button: only a left press closes it.
    QTest::mousePress(&f, Qt::MiddleButton, {}, QPoint(1000, 600));
    QVERIFY(!bar->isHidden());
    // The event is sent to the page and not to the button below the point, so no kind is added.
    // The position alone decides that the bar stays open.
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(10, 320)); // over a kind button
    QVERIFY(!bar->isHidden());
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(1000, 600));
    QVERIFY(bar->isHidden());
}

// Which status icon a row's number cell shows: "ok", "!" or "" (none).
QString rowIcon(moveForm &f, int row)
{
    // A row without an icon gives a null image and is sorted out first. Otherwise it would equal
    // the image of an icon resource that could not be loaded and pass as "ok".
    const QImage shown = table(f)->item(row, 0)->icon().pixmap(16, 16).toImage();
    if (shown.isNull())
        return QString();
    if (shown == QIcon(QStringLiteral(":/rec/ok.ico")).pixmap(16, 16).toImage())
        return QStringLiteral("ok");
    if (shown == QIcon(QStringLiteral(":/rec/!.ico")).pixmap(16, 16).toImage())
        return QStringLiteral("!");
    // Some icon is there but it matches neither status; no test expects this, so it shows up as a
    // failure.
    return QStringLiteral("?");
}

void TestMoveForm::rowIcons()
{
    moveForm f(nullptr);
    f.on_yunsuBtn_clicked();
    f.on_tixingBtn_clicked();
    f.on_tixingBtn_clicked();
    QCOMPARE(rowIcon(f, 1), QString()); // the start row has none
    QCOMPARE(QStringList({rowIcon(f, 2), rowIcon(f, 3), rowIcon(f, 4)}),
             QStringList({"ok", "ok", "ok"}));

    // vm 2 in 1.5 s with ramps of 2 is infeasible.
    editCell(f, 4, SpeedColumn, "2");
    QCOMPARE(QStringList({rowIcon(f, 2), rowIcon(f, 3), rowIcon(f, 4)}),
             QStringList({"ok", "ok", "!"}));
    // Rows after an infeasible one are not solved and keep the icon they had,
    // even once their own values would be feasible again.
    editCell(f, 3, SpeedColumn, "2");
    editCell(f, 4, SpeedColumn, "1");
    // Row 3 now needs 2 s for its ramps alone and becomes the error row. Solving stops there, so
    // row 4 keeps its old mark although its speed of 1 would fit.
    QCOMPARE(f.errorRow, 3);
    QCOMPARE(QStringList({rowIcon(f, 2), rowIcon(f, 3), rowIcon(f, 4)}),
             QStringList({"ok", "!", "!"}));
    editCell(f, 3, SpeedColumn, "1");
    QCOMPARE(f.errorRow, 0);
    QCOMPARE(QStringList({rowIcon(f, 2), rowIcon(f, 3), rowIcon(f, 4)}),
             QStringList({"ok", "ok", "ok"}));
}

void TestMoveForm::inputTypeChangeSetsFlags()
{
    moveForm f(nullptr);
    f.on_jiajiansuBtn_clicked();
    f.on_tixingBtn_clicked();
    QSignalSpy changed(&f, &moveForm::ProjectChanged);
    // A copy, so that the record can be compared after the combo changes.
    const MotionSegment before = f.segments.at(1);

    // With the acceleration given, the time and both ramp cells are inputs, while distance and
    // speed are computed. The pause cell is a dash with flags 32.
    inputType(f, 2)->setCurrentIndex(2); // "加速度"
    QCOMPARE(QList<int>({flags(f, 2, 3), flags(f, 2, 4), flags(f, 2, 5), flags(f, 2, 6),
                         flags(f, 2, 7), flags(f, 2, 8)}),
             QList<int>({0, 0, 63, 32, 63, 63}));
    // A trapezoid given by distance and time computes its speed, so column 4 loses its flags and
    // column 3 becomes an input.
    inputType(f, 3)->setCurrentIndex(0); // "运动距离/时间"
    QCOMPARE(QList<int>({flags(f, 3, 3), flags(f, 3, 4), flags(f, 3, 5)}), QList<int>({63, 0, 63}));
    // Switching the input type changes which cells can be edited, not the motion, so nothing is
    // reported and the records stay.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.segments.at(1).distance, before.distance);

    // The new input type takes effect at the next commit: acceleration 3 given.
    editCell(f, 2, AccelerationColumn, "3");
    // From rest with 3 m/s² for 1 s the speed is 3 and the distance 3 / 2 = 1.5.
    QCOMPARE(cells(f, 2), QStringList({"1.500", "3.000", "1.000", "-", "3.000", "0.000"}));
}

void TestMoveForm::unitsShowAndStoreSi()
{
    moveForm f(nullptr);
    f.on_jiajiansuBtn_clicked();
    QSignalSpy changed(&f, &moveForm::ProjectChanged);
    unitBox(f, DistanceColumn)->setCurrentIndex(3); // mm
    QCOMPARE(f.unitFactors[0], 1000.0);
    // The record still holds 1 m; only the cell text is rewritten with the new factor.
    QCOMPARE(table(f)->item(2, DistanceColumn)->text(), QStringLiteral("1000.000"));
    QCOMPARE(changed.count(), 0); // a unit changes only the display

    // 100 mm in 1 s from rest: 0.2 m/s², 0.2 m/s.
    editCell(f, 2, DistanceColumn, "100");
    QCOMPARE(f.segments.at(1).distance, 0.1);
    QCOMPARE(f.segments.at(1).speed, 0.2);
    // Distance is in mm while the other columns are still in SI units: each column converts with
    // its own factor.
    QCOMPARE(cells(f, 2), QStringList({"100.000", "0.200", "1.000", "-", "0.200", "0.000"}));
    COMPARE_RESULT(f.motionResult, 0.2, 1, 0.2, 0.2);

    unitBox(f, TimeColumn)->setCurrentIndex(0); // min: 1 s x 0.0167
    QCOMPARE(table(f)->item(2, TimeColumn)->text(), QStringLiteral("0.017"));
    unitBox(f, SpeedColumn)->setCurrentIndex(4); // mm/s
    QCOMPARE(table(f)->item(2, SpeedColumn)->text(), QStringLiteral("200.000"));
    // A unit applies to the whole column, so the start row is rewritten too.
    QCOMPARE(table(f)->item(1, SpeedColumn)->text(), QStringLiteral("0.000"));
    unitBox(f, AccelerationColumn)->setCurrentIndex(0); // g
    // 0.2 m/s² times 0.102 is 0.0204, shown as 0.020. The check after it makes sure that this
    // rounding does not reach the record.
    QCOMPARE(table(f)->item(2, AccelerationColumn)->text(), QStringLiteral("0.020"));
    QCOMPARE(f.segments.at(1).acceleration, 0.2);

    // A mechanism change brings back the SI units; input is taken in metres again.
    f.changeLoadIndex(0);
    QCOMPARE(unitTexts(f), QStringList({"m", "m/s", "s", "s", "m/s²", "m/s²"}));
    for (double factor : f.unitFactors)
        QCOMPARE(factor, 1.0);
    f.on_jiajiansuBtn_clicked();
    // The distance column showed mm before the mechanism change. With a leftover factor of 1000
    // the typed 3 would be stored as 0.003.
    editCell(f, 2, DistanceColumn, "3");
    QCOMPARE(f.segments.at(1).distance, 3.0);
}

void TestMoveForm::rotaryUnitsByMechanism()
{
    moveForm f(nullptr);
    f.on_yunsuBtn_clicked();
    QSignalSpy ok(&f, &moveForm::movedataok);
    QSignalSpy changed(&f, &moveForm::ProjectChanged);
    const QStringList rotary({"rad", "rad/s", "s", "s", "rad/s²", "rad/s²"});
    const QStringList linear({"m", "m/s", "s", "s", "m/s²", "m/s²"});
    for (int index = 0; index <= 5; ++index) {
        // A segment is added on each pass so that the mechanism change always has something to
        // clear.
        f.on_yunsuBtn_clicked();
        f.changeLoadIndex(index);
        // Mechanisms 2 and 4 are the rotary ones. Time and pause keep seconds in both sets of
        // units.
        QCOMPARE(unitTexts(f), (index == 2 || index == 4) ? rotary : linear);
        QCOMPARE(table(f)->rowCount(), 2);
        QCOMPARE(f.segments.size(), 1);
    }
    QCOMPARE(changed.count(), 6); // from the six adds only
    // Six adds and six mechanism changes, with one validity report each. The last one is a change,
    // which leaves an empty table, hence false.
    QCOMPARE(ok.count(), 12);
    QCOMPARE(ok.last().at(0).toBool(), false);

    // 1 rad/s start speed shown in rpm.
    f.changeLoadIndex(4);
    // The loop ended on a linear mechanism, so 4 is set anew. The start speed is typed in rad/s
    // and then shown times 9.55.
    editCell(f, 1, SpeedColumn, "1");
    unitBox(f, SpeedColumn)->setCurrentIndex(3);
    QCOMPARE(table(f)->item(1, SpeedColumn)->text(), QStringLiteral("9.550"));
    // Clearing a rotary table keeps the rotary units.
    f.resetSegmentTable();
    QCOMPARE(unitTexts(f), rotary);
}

void TestMoveForm::mechanismChangeResetsProfileAndReadout()
{
    moveForm f(nullptr);
    QWidget *readout = child<QWidget>(f, "widget_3");
    // A fresh page: nothing to read.
    f.marklineshow();
    QVERIFY(readout->isHidden());
    f.dataMove(QPointF(100, 50), QPointF(0.0, 1.0));
    QVERIFY(readout->isHidden());

    f.on_tixingBtn_clicked();
    // Makes sure there is a profile to lose; without it the checks after the mechanism change
    // would prove nothing.
    QVERIFY(f.maxTime > 0);
    f.marklineshow();
    // 1.0 s lies within the 1.5 s of the default trapezoid, so there is something to read.
    f.dataMove(QPointF(100, 50), QPointF(1.0, 1.0));
    QVERIFY(!readout->isHidden());

    f.changeLoadIndex(2);
    QVERIFY(f.accelPoints.isEmpty() && f.speedPoints.isEmpty() && f.positionPoints.isEmpty());
    QCOMPARE(f.maxTime, 0.0);
    QCOMPARE(f.maxSpeed, 0.0);
    QCOMPARE(f.minAccel, 0.0);
    QVERIFY(sameResult(f.motionResult, MotionResult()));
    // With no profile to scale to, the axes go back to fixed ranges.
    QCOMPARE(f.timeAxis->max(), 4.0);
    QCOMPARE(f.speedAxis->max(), 5.0);
    QVERIFY(readout->isHidden());
    f.marklineshow();
    // The times cover the start, the inside and a point past the end of the profile just cleared,
    // so values left over from it would show.
    for (double t : {0.0, 0.5, 1.0, 5.0}) {
        f.dataMove(QPointF(100, 50), QPointF(t, 1.0));
        QVERIFY(readout->isHidden());
    }

    // An emptied table reads nothing either.
    f.on_tixingBtn_clicked();
    f.resetSegmentTable();
    // recomputeProfile is called directly with an item of the start row, now the only row with a
    // record.
    f.recomputeProfile(table(f)->item(1, 0));
    f.marklineshow();
    f.dataMove(QPointF(100, 50), QPointF(0.5, 1.0));
    QVERIFY(readout->isHidden());
}

void TestMoveForm::readoutOnTriangle()
{
    moveForm f(nullptr);
    f.on_sanjiaoBtn_clicked(); // g 2, ramps of 4, 0.5 s each
    f.marklineshow();
    // The curves are sampled every 0.01 s and the pointer takes the last sample at or before it:
    // 0.507 goes to 0.50, not to the nearer 0.51.
    f.marklineMove(QPointF(0.507, 1));
    QCOMPARE(f.markerSeries->count(), 2);
    // Two points with the same time make the marker a vertical line.
    QCOMPARE(f.markerSeries->at(0), QPointF(0.5, 10));
    QCOMPARE(f.markerSeries->at(1), QPointF(0.5, 0));
    f.dataMove(QPointF(300, 50), QPointF(0.5, 1));
    QVERIFY(!child<QWidget>(f, "widget_3")->isHidden());
    // The read-out is placed 20 pixels to the right of the pointer, at the same height.
    QCOMPARE(child<QWidget>(f, "widget_3")->pos(), QPoint(320, 50));
    QCOMPARE(child<QLabel>(f, "t")->text(), QStringLiteral("t:0.500[s]"));
    // 0.5 s is the peak. The acceleration already reads the falling ramp there, the speed is at
    // its top of 2, and the distance is half of 2 x 0.5.
    QCOMPARE(child<QLabel>(f, "a")->text(), QStringLiteral("a:-4.000[m/s²]"));
    QCOMPARE(child<QLabel>(f, "v")->text(), QStringLiteral("v:2.000[m/s]"));
    QCOMPARE(child<QLabel>(f, "s")->text(), QStringLiteral("s:0.500[m]"));
    // The curve steps at the last sample before the jump (0.49 s); before it, 4.
    f.dataMove(QPointF(300, 50), QPointF(0.482, 1));
    QCOMPARE(child<QLabel>(f, "a")->text(), QStringLiteral("a:4.000[m/s²]"));
    QCOMPARE(child<QLabel>(f, "t")->text(), QStringLiteral("t:0.480[s]"));
    // The profile ends at 1 s, so there is nothing to read at 1.02 s and the read-out goes away.
    f.dataMove(QPointF(300, 50), QPointF(1.02, 1));
    QVERIFY(child<QWidget>(f, "widget_3")->isHidden());
    f.marklinehide();
    QVERIFY(!f.markerSeries->isVisible());
}

namespace {

// Indices of the samples where the speed curve bends: its slope changes there.
QVector<int> speedBends(const QVector<QPointF> &v)
{
    // The first and last samples have a neighbour on one side only and are skipped. The times must
    // differ from sample to sample, since the slopes divide by their distance.
    QVector<int> bends;
    for (int i = 1; i + 1 < v.size(); ++i) {
        const double before = (v[i].y() - v[i - 1].y()) / (v[i].x() - v[i - 1].x());
        const double after = (v[i + 1].y() - v[i].y()) / (v[i + 1].x() - v[i].x());
        // The threshold keeps rounding noise in the slopes from being counted as a bend.
        if (std::abs(after - before) > 1e-6)
            bends.append(i);
    }
    return bends;
}

} // namespace

void TestMoveForm::longProfileDrawnThinReadWhole()
{
    moveForm f(nullptr);
    // Adds kinds 1, 2, 3 and 4 in turn, each behind the one before, because an added row becomes
    // the selected one.
    for (int i = 0; i < 40; ++i)
        addKind(f, 1 + i % 4);
    // Ten rounds of 1 + 1 + 1.5 + 1 s in 0.01 s steps, ends shared, plus the last end.
    QCOMPARE(f.speedPoints.size(), 4501);
    QCOMPARE(f.positionPoints.size(), 4501);
    QCOMPARE(f.maxTime, 45.0);
    // The series holds the thinned points that are drawn; speedPoints and its siblings keep every
    // sample.
    const QVector<QPointF> speed = f.speedSeries->pointsVector();
    const QVector<QPointF> accel = f.accelSeries->pointsVector();
    QVERIFY2(speed.size() < f.speedPoints.size() / 2, qPrintable(QString::number(speed.size())));
    QVERIFY(accel.size() < f.accelPoints.size() / 2);
    QVERIFY(f.positionSeries->count() < f.positionPoints.size() / 2);

    // Every bend of the speed curve and both points of every acceleration step are drawn.
    const QVector<int> bends = speedBends(f.speedPoints);
    // A lower limit, so that the loop below cannot pass by having found no bends.
    QVERIFY(bends.size() >= 40);
    for (int i : bends)
        QVERIFY2(speed.contains(f.speedPoints.at(i)),
                 qPrintable(QString::number(f.speedPoints.at(i).x())));
    // Two neighbouring points with the same time form a step. If thinning dropped one of them, the
    // vertical edge would be drawn as a slope.
    for (int i = 0; i + 1 < f.accelPoints.size(); ++i)
        if (f.accelPoints.at(i).x() == f.accelPoints.at(i + 1).x())
            QVERIFY(accel.contains(f.accelPoints.at(i)) && accel.contains(f.accelPoints.at(i + 1)));

    // The read-out reads every sample, drawn or not. The second row runs from
    // rest at 2 m/s² from 1 s to 2 s: at time t, v = 2 (t - 1) and s = (t - 1)².
    int undrawn = 101;
    // Samples 101 to 199 lie inside the second segment, where the speed is a straight line and
    // thinning can leave points out. One of these is needed to show that reading does not depend
    // on the drawn points.
    while (undrawn < 200 && speed.contains(f.speedPoints.at(undrawn)))
        ++undrawn;
    QVERIFY(undrawn < 200);
    const double t = f.speedPoints.at(undrawn).x();
    QVERIFY(near(t, undrawn / 100.0, 1e-9));
    f.marklineshow();
    // The small offset keeps rounding from landing just before t, which would select the previous
    // sample.
    f.dataMove(QPointF(300, 50), QPointF(t + 0.001, 1));
    auto number = [](double x) { return QString::number(x, 'f', 3); };
    QCOMPARE(child<QLabel>(f, "t")->text(), "t:" + number(t) + "[s]");
    QCOMPARE(child<QLabel>(f, "a")->text(), QStringLiteral("a:2.000[m/s²]"));
    QCOMPARE(child<QLabel>(f, "v")->text(), "v:" + number(2 * (t - 1)) + "[m/s]");
    QCOMPARE(child<QLabel>(f, "s")->text(), "s:" + number((t - 1) * (t - 1)) + "[m]");

    // Shown and then widened, the plot is drawn with more points, still thinned.
    f.show();
    // The plot has its real size only once the window is on screen, and the number of drawn points
    // follows that size.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    const int shown = f.speedSeries->count();
    QVERIFY(shown < f.speedPoints.size() / 2);
    child<QWidget>(f, "graphicsView")->resize(1800, 300);
    QCoreApplication::processEvents();
    // Widening alone must thin again from the full samples; nothing is recomputed or edited in
    // between.
    QVERIFY2(f.speedSeries->count() > shown, qPrintable(QString::number(f.speedSeries->count())));
    QVERIFY(f.speedSeries->count() < f.speedPoints.size());
    // Bends have to survive at any width, not just at the one first drawn.
    for (int i : bends)
        QVERIFY(f.speedSeries->pointsVector().contains(f.speedPoints.at(i)));
}

void TestMoveForm::curveTitlesFollowTheUnitRow_data()
{
    QTest::addColumn<int>("mechanism");
    QTest::addColumn<QStringList>("titles"); // position, speed, acceleration
    QTest::addColumn<QString>("readAccel");
    // The axis titles and curve names write the square as rich text, whereas the read-out uses the
    // character ².
    const QStringList linear{"m", "m/s", "m/s<sup>2</sup>"};
    const QStringList rotary{"rad", "rad/s", "rad/s<sup>2</sup>"};
    QTest::newRow("ball screw") << 0 << linear << "a:-4.000[m/s²]";
    QTest::newRow("rotary table") << 2 << rotary << "a:-4.000[rad/s²]";
    QTest::newRow("generic rotary") << 4 << rotary << "a:-4.000[rad/s²]";
    QTest::newRow("generic linear") << 5 << linear << "a:-4.000[m/s²]";
}

void TestMoveForm::curveTitlesFollowTheUnitRow()
{
    QFETCH(int, mechanism);
    QFETCH(QStringList, titles);
    QFETCH(QString, readAccel);
    moveForm f(nullptr);
    f.changeLoadIndex(2); // from rotary and back: the titles follow each change
    f.changeLoadIndex(mechanism);
    // Ties the titles to the combos: the position title and the distance unit must name the same
    // unit.
    QCOMPARE(unitTexts(f).at(0), QString(titles.at(0)));
    // The run of spaces is part of the title and is compared exactly.
    QCOMPARE(f.positionAxis->titleText(), "s          [" + titles.at(0) + "]");
    QCOMPARE(f.speedAxis->titleText(), "v          [" + titles.at(1) + "]");
    QCOMPARE(f.accelAxis->titleText(), "a          [" + titles.at(2) + "]");
    QCOMPARE(f.positionSeries->name(), "s[" + titles.at(0) + "]");
    QCOMPARE(f.accelSeries->name(), "a[" + titles.at(2) + "]");
    f.on_sanjiaoBtn_clicked();
    f.marklineshow();
    // The default triangle has the same numbers under each mechanism, so only the unit in the
    // read-out differs.
    f.dataMove(QPointF(300, 50), QPointF(0.5, 1));
    QCOMPARE(child<QLabel>(f, "a")->text(), readAccel);
    QCOMPARE(child<QLabel>(f, "s")->text(), "s:0.500[" + titles.at(0) + "]");
}

void TestMoveForm::tableFitsItsPage()
{
    moveForm f(nullptr);
    f.show();
    for (int i = 0; i < 12; ++i) // enough rows for the vertical scroll bar
        f.on_tixingBtn_clicked();
    QTableWidget *t = table(f);
    // Lets the layout settle, since the vertical scroll bar takes width away from the columns.
    QApplication::processEvents();
    QVERIFY(t->verticalScrollBar()->isVisible());
    QVERIFY2(t->horizontalHeader()->length() <= t->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(t->horizontalHeader()->length())
                            .arg(t->viewport()->width())));
    // A maximum of 0 means the table cannot scroll sideways at all.
    QCOMPARE(t->horizontalScrollBar()->maximum(), 0);
    // Editing the last column keeps column 0, with the row numbers and marks, in view.
    t->setCurrentCell(12, DecelerationColumn);
    t->scrollToItem(t->item(12, DecelerationColumn));
    t->editItem(t->item(12, DecelerationColumn));
    // If opening the editor had scrolled the table to the right, this position would be negative.
    QCOMPARE(t->columnViewportPosition(0), 0);
    QVERIFY(t->columnWidth(DecelerationColumn) >= 60);
    QVERIFY(t->columnWidth(2) >= 100); // "运动距离/时间" in its combo
}

void TestMoveForm::curveCheckBoxes()
{
    moveForm f(nullptr);
    QCheckBox *a = child<QCheckBox>(f, "acheckBox");
    QVERIFY(a->isChecked());
    a->setChecked(false);
    QVERIFY(!f.accelSeries->isVisible());
    QVERIFY(!f.accelAxis->isVisible());
    // The box also governs the read-out label, so curve, axis and label go together.
    QVERIFY(child<QLabel>(f, "a")->isHidden());
    QVERIFY(f.speedSeries->isVisible() && f.positionSeries->isVisible());
    // Recomputations keep the choice.
    f.on_tixingBtn_clicked();
    // Adding a segment redraws all curves, which must not bring the hidden one back.
    QVERIFY(!f.accelSeries->isVisible());
    a->setChecked(true);
    QVERIFY(f.accelSeries->isVisible() && f.accelAxis->isVisible());

    // The legend names the three curves only, whatever was toggled or pointed at.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Gives the labels of the visible legend entries in legend order. Hidden series keep their
    // markers, so these are filtered by visibility.
    auto legendShows = [&f] {
        QCoreApplication::processEvents(); // the legend updates its entries late
        QStringList shown;
        for (QtCharts::QLegendMarker *m : f.chart->legend()->markers())
            if (m->isVisible())
                shown << m->label();
        return shown;
    };
    const QStringList curves = legendShows();
    QCOMPARE(curves.size(), 3);
    f.marklineshow();
    // The marker line is a series of its own in the chart; it must not add an entry while shown.
    QCOMPARE(legendShows(), curves);
    child<QCheckBox>(f, "vcheckBox")->setChecked(false);
    // Toggling a curve while the marker line is on is another moment at which a stray entry could
    // appear.
    child<QCheckBox>(f, "vcheckBox")->setChecked(true);
    f.marklinehide();
    QCOMPARE(legendShows(), curves);
    a->setChecked(false);
    f.marklineshow();
    // The acceleration is the first entry, so hiding it leaves the list from the second one on.
    QCOMPARE(legendShows(), curves.mid(1));
}

void TestMoveForm::simplePage_data()
{
    QTest::addColumn<bool>("triangle");
    QTest::addColumn<QList<double>>("result"); // dv, dt, v, a
    QTest::addColumn<double>("endTime");
    // 1 m with 0.5 s ramps and 1 s of cruise: v = 1 / (0.25 + 1 + 0.25) = 2/3 and a = v / 0.5 =
    // 4/3. The ramps, cruise and dwell last 2.5 s together.
    QTest::newRow("trapezoid") << false << QList<double>({2.0 / 3, 0.5, 2.0 / 3, 4.0 / 3}) << 2.5;
    // Without cruise v = 1 / (0.25 + 0.25) = 2 and a = 4. The motion takes 1 s and the dwell 0.5 s
    // more.
    QTest::newRow("triangle") << true << QList<double>({2, 0.5, 2, 4}) << 1.5;
}

void TestMoveForm::simplePage()
{
    QFETCH(bool, triangle);
    QFETCH(QList<double>, result);
    QFETCH(double, endTime);

    moveForm f(nullptr);
    f.show();
    f.on_tixingBtn_clicked();
    // Kept to show that the simple page leaves the table's result alone until it is valid, and
    // that switching back restores it.
    const MotionResult tableResult = f.motionResult;
    QSignalSpy ok(&f, &moveForm::movedataok);
    QSignalSpy changed(&f, &moveForm::ProjectChanged);

    QComboBox *curve = child<QComboBox>(f, "movemBox");
    if (triangle)
        pickCurve(curve, 1);
    // The cruise time has no meaning for a triangle, so its field is hidden.
    QCOMPARE(child<QLineEdit>(f, "lineEdit_11")->isHidden(), triangle);

    // A fresh simple page is invalid: red fields, nothing recomputed.
    QTest::mouseClick(child<QPushButton>(f, "pushButton_2"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(f, "stackedWidget")->currentIndex(), 1);
    QCOMPARE(child<QPushButton>(f, "pushButton_2")->text(), QStringLiteral("切换速度计算"));
    QVERIFY(!child<QToolButton>(f, "addBtn")->isEnabled());
    QVERIFY(f.simpleMode);
    QVERIFY(TestInput::isRed(child<QLineEdit>(f, "lineEdit_9")));
    QVERIFY(TestInput::isRed(child<QLineEdit>(f, "lineEdit_13")));
    QCOMPARE(changed.count(), 0);
    // Switching to an invalid simple page does not clear the result: the one from the table stays
    // in place.
    QVERIFY(sameResult(f.motionResult, tableResult));

    typeField(f, "lineEdit_9", "1");
    typeField(f, "lineEdit_10", "0.5");
    // In the triangle case this field is hidden. Its value of 1 must have no effect, which the
    // expected end time of 1.5 s confirms.
    typeField(f, "lineEdit_11", "1");
    typeField(f, "lineEdit_12", "0.5");
    // Four fields are filled but the dwell is not, so the page is still invalid and reports no
    // change.
    QCOMPARE(changed.count(), 0);
    typeField(f, "lineEdit_13", "0.5");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ok.last().at(0).toBool(), true);
    // The red style is replaced by the normal one once the input is valid.
    QCOMPARE(child<QLineEdit>(f, "lineEdit_9")->styleSheet(), f.normalEditStyle);
    QCOMPARE(child<QLineEdit>(f, "lineEdit_10")->text(), QStringLiteral("0.5"));
    COMPARE_RESULT(f.motionResult, result[0], result[1], result[2], result[3]);
    QVERIFY(near(f.maxTime, endTime, 1e-12));
    // The position curve has to end at the distance entered, 1 m.
    QVERIFY(near(f.positionPoints.last().y(), 1));
    QVERIFY(near(f.minAccel, -result[3]));

    // Back to the table: its profile is the active one again.
    QTest::mouseClick(child<QPushButton>(f, "pushButton_2"), Qt::LeftButton);
    QVERIFY(!f.simpleMode);
    QVERIFY(sameResult(f.motionResult, tableResult));
    QCOMPARE(child<QPushButton>(f, "pushButton_2")->text(), QStringLiteral("切换时间计算"));
}

void TestMoveForm::simpleFieldRejectsBadText()
{
    moveForm f(nullptr);
    f.show();
    QTest::mouseClick(child<QPushButton>(f, "pushButton_2"), Qt::LeftButton);
    typeField(f, "lineEdit_9", "2.5");
    // The first four do not have the accepted number form. The last two are plain numbers but out
    // of range, just as the good values below show how far the range reaches.
    for (const char *bad : {"abc", "1e3", ".5", "05", "0.0009", "1000000"}) {
        typeField(f, "lineEdit_9", QString::fromLatin1(bad));
        // A rejected text is replaced by the last good one, and the stored value stays as it was.
        QCOMPARE(child<QLineEdit>(f, "lineEdit_9")->text(), QStringLiteral("2.5"));
        QCOMPARE(f.simpleValues[0], 2.5);
    }
    for (const char *good : {"0.001", "999999.99"}) {
        typeField(f, "lineEdit_9", QString::fromLatin1(good));
        QCOMPARE(f.simpleValues[0], QString::fromLatin1(good).toDouble());
    }
}

void TestMoveForm::saveLoadTable()
{
    moveForm a(nullptr);
    editCell(a, 1, DistanceColumn, "0.5"); // start position
    a.on_jiajiansuBtn_clicked();
    unitBox(a, DistanceColumn)->setCurrentIndex(3); // mm
    // Stored as 0.0004 m. In metres the cell would show 0.000, so saving must take the record and
    // not the cell text.
    editCell(a, 2, DistanceColumn, "0.4");          // 0.4 mm
    a.on_tixingBtn_clicked();
    editCell(a, 3, SpeedColumn, "1");
    a.on_yunsuBtn_clicked();
    editCell(a, 4, TimeColumn, "2");
    QCOMPARE(a.segments.at(1).distance, 0.0004);

    ProjectMap map;
    // The mechanism key is put into both maps by hand, so that the comparison at the end covers
    // the same keys.
    map.insert("model0/index", "0");
    a.saveSettings(&map, 0);
    QCOMPARE(map.value("move0/mode"), QStringLiteral("0"));
    QCOMPARE(map.value("move0/curve"), QStringLiteral("0"));
    // The count includes the start condition: one start record and three segments.
    QCOMPARE(map.value("move0/moveNum"), QStringLiteral("4"));
    // The first number in the key is the table row and the second the column, with column 1
    // holding the kind. The start record is saved with kind 0.
    QCOMPARE(map.value("move0/movedata1-1"), QStringLiteral("0"));
    QCOMPARE(map.value("move0/movedata2-1"), QStringLiteral("2"));
    QCOMPARE(map.value("move0/movedata3-1"), QStringLiteral("3"));
    QCOMPARE(map.value("move0/movedata4-1"), QStringLiteral("1"));
    QCOMPARE(map.value("move0/movedata1-3"), QStringLiteral("0.5"));
    QCOMPARE(map.value("move0/movedata2-3"), QStringLiteral("0.0004"));
    QCOMPARE(map.value("move0/movedata4-5"), QStringLiteral("2"));
    // Results are written with three decimals, unlike the record values, which keep their digits.
    QCOMPARE(map.value("move0/v"), QString::number(a.motionResult.v, 'f', 3));
    QCOMPARE(map.value("move0/dt"), QString::number(a.motionResult.dt, 'f', 3));
    // No row is written beyond the count.
    QVERIFY(!map.contains("move0/movedata5-1"));

    moveForm b(nullptr);
    b.loadSettings(map, 0);
    QCOMPARE(b.segments.size(), 4);
    QCOMPARE(table(b)->rowCount(), 5);
    QCOMPARE(b.segments.at(1).distance, 0.0004);
    QCOMPARE(cells(b, 1).first(), QStringLiteral("0.500"));
    QCOMPARE(cells(b, 4), QStringList({"-", "-", "2.000", "-", "-", "-"}));
    QCOMPARE(inputType(b, 3)->currentText(), QStringLiteral("速度/时间"));
    QCOMPARE(unitTexts(b).first(), QStringLiteral("m")); // units are not saved
    QVERIFY(sameResult(b.motionResult, a.motionResult));
    // Guards against both results being equal just because both are empty.
    QVERIFY(b.motionResult.v > 0.99);

    ProjectMap again;
    again.insert("model0/index", "0");
    b.saveSettings(&again, 0);
    // Saving a loaded page gives the same keys and texts again, so repeated load and save does not
    // drift.
    QCOMPARE(again, map);
}

void TestMoveForm::saveLoadSimple_data()
{
    QTest::addColumn<bool>("triangle");
    QTest::newRow("trapezoid") << false;
    QTest::newRow("triangle") << true;
}

void TestMoveForm::saveLoadSimple()
{
    QFETCH(bool, triangle);
    moveForm a(nullptr);
    a.show();
    // Gives the table one segment, so that the test can tell that it is saved even while the
    // simple page is in use.
    a.on_yunsuBtn_clicked();
    QComboBox *curve = child<QComboBox>(a, "movemBox");
    pickCurve(curve, triangle ? 1 : 0);
    QTest::mouseClick(child<QPushButton>(a, "pushButton_2"), Qt::LeftButton);
    typeField(a, "lineEdit_9", "0.5");
    typeField(a, "lineEdit_10", "0.25");
    // Has more digits than a cell shows, to catch rounding on the way to the file.
    typeField(a, "lineEdit_11", "0.1234567");
    typeField(a, "lineEdit_12", "0.25");
    typeField(a, "lineEdit_13", "1");
    QVERIFY(a.motionResult.v > 0);

    ProjectMap map;
    // The index becomes part of each key: 3 gives the prefix move3.
    a.saveSettings(&map, 3);
    QCOMPARE(map.value("move3/mode"), QStringLiteral("1"));
    QCOMPARE(map.value("move3/S"), QStringLiteral("0.5"));
    QCOMPARE(map.value("move3/tvr"), QStringLiteral("0.1234567")); // all digits kept
    QCOMPARE(map.value("move3/curve"), triangle ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(map.value("move3/moveNum"), QStringLiteral("2")); // the table is saved too

    moveForm b(nullptr);
    b.show();
    QSignalSpy ok(&b, &moveForm::movedataok);
    b.loadSettings(map, 3);
    QVERIFY(b.simpleMode);
    QCOMPARE(child<QStackedWidget>(b, "stackedWidget")->currentIndex(), 1);
    QCOMPARE(child<QPushButton>(b, "pushButton_2")->text(), QStringLiteral("切换速度计算"));
    QVERIFY(!child<QToolButton>(b, "addBtn")->isEnabled());
    QCOMPARE(child<QComboBox>(b, "movemBox")->currentIndex(), triangle ? 1 : 0);
    QCOMPARE(child<QLineEdit>(b, "lineEdit_11")->isHidden(), triangle);
    QCOMPARE(child<QLineEdit>(b, "lineEdit_9")->text(), QStringLiteral("0.5"));
    QCOMPARE(b.simpleValues[2], 0.1234567);
    // The map holds two records, yet the table keeps just its unit and start rows when the saved
    // mode is the simple page.
    QCOMPARE(table(b)->rowCount(), 2); // rows saved with the simple page are not read
    QVERIFY(sameResult(b.motionResult, a.motionResult));
    // Loading reports invalid first and then reports the motion it has read, so the last report is
    // the one that counts.
    QCOMPARE(ok.first().at(0).toBool(), false);
    QCOMPARE(ok.last().at(0).toBool(), true);

    // Files written before the curve type was saved open as the trapezoid.
    map.remove("move3/curve");
    moveForm c(nullptr);
    c.loadSettings(map, 3);
    QCOMPARE(child<QComboBox>(c, "movemBox")->currentIndex(), 0);
    QVERIFY(!child<QLineEdit>(c, "lineEdit_11")->isHidden());
}

void TestMoveForm::loadSignalsAndRotaryUnits()
{
    ProjectMap map;
    map.insert("model1/index", "4");
    map.insert("move1/moveNum", "2");
    map.insert("move1/movedata1-1", "0");
    map.insert("move1/movedata2-1", "1");
    // Column 5 is the time. The remaining cell keys are left out on purpose; loading has to cope
    // with missing ones.
    map.insert("move1/movedata2-5", "3.000");
    map.insert("move1/movedata1-4", "2.000"); // start speed 2 rad/s

    moveForm f(nullptr);
    QSignalSpy ok(&f, &moveForm::movedataok);
    QSignalSpy changed(&f, &moveForm::ProjectChanged);
    f.loadSettings(map, 1);
    QCOMPARE(unitTexts(f), QStringList({"rad", "rad/s", "s", "s", "rad/s²", "rad/s²"}));
    QCOMPARE(ok.first().at(0).toBool(), false);
    QCOMPARE(ok.last().at(0).toBool(), true);
    QVERIFY(changed.count() >= 1);
    // A constant segment keeps the start speed, so v is 2 while the speed change, its time and the
    // acceleration are 0.
    COMPARE_RESULT(f.motionResult, 0, 0, 2, 0);
    // 2 rad/s for 3 s gives 6 rad from a start position of 0.
    QCOMPARE(f.maxPosition, 6.0);

    // No motion keys: an empty table, reported invalid.
    moveForm g(nullptr);
    QSignalSpy okG(&g, &moveForm::movedataok);
    g.loadSettings(ProjectMap(), 0);
    QCOMPARE(table(g)->rowCount(), 2);
    QCOMPARE(okG.last().at(0).toBool(), false);
    // Without a mechanism key the units are the linear ones.
    QCOMPARE(unitTexts(g).first(), QStringLiteral("m"));
}

void TestMoveForm::loadDamagedKeys_data()
{
    QTest::addColumn<QString>("moveNum");
    QTest::addColumn<QStringList>("kinds"); // movedata<r>-1 for r = 1, 2, ...
    QTest::addColumn<int>("records");

    // Reading stops at the unknown kind 7, so the sound row after it is dropped too. Two records
    // remain: the start and the constant segment.
    QTest::newRow("bad kind") << "4" << QStringList({"0", "1", "7", "2"}) << 2;
    QTest::newRow("kind not a number") << "3" << QStringList({"0", "x", "1"}) << 1;
    // Kind 0 is accepted in the first row only; a second one ends the reading.
    QTest::newRow("second start row") << "3" << QStringList({"0", "3", "0"}) << 2;
    // The count is just an upper limit: reading ends at the first row without a kind, here after
    // three.
    QTest::newRow("huge count") << "2000000000" << QStringList({"0", "2", "3"}) << 3;
    // The start record remains whatever the count says, so the page is never left without one.
    QTest::newRow("negative count") << "-5" << QStringList({"0", "2"}) << 1;
    QTest::newRow("count beyond rows") << "6" << QStringList({"0", "4"}) << 2;
}

void TestMoveForm::loadDamagedKeys()
{
    QFETCH(QString, moveNum);
    QFETCH(QStringList, kinds);
    QFETCH(int, records);

    ProjectMap map;
    map.insert("move0/moveNum", moveNum);
    for (int r = 1; r <= kinds.size(); ++r) {
        map.insert(QString("move0/movedata%1-1").arg(r), kinds.at(r - 1));
        // Each cell gets a readable number, so that only the count and the kinds are damaged.
        for (int c = 3; c <= 8; ++c)
            map.insert(QString("move0/movedata%1-%2").arg(r).arg(c), "1.000");
    }
    moveForm f(nullptr);
    QElapsedTimer timer;
    timer.start();
    f.loadSettings(map, 0);
    // A loop that really ran up to the huge count would exceed this limit.
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(f.segments.size(), records);
    // One more row than records, for the unit row.
    QCOMPARE(table(f)->rowCount(), records + 1);
    for (int r = 2; r <= records; ++r)
        QCOMPARE(table(f)->item(r, 1)->text(), segmentKindText(f.segments.at(r - 1).kind));
}

// An axis whose motion page is not made yet shows the validity of its saved
// segment table without the page: it must be the page's own.
void TestMoveForm::savedTableValidAsTheLoadedPage_data()
{
    QTest::addColumn<QList<int>>("kinds"); // the records after the start row
    QTest::addColumn<double>("time");      // each record's time, 0 for its default
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("valid");
    QTest::newRow("start only") << QList<int>{} << 0.0 << false << false;
    QTest::newRow("trapezoid") << QList<int>{3} << 0.0 << false << true;
    QTest::newRow("triangle") << QList<int>{4} << 0.0 << false << true;
    QTest::newRow("each kind") << QList<int>{2, 1, 3, 4} << 0.0 << false << true;
    // A microsecond is far too short for the ramps of a trapezoid, so the first segment already
    // fails.
    QTest::newRow("too short a time") << QList<int>{3, 4} << 1e-6 << false << false;
    // The records alone would be valid. The answer is false because the saved mode is the simple
    // page, for which the table does not count.
    QTest::newRow("simple page") << QList<int>{3} << 0.0 << true << false;
}

void TestMoveForm::savedTableValidAsTheLoadedPage()
{
    QFETCH(QList<int>, kinds);
    QFETCH(double, time);
    QFETCH(bool, simple);
    QFETCH(bool, valid);
    SavedMotion m;
    m.simpleMode = simple;
    // The default record serves as the start condition, which has to be first.
    m.segments << MotionSegment();
    for (int kind : kinds) {
        MotionSegment record = defaultSegment(kind);
        if (time > 0)
            record.time = time;
        m.segments << record;
    }
    ProjectMap keys;
    writeMotionKeys(&keys, 2, m);
    // Reads the keys alone; the page made further down must come to the same answer.
    QCOMPARE(savedTableValid(keys, 2), valid);
    if (simple)
        return; // the simple page is always read by a page
    moveForm page(nullptr);
    QList<bool> reports;
    // Connected before loading, because the reports are sent during loadSettings. A list is needed
    // as there can be several, of which the last one holds.
    connect(&page, &moveForm::movedataok, [&reports](bool ok) { reports << ok; });
    page.loadSettings(keys, 2);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last(), valid);
}

// What an axis takes from motion keys without the page (its validity and
// the result the load physics gets) is what the page, having read them,
// reports and holds, in both modes.
void TestMoveForm::savedMotionAsTheLoadedPage_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<SimpleProfileInput>("input"); // the simple page's
    QTest::addColumn<QList<int>>("kinds");         // else the table's records
    QTest::addColumn<bool>("valid");
    QTest::newRow("trapezoid") << true << SimpleProfileInput{0.1, 0.2, 0.2, 0.2, 0.2, false}
                               << QList<int>{} << true;
    // Unequal ramps of 0.3 s and 0.7 s need different accelerations for the same peak: v = 2 x 2 /
    // (0.3 + 0.7) = 4. This tells the two ramps apart in the mean values.
    QTest::newRow("triangle, uneven ramps")
        << true << SimpleProfileInput{2, 0.3, 0, 0.7, 0.5, true} << QList<int>{} << true;
    // Same as the first row except for the dwell of 0, which makes the input invalid.
    QTest::newRow("no dwell") << true << SimpleProfileInput{0.1, 0.2, 0.2, 0.2, 0, false}
                              << QList<int>{} << false;
    QTest::newRow("table of each kind")
        << false << SimpleProfileInput() << QList<int>{2, 1, 3, 4} << true;
    QTest::newRow("table, start only") << false << SimpleProfileInput() << QList<int>{} << false;
}

void TestMoveForm::savedMotionAsTheLoadedPage()
{
    QFETCH(bool, simple);
    QFETCH(SimpleProfileInput, input);
    QFETCH(QList<int>, kinds);
    QFETCH(bool, valid);
    SavedMotion m;
    m.simpleMode = simple;
    // Written in table mode as well, where it must not influence the result.
    m.simple = input;
    m.segments << MotionSegment();
    for (int kind : kinds)
        m.segments << defaultSegment(kind);
    ProjectMap keys;
    writeMotionKeys(&keys, 2, m);
    // Validity and result come from the keys alone, before any page exists in this test.
    const SavedMotionState saved = savedMotionState(keys, 2);
    QCOMPARE(saved.valid, valid);

    moveForm page(nullptr);
    QList<bool> reports;
    connect(&page, &moveForm::movedataok, [&reports](bool ok) { reports << ok; });
    page.loadSettings(keys, 2);
    QCOMPARE(reports.last(), valid);
    if (!valid)
        return; // the page hands nothing over
    const MotionResult &r = page.motionResult;
    // QCOMPARE on doubles allows only a tiny relative difference, so both ways must calculate
    // alike, not just come out close.
    QCOMPARE(saved.result.v, r.v);
    QCOMPARE(saved.result.a, r.a);
    QCOMPARE(saved.result.dv, r.dv);
    QCOMPARE(saved.result.dt, r.dt);
    QCOMPARE(saved.result.meanA, r.meanA);
    QCOMPARE(saved.result.meanSquareA, r.meanSquareA);
    // Equal zeros would satisfy the comparisons above, so a real motion is required.
    QVERIFY(r.v > 0 && r.meanSquareA > 0);
}

QTEST_MAIN(TestMoveForm)
#include "tst_moveform.moc"
