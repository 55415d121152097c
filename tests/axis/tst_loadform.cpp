/*
 * Exercises the load page by building real loadForm objects, driving their widgets with simulated
 * input, and checking the store, the unit factors, the calculated result and the emitted signals.
 * Modal boxes and dialogs block the code that opens them, so each answer is queued as a zero timer
 * before the triggering action and runs inside the dialog's own event loop. Persistence is tested
 * through a ProjectMap, where saveSettings and loadSettings use a page number to pick the "modelN"
 * and "loadN" keys. Signal spies are attached after construction, so they count only what the test
 * itself causes.
 */
#include "toolkit/projectnumber.h"
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QMessageBox>
#include <QPushButton>

#include "axis/dividform.h"
#include "axis/loadform.h"
#include "axis/siganform.h"
#include "axis/mechanismformbase.h"
#include "axis/spinform.h"
#include "toolkit/inertiaformulas.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/numberdisplay.h"

using Entries = QVector<QPair<int, QString>>;
// Needed so that Entries can be a test data column. The alias also keeps the comma inside
// QPair<int, QString> out of the macro's argument list.
Q_DECLARE_METATYPE(Entries)

namespace {

// Store entries a reset leaves non-zero.
const QMap<int, double> storeDefaults{{7, 0.9},  {17, 0.9},   {26, 0.05}, {27, 0.9},
                                      {38, 0.9}, {47, 360.0}, {48, 0.9},  {57, 0.9}};

// A failing QCOMPARE returns from this helper only: the failure is recorded, but the calling test
// carries on with its next line.
void verifyDefaults(const loadForm &page)
{
    for (int i = 0; i < LoadStoreSize; ++i) {
        // Entries without a listed default must be 0. QCOMPARE allows doubles a relative
        // tolerance, which shrinks to nothing at 0, so a tiny leftover value still fails.
        QCOMPARE(page.values[i], storeDefaults.value(i, 0.0));
        QCOMPARE(page.unitFactors[i], 1.0);
    }
}

// Filled in by the timer of answerNextBox, so it must outlive that timer. If shown stays false, no
// message box was open when the timer fired and the other members hold their initial values.
struct BoxAnswer
{
    bool shown = false;
    QString title;
    QString text;
    bool cancelIsDefault = false;
};

// Answers the next modal message box with `button` once the event loop runs.
void answerNextBox(BoxAnswer *seen, QMessageBox::StandardButton button)
{
    // Must be queued before the action that opens the box, because that action does not return
    // until the box is closed.
    QTimer::singleShot(0, [seen, button] {
        // The cast gives null both when nothing modal is open and when the modal widget is some
        // other dialog; either way the answer stays at shown = false.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
        // Comes last because the click closes the box. The box must contain the requested button,
        // as button() returns null for one it lacks.
        box->button(button)->click();
    });
}

QComboBox *combo(loadForm &page)
{
    return page.findChild<QComboBox *>(QStringLiteral("comboBox"));
}

// Searches only the mechanism form shown now. An entry with no editor there gives null, and a
// pointer obtained before a type change must be fetched again afterwards.
QLineEdit *fieldEdit(loadForm &page, int entry)
{
    return page.mechanismForm->findChild<QLineEdit *>(MechanismFormBase::editName(entry));
}

} // namespace

