/*
 * Checks three transmission stage widgets, a coupling, a reducer and a belt, through their child
 * fields, unit boxes and calculator buttons. Input goes in as a user would give it, and results
 * are read from the stage's values array, the field texts, the red borders and the emitted
 * signals. That array holds base units (kg·m², Nm) whatever unit a field shows; stageFromValues
 * turns it into a ratio, inertias, efficiency and loss, and saveSettings writes it to a project
 * map. Tests build their own widgets, so no state passes from one to the next.
 */
#include "support/fieldinput.h"
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <memory>

#include "axis/couplingwidget.h"
#include "axis/gearwidget.h"
#include "axis/loadphysics.h"
#include "axis/synpulleywidget.h"
#include "toolkit/inputcommit.h"
#include "toolkit/jcalculatedialog.h"

namespace {

// The kind numbers equal the stage's own kind(), which freshStages compares, and the model number
// that saveSettings writes. Any number other than 1 or 2 gives a belt. The index is the stage's
// place on its axis, counted from 1.
std::unique_ptr<StageWidget> makeStage(int kind, int index = 1)
{
    switch (kind) {
    case 1:
        return std::make_unique<CouplingWidget>(index);
    case 2:
        return std::make_unique<GearWidget>(index);
    default:
        return std::make_unique<SynPulleyWidget>(index);
    }
}

// Maps an index in the values array to its field. The first field's object name has no suffix and
// the others count from 2, so value 0 is "lineEdit" and value 1 is "lineEdit_2". A value without a
// field gives null, which the callers dereference, so pass only indexes below the stage's
// valueCount().
QLineEdit* edit(QWidget* w, int value)
{
    const QString name =
        value == 0 ? QStringLiteral("lineEdit") : QStringLiteral("lineEdit_%1").arg(value + 1);
    return w->findChild<QLineEdit*>(name);
}

// As the user does it: replace the text, then press Return.
void type(QLineEdit* e, const QString& text)
{
    TestInput::typeInto(e, text);
}

bool redBorder(QLineEdit* e)
{
    return TestInput::isRed(e);
}

// Runs the stage's calculator from a button and closes it with Cancel, after
// setting the dialog's total as an earlier OK would have left it.
// Runs the stage's calculator; a total of NaN closes it without a new total.
void runCalculator(QWidget* stage, const char* button, double total)
{
    // Queue this before the click: the dialog runs and closes inside the click, since callers
    // check the result right after it without running an event loop themselves. A failed QVERIFY
    // here leaves only the lambda, not the test function that called the helper.
    QTimer::singleShot(0, stage, [total] {
        auto* d = qobject_cast<JCalculateDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        // NaN means "no new total", which leaves 0 free to be passed as a real total.
        if (!std::isnan(total))
            d->totalInertia = total;
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushButton_2")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(stage->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot of the same name without the ending. That test then runs once for each row, so both
// names must change together.
class TstStageWidgets : public QObject
{
    Q_OBJECT
private slots:
    void freshStages_data();
    void freshStages();
    void commitRules_data();
    void commitRules();
    void stageRatios();
    void unitChanges();
    void calculatorTakes();
    void projectKeys();
    void projectValuesRead_data();
    void projectValuesRead();
    void couplingTitleFollowsIndex();
};

// The texts and tips lists are in the order of the values array and need count entries, because
// freshStages indexes them up to count.
void TstStageWidgets::freshStages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<QSize>("size");
    // These strings are compared with the widgets' tooltips character by character, line break
    // included.
    const QString inertia = QStringLiteral("最小：0.00kg·m²\n最大：999999.90kg·m²");
    const QString efficiency = QStringLiteral("最小：0.001\n最大：1");
    const QString loss = QStringLiteral("最小：0.00Nm\n最大：999999.90Nm");
    const QString diameter = QStringLiteral("最小：0.001\n最大：999999.90");
    QTest::newRow("coupling") << 1 << 1 << QStringList{"0.000"} << QStringList{inertia}
                              << QSize(360, 68);
    // The reducer's speeds carry no tooltip.
    QTest::newRow("reducer") << 2 << 6
                             << QStringList{"1.000", "1.000", "0.000", "0.000", "1.000", "0.000"}
                             << QStringList{"", "", inertia, inertia, efficiency, loss}
                             << QSize(380, 186);
    QTest::newRow("belt") << 3 << 6
                          << QStringList{"1.000", "1.000", "0.000", "0.000", "1.000", "0.000"}
                          << QStringList{diameter, diameter, inertia, inertia, efficiency, loss}
                          << QSize(400, 186);
}

void TstStageWidgets::freshStages()
{
    // A new stage is neutral: ratio 1, efficiency 1, no inertia or loss, valid.
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, tips);
    QFETCH(QSize, size);
    auto w = makeStage(kind);
    // Equal size, minimum and maximum mean that a layout can't stretch or shrink the stage.
    QCOMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QCOMPARE(int(w->kind()), kind);
    QCOMPARE(w->valueCount(), count);
    QVERIFY(w->checkInputs());
    const TransmissionStage s = stageFromValues(w->kind(), w->values);
    QCOMPARE(s.ratio, 1.0);
    QCOMPARE(s.motorSideJ, 0.0);
    QCOMPARE(s.loadSideJ, 0.0);
    QCOMPARE(s.efficiency, 1.0);
    QCOMPARE(s.lossTorque, 0.0);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(edit(w.get(), i)->text(), texts.at(i));
        QCOMPARE(edit(w.get(), i)->toolTip(), tips.at(i));
        QVERIFY(!redBorder(edit(w.get(), i)));
        // A factor of 1 means the shown number is the stored one, which agrees with the base units
        // selected in the boxes below.
        QCOMPARE(w->unitFactors[i], 1.0);
    }
    // Inertias start in kg·m², the loss torque in Nm.
    const QStringList inertiaUnits{"kg·m²", "kg·dm²", "kg·cm²", "kg·mm²"};
    const QStringList torqueUnits{"kNm", "Nm"};
    const QList<QComboBox*> boxes = w->findChildren<QComboBox*>();
    // A coupling has one inertia box; the other two kinds have two inertia boxes and one for the
    // loss torque.
    QCOMPARE(boxes.size(), count == 1 ? 1 : 3);
    for (QComboBox* box : boxes) {
        const bool torque = box->objectName() == QLatin1String("TFBox_3");
        QCOMPARE(TestInput::items(box), torque ? torqueUnits : inertiaUnits);
        // The torque list begins with kNm, so its base unit Nm is index 1, while kg·m² is index 0
        // of the inertia list.
        QCOMPARE(box->currentIndex(), torque ? 1 : 0);
    }
}

// A refused text leaves the stored value alone and the field is rewritten from it, so a neutral 1
// comes back as "1.000". A value that is taken but out of range is stored as typed and only marked
// red. In these rows numbers from 0.5 up show three decimals, while zero, negative and very small
// ones show in general format.
void TstStageWidgets::commitRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("unitBox"); // empty: the stored unit
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("valid");

