/*
 * Drives the motor screening page through its widgets and checks the found rows, the table and the
 * collected selection. Three test classes run one after another from main: the page alone over a
 * six-motor catalogue, the main window's leave prompt, and the fit of the result table inside the
 * window. A modal dialog blocks the click that opens it, so a test queues the answers on a
 * ModalScript first, then clicks, then reads what the script has seen. The first class shares one
 * database between its tests but builds a new page for each.
 */
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTextDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <memory>

#include "app/windowfixture.h"
#include "motordb/motordatabase.h"
#include "results/selresultdialog.h"
#include "servo/rulescreenform.h"
#include "servo/screenruledialog.h"
#include "servofixture.h"
#include "support/modalscript.h"
#include "support/fieldinput.h"
#include "support/tableview.h"
#include "toolkit/formstyle.h"

namespace {

// model, voltage, inertia class, rotor inertia [kg·cm²], flange [mm], rated and
// maximum torque [N·m], rated and maximum speed [r/min], rated power [W]
// (torque × speed × 2π / 60), encoder, brake. The first row is a motor like
// any other.
QList<ServoMotorRecord> fixtureCatalogue()
{
    // Tests address these rows by position and count on this order, so a row moved or inserted
    // here breaks them. The power follows from torque and speed: 1.27 × 3000 × 2π / 60 is 399,
    // listed as 400.
    return {
        {"SM-C040A0-L", "AC220V", "低惯量", "0.035", "40", "0.16", "0.48", "3000", "6000", "50",
         "17Bit绝对值", "无抱闸"},
        {"SM-C060A0-L", "AC220V", "低惯量", "0.27", "60", "1.27", "3.81", "3000", "6000", "400",
         "17Bit绝对值", "带抱闸"},
        {"SM-C080A0-M", "AC220V", "中惯量", "1.8", "80", "2.39", "7.16", "3000", "5000", "750",
         "17Bit增量式", "无抱闸"},
        {"SM-H130B5-M", "AC380V", "中惯量", "12.5", "130", "9.55", "28.65", "1500", "3000", "1500",
         "多圈23Bit绝对值", "带抱闸"},
        {"SM-H130C0-H", "AC380V", "高惯量", "25", "130", "11.46", "34.4", "2000", "3000", "2400",
         "多圈23Bit绝对值", "无抱闸"},
        {"SM-D060A0-L", "DC48V", "低惯量", "0.25", "60", "0.64", "1.92", "3000", "6000", "200",
         "17Bit增量式", "无抱闸"},
    };
}

// Keeps the order of the rows, so comparing the result checks the sequence as well as which motors
// are there.
QStringList modelsOf(const QList<ServoMotorRecord> &rows)
{
    QStringList models;
    for (const ServoMotorRecord &r : rows)
        models << r.value(0);
    return models;
}

// Conditions as "box=text" pairs, set in the order given, as a user picks them.
using Picks = QList<QPair<QString, QString>>;

// The model search dialog: types the text and presses 搜索.
std::function<void(QWidget *)> searchFor(const QString &text)
{
    // The text is captured by value because the function runs later, when the dialog is up and
    // searchFor has long returned.
    return [text](QWidget *w) {
        w->findChild<QLineEdit *>("lineEdit")->setText(text);
        w->findChild<QPushButton *>("okBtn")->click();
    };
}

// The selection-result list, answered as if the list was or was not written.
std::function<void(QWidget *)> closeList(bool exported)
{
    // QVERIFY in here returns from the lambda only: a wrong dialog is recorded as a failure, but
    // the test function that queued it goes on. The flag is set before close() because the page
    // takes it over once the dialog has ended.
    return [exported](QWidget *w) {
        auto *dialog = qobject_cast<SelResultDialog *>(w);
        QVERIFY(dialog);
        dialog->exported = exported;
        dialog->close();
    };
}

} // namespace

// The catalogue is filled once and shared, so a test must not change it; those that need other
// motors build a database of their own. The page is new for each test and each data row.
class TestRuleScreenForm : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Working directory from before the tests. It is put back before dir is destroyed, as some
    // platforms refuse to remove the current directory.
    QString oldDir;
    // Declared ahead of form: members are destroyed in reverse order, so the page goes before the
    // database whose raw pointer it was given.
    std::unique_ptr<MotorDatabase> db;
    std::unique_ptr<RuleScreenForm> form;

    // Looks up by object name and type, combo boxes by default. The result is null when either
    // does not match.
    template <class T = QComboBox>
    T *child(const QString &name) const
    {
        return form->findChild<T *>(name);
    }
    QTableView *table() const { return child<QTableView>("tableWidget"); }

    // Selects by visible text as a user would, and the index change sets off the guards of the
    // low/high pairs. A text that is not in the box fails the test instead of leaving the old
    // choice in place. The checks return from pick() only, not from the test that called it.
    void pick(const QString &box, const QString &text)
    {
        QComboBox *combo = child(box);
        QVERIFY2(combo, qPrintable(box));
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(box + "=" + text));
        combo->setCurrentIndex(index);
    }

    // Reads the names back from the table cells, so it is a check independent of foundRows().
    QStringList tableModels() const
    {
        QStringList models;
        for (int r = 0; r < rowCount(table()); ++r)
            models << cellText(table(), r, 0);
        return models;
    }

    // The button is a child of the cell's widget, not the cell widget itself, hence two lookups.
    // Null when the cell has no widget or the widget holds no button.
    QPushButton *addButton(int row) const
    {
        QWidget *cell = cellWidget(table(), row, 11);
        return cell ? cell->findChild<QPushButton *>() : nullptr;
    }

