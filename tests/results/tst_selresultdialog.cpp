/*
 * Drives the selection result dialog through its widgets as a user would, and compares its rows,
 * its public lists and the files it writes with expected values. The dialog is tested in two
 * forms: a general motor list with an editable quantity and remark, and a list for one of three
 * selection modes, where each row stands on a selection dialog and a report picture held at the
 * same index. Helpers build sample selections, click the painted action cells and read the modal
 * dialogs those clicks open. A ModalScript has to be set up before such a click, because the click
 * does not return until the dialog is closed.
 */
#include <QtTest>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QToolTip>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "motordb/motordatadia.h"
#include "results/pdfdia.h"
#include "results/selresultdialog.h"
#include "support/modalscript.h"
#include "support/python.h"
#include "support/tableview.h"
#include "standinselection.h"
#include "toolkit/formstyle.h"
#include "toolkit/rowactiondelegate.h"

// QTest::addColumn and QFETCH carry the mode through QVariant, which needs this declaration. The
// macro has to stand at global scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(SelectionMode)

namespace {

// A complete selection of the mode: name, motor, drive, both cables and the
// braking figures, as the calculator's dialog would leave them.
SelectionResult sample(SelectionMode mode, const QString& name, const QString& drive = "SD-20")
{
    // The braces around each case keep its using-directive local. The mode namespaces share
    // enumerator names such as MotorModel and Name, which would be ambiguous if two were visible
    // together.
    switch (mode) {
    case SelectionMode::DirectDrive: {
        using namespace DdrSelection;
        // Resistance and power are separate texts here; the table joins them into one cell,
        // "35.000Ω/2.149W".
        return selectionTexts(Count, {{MotorModel, "DM-135"},
                                      {MotorQuantity, "2"},
                                      {DriveModel, drive},
                                      {DriveQuantity, "2"},
                                      {EncoderCable, "EC-3"},
                                      {EncoderCableQuantity, "2"},
                                      {PowerCable, "PC-3"},
                                      {PowerCableQuantity, "2"},
                                      {Name, name},
                                      {BrakeResistance, "35.000"},
                                      {BrakePower, "2.149"}});
    }
    case SelectionMode::LinearMotor: {
        using namespace LinearSelection;
        // The resistance has no decimals, unlike the direct drive's, so the expected "47Ω/12.500W"
        // also shows that the table takes the text as it stands and does not reformat it.
        return selectionTexts(Count, {{MotorModel, "LM-80"},
                                      {MotorQuantity, "1"},
                                      {DriveModel, drive},
                                      {DriveQuantity, "1"},
                                      {EncoderCable, "EC-5"},
                                      {EncoderCableQuantity, "1"},
                                      {PowerCable, "PC-5"},
                                      {PowerCableQuantity, "1"},
                                      {Name, name},
                                      {BrakeResistance, "47"},
                                      {BrakePower, "12.500"}});
    }
    // Leaves the switch for the return at the end, so the function ends in a return whatever value
    // mode holds.
    case SelectionMode::LinearModule:
        break;
    }
    using namespace ModuleSelection;
    // BrakePower is not set, as the resistance is "N/A" and the row then shows just that, without
    // units. The appearance has no column in the table, but it is the first item of the module
    // export.
    return selectionTexts(Count, {{MotorModel, "LM-40"},
                                  {MotorQuantity, "2"},
                                  {DriveModel, drive},
                                  {DriveQuantity, "2"},
                                  {BaseModel, "BS-120"},
                                  {MoverCount, "2"},
                                  {LimitSwitch, "NPN.NC"},
                                  {Appearance, "铝原色"},
                                  {EncoderCable, "EC-2"},
                                  {EncoderCableQuantity, "2"},
                                  {PowerCable, "PC-2"},
                                  {PowerCableQuantity, "2"},
                                  {Name, name},
                                  {BrakeResistance, "N/A"},
                                  {EncoderResolution, "0.5"}});
}

// One flat colour per picture makes a single pixel enough to tell which picture a row carries.
QPixmap plainPicture(const QColor& colour)
{
    // A new pixmap has undefined content until it is filled.
    QPixmap p(40, 30);
    p.fill(colour);
    return p;
}

QColor colourOf(const QPixmap& p)
{
    return p.toImage().pixelColor(0, 0);
}

// Looks the table up by object name on every call and keeps no pointer. The callers dereference
// the result directly, so the form has to keep this name.
QTableWidget* table(SelResultDialog& d)
{
    return d.findChild<QTableWidget*>("tableWidget");
}

// Cells without an item are skipped, not returned as empty texts. A direct drive row of 13 columns
// therefore gives 10 texts, and an item missing in the middle would shift the later ones to the
// left.
QStringList rowTexts(SelResultDialog& d, int row)
{
    QStringList texts;
    for (int c = 0; c < table(d)->columnCount(); ++c) {
        if (const QTableWidgetItem* item = table(d)->item(row, c))
            texts << item->text();
    }
    return texts;
}

// Null when the table has some other delegate; clickAction checks for that before it asks about
// the column.
RowActionDelegate* actions(SelResultDialog& d)
{
    return qobject_cast<RowActionDelegate*>(table(d)->itemDelegate());
}

// Clicks the icon of a row's action cell as the user does: the list on
// screen, the row scrolled into view.
void clickAction(SelResultDialog& d, int row, int column)
{
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
    // goes on with its next line.
    QVERIFY(row < table(d)->rowCount());
    QVERIFY(actions(d) && actions(d)->isActionColumn(column));
    clickCell(table(d), row, column);
}

// QPushButton::click() needs no mouse position, so the dialog does not have to be on screen. On a
// disabled button it does nothing.
void click(QPushButton* button)
{
    QVERIFY(button);
    button->click();
}

// The picture the report dialog of a row shows, read while it is open.
QColor reportedColour(SelResultDialog& d, int row, int reportColumn)
{
    // Stays an invalid colour if the click opens something other than the report dialog, so the
    // caller's comparison with a real colour fails.
    QColor shown;
    ModalScript script;
    script.then([&shown](QWidget* w) {
        if (auto* report = qobject_cast<PDFDia*>(w))
            shown = colourOf(report->picture);
        // Closes whatever was opened, the expected dialog or not; otherwise clickAction below
        // would wait on it.
        w->close();
    });
    clickAction(d, row, reportColumn);
    return shown;
}

// Equals the number of text columns: a module row has two more, for the base and the movers. The
// action columns follow in the order report, change, delete, so they are 10, 11 and 12 for direct
// drive and 12, 13 and 14 for a module.
int firstButtonColumn(SelectionMode mode)
{
    return mode == SelectionMode::LinearModule ? 12 : 10;
}

// Linear motor and linear module share one list; direct drive has its own. The result refers into
// the dialog, so a caller that needs the list after the dialog is gone has to copy it.
const SelectionDialogs& modeVector(const SelResultDialog& d, SelectionMode mode)
{
    return mode == SelectionMode::DirectDrive ? d.ddrSelections : d.linearSelections;
}

// Tests address cells by number, so the order matters: 3 is the drive model in both header lists,
// and the last three are the action columns that firstButtonColumn counts from.
const QStringList selectionHeaders{
    "名称",       "电机型号", "数量",         "驱动器型号", "数量", "编码器线型号", "数量",
    "动力线型号", "数量",     "制动电阻需求", "PDF报告",    "修改", "删除"};
const QStringList moduleHeaders{
    "名称", "电机型号", "数量",     "驱动器型号",   "数量",    "编码器线型号", "数量", "动力线型号",
    "数量", "底座型号", "动子数量", "制动电阻需求", "PDF报告", "修改",         "删除"};

// Needs a header item in each column, since horizontalHeaderItem returns null where none was set.
QStringList headerTexts(QTableWidget* t)
{
    QStringList texts;
    for (int c = 0; c < t->columnCount(); ++c)
        texts << t->horizontalHeaderItem(c)->text();
    return texts;
}

// For the _data slots of tests that run once per mode. The column has to be called "mode", because
// QFETCH finds it by the name of the variable it declares.
void addModeRows()
{
    QTest::addColumn<SelectionMode>("mode");
    QTest::newRow("direct drive") << SelectionMode::DirectDrive;
    QTest::newRow("linear motor") << SelectionMode::LinearMotor;
    QTest::newRow("linear module") << SelectionMode::LinearModule;
}

// Types into a cell through its editor as the user does: the old text is
// selected, the typed one replaces it, Return commits (once the event loop
// runs).
void typeInto(SelResultDialog& d, int row, int column, const QString& text)
{
    QTableWidget* t = table(d);
    // The editor is found through the keyboard focus, which a widget gets only in a window on
    // screen. Later calls for the same dialog skip this.
    if (!d.isVisible()) {
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
    }
    t->setCurrentCell(row, column);
    t->editItem(t->item(row, column));
    // The editor just opened holds the focus. If the cell refuses editing, the focus is not on a
    // line edit, the cast gives null and the check below fails.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    // An empty text stands for the user clearing the cell: the selected text is deleted and
    // nothing takes its place.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        editor->insert(text); // as typed, Chinese included
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!t->isPersistentEditorOpen(t->model()->index(row, column)) &&
                QApplication::focusWidget() != editor); // the commit comes queued
}