    // Coupling and reducer refuse negative numbers; the belt takes them and marks them.
    QTest::newRow("coupling -1 refused") << 1 << 0 << "" << 0 << "-1" << 0.0 << "0" << true;
    // The stated maximum is 999999.90, so 1000000 is just over it.
    QTest::newRow("coupling 1000000 stored, red")
        << 1 << 0 << "" << 0 << "1000000" << 1e6 << "1000000.000" << false;
    // The text is refused as a whole; it isn't read as 1.
    QTest::newRow("coupling '1.' no match") << 1 << 0 << "" << 0 << "1." << 0.0 << "0" << true;
    QTest::newRow("coupling '.5' no match") << 1 << 0 << "" << 0 << ".5" << 0.0 << "0" << true;
    // 25 kg·cm² is 25 × 0.0001 = 0.0025 kg·m², while the field goes on showing the number in the
    // chosen unit.
    QTest::newRow("coupling 25 kg·cm²")
        << 1 << 0 << "JOMBox_1" << 2 << "25" << 0.0025 << "25.000" << true;
    QTest::newRow("coupling 0.00001 kg·m²")
        << 1 << 0 << "" << 0 << "0.00001" << 0.00001 << "1e-05" << true;
    // Zero is fine for an inertia but not for a speed, as the ratio is the quotient of the two
    // speeds.
    QTest::newRow("reducer speed 0 red") << 2 << 1 << "" << 0 << "0" << 0.0 << "0" << false;
    QTest::newRow("reducer -2 refused") << 2 << 0 << "" << 0 << "-2" << 1.0 << "1.000" << true;
    QTest::newRow("reducer -2 inertia refused") << 2 << 2 << "" << 0 << "-2" << 0.0 << "0" << true;
    QTest::newRow("reducer efficiency 0.0005 red")
        << 2 << 4 << "" << 0 << "0.0005" << 0.0005 << "0.0005" << false;
    QTest::newRow("reducer efficiency 1.5 red")
        << 2 << 4 << "" << 0 << "1.5" << 1.5 << "1.500" << false;
    // 0.5 kNm is 0.5 × 1000 = 500 Nm.
    QTest::newRow("reducer loss 0.5 kNm")
        << 2 << 5 << "TFBox_3" << 0 << "0.5" << 500.0 << "0.500" << true;
    // 25 kg·mm² is 25 × 0.000001 = 0.000025 kg·m².
    QTest::newRow("reducer 25 kg·mm²")
        << 2 << 2 << "JOMBox_1" << 3 << "25" << 0.000025 << "25.000" << true;
    QTest::newRow("belt -5 stored, red") << 3 << 2 << "" << 0 << "-5" << -5.0 << "-5" << false;
    QTest::newRow("belt diameter 0 red") << 3 << 1 << "" << 0 << "0" << 0.0 << "0" << false;
    QTest::newRow("belt diameter -60 red") << 3 << 0 << "" << 0 << "-60" << -60.0 << "-60" << false;
    // 2 kg·dm² is 2 × 0.01 = 0.02 kg·m².
    QTest::newRow("belt load-side 2 kg·dm²")
        << 3 << 3 << "JOMBox_3" << 1 << "2" << 0.02 << "2.000" << true;
    QTest::newRow("belt loss 0.5 kNm")
        << 3 << 5 << "TFBox_3" << 0 << "0.5" << 500.0 << "0.500" << true;
    QTest::newRow("belt 'abc' no match") << 3 << 4 << "" << 0 << "abc" << 1.0 << "1.000" << true;
}

