#include <QtTest>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "motordb/motordatadia.h"
#include "results/pdfdia.h"
#include "results/selresultdialog.h"
#include "support/modalscript.h"
#include "standinselection.h"
#include "toolkit/formstyle.h"
#include "toolkit/rowactiondelegate.h"

Q_DECLARE_METATYPE(SelectionMode)

namespace {

// A complete selection of the mode: name, motor, drive, both cables and the
// braking figures, as the calculator's dialog would leave them.
SelectionResult sample(SelectionMode mode, const QString& name, const QString& drive = "SD-20")
{
    switch (mode) {
    case SelectionMode::DirectDrive: {
        using namespace DdrSelection;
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
    case SelectionMode::LinearModule:
        break;
    }
    using namespace ModuleSelection;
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

QPixmap plainPicture(const QColor& colour)
{
    QPixmap p(40, 30);
    p.fill(colour);
    return p;
}

QColor colourOf(const QPixmap& p)
{
    return p.toImage().pixelColor(0, 0);
}

QTableWidget* table(SelResultDialog& d)
{
    return d.findChild<QTableWidget*>("tableWidget");
}

QStringList rowTexts(SelResultDialog& d, int row)
{
    QStringList texts;
    for (int c = 0; c < table(d)->columnCount(); ++c) {
        if (const QTableWidgetItem* item = table(d)->item(row, c))
            texts << item->text();
    }
    return texts;
}

RowActionDelegate* actions(SelResultDialog& d)
{
    return qobject_cast<RowActionDelegate*>(table(d)->itemDelegate());
}

// Clicks the icon of a row's action cell as the user does: the list on
// screen, the row scrolled into view.
void clickAction(SelResultDialog& d, int row, int column)
{
    QTableWidget* t = table(d);
    if (!d.isVisible()) {
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
    }
    QVERIFY(row < t->rowCount());
    const QModelIndex cell = t->model()->index(row, column);
    t->scrollTo(cell);
    QVERIFY(actions(d) && actions(d)->isActionColumn(column));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(cell).center());
}

void click(QPushButton* button)
{
    QVERIFY(button);
    button->click();
}

// The picture the report dialog of a row shows, read while it is open.
QColor reportedColour(SelResultDialog& d, int row, int reportColumn)
{
    QColor shown;
    ModalScript script;
    script.then([&shown](QWidget* w) {
        if (auto* report = qobject_cast<PDFDia*>(w))
            shown = colourOf(report->picture);
        w->close();
    });
    clickAction(d, row, reportColumn);
    return shown;
}

int firstButtonColumn(SelectionMode mode)
{
    return mode == SelectionMode::LinearModule ? 12 : 10;
}

const SelectionDialogs& modeVector(const SelResultDialog& d, SelectionMode mode)
{
    return mode == SelectionMode::DirectDrive ? d.ddrSelections : d.linearSelections;
}

const QStringList selectionHeaders{
    "名称",       "电机型号", "数量",         "驱动器型号", "数量", "编码器线型号", "数量",
    "动力线型号", "数量",     "制动电阻需求", "PDF报告",    "修改", "删除"};
const QStringList moduleHeaders{
    "名称", "电机型号", "数量",     "驱动器型号",   "数量",    "编码器线型号", "数量", "动力线型号",
    "数量", "底座型号", "动子数量", "制动电阻需求", "PDF报告", "修改",         "删除"};

QStringList headerTexts(QTableWidget* t)
{
    QStringList texts;
    for (int c = 0; c < t->columnCount(); ++c)
        texts << t->horizontalHeaderItem(c)->text();
    return texts;
}

void addModeRows()
{
    QTest::addColumn<SelectionMode>("mode");
    QTest::newRow("direct drive") << SelectionMode::DirectDrive;
    QTest::newRow("linear motor") << SelectionMode::LinearMotor;
    QTest::newRow("linear module") << SelectionMode::LinearModule;
}

} // namespace

class TestSelResultDialog : public QObject
{
    Q_OBJECT
private slots:
    void tableOfEachMode_data()
    {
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
        QCOMPARE(d->isDdr, mode == int(SelectionMode::DirectDrive));
        QCOMPARE(d->isLinearMotor, mode == int(SelectionMode::LinearMotor));
        QCOMPARE(d->isModule, mode == int(SelectionMode::LinearModule));
        // The form's two buttons wear the shared sheet; row buttons keep their own.
        const QString buttonSheet = readStyleSheet(":/rec/pushBtn.qss");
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
        SelectionResult noPowerModel = sample(linear, "Y轴");
        noPowerModel[LinearSelection::PowerCable] = "";
        QTest::newRow("linear motor, power cable tested on its model")
            << linear << noPowerModel
            << QStringList{"Y轴", "LM-80", "1", "SD-20", "1", "EC-5", "1", "", "", "47Ω/12.500W"};
        SelectionResult noMover = sample(module, "模组1");
        noMover[ModuleSelection::MotorQuantity] = "";
        QTest::newRow("linear module, base and movers always")
            << module << noMover << QStringList{"模组1", "",     "",  "SD-20",  "2", "EC-2",
                                                "2",     "PC-2", "2", "BS-120", "2", "N/A"};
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
        for (int c = row.size(); c < table(d)->columnCount(); ++c) {
            QVERIFY(!table(d)->item(0, c) && !table(d)->cellWidget(0, c));
            QVERIFY(actions(d)->isActionColumn(c));
            QVERIFY(!actions(d)->icon(c).isNull());
            QCOMPARE(actions(d)->sizeHint({}, table(d)->model()->index(0, c)), QSize(60, 24));
        }
        // Every column 20 pixels wider than its content.
        QList<int> widths;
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
        auto* s0 = new StandInSelection(sample(mode, "S0"));
        auto* s1 = new StandInSelection(sample(mode, "S1"));
        auto* s2 = new StandInSelection(sample(mode, "S2"));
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
            QCOMPARE(reportedColour(d, 0, report), QColor(Qt::green));
            QCOMPARE(reportedColour(d, 1, report), QColor(Qt::blue));
            clickAction(d, 0, change);
            QCOMPARE(s1->runs, 1);
            QCOMPARE(s2->runs, 0);
            kept = modeVector(d, mode);
            pictures = d.reportPictures;
        }
        // The calculator adopts the lists and accepts one more selection.
        auto* s3 = new StandInSelection(sample(mode, "S3"));
        kept << s3;
        pictures << plainPicture(Qt::yellow);
        SelResultDialog d(mode, pictures, kept);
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
        QPointer<StandInSelection> a(new StandInSelection(sample(mode, "A")));
        QPointer<StandInSelection> b(new StandInSelection(sample(mode, "B")));
        SelResultDialog d(mode, {plainPicture(Qt::red), plainPicture(Qt::green)},
                          {a.data(), b.data()});
        click(d.findChild<QPushButton*>("clearBtn"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(a.isNull() && b.isNull());
        QVERIFY(modeVector(d, mode).isEmpty());
        QVERIFY(d.reportPictures.isEmpty());
        QCOMPARE(table(d)->rowCount(), 0);
        QCOMPARE(table(d)->columnCount(), firstButtonColumn(mode) + 3);
        QVERIFY(table(d)->findChildren<QPushButton*>().isEmpty());
        QVERIFY(!d.exported);

        ModalScript script;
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
        StandInSelection selection(sample(SelectionMode(qMax(mode, 0)), "S0"));
        std::unique_ptr<SelResultDialog> d(
            mode < 0
                ? new SelResultDialog(&motors)
                : new SelResultDialog(SelectionMode(mode), {plainPicture(Qt::red)}, {&selection}));
        if (mode < 0) { // what the user typed is what goes out
            table(*d)->item(0, 2)->setText("7");
            table(*d)->item(0, 3)->setText("备用");
        }
        QTemporaryDir dir;
        const QString file = dir.filePath("list.csv");
        auto* outBtn = d->findChild<QPushButton*>("outBtn");
        {
            ModalScript script;
            script.chooseFile(file).clickBox(QMessageBox::Ok);
            click(outBtn);
            QCOMPARE(script.seen.last().text, QStringLiteral("导出数据成功！"));
        }
        QVERIFY(d->exported);
        QCOMPARE(outBtn->text(), QStringLiteral("导出"));
        QVERIFY(outBtn->isEnabled());
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList written =
            QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(written.size(), lines);
        QCOMPARE(written.at(0), header);
        QCOMPARE(written.at(1), firstItem);

        // A cancelled save writes nothing and counts as not exported.
        ModalScript cancel;
        cancel.cancelFile();
        click(outBtn);
        QVERIFY(!d->exported);
        QCOMPARE(outBtn->text(), QStringLiteral("导出"));
        QVERIFY(outBtn->isEnabled());
    }

    void generalRows()
    {
        const QList<ServoMotorRecord> motors{
            {"M-1", "AC220V"}, {"M-2", "AC220V"}, {"M-3", "AC380V"}};
        SelResultDialog d(&motors);
        QCOMPARE(table(d)->rowCount(), 3);
        QCOMPARE(rowTexts(d, 1), (QStringList{"电机", "M-2", "1", ""}));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(bool(table(d)->item(0, c)->flags() & Qt::ItemIsEditable), c >= 2);
        QVERIFY(actions(d)->isActionColumn(4) && actions(d)->isActionColumn(5));

        // Typed quantity and remark reach the export rows, not the motor list.
        table(d)->item(2, 2)->setText("4");
        table(d)->item(2, 3)->setText("备用");
        clickAction(d, 0, 5);
        QCOMPARE(d.getGeneralRows(), (QList<ServoMotorRecord>{motors.at(1), motors.at(2)}));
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
        clickAction(d, 0, 4);
        QCOMPARE(shownModel, QStringLiteral("M-2"));

        click(d.findChild<QPushButton*>("clearBtn"));
        QVERIFY(d.getGeneralRows().isEmpty());
        QCOMPARE(table(d)->rowCount(), 0);
        QCOMPARE(table(d)->columnCount(), 6);
    }
};

QTEST_MAIN(TestSelResultDialog)
#include "tst_selresultdialog.moc"