// The model text holds the original index, so a row still tells where it came from after others
// are deleted: with "M-500" gone, row 500 reads "M-501".
QList<ServoMotorRecord> numberedMotors(int n)
{
    QList<ServoMotorRecord> motors;
    for (int i = 0; i < n; ++i)
        motors << ServoMotorRecord{QStringLiteral("M-%1").arg(i), "AC220V"};
    return motors;
}

// The details dialog a row's details action shows, by its model text.
QString detailsModel(SelResultDialog& d, int row)
{
    // Stays empty when the dialog that opens is not the motor details, and the comparison in the
    // caller then fails.
    QString shown;
    ModalScript script;
    script.then([&shown](QWidget* w) {
        if (qobject_cast<MotordataDia*>(w))
            shown = w->findChild<QLineEdit*>("motorModel")->text();
        w->close();
    });
    // Column 4 holds the details action in the general list only. In a mode's list it is a
    // quantity, and clickAction would fail its check there.
    clickAction(d, row, 4);
    return shown;
}

// Prints the first sheet's first four columns as a JSON array of rows. Cell types survive the
// trip, so a quantity stored as the number 4 differs from the text "4", and an empty cell becomes
// null. json.dumps escapes non-ASCII characters by default, so the Chinese texts do not depend on
// the encoding of the output stream.
const char* readFirstSheet = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps([[c.value for c in r] for r in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=4)]))
)";

} // namespace