// Each private slot is run as a test, except that a slot ending in _data supplies rows to the slot
// of the same name, which then runs once per row.
class TestLoadForm : public QObject
{
    Q_OBJECT
private slots:
    void newPageShowsBallScrewWithDefaults()
    {
        loadForm page;
        verifyDefaults(page);
        QCOMPARE(page.currentMechanism, 0);
        QVERIFY(qobject_cast<siganForm *>(page.mechanismForm));
        QCOMPARE(page.mechanismForm->pos(), QPoint(0, 40));
        QCOMPARE(combo(page)->count(), 6);
        QCOMPARE(combo(page)->itemText(4), QStringLiteral("通用结构(旋转)"));
        // The return value is the type the result was filled for. The call has to come before
        // loadResult is read, since it is what fills it.
        QCOMPARE(page.fillLoadResult(), 0);
        QCOMPARE(page.loadResult[LoadResult::Eta], 0.9);

        // Its required fields are 0, so it reports invalid once connected.
        QSignalSpy ok(&page, &loadForm::loaddataok);
        QVERIFY(!qobject_cast<siganForm *>(page.mechanismForm)->checkInputs());
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(0).toBool(), false);
    }

    void mechanismChangeAsks_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void mechanismChangeAsks()
    {
        QFETCH(bool, confirm);
        loadForm page;
        // Values in two different slices plus one unit factor show that OK resets the whole store
        // and Cancel keeps all of it, not just the part of the visible form.
        page.values[0] = 5;  // a ball-screw entry
        page.values[30] = 7; // another type's slice
        page.unitFactors[3] = 0.001;
        QWidget *oldForm = page.mechanismForm;
        QSignalSpy index(&page, &loadForm::loadIndexChange);
        QSignalSpy changed(&page, &loadForm::ProjectChanged);

        // While asked, the combo shows the new type but the shown form is the
        // old one: an edit committed then is calculated on the old one.
        int typeWhileAsked = -1;
        // Started before the timer that clicks the button, so the box is still open when
        // fillLoadResult runs. Without a modal widget the result stays -1 and the check for 0
        // fails.
        QTimer::singleShot(0, [&page, &typeWhileAsked] {
            if (QApplication::activeModalWidget())
                typeWhileAsked = page.fillLoadResult();
        });
        BoxAnswer seen;
        answerNextBox(&seen, confirm ? QMessageBox::Ok : QMessageBox::Cancel);
        // Returns only after the box has been answered, so both timers have run by the next line.
        combo(page)->setCurrentIndex(2);

        QVERIFY(seen.shown);
        QCOMPARE(typeWhileAsked, 0);
        QCOMPARE(seen.title, QStringLiteral("警告"));
        QCOMPARE(
            seen.text,
            QStringLiteral("切换模型后，之前的数据将不会采用，\n如果有已选择的电机也会被清除！"));
        QVERIFY(seen.cancelIsDefault);
        if (confirm) {
            QCOMPARE(page.currentMechanism, 2);
            QCOMPARE(combo(page)->currentIndex(), 2);
            QVERIFY(qobject_cast<dividForm *>(page.mechanismForm));
            verifyDefaults(page);
            // One confirmed change gives exactly one report, although it replaces the form, resets
            // the store and moves the type from 0 to 2.
            QCOMPARE(index.count(), 1);
            QCOMPARE(index.at(0).at(0).toInt(), 2);
            QCOMPARE(changed.count(), 1);
        } else {
            QCOMPARE(page.currentMechanism, 0);
            // The combo already stood at 2 when the question came up, so cancelling has to move it
            // back to 0, and do so without a report: both counts below stay 0.
            QCOMPARE(combo(page)->currentIndex(), 0);
            QCOMPARE(page.mechanismForm, oldForm);
            QCOMPARE(page.values[0], 5.0);
            QCOMPARE(page.values[30], 7.0);
            QCOMPARE(page.unitFactors[3], 0.001);
            QCOMPARE(index.count(), 0);
            QCOMPARE(changed.count(), 0);
        }
    }

    void sameTypeAsksNothing()
    {
        loadForm page;
        page.values[0] = 5;
        BoxAnswer seen;
        answerNextBox(&seen, QMessageBox::Ok);
        QSignalSpy index(&page, &loadForm::loadIndexChange);
        combo(page)->setCurrentIndex(0);
        // Runs the queued timer while seen is still alive. It finds no box, so shown stays false.
        QCoreApplication::processEvents();
        QVERIFY(!seen.shown);
        QCOMPARE(page.values[0], 5.0);
        QCOMPARE(index.count(), 0);
    }

    void savesSixtyTwoKeys()
    {
        loadForm page;
        ProjectMap map;
        map.insert(QStringLiteral("other/key"), QStringLiteral("kept"));
        // An old value under a key the page writes itself; it must be overwritten, while other/key
        // must be left alone.
        map.insert(QStringLiteral("load3/Box7"), QStringLiteral("old"));
        page.saveSettings(&map, 3);
        // The + 1 is other/key. Box7 was in the map already, so overwriting it adds nothing to the
        // size.
        QCOMPARE(map.size(), 62 + 1);
        QCOMPARE(map.value(QStringLiteral("model3/index")), QStringLiteral("0"));
        QCOMPARE(map.value(QStringLiteral("load3/Box7")), QStringLiteral("0.9000"));
        QCOMPARE(map.value(QStringLiteral("load3/Box47")), QStringLiteral("360.0000"));
        QCOMPARE(map.value(QStringLiteral("load3/Box0")), QStringLiteral("0.0000"));
        QCOMPARE(map.value(QStringLiteral("load3/Box60")), QStringLiteral("0.0000"));
        QCOMPARE(map.value(QStringLiteral("other/key")), QStringLiteral("kept"));
    }

    // Four decimals would turn these into other numbers or into 0.
    void smallValuesSurviveSaveAndReopen_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("value");
        // 0.4 kg·cm² is 0.4 × 1e-4 = 4e-5 kg·m². Cut to four decimals it would be "0.0000" and
        // read back as 0.
        QTest::newRow("0.4 kg·cm² additional inertia") << 11 << 4e-5;
        QTest::newRow("density 0.00785 kg/cm³") << 4 << 0.00785;
        QTest::newRow("0.00002 kg·m²") << 12 << 0.00002;
        QTest::newRow("many digits") << 5 << 10.123456789;
        QTest::newRow("negative angle") << 9 << -12.5;
        QTest::newRow("large") << 0 << 999999.9;
    }

    void smallValuesSurviveSaveAndReopen()
    {
        QFETCH(int, entry);
        QFETCH(double, value);
        loadForm source;
        source.values[entry] = value;
        ProjectMap map;
        source.saveSettings(&map, 0);

        // A second page, so the value can only have come through the map.
        loadForm target;
        target.loadSettings(map, 0);
        QCOMPARE(target.values[entry], value);
        QCOMPARE(target.values[7], 0.9);
    }

    void valueTexts_data()
    {
        // Four decimals are the minimum, not the limit: 0.9 is padded to "0.9000", while 4e-5 gets
        // the fifth decimal it needs and becomes "0.00004".
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("efficiency") << 0.9 << QStringLiteral("0.9000");
        QTest::newRow("travel") << 360.0 << QStringLiteral("360.0000");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.0000");
        QTest::newRow("inertia") << 4e-5 << QStringLiteral("0.00004");
        QTest::newRow("density") << 0.00785 << QStringLiteral("0.00785");
    }

    void valueTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(projectNumberText(value, NumberStyle::Fixed4), text);
    }

    // A project written with four decimals opens with exactly those values.
    void opensFourDecimalFiles()
    {
        ProjectMap map;
        map.insert(QStringLiteral("model1/index"), QStringLiteral("4"));
        for (int i = 0; i < LoadStoreSize; ++i)
            map.insert(QStringLiteral("load1/Box%1").arg(i), QStringLiteral("0.0000"));
        map.insert(QStringLiteral("load1/Box44"), QStringLiteral("1.2500"));
        map.insert(QStringLiteral("load1/Box47"), QStringLiteral("360.0000"));
        map.insert(QStringLiteral("load1/Box48"), QStringLiteral("0.8500"));
        // A density of 0.00785 already rounded by the file's four decimals. It must open as
        // 0.0079, with no attempt to restore the lost digit.
        map.insert(QStringLiteral("load1/Box50"), QStringLiteral("0.0079"));

        loadForm page;
        page.currentMechanism = 4; // already showing the type: still rebuilt and reported
        // Set away from 1 so that the later check proves loading resets the unit factors as well
        // as the values.
        page.unitFactors[44] = 0.001;
        QSignalSpy index(&page, &loadForm::loadIndexChange);
        QSignalSpy changed(&page, &loadForm::ProjectChanged);
        page.loadSettings(map, 1);

        QVERIFY(qobject_cast<SpinForm *>(page.mechanismForm));
        QCOMPARE(combo(page)->currentIndex(), 4);
        QCOMPARE(page.values[44], 1.25);
        QCOMPARE(page.values[47], 360.0);
        QCOMPARE(page.values[48], 0.85);
        QCOMPARE(page.values[50], 0.0079);
        QCOMPARE(page.unitFactors[44], 1.0);
        // Loading moves the combo from 0 to 4, yet the type is reported once, not a second time
        // for the combo.
        QCOMPARE(index.count(), 1);
        QCOMPARE(index.at(0).at(0).toInt(), 4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(page.fillLoadResult(), 4);
        QCOMPARE(page.loadResult[LoadResult::T_CM], 1.25);
    }

    void typeKeyOutsideRangeOpensBallScrew_data()
    {
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<int>("expectedType");
        // Tells whether Box0 = 12.5 is taken over. A type outside 0 to 5 discards the stored
        // values along with the type; a missing type key still keeps them.
        QTest::addColumn<bool>("valuesKept");
        QTest::newRow("7") << QStringLiteral("7") << 0 << false;
        QTest::newRow("-3") << QStringLiteral("-3") << 0 << false;
        // Too large for an int, and such a conversion is undefined in C++, so the range has to be
        // checked on the number before it is converted.
        QTest::newRow("1e300") << QStringLiteral("1e300") << 0 << false;
        QTest::newRow("missing") << QString() << 0 << true;
        QTest::newRow("5.7 truncates") << QStringLiteral("5.7") << 5 << true;
    }

    void typeKeyOutsideRangeOpensBallScrew()
    {
        QFETCH(QString, typeText);
        QFETCH(int, expectedType);
        QFETCH(bool, valuesKept);
        ProjectMap map;
        // A null string stands for a project without the type key, which differs from a key
        // holding unusable text.
        if (!typeText.isNull())
            map.insert(QStringLiteral("model0/index"), typeText);
        map.insert(QStringLiteral("load0/Box0"), QStringLiteral("12.5"));
        map.insert(QStringLiteral("load0/Box56"), QStringLiteral("nan"));

        loadForm page;
        BoxAnswer seen;
        // Opening a project must not ask anything. Should a box appear all the same, it is
        // answered here, so the test fails at the check below instead of hanging.
        answerNextBox(&seen, QMessageBox::Ok);
        QSignalSpy index(&page, &loadForm::loadIndexChange);
        page.loadSettings(map, 0);
        QCoreApplication::processEvents();

        QVERIFY(!seen.shown);
        QVERIFY(page.mechanismForm);
        QCOMPARE(page.currentMechanism, expectedType);
        QCOMPARE(combo(page)->currentIndex(), expectedType);
        QCOMPARE(index.count(), 1);
        QCOMPARE(index.at(0).at(0).toInt(), expectedType);
        QCOMPARE(page.values[0], valuesKept ? 12.5 : 0.0);
        QCOMPARE(page.values[56], 0.0); // never NaN in the store
        if (!valuesKept)
            verifyDefaults(page);
    }

    // Every mechanism's fields typed in, saved and opened on another page: the type
    // key, the value texts and the store come back, and the form shows them.
    void formKeysWrittenAndReadBack_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Entries>("typed"); // store entry -> typed text (stored unit)
        QTest::addColumn<Entries>("saved"); // store entry -> expected "load2/Box%2" text

        // The first four saved lists end with a default that was never typed, to show it is
        // written too. The last two rows type over a default instead, such as entry 48 going from
        // 0.9 to 0.75.
        QTest::newRow("ball screw")
            << 0 << Entries{{0, "80"}, {4, "0.00785"}, {9, "-30"}, {11, "0.00004"}}
            << Entries{
                   {0, "80.0000"}, {4, "0.00785"}, {9, "-30.0000"}, {11, "0.00004"}, {7, "0.9000"}};
        QTest::newRow("belt pulley")
            << 1 << Entries{{13, "12.5"}, {19, "-45"}, {22, "0.00003"}}
            << Entries{{13, "12.5000"}, {19, "-45.0000"}, {22, "0.00003"}, {17, "0.9000"}};
        QTest::newRow("rotary table")
            << 2 << Entries{{23, "50"}, {26, "0.07"}, {31, "0.00002"}}
            << Entries{{23, "50.0000"}, {26, "0.0700"}, {31, "0.00002"}, {27, "0.9000"}};
        QTest::newRow("rack and pinion")
            << 3 << Entries{{35, "50"}, {36, "0.00001"}, {40, "15"}}
            << Entries{{35, "50.0000"}, {36, "0.00001"}, {40, "15.0000"}, {38, "0.9000"}};
        QTest::newRow("generic rotary")
            << 4 << Entries{{46, "0.0005"}, {47, "180"}, {48, "0.75"}}
            << Entries{{46, "0.0005"}, {47, "180.0000"}, {48, "0.7500"}};
        QTest::newRow("generic linear")
            << 5 << Entries{{56, "5"}, {57, "0.85"}, {60, "0.000012"}}
            << Entries{{56, "5.0000"}, {57, "0.8500"}, {60, "0.000012"}};
    }

    void formKeysWrittenAndReadBack()
    {
        QFETCH(int, type);
        QFETCH(Entries, typed);
        QFETCH(Entries, saved);

        loadForm source;
        // A new page already shows type 0, and choosing it again opens no box, so waiting for one
        // would fail.
        if (type != 0) {
            BoxAnswer seen;
            answerNextBox(&seen, QMessageBox::Ok);
            combo(source)->setCurrentIndex(type);
            QVERIFY(seen.shown);
        }
        for (const auto &t : typed) {
            QLineEdit *e = fieldEdit(source, t.first);
            QVERIFY(e);
            e->selectAll();
            QTest::keyClicks(e, t.second);
            QTest::keyClick(e, Qt::Key_Return);
            // The unit factors are still 1, so the typed number and the stored number are the
            // same.
            QCOMPARE(source.values[t.first], t.second.toDouble());
        }

        ProjectMap map;
        source.saveSettings(&map, 2);
        QCOMPARE(map.value(QStringLiteral("model2/index")), QString::number(type));
        for (const auto &s : saved)
            QCOMPARE(map.value(QStringLiteral("load2/Box%1").arg(s.first)), s.second);

        loadForm target;
        QSignalSpy index(&target, &loadForm::loadIndexChange);
        target.loadSettings(map, 2);
        QCOMPARE(target.currentMechanism, type);
        QCOMPARE(combo(target)->currentIndex(), type);
        QCOMPARE(index.count(), 1);
        QCOMPARE(index.at(0).at(0).toInt(), type);
        // Compares the whole store, not just the typed entries, so an entry that was shifted or
        // altered on the way is caught too.
        for (int i = 0; i < LoadStoreSize; ++i)
            QCOMPARE(target.values[i], source.values[i]);
        // The editors show the formatNumber3 text, which is separate from the text saved in the
        // map.
        for (const auto &t : typed)
            QCOMPARE(fieldEdit(target, t.first)->text(), formatNumber3(t.second.toDouble()));
        QCOMPARE(target.fillLoadResult(), type);
    }

    // What a user does on the ball-screw form, and whether it marks the project.
    void userEditsMarkTheProject_data()
    {
        // The action names select a branch in the test body; marked means exactly one
        // ProjectChanged signal, otherwise none.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("marked");
        QTest::newRow("typed value") << "type" << true;
        QTest::newRow("same value typed again") << "retype" << false;
        QTest::newRow("material picked") << "menu" << true;
        QTest::newRow("calculator taken with OK") << "calcOk" << true;
        QTest::newRow("calculator closed without OK") << "calcClose" << false;
        QTest::newRow("unit changed") << "unit" << false;
    }

    void userEditsMarkTheProject()
    {
        QFETCH(QString, action);
        QFETCH(bool, marked);
        loadForm page;
        QWidget *form = page.mechanismForm;
        QSignalSpy changed(&page, &loadForm::ProjectChanged);

        auto typeInto = [](QLineEdit *e, const QString &text) {
            e->selectAll();
            QTest::keyClicks(e, text);
            QTest::keyClick(e, Qt::Key_Return);
        };
        // One solid cylinder of 2 kg, radius 0.1 m: 0.01 kg·m².
        auto runCalculator = [form](bool confirm) {
            // Queued before the click on motorCulBtn_3 below, which blocks while the dialog is
            // open.
            QTimer::singleShot(0, [confirm] {
                auto *d = qobject_cast<JCalculateDialog *>(QApplication::activeModalWidget());
                QVERIFY(d);
                auto *table = d->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
                // Mass and radius go into the same column, so they describe one body: ½ × 2 × 0.1²
                // = 0.01 kg·m².
                table->item(RowMass, 3)->setText(QStringLiteral("2"));
                table->item(RowR1, 3)->setText(QStringLiteral("0.1"));
                d->findChild<QPushButton *>(confirm ? QStringLiteral("pushButton")
                                                    : QStringLiteral("pushButton_2"))
                    ->click();
            });
            form->findChild<QPushButton *>(QStringLiteral("motorCulBtn_3"))->click();
        };

        if (action == QLatin1String("type")) {
            typeInto(fieldEdit(page, 5), QStringLiteral("10"));
            QCOMPARE(page.values[5], 10.0);
        } else if (action == QLatin1String("retype")) {
            // Entry 7 starts at its default of 0.9, so this commits an edit that changes nothing.
            typeInto(fieldEdit(page, 7), QStringLiteral("0.9"));
        } else if (action == QLatin1String("menu")) {
            form->findChild<QPushButton *>(QStringLiteral("desBtn"))
                ->menu()
                ->actions()
                .at(4)
                ->trigger();
            QCOMPARE(page.values[4], 0.00785);
        } else if (action == QLatin1String("calcOk")) {
            runCalculator(true);
            // The inertia is computed, not typed, hence a small tolerance instead of an exact
            // match.
            QVERIFY(qAbs(page.values[11] - 0.01) < 1e-12);
        } else if (action == QLatin1String("calcClose")) {
            runCalculator(false);
            QCOMPARE(page.values[11], 0.0);
        } else if (action == QLatin1String("unit")) {
            // Picking a unit changes the factor of entry 5 and does not count as a change to the
            // project.
            form->findChild<QComboBox *>(QStringLiteral("PBBox_3"))->setCurrentIndex(1);
            QCOMPARE(page.unitFactors[5], 0.001);
        }
        // Typing "10" takes several key events but must give one signal, so a value counts once it
        // is committed, not per keystroke.
        QCOMPARE(changed.count(), marked ? 1 : 0);
    }

    // Value edits mark the project as changed; reports without a change do not.
    void editsMarkTheProject()
    {
        loadForm page;
        auto *form = qobject_cast<siganForm *>(page.mechanismForm);
        QSignalSpy changed(&page, &loadForm::ProjectChanged);
        QSignalSpy ok(&page, &loadForm::loaddataok);

        form->checkInputs();
        QCOMPARE(changed.count(), 0);

        // Written straight into the store, past the editors, so no signal comes until checkInputs
        // compares the values. The three changes are then reported together as one.
        page.values[2] = 20;
        page.values[3] = 1000;
        page.values[5] = 10;
        QVERIFY(form->checkInputs());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ok.last().at(0).toBool(), true);

        // Nothing has changed since the previous check, so the count stays at 1.
        form->checkInputs();
        QCOMPARE(changed.count(), 1);

        ProjectMap map;
        page.saveSettings(&map, 0);
        // A change made after saving must be noticed again, taking the count from 1 to 2.
        page.values[5] = 12;
        form->checkInputs();
        QCOMPARE(changed.count(), 2);
    }
};

// Creates the QApplication that the widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLoadForm)
#include "tst_loadform.moc"