void TstStageWidgets::commitRules()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, unitBox);
    QFETCH(int, unitIndex);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(bool, valid);

    auto w = makeStage(kind);
    if (!unitBox.isEmpty())
        w->findChild<QComboBox*>(unitBox)->setCurrentIndex(unitIndex);
    // The spies start after the unit has been chosen, so they count only what the commit emits.
    QSignalSpy changed(w.get(), &StageWidget::ProjectChanged);
    QSignalSpy checked(w.get(), &StageWidget::cheakdataok);
    QLineEdit* e = edit(w.get(), value);
    type(e, typed);

    // QCOMPARE allows doubles a tiny relative difference, which absorbs rounding from the unit
    // factors. An expected 0 has no such margin and must match exactly.
    QCOMPARE(w->values[value], stored);
    QCOMPARE(e->text(), shown);
    QCOMPARE(redBorder(e), !valid);
    // Every commit marks the project, taken or not, and reports the check.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toBool(), valid);
}

void TstStageWidgets::stageRatios()
{
    // A reducer of 3000 to 1000 r/min and a belt of 60 over 20 both give ratio 3.
    GearWidget gear(1);
    type(edit(&gear, 0), "3000");
    type(edit(&gear, 1), "1000");
    type(edit(&gear, 2), "0.0002");
    type(edit(&gear, 4), "0.9");
    type(edit(&gear, 5), "0.05");
    // Value 0 over value 1 gives the ratio; values 2 to 5 are motor-side inertia, load-side
    // inertia, efficiency and loss torque. Field 3 was left alone, hence the load-side 0.
    const TransmissionStage g = stageFromValues(StageKind::Reducer, gear.values);
    QCOMPARE(g.ratio, 3.0);
    QCOMPARE(g.motorSideJ, 0.0002);
    QCOMPARE(g.loadSideJ, 0.0);
    QCOMPARE(g.efficiency, 0.9);
    QCOMPARE(g.lossTorque, 0.05);

    SynPulleyWidget belt(1);
    type(edit(&belt, 0), "60");
    type(edit(&belt, 1), "20");
    type(edit(&belt, 3), "0.004");
    const TransmissionStage b = stageFromValues(StageKind::Belt, belt.values);
    QCOMPARE(b.ratio, 3.0);
    QCOMPARE(b.loadSideJ, 0.004);

    CouplingWidget coupling(1);
    type(edit(&coupling, 0), "0.0001");
    // The coupling's single value counts as motor-side inertia, and its ratio stays 1.
    const TransmissionStage c = stageFromValues(StageKind::Coupling, coupling.values);
    QCOMPARE(c.ratio, 1.0);
    QCOMPARE(c.motorSideJ, 0.0001);
    QCOMPARE(c.loadSideJ, 0.0);
}