// Qt Test runs each private slot as a test, and one that has a _data partner once for every row
// the partner adds. The class has no fields: each test builds its own dialogs and lists, so
// nothing carries over from one to the next through it.
class TestSelResultDialog : public QObject
{
    Q_OBJECT
private slots:
    void tableOfEachMode_data()
    {
        // An int rather than SelectionMode, so that -1 can stand in the same column as the modes.
        QTest::addColumn<int>("mode"); // -1: general list
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("general") << -1 << QStringList{"产品名称", "型号",     "数量",
                                                      "备注",     "详细信息", "删除"};
        QTest::newRow("direct drive") << int(SelectionMode::DirectDrive) << selectionHeaders;
        QTest::newRow("linear motor") << int(SelectionMode::LinearMotor) << selectionHeaders;
        QTest::newRow("linear module") << int(SelectionMode::LinearModule) << moduleHeaders;
    }
    // Empty lists still give the mode's columns; one row then shows its buttons.
    void tableOfEachMode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, headers);
        // Declared before the dialog, which is given its address, and so destroyed after it.
        const QList<ServoMotorRecord> motors;
        std::unique_ptr<SelResultDialog> d(
            mode < 0 ? new SelResultDialog(&motors)
                     : new SelResultDialog(SelectionMode(mode), {}, SelectionDialogs{}));
        QCOMPARE(d->windowTitle(), QStringLiteral("选型结果"));
        // Wide enough for the columns of every mode, inside the 1200 x 750 window.
        QCOMPARE(d->size(), QSize(1160, 540));
        QCOMPARE(table(*d)->rowCount(), 0);
        QCOMPARE(headerTexts(table(*d)), headers);
        QVERIFY(table(*d)->verticalHeader()->isHidden());
        QCOMPARE(table(*d)->selectionBehavior(), QAbstractItemView::SelectRows);
        // With -1 for the general list all three comparisons expect false; a mode expects exactly
        // its own flag.
        QCOMPARE(d->isDdr, mode == int(SelectionMode::DirectDrive));
        QCOMPARE(d->isLinearMotor, mode == int(SelectionMode::LinearMotor));
        QCOMPARE(d->isModule, mode == int(SelectionMode::LinearModule));
        // The form's two buttons wear the shared sheet; row buttons keep their own.
        const QString buttonSheet = readStyleSheet(":/rec/pushBtn.qss");
        // A sheet that could not be read would be empty and would compare equal to a button that
        // has no sheet at all.
        QVERIFY(!buttonSheet.isEmpty());
        QCOMPARE(d->findChild<QPushButton*>("clearBtn")->styleSheet(), buttonSheet);
        QCOMPARE(d->findChild<QPushButton*>("outBtn")->text(), QStringLiteral("导出"));
    }

    // Each row: the row's item texts, button columns without items.
    void selectionRows_data()
    {
        QTest::addColumn<SelectionMode>("mode");
        QTest::addColumn<SelectionResult>("result");
        QTest::addColumn<QStringList>("row");
        const auto ddr = SelectionMode::DirectDrive;
        const auto linear = SelectionMode::LinearMotor;
        const auto module = SelectionMode::LinearModule;
        QTest::newRow("direct drive")
            << ddr << sample(ddr, "轴A")
            << QStringList{"轴A",  "DM-135", "2",    "SD-20", "2",
                           "EC-3", "2",      "PC-3", "2",     "35.000Ω/2.149W"};
        // Direct drive tests a cable on its quantity. The empty encoder quantity blanks both
        // encoder cells although the model "EC-3" is still set, while the power cable, with its
        // quantity of 2, shows an empty model beside "2". "N/A" as resistance also drops the power
        // of 2.149.
        SelectionResult noCables = sample(ddr, "轴B");
        noCables[DdrSelection::EncoderCableQuantity] = "";
        noCables[DdrSelection::PowerCable] = ""; // tested on the quantity here: still shown
        noCables[DdrSelection::BrakeResistance] = "N/A";
        QTest::newRow("direct drive, pair left out, N/A")
            << ddr << noCables
            << QStringList{"轴B", "DM-135", "2", "SD-20", "2", "", "", "", "2", "N/A"};
        QTest::newRow("linear motor") << linear << sample(linear, "X轴")
                                      << QStringList{"X轴", "LM-80", "1", "SD-20",      "1", "EC-5",
                                                     "1",   "PC-5",  "1", "47Ω/12.500W"};
        // Here the model decides, the other way round from direct drive: with an empty power cable
        // model, the quantity "1" is blanked too.
        SelectionResult noPowerModel = sample(linear, "Y轴");
        noPowerModel[LinearSelection::PowerCable] = "";
        QTest::newRow("linear motor, power cable tested on its model")
            << linear << noPowerModel
            << QStringList{"Y轴", "LM-80", "1", "SD-20", "1", "EC-5", "1", "", "", "47Ω/12.500W"};
        // An empty motor quantity blanks the motor model "LM-40" as well, but the base "BS-120"
        // and its two movers stay.
        SelectionResult noMover = sample(module, "模组1");
        noMover[ModuleSelection::MotorQuantity] = "";
        QTest::newRow("linear module, base and movers always")
            << module << noMover << QStringList{"模组1", "",     "",  "SD-20",  "2", "EC-2",
                                                "2",     "PC-2", "2", "BS-120", "2", "N/A"};
        // Two texts only, so all later positions are past the end and have to read as empty. An
        // empty resistance is not "N/A", so the units still appear, as "Ω/W".
        QTest::newRow("short result from a damaged dialog")
            << ddr << SelectionResult{"DM-1", "1"}
            << QStringList{"", "DM-1", "1", "", "", "", "", "", "", "Ω/W"};
    }
    void selectionRows()
    {
        QFETCH(SelectionMode, mode);
        QFETCH(SelectionResult, result);
        QFETCH(QStringList, row);
        StandInSelection selection(result);
        // The selection can live on the stack because no row is removed here. The dialog deletes a
        // selection when its row is deleted or the list is cleared, not when the dialog itself is
        // destroyed.
        SelResultDialog d(mode, {plainPicture(Qt::red)}, {&selection});
        QCOMPARE(table(d)->rowCount(), 1);
        QCOMPARE(rowTexts(d, 0), row);
        for (int c = 0; c < row.size(); ++c) {
            QVERIFY(!(table(d)->item(0, c)->flags() & Qt::ItemIsEditable));
            QCOMPARE(table(d)->item(0, c)->textAlignment(), int(Qt::AlignCenter));
        }
        // The action columns paint their icon in a 60 x 24 button area; no
        // widget per row.
        QVERIFY(table(d)->findChildren<QPushButton*>().isEmpty());
        // The expected texts fill the columns before the actions, so row.size() is the first
        // action column: 10, or 12 for a module.
        for (int c = row.size(); c < table(d)->columnCount(); ++c) {
            QVERIFY(!table(d)->item(0, c) && !table(d)->cellWidget(0, c));
            QVERIFY(actions(d)->isActionColumn(c));
            QVERIFY(!actions(d)->icon(c).isNull());
            QCOMPARE(actions(d)->sizeHint({}, table(d)->model()->index(0, c)), QSize(60, 24));
        }
        // Every column 20 pixels wider than its content.
        QList<int> widths;
        // Read before resizeColumnsToContents replaces them: a column whose content needs 80
        // pixels must have stood at 100.
        for (int c = 0; c < table(d)->columnCount(); ++c)
            widths << table(d)->columnWidth(c);
        table(d)->resizeColumnsToContents();
        for (int c = 0; c < table(d)->columnCount(); ++c)
            QCOMPARE(widths.at(c), table(d)->columnWidth(c) + 20);
    }

    // The three rows of the fault: the first goes, then the calculator adds one.
    void deleteKeepsEachPictureWithItsSelection_data() { addModeRows(); }
    void deleteKeepsEachPictureWithItsSelection()
    {
        QFETCH(SelectionMode, mode);
        const int report = firstButtonColumn(mode), change = report + 1, remove = report + 2;
        // On the heap, because the dialog deletes the selection of a row it removes.
        auto* s0 = new StandInSelection(sample(mode, "S0"));
        auto* s1 = new StandInSelection(sample(mode, "S1"));
        auto* s2 = new StandInSelection(sample(mode, "S2"));
        // Turns null when s0 is destroyed, which tells a real deletion from a mere removal from
        // the list.
        QPointer<StandInSelection> gone(s0);
        SelectionDialogs kept;
        ReportPictures pictures;
        {
            SelResultDialog d(
                mode, {plainPicture(Qt::red), plainPicture(Qt::green), plainPicture(Qt::blue)},
                {s0, s1, s2});
            clickAction(d, 0, remove);
            QVERIFY(gone.isNull());
            QCOMPARE(modeVector(d, mode), (SelectionDialogs{s1, s2}));
            QCOMPARE(table(d)->rowCount(), 2);
            QCOMPARE(rowTexts(d, 0).first(), QStringLiteral("S1"));
            // Green belonged to row 1 before the delete. If only the selection had been removed
            // and not its picture, row 0 would still report red.
            QCOMPARE(reportedColour(d, 0, report), QColor(Qt::green));
            QCOMPARE(reportedColour(d, 1, report), QColor(Qt::blue));
            clickAction(d, 0, change);
            // The run counts show which selection the change action reached: the one now in row 0,
            // not the one that was at that index before the delete.
            QCOMPARE(s1->runs, 1);
            QCOMPARE(s2->runs, 0);
            // Copies, taken before the dialog goes out of scope. The selections s1 and s2 that the
            // list points to live on after it.
            kept = modeVector(d, mode);
            pictures = d.reportPictures;
        }
        // The calculator adopts the lists and accepts one more selection.
        auto* s3 = new StandInSelection(sample(mode, "S3"));
        // Selection and picture are appended together to keep the indices matched: s1, s2, s3
        // beside green, blue, yellow.
        kept << s3;
        pictures << plainPicture(Qt::yellow);
        SelResultDialog d(mode, pictures, kept);
        // Removes s2 and blue from the middle. Row 1 must then be s3 with yellow, and row 0 must
        // not have moved.
        clickAction(d, 1, remove);
        QCOMPARE(modeVector(d, mode), (SelectionDialogs{s1, s3}));
        QCOMPARE(rowTexts(d, 1).first(), QStringLiteral("S3"));
        QCOMPARE(reportedColour(d, 1, report), QColor(Qt::yellow));
        QCOMPARE(reportedColour(d, 0, report), QColor(Qt::green));

        // Deleting the rest one by one leaves nothing behind.
        clickAction(d, 1, remove);
        clickAction(d, 0, remove);
        QVERIFY(modeVector(d, mode).isEmpty());
        QVERIFY(d.reportPictures.isEmpty());
        QCOMPARE(table(d)->rowCount(), 0);
    }

    void modifyRefillsTheRow_data()
    {
        QTest::addColumn<SelectionMode>("mode");
        QTest::addColumn<bool>("accept");
        QTest::newRow("direct drive, accepted") << SelectionMode::DirectDrive << true;
        QTest::newRow("direct drive, cancelled") << SelectionMode::DirectDrive << false;
        QTest::newRow("linear motor, accepted") << SelectionMode::LinearMotor << true;
        QTest::newRow("linear module, accepted") << SelectionMode::LinearModule << true;
        QTest::newRow("linear module, cancelled") << SelectionMode::LinearModule << false;
    }
    void modifyRefillsTheRow()
    {
        QFETCH(SelectionMode, mode);
        QFETCH(bool, accept);
        StandInSelection first(sample(mode, "S0"));
        StandInSelection second(sample(mode, "S1"));
        // Without nextAccept the run counts as cancelled, and the row has to keep "SD-20".
        if (accept)
            second.nextAccept = sample(mode, "S1", "SD-40");
        SelResultDialog d(mode, {plainPicture(Qt::red), plainPicture(Qt::green)},
                          {&first, &second});
        d.exported = true; // as after an export in this viewing
        const int report = firstButtonColumn(mode);
        clickAction(d, 1, report + 1);
        QCOMPARE(second.runs, 1);
        // A change after the export leaves the file behind; a cancel does not.
        QCOMPARE(d.exported, !accept);
        // Column 3 is the drive model in all three modes. Only the second selection may change, so
        // row 0 is checked as well.
        QCOMPARE(table(d)->item(1, 3)->text(),
                 accept ? QStringLiteral("SD-40") : QStringLiteral("SD-20"));
        QCOMPARE(table(d)->item(0, 3)->text(), QStringLiteral("SD-20"));
        QCOMPARE(table(d)->rowCount(), 2);
        QCOMPARE(reportedColour(d, 0, report), QColor(Qt::red)); // unchanged rows act as before
        // The report keeps the data sheet drawn when the selection was accepted.
        QCOMPARE(reportedColour(d, 1, report), QColor(Qt::green));
    }

    void clearEmptiesEverything_data() { addModeRows(); }
    void clearEmptiesEverything()
    {
        QFETCH(SelectionMode, mode);
        // The dialog deletes both when the list is cleared; the guarded pointers let the test see
        // that.
        QPointer<StandInSelection> a(new StandInSelection(sample(mode, "A")));
        QPointer<StandInSelection> b(new StandInSelection(sample(mode, "B")));
        SelResultDialog d(mode, {plainPicture(Qt::red), plainPicture(Qt::green)},
                          {a.data(), b.data()});
        click(d.findChild<QPushButton*>("clearBtn"));
        // Objects given to deleteLater are destroyed only when their event is delivered, and no
        // event loop runs between the click and the checks. Without this line the pointers could
        // still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(a.isNull() && b.isNull());
        QVERIFY(modeVector(d, mode).isEmpty());
        QVERIFY(d.reportPictures.isEmpty());
        QCOMPARE(table(d)->rowCount(), 0);
        // Clearing removes the rows but not the columns: 13 remain, or 15 for a module.
        QCOMPARE(table(d)->columnCount(), firstButtonColumn(mode) + 3);
        QVERIFY(table(d)->findChildren<QPushButton*>().isEmpty());
        QVERIFY(!d.exported);

        ModalScript script;
        // Answers the message box that the click below opens; it has to be queued first, as the
        // click blocks until the box is closed.
        script.clickBox(QMessageBox::Ok);
        click(d.findChild<QPushButton*>("outBtn"));
        QCOMPARE(script.seen.size(), 1); // no save dialog
        QCOMPARE(script.seen.at(0).text, QStringLiteral("没有可导出数据！"));
        QVERIFY(!d.exported);
    }

    // 导出 hands the mode's rows to its layout; exported says a file was written.
    void exportWritesTheModesRows_data()
    {
        QTest::addColumn<int>("mode"); // -1: general list
        // Counts the header line. Two motors give 3 lines, while a single direct drive or linear
        // motor selection is spread over four lines and gives 5, and a single module over eight,
        // giving 9.
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("firstItem");
        QTest::newRow("general") << -1 << 3 << "产品名称,产品型号,数量,备注"
                                 << "电机,M-1,7,备用";
        QTest::newRow("direct drive")
            << int(SelectionMode::DirectDrive) << 5 << "产品名称,产品型号,数量,备注"
            << "电机,DM-135,2,";
        QTest::newRow("linear motor")
            << int(SelectionMode::LinearMotor) << 5 << "产品名称,产品型号,数量,备注"
            << "电机,LM-80,1,";
        QTest::newRow("linear module")
            << int(SelectionMode::LinearModule) << 9 << "序号,产品名称,产品型号,单位,数量,备注"
            << "1,外观,铝原色,/,/,";
    }
    void exportWritesTheModesRows()
    {
        QFETCH(int, mode);
        QFETCH(int, lines);
        QFETCH(QString, header);
        QFETCH(QString, firstItem);
        const QList<ServoMotorRecord> motors{{"M-1"}, {"M-2"}};
        // The general list does not use this sample; qMax only keeps its -1 from being turned into
        // a mode.
        StandInSelection selection(sample(SelectionMode(qMax(mode, 0)), "S0"));
        std::unique_ptr<SelResultDialog> d(
            mode < 0
                ? new SelResultDialog(&motors)
                : new SelResultDialog(SelectionMode(mode), {plainPicture(Qt::red)}, {&selection}));
        if (mode < 0) { // what the user typed is what goes out
            // Changed in the table and not in the motor record, so "7" and "备用" can reach the file
            // only through the cells.
            table(*d)->item(0, 2)->setText("7");
            table(*d)->item(0, 3)->setText("备用");
        }
        QTemporaryDir dir;
        const QString file = dir.filePath("list.csv");
        auto* outBtn = d->findChild<QPushButton*>("outBtn");
        {
            ModalScript script;
            // The steps are answered in this order: first the save dialog, then the message box
            // that reports the result.
            script.chooseFile(file).clickBox(QMessageBox::Ok);
            click(outBtn);
            QCOMPARE(script.seen.last().text, QStringLiteral("导出数据成功！"));
        }
        QVERIFY(d->exported);
        // The button has to be ready for the next export, with its own text and enabled; the same
        // is checked after a cancelled save.
        QCOMPARE(outBtn->text(), QStringLiteral("导出"));
        QVERIFY(outBtn->isEnabled());
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // fromUtf8 drops a leading byte order mark, so the first line equals the bare header.
        // SkipEmptyParts discards the empty piece after the last newline, which would otherwise
        // count as a line.
        const QStringList written =
            QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(written.size(), lines);
        QCOMPARE(written.at(0), header);
        QCOMPARE(written.at(1), firstItem);

        // A cancelled save writes nothing and counts as not exported.
        ModalScript cancel;
        // The flag is still true from the export above, so the false expected below shows that a
        // cancelled save resets it.
        cancel.cancelFile();
        click(outBtn);
        QVERIFY(!d->exported);
        QCOMPARE(outBtn->text(), QStringLiteral("导出"));
        QVERIFY(outBtn->isEnabled());
    }

    // What the user types stays with its row: through a delete, after the
    // list closes and opens again, and into both kinds of file, the
    // workbook holding the quantity as a number.
    void typedNotesStayWithTheirRows()
    {
        const QList<ServoMotorRecord> motors = numberedMotors(3);
        QList<ServoMotorRecord> rows;
        QList<MotorListNote> notes;
        {
            SelResultDialog d(&motors);
            typeInto(d, 1, 2, "4");
            typeInto(d, 2, 3, "备用");
            // Gives the row about to be deleted a quantity of its own. If notes stayed at their
            // index instead of moving with their rows, this 9 would turn up beside M-1.
            typeInto(d, 0, 2, "9");
            clickAction(d, 0, 5);
            // Copied out while the dialog exists; the second dialog below is built from these two
            // lists.
            rows = d.getGeneralRows();
            notes = d.getGeneralNotes();
        }
        QCOMPARE(rows, (QList<ServoMotorRecord>{motors.at(1), motors.at(2)}));
        // The quantity of M-2 was never typed, so it is the initial "1".
        QCOMPARE(notes, (QList<MotorListNote>{{"4", ""}, {"1", "备用"}}));

        SelResultDialog d(&rows, &notes);
        QCOMPARE(rowTexts(d, 0), (QStringList{"电机", "M-1", "4", ""}));
        QCOMPARE(rowTexts(d, 1), (QStringList{"电机", "M-2", "1", "备用"}));

        QTemporaryDir dir;
        auto* outBtn = d.findChild<QPushButton*>("outBtn");
        {
            ModalScript script;
            script.chooseFile(dir.filePath("list.csv")).clickBox(QMessageBox::Ok);
            click(outBtn);
        }
        QFile csv(dir.filePath("list.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Compares the whole file byte for byte: the byte order mark, plain newlines, and the
        // comma left at the end of a line by an empty remark. The hex escape ends before the first
        // Chinese character, as that is not a hex digit.
        QCOMPARE(csv.readAll(), QByteArray("\xEF\xBB\xBF产品名称,产品型号,数量,备注\n"
                                           "电机,M-1,4,\n电机,M-2,1,备用\n"));
        {
            ModalScript script;
            // Same dialog and same steps as above; the ending of the file name is what gives a
            // workbook instead of text.
            script.chooseFile(dir.filePath("list.xlsx")).clickBox(QMessageBox::Ok);
            click(outBtn);
        }
        const QJsonArray sheet = runPython(readFirstSheet, dir.filePath("list.xlsx")).array();
        // The header and the two remaining motors, so index 1 is M-1 and index 2 is M-2.
        QCOMPARE(sheet.size(), 3);
        QCOMPARE(sheet.at(1).toArray().at(2), QJsonValue(4)); // a number, not the text "4"
        QCOMPARE(sheet.at(2).toArray().at(3), QJsonValue("备用"));
        QVERIFY(d.exported);
        // Typing the same quantity again, or one refused, leaves the file as
        // written; a changed note or remark is no longer what it holds.
        typeInto(d, 0, 2, "4");
        // The refused text is replaced by "4" again, and neither the attempt nor the putting back
        // may count as a change.
        typeInto(d, 0, 2, "abc");
        QVERIFY(d.exported);
        typeInto(d, 0, 2, "5");
        QVERIFY(!d.exported);
        // Set by hand so that the remark is tested by itself; the flag is already false from the
        // quantity and would prove nothing.
        d.exported = true;
        typeInto(d, 1, 3, "备用2");
        QVERIFY(!d.exported);

        // The list's run hands both back to whoever keeps them.
        ModalScript script;
        // Runs inside runGeneralList while the list is open, and closes it so that the call
        // returns.
        script.then([](QWidget* w) {
            auto* list = qobject_cast<SelResultDialog*>(w);
            QVERIFY(list);
            typeInto(*list, 1, 2, "12");
            list->close();
        });
        // False, as the list was closed without an export. The edits made in d after its export,
        // "5" and "备用2", never reached notes, so this run starts from "4" and "1" with "备用" and
        // hands back only its own change, the 12.
        QVERIFY(!runGeneralList(&rows, &notes));
        QCOMPARE(notes, (QList<MotorListNote>{{"4", ""}, {"12", "备用"}}));
    }

    // A whole number from 1 to 99999 is taken, written plainly; anything
    // else puts back the quantity the row had.
    void quantityIsAWholeNumber_data()
    {
        // The edited row starts at 3, so "3" in the second column means the text was refused; no
        // accepted case ends in 3.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters") << "abc"
                                 << "3";
        QTest::newRow("zero") << "0"
                              << "3";
        QTest::newRow("above 99999") << "100000"
                                     << "3";
        QTest::newRow("negative") << "-2"
                                  << "3";
        QTest::newRow("fraction") << "2.5"
                                  << "3";
        QTest::newRow("emptied") << ""
                                 << "3";
        QTest::newRow("number and unit") << "5台"
                                         << "3";
        QTest::newRow("spaces around") << " 12 "
                                       << "12";
        QTest::newRow("leading zeros") << "007"
                                       << "7";
        QTest::newRow("largest") << "99999"
                                 << "99999";
        QTest::newRow("smallest") << "1"
                                  << "1";
    }
    void quantityIsAWholeNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const QList<ServoMotorRecord> motors = numberedMotors(2);
        // Different quantities in the two rows, so that putting back the wrong row's value would
        // show.
        const QList<MotorListNote> notes{{"3", "甲"}, {"5", ""}};
        SelResultDialog d(&motors, &notes);
        typeInto(d, 0, 2, typed);
        QCOMPARE(table(d)->item(0, 2)->text(), kept);
        QCOMPARE(d.getGeneralNotes(), (QList<MotorListNote>{{kept, "甲"}, {"5", ""}}));
        // Set from elsewhere than the editor, the same rule holds.
        table(d)->item(1, 2)->setText(typed);
        // This row starts at 5, so a refused text has to give 5 here and not 3, while an accepted
        // one gives the same as in the editor: "007" ends as "7" in both rows.
        QCOMPARE(table(d)->item(1, 2)->text(), kept == "3" ? QStringLiteral("5") : kept);
    }

    // A thousand rows: each action still acts on its own row, at the end
    // of the list as at its start.
    void actionsAtAThousandRows()
    {
        const QList<ServoMotorRecord> motors = numberedMotors(1000);
        SelResultDialog general(&motors);
        QCOMPARE(table(general)->rowCount(), 1000);
        QCOMPARE(detailsModel(general, 999), QStringLiteral("M-999"));
        // Deletes M-500. Everything below moves up by one, so row 500 becomes M-501 and the last
        // row, now 998, is still M-999.
        clickAction(general, 500, 5);
        QCOMPARE(table(general)->rowCount(), 999);
        QCOMPARE(general.getGeneralRows().size(), 999);
        QCOMPARE(detailsModel(general, 500), QStringLiteral("M-501"));
        QCOMPARE(rowTexts(general, 998).at(1), QStringLiteral("M-999"));

        // Owns the selections while the dialog works with plain pointers to them. Declared before
        // the dialog, so it outlives it and frees those that were not deleted.
        std::vector<std::unique_ptr<StandInSelection>> owned;
        SelectionDialogs kept;
        ReportPictures pictures;
        for (int i = 0; i < 1000; ++i) {
            owned.push_back(std::make_unique<StandInSelection>(
                sample(SelectionMode::DirectDrive, QStringLiteral("S%1").arg(i))));
            kept << owned.back().get();
            // A different colour for each index: 999 is 3 * 256 + 231, which gives red 1, green 3,
            // blue 231. A report that is off by one row would show another colour.
            pictures << plainPicture(QColor::fromRgb(0x10000 + i));
        }
        SelResultDialog d(SelectionMode::DirectDrive, pictures, kept);
        QCOMPARE(table(d)->rowCount(), 1000);
        // Has to come before the delete click; otherwise both the dialog and the vector would
        // delete the first selection.
        owned.front().release(); // the list deletes what it removes
        clickAction(d, 0, 12);
        QCOMPARE(d.ddrSelections.size(), 999);
        // With the first row gone, row 998 has to show the picture made for index 999.
        QCOMPARE(reportedColour(d, 998, 10), QColor::fromRgb(0x10000 + 999));
        clickAction(d, 998, 11);
        QCOMPARE(owned.back()->runs, 1);
        // Space on an action cell acts as its click.
        table(d)->setFocus();
        // The key goes to the table and acts on its current cell, so the cell is made current
        // first. The run count rising from 1 to 2 shows it reached the same selection as the
        // click.
        table(d)->setCurrentCell(998, 11);
        QTest::keyClick(table(d), Qt::Key_Space);
        QCOMPARE(owned.back()->runs, 2);
        QCOMPARE(rowTexts(d, 998).first(), QStringLiteral("S999"));
    }

    // Every mode shows its action columns inside the table without
    // scrolling sideways, the list inside the 1200 x 750 window; texts too
    // long for the room are cut, and the action columns keep their width.
    void actionColumnsInSight_data()
    {
        QTest::addColumn<int>("mode"); // -1: general list
        QTest::addColumn<int>("textLength");
        // The two lengths give one text that fits its column and one that cannot; the checks on
        // cutting and on the tip depend on this difference.
        for (int length : {10, 200}) {
            const QByteArray tag = length > 10 ? ", very long texts" : ", usual texts";
            QTest::newRow("general" + tag) << -1 << length;
            QTest::newRow("direct drive" + tag) << int(SelectionMode::DirectDrive) << length;
            QTest::newRow("linear motor" + tag) << int(SelectionMode::LinearMotor) << length;
            QTest::newRow("linear module" + tag) << int(SelectionMode::LinearModule) << length;
        }
    }
    void actionColumnsInSight()
    {
        QFETCH(int, mode);
        QFETCH(int, textLength);
        // The text has 17 characters. With 10 it is cut to "EC3TKLIC08", as the last argument
        // allows truncation; with 200 it is filled up with 183 times X.
        const QString code = QString("EC3TKLIC08C08-5M-").leftJustified(textLength, 'X', true);
        const QList<ServoMotorRecord> motors{{code}, {"SM-B060-04"}};
        SelectionResult result = sample(SelectionMode(qMax(mode, 0)), "直线模组选型10", code);
        // Replaces the names, models and other longer texts, among them the motor model in column
        // 1 that is measured below. Texts of up to four characters, such as the quantities and
        // "N/A", stay as they are.
        for (QString& text : result) {
            if (text.size() > 4)
                text = code;
        }
        StandInSelection selection(result);
        std::unique_ptr<SelResultDialog> d(
            mode < 0
                ? new SelResultDialog(&motors)
                : new SelResultDialog(SelectionMode(mode), {plainPicture(Qt::red)}, {&selection}));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QVERIFY(d->frameGeometry().width() <= 1200 && d->frameGeometry().height() <= 750);
        QTableWidget* t = table(*d);
        // The general list ends in details and delete; a mode's list ends in report, change and
        // delete.
        const int actionCount = mode < 0 ? 2 : 3;
        for (int c = t->columnCount() - actionCount; c < t->columnCount(); ++c) {
            QVERIFY(t->columnWidth(c) >= 60);
            // The position is relative to the visible area, so a negative value means the column
            // starts off to the left of it.
            const int left = t->horizontalHeader()->sectionViewportPosition(c);
            QVERIFY2(left >= 0 && left + t->columnWidth(c) <= t->viewport()->width(),
                     qPrintable(QString("column %1 at %2..%3 of %4")
                                    .arg(c)
                                    .arg(left)
                                    .arg(left + t->columnWidth(c))
                                    .arg(t->viewport()->width())));
        }
        QCOMPARE(t->horizontalScrollBar()->maximum(), 0);
        // The model column is cut only when the room runs out.
        const int wanted = t->fontMetrics().horizontalAdvance(code);
        // The two sides have to agree: the 10-character text fits in its column with room to
        // spare, while the 200-character one is wider than the column.
        QCOMPARE(t->columnWidth(1) > wanted, textLength == 10);
        // A cut text shows whole under the pointer; one that fits needs no tip.
        const QPoint at = t->visualRect(t->model()->index(0, 1)).center();
        // Sent by hand instead of waiting for the pointer to rest. The event needs the position
        // twice, in the viewport and on the screen.
        QHelpEvent tip(QEvent::ToolTip, at, t->viewport()->mapToGlobal(at));
        QApplication::sendEvent(t->viewport(), &tip);
        QCOMPARE(QToolTip::text(), textLength == 10 ? QString() : code);
        // The tip belongs to the application and not to this dialog, so it is removed before the
        // next data row reads it.
        QToolTip::hideText();
    }

    void generalRows()
    {
        const QList<ServoMotorRecord> motors{
            {"M-1", "AC220V"}, {"M-2", "AC220V"}, {"M-3", "AC380V"}};
        SelResultDialog d(&motors);
        QCOMPARE(table(d)->rowCount(), 3);
        QCOMPARE(rowTexts(d, 1), (QStringList{"电机", "M-2", "1", ""}));
        // Columns 0 and 1, the product name and the model, are read-only; 2 and 3, the quantity
        // and the remark, can be typed into.
        for (int c = 0; c < 4; ++c)
            QCOMPARE(bool(table(d)->item(0, c)->flags() & Qt::ItemIsEditable), c >= 2);
        QVERIFY(actions(d)->isActionColumn(4) && actions(d)->isActionColumn(5));

        // Typed quantity and remark reach the export rows, not the motor list.
        table(d)->item(2, 2)->setText("4");
        table(d)->item(2, 3)->setText("备用");
        // The delete comes after the edits in row 2, so the typed "4" and "备用" have to move with
        // M-3 to row 1.
        clickAction(d, 0, 5);
        QCOMPARE(d.getGeneralRows(), (QList<ServoMotorRecord>{motors.at(1), motors.at(2)}));
        // Read from the table's cells, where the typed texts are; getGeneralRows above still gives
        // the motor records as they were passed in.
        QCOMPARE(tableExportRows(*table(d)),
                 (QList<ExportRow>{{"电机", "M-2", "1", ""}, {"电机", "M-3", "4", "备用"}}));

        // The details of the row below the deleted one show its own motor.
        QString shownModel;
        ModalScript script;
        script.then([&shownModel](QWidget* w) {
            if (qobject_cast<MotordataDia*>(w))
                shownModel = w->findChild<QLineEdit*>("motorModel")->text();
            w->close();
        });
        // Row 0 was M-1 until the delete, so an action still tied to the old rows would show that
        // motor.
        clickAction(d, 0, 4);
        QCOMPARE(shownModel, QStringLiteral("M-2"));

        click(d.findChild<QPushButton*>("clearBtn"));
        QVERIFY(d.getGeneralRows().isEmpty());
        QCOMPARE(table(d)->rowCount(), 0);
        // Four text columns and two action columns remain after clearing.
        QCOMPARE(table(d)->columnCount(), 6);
    }
};

// Supplies main() with the application object that the widgets need. The .moc file is included
// after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestSelResultDialog)
#include "tst_selresultdialog.moc"