private slots:
    void initTestCase()
    {
        // No motor data file here: the database starts empty and takes the fixture.
        oldDir = QDir::currentPath();
        // Must come before the database is constructed, so that the constructor runs in the empty
        // temporary directory.
        QDir::setCurrent(dir.path());
        db.reset(new MotorDatabase(QString()));
        db->servoMotors = fixtureCatalogue();
    }
    void cleanupTestCase() { QDir::setCurrent(oldDir); }

    // QtTest calls this before each test function and again before each data row, so every row
    // starts with untouched conditions and an empty selection.
    void init()
    {
        form.reset(new RuleScreenForm(db.get()));
        // No main window exists in this class, so the test itself hands the page the function that
        // shows the selection list.
        form->setListRunner(&runGeneralList);
    }
    void cleanup() { form.reset(); }

    void pageFitsUnderTheToolbar()
    {
        QCOMPARE(form->objectName(), QStringLiteral("RuleScreenForm"));
        QCOMPARE(form->size(), QSize(1200, 650));
        // 80 is the height above the page in the main window, and 750 the height of that window:
        // 80 + 650 = 730 leaves 20 pixels.
        QVERIFY(80 + form->height() <= 750);
        // Positions are read only after show(), when any layout has been applied.
        form->show();
        for (const char *name :
             {"ModelSearchBtn", "resetConditionBtn", "lookSelResBtn", "searchBtn"}) {
            QWidget *button = child<QPushButton>(name);
            // Mapped to page coordinates because a button may sit inside a container, where its
            // own position says nothing about the page.
            const QRect onPage(button->mapTo(form.get(), QPoint()), button->size());
            QVERIFY2(form->rect().contains(onPage), name);
        }
        // Columns 0 to 10 show the motor, column 11 holds the add button.
        QCOMPARE(table()->model()->columnCount(), 12);
        // 10⁻⁴ kg·m² is the same as 1 kg·cm², the unit of the catalogue, so the inertia is shown
        // unconverted: 12.5 stays 12.5.
        QCOMPARE(headerText(table(), 8), QStringLiteral("最大惯量\nx10-⁴[kg·m²]"));
        QCOMPARE(headerText(table(), 11), QStringLiteral("添加选型"));
    }

    // Every condition label shows its whole text, colon included, and every
    // bound box its largest value: on the page and in the rule dialog.
    void conditionTextsShowInFull()
    {
        // The casts give the page and the dialog one common pointer type, which the braced list of
        // the loop needs.
        ScreenRuleDialog dialog;
        for (QWidget *w : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(&dialog)}) {
            w->show();
            for (QLabel *l : w->findChildren<QLabel *>()) {
                if (!l->isVisible() || l->text().isEmpty())
                    continue;
                // A text document measures plain and rich text alike. Its default margin is set to
                // 0, as it would otherwise add to the width on both sides.
                QTextDocument doc;
                doc.setDocumentMargin(0);
                doc.setDefaultFont(l->font());
                // The same test a QLabel uses to choose the format when left on automatic, so the
                // measured text is laid out as the label shows it.
                if (Qt::mightBeRichText(l->text()))
                    doc.setHtml(l->text());
                else
                    doc.setPlainText(l->text());
                QVERIFY2(doc.idealWidth() <= l->contentsRect().width(), qPrintable(l->text()));
            }
            // The size hint of a spin box makes room for the wider of its minimum and maximum
            // text, so a box at least that wide shows its largest value.
            for (QDoubleSpinBox *box : w->findChildren<QDoubleSpinBox *>())
                QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->objectName()));
        }
    }

    // The text conditions compare exactly, so their items are the catalogue's texts.
    void conditionItems()
    {
        // The items are fixed lists, not gathered from the loaded motors: DC24V is offered
        // although no fixture motor has it. The order counts too.
        const QMap<QString, QStringList> textBoxes{
            {"vBox", {"所有", "DC48V", "DC24V", "AC220V", "AC380V"}},
            {"JBox",
             {"所有", "低惯量", "中惯量", "中惯量高速", "高惯量", "超高惯量", "低速大转矩",
              "低齿槽切削"}},
            {"encoBox", {"所有", "17Bit绝对值", "17Bit增量式", "多圈23Bit绝对值"}},
            {"bandBox", {"所有", "带抱闸", "无抱闸"}}};
        const auto itemsOf = [this](const QString &name) { return TestInput::items(child(name)); };
        for (auto it = textBoxes.begin(); it != textBoxes.end(); ++it)
            QCOMPARE(itemsOf(it.key()), it.value());
        // The counts include 所有 at index 0: flangBox has 8 items for 7 flange sizes.
        const QMap<QString, int> rangeCounts{
            {"flangBox", 8}, {"TBox", 36}, {"SpeedBox", 5}, {"maxVBox", 12}, {"pBox", 26}};
        for (auto it = rangeCounts.begin(); it != rangeCounts.end(); ++it) {
            const QStringList low = itemsOf(it.key());
            QCOMPARE(low.size(), it.value());
            // Both boxes of a pair must hold the same items, because only then does comparing
            // their indexes, as the guard tests do, amount to comparing their values.
            QCOMPARE(itemsOf(it.key() + "_2"), low);
            QCOMPARE(low.first(), QStringLiteral("所有"));
            // Starts at 2 since item 0 is 所有 and item 1 the first number. The numbers are compared
            // as doubles, because as text "100" would sort before "40"; strict rising also rules
            // out duplicates.
            for (int i = 2; i < low.size(); ++i)
                QVERIFY(low[i - 1].toDouble() < low[i].toDouble());
        }
        QCOMPARE(itemsOf("flangBox").mid(1),
                 QStringList({"40", "60", "80", "100", "110", "130", "180"}));
        QCOMPARE(itemsOf("SpeedBox").mid(1), QStringList({"1000", "1500", "2000", "3000"}));
        QCOMPARE(itemsOf("maxVBox").mid(1),
                 QStringList({"1500", "2000", "2500", "3000", "3200", "3500", "4000", "4500",
                              "5000", "6000", "6500"}));
        // A new page sets no condition, as index 0 is 所有 in each of these boxes.
        for (const QString &name : textBoxes.keys() + rangeCounts.keys())
            QCOMPARE(child(name)->currentIndex(), 0);
    }

    // The expected models stand in catalogue order, which a screening must keep.
    void screening_data()
    {
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QStringList>("models");
        QTest::newRow("all") << Picks{} << QStringList{"SM-C040A0-L", "SM-C060A0-L", "SM-C080A0-M",
                                                       "SM-H130B5-M", "SM-H130C0-H", "SM-D060A0-L"};
        // 400 W and 750 W themselves are in; 50, 200, 1500 and 2400 W are out.
        QTest::newRow("power 400-750 W, ends inclusive")
            << Picks{{"pBox", "400"}, {"pBox_2", "750"}}
            << QStringList{"SM-C060A0-L", "SM-C080A0-M"};
        QTest::newRow("power and inertia class")
            << Picks{{"pBox", "400"}, {"pBox_2", "750"}, {"JBox", "低惯量"}}
            << QStringList{"SM-C060A0-L"};
        // The torques 0.16, 1.27 and 0.64 lie in the range. The last of them belongs to the last
        // catalogue row, so the result is not sorted by torque.
        QTest::newRow("torque 0.16-1.27 N·m")
            << Picks{{"TBox", "0.16"}, {"TBox_2", "1.27"}}
            << QStringList{"SM-C040A0-L", "SM-C060A0-L", "SM-D060A0-L"};
        // Only the low box is picked. The guard moves the high box along, giving a range of 9.55
        // to 9.55, which shuts out the 11.46 N·m motor.
        QTest::newRow("torque one value") << Picks{{"TBox", "9.55"}} << QStringList{"SM-H130B5-M"};
        QTest::newRow("flange 130 only") << Picks{{"flangBox", "130"}, {"flangBox_2", "130"}}
                                         << QStringList{"SM-H130B5-M", "SM-H130C0-H"};
        // Conditions are combined with "and": two motors have a rated speed in this range, but the
        // one at 2000 r/min has no brake.
        QTest::newRow("speed 1500-2000 with brake")
            << Picks{{"SpeedBox", "1500"}, {"SpeedBox_2", "2000"}, {"bandBox", "带抱闸"}}
            << QStringList{"SM-H130B5-M"};
        QTest::newRow("voltage and encoder")
            << Picks{{"vBox", "AC220V"}, {"encoBox", "17Bit绝对值"}}
            << QStringList{"SM-C040A0-L", "SM-C060A0-L"};
        // Only the high box is picked, so the guard has to lift the low one off 所有. The two AC380V
        // motors, with a maximum speed of 3000, match.
        QTest::newRow("maximum speed up to 3000")
            << Picks{{"maxVBox_2", "3000"}} << QStringList{"SM-H130B5-M", "SM-H130C0-H"};
    }
    void screening()
    {
        QFETCH(Picks, picks);
        QFETCH(QStringList, models);
        // The low box comes first in each pair, as the guard reacts after every pick: 400 in pBox
        // gives 400 to 400, then 750 in pBox_2 widens that to 400 to 750.
        for (const auto &p : picks)
            pick(p.first, p.second);
        // No answer is queued: a screening that finds something must open no dialog, which the
        // empty seen list confirms.
        ModalScript script;
        child<QPushButton>("searchBtn")->click();
        QCOMPARE(script.seen.size(), 0);
        QCOMPARE(modelsOf(form->foundRows()), models);
        QCOMPARE(tableModels(), models);
    }

    // Without conditions, row 3 is the fourth catalogue record. The columns do not follow the
    // record: the inertia class is left out, and the rotor inertia moves from field 3 to column 8,
    // behind the power.
    void rowShowsTheRecordColumns()
    {
        child<QPushButton>("searchBtn")->click();
        QStringList shown;
        for (int c = 0; c < 11; ++c)
            shown << cellText(table(), 3, c);
        QCOMPARE(shown, QStringList({"SM-H130B5-M", "AC380V", "130", "9.55", "28.65", "1500",
                                     "3000", "1500", "12.5", "多圈23Bit绝对值", "带抱闸"}));
        QCOMPARE(cellAlignment(table(), 3, 0), int(Qt::AlignCenter));
        QVERIFY(addButton(5));
        QCOMPARE(addButton(5)->size(), QSize(32, 32));
        QVERIFY(!addButton(5)->icon().isNull());
    }

    // The first record has one field out of twelve. Its missing fields must come out as empty
    // cells, not stop the row or the ones after it from being shown.
    void shortCatalogueRowShowsEmptyCells()
    {
        // Braces are needed: with parentheses, the line would declare a function. The page is
        // declared after the database and so is destroyed before it.
        MotorDatabase shortDb{QString()};
        shortDb.servoMotors = {{"SM-X"}, fixtureCatalogue().first()};
        RuleScreenForm page(&shortDb);
        page.findChild<QPushButton *>("searchBtn")->click();
        auto *t = page.findChild<QTableView *>("tableWidget");
        QCOMPARE(rowCount(t), 2);
        QCOMPARE(cellText(t, 0, 0), QStringLiteral("SM-X"));
        QCOMPARE(cellText(t, 0, 10), QString());
    }

    void nothingFoundWarnsAndEmptiesTheTable()
    {
        // Fills the table first, so that finding it empty below shows the failed search cleared
        // it.
        child<QPushButton>("searchBtn")->click();
        QCOMPARE(rowCount(table()), 6);
        pick("vBox", "DC24V");
        ModalScript script;
        // Queued before the click, because the warning runs its own event loop inside click() and
        // would otherwise wait there for an answer.
        script.clickBox(QMessageBox::Cancel);
        child<QPushButton>("searchBtn")->click();
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("警告"));
        QCOMPARE(script.seen[0].text, QStringLiteral("未筛选出满足条件的电机！"));
        QCOMPARE(rowCount(table()), 0);
        QVERIFY(form->foundRows().isEmpty());
        // The condition that found nothing stays set, so the user can correct it.
        QCOMPARE(child("vBox")->currentText(), QStringLiteral("DC24V"));
    }

    // Each row gives the starting indexes of the pair, the box and index picked, and the two
    // indexes expected afterwards. The numbers are item indexes, not speeds. In these rows a pick
    // in the low box always stands and the high box gives way, while a pick in the high box may be
    // overridden.
    void guards_data()
    {
        QTest::addColumn<int>("startLow");
        QTest::addColumn<int>("startHigh");
        QTest::addColumn<bool>("pickLow");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // SpeedBox: 所有, 1000, 1500, 2000, 3000
        QTest::newRow("high picked, low at 所有") << 0 << 0 << false << 4 << 1 << 4;
        // The high box takes the same index, so picking a low value alone asks for exactly that
        // value.
        QTest::newRow("low picked, high at 所有") << 0 << 0 << true << 2 << 2 << 2;
        // From 1/2 the low box goes to 3, above the high one, which is pushed up to 3.
        QTest::newRow("low picked above high") << 1 << 2 << true << 3 << 3 << 3;
        QTest::newRow("low picked below high") << 3 << 4 << true << 1 << 1 << 4;
        // From 3/4 the high box is set to 1. The low box holds, and the high one is put back up to
        // 3, not left at 1.
        QTest::newRow("high picked below low") << 3 << 4 << false << 1 << 3 << 3;
        // 所有 cannot stand in the high box while the low one is set: it falls to the low index, 2.
        QTest::newRow("high to 所有 with low set") << 2 << 4 << false << 0 << 2 << 2;
        // The low box is the way to clear a range: setting it to 所有 takes the high box with it.
        QTest::newRow("low back to 所有") << 2 << 4 << true << 0 << 0 << 0;
    }
    void guards()
    {
        QFETCH(int, startLow);
        QFETCH(int, startHigh);
        QFETCH(bool, pickLow);
        QFETCH(int, index);
        QFETCH(int, low);
        QFETCH(int, high);
        QComboBox *lowBox = child("SpeedBox");
        QComboBox *highBox = child("SpeedBox_2");
        lowBox->setCurrentIndex(startLow);
        highBox->setCurrentIndex(startHigh);
        // The guards already run while the start is being set, so the start is checked too.
        // Otherwise a row could pass from a state it was not meant to test.
        QCOMPARE(lowBox->currentIndex(), startLow);
        QCOMPARE(highBox->currentIndex(), startHigh);
        (pickLow ? lowBox : highBox)->setCurrentIndex(index);
        QCOMPARE(lowBox->currentIndex(), low);
        QCOMPARE(highBox->currentIndex(), high);
    }

    // Every pair is guarded: from any consistent state, any pick leaves
    // 所有/所有 or 1 <= low <= high.
    void everyPairStaysConsistent()
    {
        // Runs through each pair with each starting low index, each pick and both boxes: for the
        // 36 items of TBox that is 36 × 36 × 2 = 2592 picks.
        for (const QString name : {"flangBox", "TBox", "SpeedBox", "maxVBox", "pBox"}) {
            QComboBox *lowBox = child(name);
            QComboBox *highBox = child(name + "_2");
            const int n = lowBox->count();
            for (int start = 0; start < n; ++start) {
                for (int pickIndex = 0; pickIndex < n; ++pickIndex) {
                    for (QComboBox *picked : {lowBox, highBox}) {
                        // Set up again before each pick, since the previous one moved the boxes. A
                        // set low bound starts with the high box at the last item, and 所有 starts
                        // with 所有 in both.
                        lowBox->setCurrentIndex(start);
                        highBox->setCurrentIndex(start == 0 ? 0 : n - 1);
                        picked->setCurrentIndex(pickIndex);
                        const int l = lowBox->currentIndex();
                        const int h = highBox->currentIndex();
                        QVERIFY2((l == 0 && h == 0) || (1 <= l && l <= h),
                                 qPrintable(QString("%1 %2 %3").arg(name).arg(l).arg(h)));
                    }
                }
            }
            lowBox->setCurrentIndex(0);
            QCOMPARE(highBox->currentIndex(), 0);
        }
    }

    void modelSearch_data()
    {
        QTest::addColumn<QString>("text"); // empty: cancelled
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("models");
        // What the earlier screening in modelSearch() leaves in the table, and what a cancelled
        // search must not touch.
        const QStringList before{"SM-H130B5-M"};
        // Typed in lower case: the search ignores case.
        QTest::newRow("sm-c") << "sm-c" << false
                              << QStringList{"SM-C040A0-L", "SM-C060A0-L", "SM-C080A0-M"};
        // The text may stand anywhere in the name. SM-H130C0-H is out, as it holds "c0" but no
        // "a0".
        QTest::newRow("a0") << "a0" << false
                            << QStringList{"SM-C040A0-L", "SM-C060A0-L", "SM-C080A0-M",
                                           "SM-D060A0-L"};
        QTest::newRow("empty text lists all")
            << "" << false << QStringList{"SM-C040A0-L", "SM-C060A0-L", "SM-C080A0-M",
                                          "SM-H130B5-M", "SM-H130C0-H", "SM-D060A0-L"};
        QTest::newRow("found nowhere") << "xyz" << false << QStringList{};
        QTest::newRow("cancel keeps the results") << "sm" << true << before;
    }
    void modelSearch()
    {
        QFETCH(QString, text);
        QFETCH(bool, cancel);
        QFETCH(QStringList, models);
        // An earlier screening whose conditions the model search ignores.
        pick("SpeedBox", "1500");
        // With 1500 in both boxes one motor is left, so a model search that still applied the
        // range would miss the SM-C motors.
        pick("SpeedBox_2", "1500");
        child<QPushButton>("searchBtn")->click();
        QCOMPARE(tableModels(), QStringList{"SM-H130B5-M"});

        ModalScript script;
        if (cancel) {
            // The text is typed before cancelling, so the row shows that a typed but unconfirmed
            // text has no effect.
            script.then([text](QWidget *w) {
                w->findChild<QLineEdit *>("lineEdit")->setText(text);
                w->findChild<QPushButton *>("noBtn")->click();
            });
        } else {
            script.then(searchFor(text));
        }
        // Queued second because the warning comes up after the input dialog has closed.
        if (models.isEmpty())
            script.clickBox(QMessageBox::Cancel);
        child<QPushButton>("ModelSearchBtn")->click();
        // Comes before seen is indexed, so a dialog that did not appear is reported here.
        QVERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(script.seen[0].title, QStringLiteral("请输入电机型号"));
        if (models.isEmpty())
            QCOMPARE(script.seen[1].text, QStringLiteral("未筛选出满足条件的电机！"));
        QCOMPARE(modelsOf(form->foundRows()), models);
        QCOMPARE(tableModels(), models);
        // The condition boxes keep their values, although the rows now shown came from the model
        // search and need not meet them.
        QCOMPARE(child("SpeedBox")->currentText(), QStringLiteral("1500"));
        QCOMPARE(child("SpeedBox_2")->currentText(), QStringLiteral("1500"));
    }

    void resetReturnsEverythingToAny()
    {
        const QStringList boxes{"vBox",       "JBox",      "bandBox", "encoBox",  "flangBox",
                                "flangBox_2", "TBox",      "TBox_2",  "SpeedBox", "SpeedBox_2",
                                "maxVBox",    "maxVBox_2", "pBox",    "pBox_2"};
        // Both boxes of a pair end on the last index, which is a consistent range, so the guards
        // leave it alone.
        for (const QString &name : boxes)
            child(name)->setCurrentIndex(child(name)->count() - 1);
        ModalScript script;
        script.clickBox(QMessageBox::Cancel); // nothing matches all the last items
        child<QPushButton>("searchBtn")->click();
        child<QPushButton>("resetConditionBtn")->click();
        // The one dialog is the warning of the search; the reset itself must ask and report
        // nothing.
        QCOMPARE(script.seen.size(), 1);
        for (const QString &name : boxes)
            QCOMPARE(child(name)->currentIndex(), 0);
        QCOMPARE(rowCount(table()), 0);
        QVERIFY(form->foundRows().isEmpty());
        child<QPushButton>("searchBtn")->click();
        QCOMPARE(rowCount(table()), 6);
        // Still one: the search after the reset found the six motors and had nothing to warn
        // about.
        QCOMPARE(script.seen.size(), 1);
    }

    void addingCollectsRows()
    {
        child<QPushButton>("searchBtn")->click();
        // Set by hand so that the first add can be seen to clear it: a changed list no longer
        // matches what was exported.
        form->selectionSaved = true;
        ModalScript script;
        // One answer for each of the three adds below, as each reports its success in a message
        // box.
        script.clickBox(QMessageBox::Cancel)
            .clickBox(QMessageBox::Cancel)
            .clickBox(QMessageBox::Cancel);
        addButton(0)->click();
        QVERIFY(!form->selectionSaved);
        // The same motor again: it is appended as a second row, not merged with the first.
        addButton(0)->click();
        // After a new screening the button of a row adds what that row shows now.
        pick("flangBox", "130");
        child<QPushButton>("searchBtn")->click();
        addButton(0)->click();
        QCOMPARE(script.seen.size(), 3);
        for (const ModalScript::Seen &s : script.seen) {
            QCOMPARE(s.title, QStringLiteral("提示"));
            QCOMPARE(s.text, QStringLiteral("添加成功！"));
        }
        QCOMPARE(modelsOf(form->selectionRows),
                 QStringList({"SM-C040A0-L", "SM-C040A0-L", "SM-H130B5-M"}));
        // The whole catalogue record is collected, including the inertia class that the table does
        // not show.
        QCOMPARE(form->selectionRows[2], fixtureCatalogue()[3]);
    }

    // Ten thousand motors found: a screenful of add buttons that follow the
    // rows, each adding the motor its row shows now.
    void tenThousandRows()
    {
        MotorDatabase big{QString(), MotorDatabase::LoadLater};
        big.servoMotors = manyMotors(10000);
        RuleScreenForm page(&big);
        // Shown because the height of the viewport, and with it the number of buttons, is only
        // meaningful on a visible page.
        page.show();
        page.findChild<QPushButton *>("searchBtn")->click();
        auto *t = page.findChild<QTableView *>("tableWidget");
        QCOMPARE(rowCount(t), 10000);
        QCOMPARE(cellText(t, 9999, 0), QStringLiteral("SV-L09999"));
        QCOMPARE(cellText(t, 9999, 8), QStringLiteral("1.9"));
        // Counts hidden buttons as well, so spare ones kept out of sight would also show up here.
        const auto buttons = [t] { return t->viewport()->findChildren<QPushButton *>().size(); };
        // The division drops a partly shown row, and a scrolled view can cut one at the top and
        // one at the bottom, hence + 2. A viewport of 400 pixels with rows of 30 gives 13 + 2 =
        // 15.
        const int screenful = t->viewport()->height() / t->rowHeight(0) + 2;
        QVERIFY(buttons() > 0);
        QVERIFY(buttons() <= screenful);

        const auto add = [t](int row) {
            QWidget *cell = cellWidget(t, row, 11);
            QVERIFY2(cell, qPrintable(QString::number(row)));
            cell->findChild<QPushButton *>()->click();
        };
        ModalScript script;
        // Three adds before the new screening and two after it.
        for (int i = 0; i < 5; ++i)
            script.clickBox(QMessageBox::Cancel);
        // Far apart on purpose: the buttons have to follow from one end of the list to the other
        // and then to the middle.
        for (int row : {9999, 0, 5000})
            add(row);
        QCOMPARE(modelsOf(page.selectionRows),
                 QStringList({"SV-L09999", "SV-L00000", "SV-L05000"}));
        QVERIFY(buttons() <= screenful); // scrolling through made no more

        // AC380V: the odd motors, row r showing motor 2r + 1.
        page.findChild<QComboBox *>("vBox")->setCurrentText("AC380V");
        page.findChild<QPushButton *>("searchBtn")->click();
        QCOMPARE(rowCount(t), 5000);
        // Row 4999 shows motor 2 × 4999 + 1 = 9999, and row 0 shows motor 1. A button still tied
        // to its earlier row would add SV-L04999 or SV-L00000.
        for (int row : {4999, 0})
            add(row);
        // mid(3) skips the first three adds, which a new screening leaves in the selection.
        QCOMPARE(modelsOf(page.selectionRows.mid(3)), QStringList({"SV-L09999", "SV-L00001"}));
        QCOMPARE(script.seen.size(), 5);
        QVERIFY(buttons() <= screenful);

        // From the far end of a long list to ten rows: each of them, and only
        // they, show a button in their own row.
        showRow(t, 4999);
        // Matches SV-L00000 to SV-L00009. The even ones are not AC380V motors, so this also relies
        // on the search ignoring the voltage still picked.
        script.then(searchFor("sv-l0000"));
        page.findChild<QPushButton *>("ModelSearchBtn")->click();
        QVERIFY(script.done());
        QCOMPARE(rowCount(t), 10);
        // Buttons may be placed by posted events after the table has changed; these are delivered
        // before the positions are read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QList<int> rowsWithButton;
        for (QPushButton *b : t->viewport()->findChildren<QPushButton *>()) {
            // The row is worked out from where the button's centre really lies in the viewport. A
            // visible button below the last row gives -1 and spoils the comparison.
            if (b->isVisible())
                rowsWithButton << t->rowAt(b->mapTo(t->viewport(), b->rect().center()).y());
        }
        // findChildren does not return the buttons in row order, as they move about between rows.
        std::sort(rowsWithButton.begin(), rowsWithButton.end());
        QCOMPARE(rowsWithButton, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    // The quantity and remark typed in the list stay with their selection
    // rows from one viewing to the next, through an add and a delete.
    void typedNotesStayWithTheSelection()
    {
        form->selectionRows = fixtureCatalogue().mid(1, 2); // added before any note
        ModalScript script;
        script.then([](QWidget *w) {
            auto *list = qobject_cast<SelResultDialog *>(w);
            QVERIFY(list);
            auto *t = list->findChild<QTableWidget *>("tableWidget");
            // Column 2 is the quantity and column 3 the remark. Each row gets just one of them, so
            // that a mix-up between rows or columns would show.
            t->item(0, 2)->setText("6");
            t->item(1, 3)->setText("加急");
            list->close();
        });
        child<QPushButton>("lookSelResBtn")->click();
        // Rows collected without a note come back with the quantity "1" and an empty remark
        // wherever nothing was typed.
        QCOMPARE(form->selectionNotes, (QList<MotorListNote>{{"6", ""}, {"1", "加急"}}));

        child<QPushButton>("searchBtn")->click();
        script.clickBox(QMessageBox::Cancel);
        addButton(0)->click();
        QCOMPARE(form->selectionRows.size(), 3);

        QList<QStringList> shown;
        // Capturing shown by reference is sound here: the function runs inside the click below,
        // while shown is still in scope.
        script.then([&shown](QWidget *w) {
            auto *list = qobject_cast<SelResultDialog *>(w);
            QVERIFY(list);
            auto *t = list->findChild<QTableWidget *>("tableWidget");
            // The texts are read before the delete, so shown holds three rows although two remain
            // afterwards.
            for (int r = 0; r < t->rowCount(); ++r)
                shown << QStringList{t->item(r, 1)->text(), t->item(r, 2)->text(),
                                     t->item(r, 3)->text()};
            clickCell(t, 0, 5); // delete the first row
            list->close();
        });
        child<QPushButton>("lookSelResBtn")->click();
        QVERIFY(script.done());
        const QString added = form->selectionRows.last().value(0);
        QCOMPARE(shown, (QList<QStringList>{{fixtureCatalogue()[1].value(0), "6", ""},
                                            {fixtureCatalogue()[2].value(0), "1", "加急"},
                                            {added, "1", ""}}));
        QCOMPARE(form->selectionRows.size(), 2);
        QCOMPARE(form->selectionRows.first(), fixtureCatalogue()[2]);
        // The note must go with its row: "6" leaves with the deleted motor, 加急 moves up to index 0
        // with its own, and the added motor has the defaults.
        QCOMPARE(form->selectionNotes, (QList<MotorListNote>{{"1", "加急"}, {"1", ""}}));
    }

    void addFromAStrangerDoesNothing()
    {
        child<QPushButton>("searchBtn")->click();
        QPushButton stranger;
        // The slot takes no arguments, so the row can only be found through the sending button.
        // One that lies outside the table, or no sender, must add nothing.
        connect(&stranger, &QPushButton::clicked, form.get(), &RuleScreenForm::addSevro);
        stranger.click();                                  // a button of no row
        QMetaObject::invokeMethod(form.get(), "addSevro"); // no sender
        QVERIFY(form->selectionRows.isEmpty());
    }

    // Each viewing hands the list over and takes back what the dialog leaves,
    // with its exported flag.
    void viewingTakesBackListAndFlag()
    {
        form->selectionRows = fixtureCatalogue().mid(1, 2);
        ModalScript script;
        script.then(closeList(true));
        child<QPushButton>("lookSelResBtn")->click();
        QVERIFY(form->selectionSaved);
        QCOMPARE(form->selectionRows, fixtureCatalogue().mid(1, 2));
        QCOMPARE(script.seen[0].title, QStringLiteral("选型结果"));

        // The flag is true from the first viewing. An unexported close has to reset it, and the
        // call itself returns false as well.
        script.then(closeList(false));
        QVERIFY(!form->showSelectionResult());
        QVERIFY(!form->selectionSaved);
        QVERIFY(script.done());
    }

    // A list written to a file stays exported until it changes: a later look
    // that changes nothing has the main window ask nothing when the page goes.
    void exportHoldsUntilTheListChanges_data()
    {
        // What is done in the second viewing: 0 closes the list at once, 1 types a quantity, 2
        // starts another export and cancels its file dialog.
        QTest::addColumn<int>("later");
        QTest::addColumn<bool>("saved");
        QTest::newRow("looked at and closed") << 0 << true;
        QTest::newRow("quantity typed") << 1 << false;
        // A cancelled export counts as not exported, even though the file of the first one was
        // written.
        QTest::newRow("second export cancelled") << 2 << false;
    }
    void exportHoldsUntilTheListChanges()
    {
        QFETCH(int, later);
        QFETCH(bool, saved);
        form->selectionRows = fixtureCatalogue().mid(1, 2);
        QTemporaryDir out;
        {
            // The block ends this script before the next one is made for the second viewing.
            ModalScript script;
            // Three dialogs in a row: the list, the file dialog opened from it, and the message
            // box, which is therefore seen[2].
            script.then([](QWidget *w) { w->findChild<QPushButton *>("outBtn")->click(); })
                .chooseFile(out.filePath("list.csv"))
                .then([](QWidget *box) {
                    box->close();
                    // The list is still open beneath the message box. The zero timer fires once
                    // the box has let go of the event loop, when the list is the active modal
                    // widget and can be closed.
                    QTimer::singleShot(0, [] {
                        if (QWidget *list = QApplication::activeModalWidget())
                            list->close();
                    });
                });
            child<QPushButton>("lookSelResBtn")->click();
            QVERIFY(script.done());
            QCOMPARE(script.seen[2].text, QStringLiteral("导出数据成功！"));
        }
        QVERIFY(!form->hasUnexportedSelections());

        ModalScript script;
        script.then([later](QWidget *w) {
            if (later == 1)
                w->findChild<QTableWidget *>("tableWidget")->item(0, 2)->setText("3");
            // Not an else of the branch above: after typing the quantity, the list still has to be
            // closed, in the else below.
            if (later == 2)
                w->findChild<QPushButton *>("outBtn")->click();
            else
                w->close();
        });
        if (later == 2) {
            script.then([](QWidget *fileDialog) {
                static_cast<QDialog *>(fileDialog)->reject();
                // The same delayed close as above, as the list stays open after its file dialog
                // has been rejected.
                QTimer::singleShot(0, [] {
                    if (QWidget *list = QApplication::activeModalWidget())
                        list->close();
                });
            });
        }
        child<QPushButton>("lookSelResBtn")->click();
        QVERIFY(script.done());
        QCOMPARE(form->selectionSaved, saved);
        QCOMPARE(form->hasUnexportedSelections(), !saved);
    }
};

// The leave prompt of the main window, on every way out of the mode.
class TestLeavingScreening : public QObject
{
    Q_OBJECT

    // Enters the mode on the sample catalogue and adds the first motor found.
    static RuleScreenForm *screeningWithOneMotor(WindowFixture &f)
    {
        f.click("newlineSel_2");
        auto *page = f.window->findChild<RuleScreenForm *>();
        page->findChild<QPushButton *>("searchBtn")->click();
        // Lives only in this function, so the answer to the add's message box does not mix with
        // the caller's script.
        ModalScript added;
        added.clickBox(QMessageBox::Cancel);
        cellWidget(page->findChild<QTableView *>("tableWidget"), 0, 11)
            ->findChild<QPushButton *>()
            ->click();
        // The window owns the page. After leaving the mode the pointer may dangle, so prompt()
        // uses it only where the page is expected to stay.
        return page;
    }

    // Leaves the mode the given way; true when the window let it go.
    static bool leave(WindowFixture &f, const QString &way)
    {
        // close() reports whether the window accepted it. The other ways give no result, so the
        // true below says only that the step was taken.
        if (way == "close")
            return f.window->close();
        if (way == "newModeProject")
            f.window->newModeProject();
        else
            f.click(way);
        return true;
    }

private slots:
    void prompt_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer"); // prompt button, "" closes the prompt
        QTest::addColumn<int>("list");       // -1 no list shown, else its exported flag
        QTest::addColumn<bool>("kept");
        // Five ways with four answers each, plus the closed prompt: 21 rows.
        const QStringList ways{"newlineSel", "newModeProject", "newruleBtn", "openBtn", "close"};
        for (const QString &way : ways) {
            QTest::newRow(qPrintable(way + ", save, exported"))
                << way << "pushButton" << 1 << false;
            // Choosing to save but closing the list without an export keeps the page, so the
            // collected motors are not lost.
            QTest::newRow(qPrintable(way + ", save, not exported"))
                << way << "pushButton" << 0 << true;
            QTest::newRow(qPrintable(way + ", do not save"))
                << way << "pushButton_2" << -1 << false;
            QTest::newRow(qPrintable(way + ", abort")) << way << "pushButton_3" << -1 << true;
        }
        // Closing the prompt without an answer counts as abort.
        QTest::newRow("newlineSel, prompt closed") << "newlineSel"
                                                   << "" << -1 << true;
    }
    void prompt()
    {
        QFETCH(QString, way);
        QFETCH(QString, answer);
        QFETCH(int, list);
        QFETCH(bool, kept);
        WindowFixture f;
        // The catalogue has to be in place before the window opens.
        QVERIFY(f.useSampleCatalogue());
        f.open();
        RuleScreenForm *page = screeningWithOneMotor(f);
        QCOMPARE(page->selectionRows.size(), 1);

        ModalScript script;
        if (answer.isEmpty())
            script.closeWindow();
        else
            script.clickButton(answer);
        if (list >= 0)
            script.then(closeList(list == 1));
        // The file dialog appears only when the prompt let the open go ahead, so its cancel is
        // queued for those rows alone.
        const bool openGoesOn = way == "openBtn" && !kept;
        if (openGoesOn)
            script.cancelFile(); // a cancelled open says nothing
        // Returns only after the queued dialogs have been answered, as they run inside the click
        // or call.
        const bool let = leave(f, way);
        QVERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(script.seen[0].title,
                 way == "close" ? QStringLiteral("关闭程序") : QStringLiteral("新建工程"));
        if (list >= 0)
            QCOMPARE(script.seen[1].title, QStringLiteral("选型结果"));
        // Going on past the prompt reaches the open's file dialog.
        QCOMPARE(script.seen.size(), 1 + (list >= 0 ? 1 : 0) + (openGoesOn ? 1 : 0));

        if (way == "close") {
            // A kept page means a refused close: close() returns false and the window stays
            // visible.
            QCOMPARE(let, !kept);
            QCOMPARE(f.window->isVisible(), kept);
        }
        if (kept || way == "openBtn") {
            // The same page with its list; a cancelled open keeps it too.
            QCOMPARE(f.window->findChild<RuleScreenForm *>(), page);
            QCOMPARE(page->selectionRows.size(), 1);
            // -1 and 0 both mean not exported; only a list closed as exported sets the flag.
            QCOMPARE(page->selectionSaved, list == 1);
            QCOMPARE(page->pos(), QPoint(0, 80));
        } else if (way == "newruleBtn") {
            // This way starts the mode afresh: one page remains, and it is a new one with nothing
            // collected.
            const auto fresh = f.window->findChildren<RuleScreenForm *>();
            QCOMPARE(fresh.size(), 1);
            QVERIFY(fresh[0]->selectionRows.isEmpty());
        } else if (way != "close") {
            QVERIFY(!f.window->findChild<RuleScreenForm *>());
        }
        // Deleting the window sends no close event, so an unexported list does not raise the
        // prompt again here.
        f.window.reset();
    }

    // Nothing collected, or the list exported since its last change: no question.
    void noPromptWhenNothingIsLost_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("exported");
        // openBtn is left out, because going on with it brings up a file dialog, and this test
        // allows no dialog.
        for (const QString way : {"newlineSel", "newModeProject", "newruleBtn", "close"}) {
            QTest::newRow(qPrintable(way + ", empty list")) << way << false;
            QTest::newRow(qPrintable(way + ", exported list")) << way << true;
        }
    }
    void noPromptWhenNothingIsLost()
    {
        QFETCH(QString, way);
        QFETCH(bool, exported);
        WindowFixture f;
        QVERIFY(f.useSampleCatalogue());
        f.open();
        if (exported) {
            screeningWithOneMotor(f);
            // Exported through the toolbar's button of this mode.
            ModalScript list;
            list.then(closeList(true));
            f.click("outMotorBtn");
            QVERIFY(list.done());
        } else {
            f.click("newlineSel_2");
        }
        ModalScript script;
        QVERIFY(leave(f, way));
        QCOMPARE(script.seen.size(), 0);
        // The other two ways are not checked for this: newruleBtn puts up a new page, and a closed
        // window may keep its own.
        if (way == "newlineSel" || way == "newModeProject")
            QVERIFY(!f.window->findChild<RuleScreenForm *>());
        f.window.reset();
    }
};