void TstStageWidgets::unitChanges()
{
    // A unit change rescales the shown number only, with no signal.
    GearWidget gear(1);
    type(edit(&gear, 2), "0.0025");
    QSignalSpy changed(&gear, &StageWidget::ProjectChanged);
    gear.findChild<QComboBox*>("JOMBox_1")->setCurrentIndex(2);
    // 0.0025 kg·m² divided by 0.0001 is 25. The reducer rescales in general format, whereas the
    // coupling below keeps three decimals.
    QCOMPARE(edit(&gear, 2)->text(), QStringLiteral("25"));
    QCOMPARE(gear.values[2], 0.0025);
    QCOMPARE(changed.count(), 0);

    CouplingWidget coupling(1);
    type(edit(&coupling, 0), "0.0025");
    coupling.findChild<QComboBox*>("JOMBox_1")->setCurrentIndex(2);
    QCOMPARE(edit(&coupling, 0)->text(), QStringLiteral("25.000"));
    type(edit(&coupling, 0), "0.1"); // 0.1 kg·cm²
    QCOMPARE(coupling.values[0], 0.00001);
    coupling.findChild<QComboBox*>("JOMBox_1")->setCurrentIndex(0);
    // Three decimals can't show 0.00001, so the text reads as zero. Take a stage's number from
    // values, not from its field.
    QCOMPARE(edit(&coupling, 0)->text(), QStringLiteral("0.000"));

    SynPulleyWidget belt(1);
    auto* torque = belt.findChild<QComboBox*>("TFBox_3");
    QCOMPARE(torque->currentText(), QStringLiteral("Nm"));
    // With kNm chosen, typing 0.5 stores 500 Nm, so going back to Nm must show 500.
    torque->setCurrentIndex(0);
    type(edit(&belt, 5), "0.5");
    torque->setCurrentIndex(1);
    QCOMPARE(edit(&belt, 5)->text(), QStringLiteral("500"));
    QCOMPARE(belt.values[5], 500.0);
}

void TstStageWidgets::calculatorTakes()
{
    SynPulleyWidget belt(1);
    QSignalSpy changed(&belt, &StageWidget::ProjectChanged);
    QSignalSpy checked(&belt, &StageWidget::cheakdataok);
    runCalculator(&belt, "motorCulBtn", 0.002);
    QCOMPARE(belt.values[2], 0.002);
    QCOMPARE(edit(&belt, 2)->text(), QStringLiteral("0.002"));
    // A value taken from the calculator changes the project like a typed one.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(checked.count(), 1);

    // Both buttons share one dialog, but closing it without a new total leaves
    // the other field as it was, and a value typed since stays too.
    JCalculateDialog* shared = belt.calcDialog;
    runCalculator(&belt, "loadCulBtn", qQNaN());
    QCOMPARE(belt.calcDialog, shared);
    QCOMPARE(belt.values[3], 0.0);
    type(edit(&belt, 2), "0.004");
    // The first run's total was 0.002, so a stale total taken here would overwrite the typed
    // 0.004.
    runCalculator(&belt, "motorCulBtn", qQNaN());
    QCOMPARE(belt.values[2], 0.004);
    // This is the same number as the first run's total and must still be taken, so comparing with
    // the previous total isn't enough to tell a new one.
    runCalculator(&belt, "loadCulBtn", 0.002);
    QCOMPARE(belt.values[3], 0.002);
    QCOMPARE(edit(&belt, 3)->text(), QStringLiteral("0.002"));

    // A total of 0 keeps the value but rewrites the field in general format;
    // nothing changed, so the project is not marked.
    CouplingWidget coupling(1);
    type(edit(&coupling, 0), "2");
    // Created after the typing, whose commit would otherwise be counted.
    QSignalSpy couplingChanged(&coupling, &StageWidget::ProjectChanged);
    runCalculator(&coupling, "pushButton", 0.0);
    QCOMPARE(coupling.values[0], 2.0);
    QCOMPARE(edit(&coupling, 0)->text(), QStringLiteral("2"));
    QCOMPARE(couplingChanged.count(), 0);

    // The reducer's motor-side button fills J1 (f2), shown in the chosen unit.
    GearWidget gear(1);
    gear.findChild<QComboBox*>("JOMBox_1")->setCurrentIndex(2);
    // The dialog's total is in kg·m² whatever unit the field shows: 0.0025 is stored as it is and
    // shown as 25 kg·cm².
    runCalculator(&gear, "motorCulBtn", 0.0025);
    QCOMPARE(gear.values[2], 0.0025);
    QCOMPARE(edit(&gear, 2)->text(), QStringLiteral("25"));
}