// The result table inside the 1200 × 750 main window, in the program's font,
// over the sample catalogue: every column, the add buttons included, in
// sight without scrolling sideways, and every model name whole.
class TestScreeningTableInWindow : public QObject
{
    Q_OBJECT

private slots:
    void everyColumnInSight()
    {
        const QFont oldFont = QApplication::font();
        // Set before the window is built, so that its columns are sized with this font. It applies
        // to the whole process, hence the saved old one.
        QApplication::setFont(applicationFont());
        WindowFixture f;
        QVERIFY(f.useSampleCatalogue());
        f.open();
        QCOMPARE(f.window->size(), QSize(1200, 750));
        f.click("newlineSel_2");
        auto *page = f.window->findChild<RuleScreenForm *>();
        page->findChild<QPushButton *>("searchBtn")->click();
        auto *table = page->findChild<QTableView *>("tableWidget");
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(rowCount(table) > 30); // enough rows for the vertical scroll bar
        // The vertical bar takes its width from the viewport, so this is the tighter case for the
        // columns.
        QVERIFY(table->verticalScrollBar()->isVisible());

        const QRect window = f.window->rect();
        const QRect tableRect(table->mapTo(f.window.get(), QPoint()), table->size());
        QVERIFY(window.contains(tableRect));
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        // A hidden bar could also be due to the scroll bar policy; a maximum of 0 shows that there
        // is nothing to scroll to.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        const int viewportWidth = table->viewport()->width();
        for (int c = 0; c < 12; ++c) {
            const int right = table->columnViewportPosition(c) + table->columnWidth(c);
            QVERIFY2(right <= viewportWidth, qPrintable(headerText(table, c)));
            QVERIFY2(table->horizontalHeader()->sectionSizeHint(c) <= table->columnWidth(c),
                     qPrintable(headerText(table, c)));
        }

        QWidget *cell = cellWidget(table, 0, 11);
        QVERIFY(cell);
        auto *add = cell->findChild<QPushButton *>();
        const QRect onViewport(add->mapTo(table->viewport(), QPoint()), add->size());
        QVERIFY(table->viewport()->rect().contains(onViewport));
        // 32 pixels high in a row of about 30: whole across, centred down.
        const QRect addCell = table->visualRect(cellIndex(table, 0, 11));
        // The button is taller than its row, so it cannot lie within the cell as a whole: left and
        // right edges are checked in full, but vertically only the centre.
        QVERIFY(addCell.left() <= onViewport.left() && onViewport.right() <= addCell.right());
        QVERIFY(addCell.contains(onViewport.center()));

        // The text a cell has room for: its width less the item's margins.
        const int margin =
            table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const QFontMetrics metrics(table->font());
        for (int r = 0; r < rowCount(table); ++r) {
            // The model name and the encoder, checked over all rows, since an elided text would
            // hide part of them.
            for (int c : {0, 9}) {
                const QString text = cellText(table, r, c);
                QVERIFY2(metrics.horizontalAdvance(text) + 2 * margin <= table->columnWidth(c),
                         qPrintable(text));
            }
        }
        // The window goes first, so that restoring the font does not restyle it.
        f.window.reset();
        QApplication::setFont(oldFont);
    }
};

// Written out by hand because QTEST_MAIN runs a single class. The application object must exist
// before any of the tests creates a widget.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // qExec returns the number of failures. Joined by "or" the results give a non-zero exit code
    // if any class failed, but not a count: 1 and 2 give 3, and so do 1 and 3.
    int status = 0;
    {
        TestRuleScreenForm form;
        status |= QTest::qExec(&form, argc, argv);
    }
    {
        TestLeavingScreening leaving;
        status |= QTest::qExec(&leaving, argc, argv);
    }
    {
        TestScreeningTableInWindow inWindow;
        status |= QTest::qExec(&inWindow, argc, argv);
    }
    return status;
}

#include "tst_rulescreenform.moc"