void TstStageWidgets::projectKeys()
{
    // A new reducer, second axis (index 1), first stage.
    ProjectMap map;
    GearWidget gear(1);
    // Keys read "link", axis, "-", stage index, "/" and a name. The axis argument counts from 0
    // and the stage index from 1.
    gear.saveSettings(&map, 1);
    QCOMPARE(map.value("link1-1/model"), QStringLiteral("2"));
    const QStringList expected{"1", "1", "0", "0", "1", "0"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(map.value(QStringLiteral("link1-1/f%1").arg(i)), expected.at(i));
    // One model entry and six values. Check this before the next stage saves into the same map.
    QCOMPARE(map.size(), 7);

    CouplingWidget coupling(2);
    type(edit(&coupling, 0), "0.0025");
    coupling.saveSettings(&map, 0);
    QCOMPARE(map.value("link0-2/model"), QStringLiteral("1"));
    QCOMPARE(map.value("link0-2/f0"), QStringLiteral("0.0025"));
    QVERIFY(!map.contains("link0-2/f1"));

    // A value typed in a fine unit reopens unchanged (6 digits would cut it).
    SynPulleyWidget belt(3);
    belt.findChild<QComboBox*>("JOMBox_2")->setCurrentIndex(3);
    // 1234567 kg·mm² × 0.000001 is 1.234567 kg·m², which has seven significant digits. The project
    // holds the base unit, not the typed number.
    type(edit(&belt, 2), "1234567");
    type(edit(&belt, 5), "0.00001");
    belt.saveSettings(&map, 0);
    QCOMPARE(map.value("link0-3/model"), QStringLiteral("3"));
    QCOMPARE(map.value("link0-3/f2"), QStringLiteral("1.234567"));
    QCOMPARE(map.value("link0-3/f5"), QStringLiteral("1e-05"));
    // The reopened stage needs the same index, 3, as the keys are built from it.
    SynPulleyWidget reopened(3);
    reopened.loadSettings(map, 0);
    QCOMPARE(reopened.values[2], 1.234567);
    QCOMPARE(reopened.values[5], 0.00001);
}

void TstStageWidgets::projectValuesRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // Loading shows a small number in exponent form, unlike a commit, which shows 0.0005 as
    // "0.0005".
    QTest::newRow("coupling 0.00015") << 1 << "0.00015" << 0.00015 << "1.5e-04";
    // A null string stands for a missing key; the test then inserts nothing into the map.
    QTest::newRow("coupling missing") << 1 << QString() << 0.0 << "0";
    QTest::newRow("coupling no number") << 1 << "abc" << 0.0 << "0";
    QTest::newRow("coupling nan") << 1 << "nan" << 0.0 << "0";
    QTest::newRow("reducer 3000") << 2 << "3000" << 3000.0 << "3000.000";
    QTest::newRow("belt 2.5") << 3 << "2.5" << 2.5 << "2.500";
}

void TstStageWidgets::projectValuesRead()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, shown);
    ProjectMap map;
    if (!text.isNull())
        map.insert("link0-2/f0", text);
    // Index 2 here and axis 0 in loadSettings together select the link0-2 keys.
    auto w = makeStage(kind, 2);
    QSignalSpy checked(w.get(), &StageWidget::cheakdataok);
    w->loadSettings(map, 0);
    QCOMPARE(w->values[0], value);
    QCOMPARE(edit(w.get(), 0)->text(), shown);
    // Loading doesn't report the input check, so code that needs the result after a load can't
    // wait for this signal.
    QCOMPARE(checked.count(), 0);
}

void TstStageWidgets::couplingTitleFollowsIndex()
{
    CouplingWidget coupling(2);
    auto* title = coupling.findChild<QLabel*>("label");
    QVERIFY(title->isHidden());
    QCOMPARE(title->text(), QStringLiteral("传输结构2：联轴器"));
    // setIndex changes both the title and the keys used from then on: the save below goes to
    // link0-1, not to link0-2.
    coupling.setIndex(1);
    QCOMPARE(coupling.stageIndex, 1);
    QCOMPARE(title->text(), QStringLiteral("传输结构1：联轴器"));
    ProjectMap map;
    coupling.saveSettings(&map, 0);
    QVERIFY(map.contains("link0-1/model"));
}

// The tests need a QApplication, which this macro creates when the widgets module is in use. The
// moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstStageWidgets)
#include "tst_stagewidgets.moc"
