#include "support/fieldinput.h"
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

#include "axis/couplingwidget.h"
#include "axis/gearwidget.h"
#include "axis/linkform.h"
#include "axis/loadform.h"
#include "axis/loadphysics.h"
#include "axispage/newmodecalaulateform.h"
#include "axis/synpulleywidget.h"
#include "motordb/motordatabase.h"
#include "toolkit/inputcommit.h"
#include "toolkit/jcalculatedialog.h"

using F = LoadResult::Field;

namespace {

QLineEdit* field(StageWidget* w, int value)
{
    const QString name =
        value == 0 ? QStringLiteral("lineEdit") : QStringLiteral("lineEdit_%1").arg(value + 1);
    return w->findChild<QLineEdit*>(name);
}

void type(StageWidget* w, int value, const QString& text)
{
    TestInput::typeInto(field(w, value), text);
}

QList<int> kinds(const LinkForm& f)
{
    QList<int> out;
    for (int k = 1; k <= f.stageCount; ++k)
        out << f.stageKinds[k];
    return out;
}

QString title(const LinkForm& f)
{
    return f.findChild<QLabel*>(QStringLiteral("label"))->text();
}

bool titleShown(const LinkForm& f)
{
    return !f.findChild<QLabel*>(QStringLiteral("label"))->isHidden();
}

QWidget* addBar(const LinkForm& f)
{
    return f.findChild<QWidget*>(QStringLiteral("addBar"));
}

QWidget* currentPage(const LinkForm& f)
{
    return f.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget();
}

// The stage button shows the add icon only.
bool isAddButton(const QToolButton* b)
{
    return b->text().isEmpty() && b->toolButtonStyle() == Qt::ToolButtonIconOnly;
}

// Triggers an entry of stage k's menu button: "删除连接结构" or a kind of the
// "更改连接结构" submenu.
void stageMenu(LinkForm& f, int k, const QString& entry)
{
    QMenu* menu = f.stageMenuButton(k)->menu();
    QVERIFY(menu);
    QList<QAction*> actions = menu->actions();
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            QCOMPARE(a->text(), QStringLiteral("更改连接结构"));
            actions += a->menu()->actions();
        }
    }
    for (QAction* a : actions) {
        if (a->text() == entry && !a->menu()) {
            a->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + entry));
}

// A right click on the page at pos; returns the texts of the menu that opened
// (none when no menu opened) after triggering the entry named trigger.
QStringList rightClick(LinkForm& f, QPoint pos, const QString& trigger = QString())
{
    QStringList seen;
    QTimer::singleShot(0, &f, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            seen << a->text();
        menu->close();
        for (QAction* a : menu->actions())
            if (a->text() == trigger)
                a->trigger();
    });
    emit f.customContextMenuRequested(pos);
    QCoreApplication::processEvents();
    return seen;
}

QPoint centreOf(const LinkForm& f, int k)
{
    const QToolButton* b = f.stageButton(k);
    return b->mapTo(&f, b->rect().center());
}

bool sameStage(const TransmissionStage& a, const TransmissionStage& b)
{
    return a.ratio == b.ratio && a.motorSideJ == b.motorSideJ && a.loadSideJ == b.loadSideJ &&
           a.efficiency == b.efficiency && a.lossTorque == b.lossTorque;
}

// 100 kg on a level ball screw, μ 0.1, lead 10 mm, η 0.9, shaft Ø20 mm × 500 mm of steel.
LoadResult ballScrew()
{
    LoadResult r;
    r[F::M] = 100;
    r[F::Mu] = 0.1;
    r[F::P_B] = 0.01;
    r[F::Eta] = 0.9;
    r[F::D] = 0.02;
    r[F::L_B] = 0.5;
    r[F::Rho] = 7850;
    return r;
}

// The ball screw behind the chain, at 0.1 m/s reached in 0.1 s.
AxisPhysics ballScrewAxis(const QVector<TransmissionStage>& stages)
{
    MotionResult motion;
    motion.v = 0.1;
    motion.dv = 0.1;
    motion.dt = 0.1;
    return calculateAxis(MechanismType::BallScrew, ballScrew(), stages, motion);
}

bool nearTo(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

bool near(double actual, double expected)
{
    return nearTo(actual, expected, 1e-9 * std::fabs(expected));
}

} // namespace

class TstLinkForm : public QObject
{
    Q_OBJECT
private slots:
    void newPage();
    void addStagesUpToFour();
    void addStageWhileAFieldHasTheCursor();
    void removeRenumbersStages();
    void removeLastAndOnlyStages();
    void contextMenu();
    void changeStageKind();
    void stageEditsMarkProjectChanged();
    void savedChainReadBack();
    void damagedChainsRead_data();
    void damagedChainsRead();
    void foldedFigures();
    void axisReadout();
};

void TstLinkForm::newPage()
{
    // Coupling + reducer with their defaults: valid and neutral.
    LinkForm f;
    QCOMPARE(kinds(f), (QList<int>{1, 2}));
    const QVector<TransmissionStage> stages = f.transmissionStages();
    QCOMPARE(stages.size(), 2);
    for (const TransmissionStage& s : stages)
        QVERIFY(sameStage(s, TransmissionStage{1, 0, 0, 1, 0}));
    QVERIFY(qobject_cast<CouplingWidget*>(f.stageWidgets[1]));
    QVERIFY(qobject_cast<GearWidget*>(f.stageWidgets[2]));
    QVERIFY(f.stageButton(2)->isChecked());
    QCOMPARE(currentPage(f), f.stageWidgets[2]);
    QCOMPARE(title(f), QStringLiteral("传输结构2：外置减速机"));
    QVERIFY(titleShown(f));
    QCOMPARE(f.stageButton(1)->text(), QStringLiteral("联轴器"));
    QCOMPARE(f.stageButton(2)->text(), QStringLiteral("外置减速机"));
    QVERIFY(isAddButton(f.stageButton(3)) && !f.stageButton(3)->isHidden());
    QVERIFY(f.stageButton(4)->isHidden());
    QVERIFY(!f.stageMenuButton(2)->isHidden());
    QVERIFY(f.stageMenuButton(3)->isHidden());
    QVERIFY(addBar(f)->isHidden());
    QVERIFY(f.checkStages());

    // Every picture the page names is in the resources and decodes.
    for (const QString& path :
         f.stageIconPaths.mid(1) +
             QStringList{":/rec/add.png", ":/rec/more.ico", ":/rec/motor2.png"})
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

// The add buttons take no focus: the field being typed in loses it only when
// the new stage's page replaces its own, and then checks the whole chain.
void TstLinkForm::addStageWhileAFieldHasTheCursor()
{
    LinkForm f;
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QLineEdit* efficiency = field(f.stageWidgets[2], 4);
    efficiency->setFocus();
    QVERIFY(efficiency->hasFocus());
    efficiency->selectAll();
    QTest::keyClicks(efficiency, "0.95");
    QTest::keyClick(efficiency, Qt::Key_Return);
    QSignalSpy ok(&f, &LinkForm::linkdataok);

    QTest::mouseClick(f.stageButton(3), Qt::LeftButton);
    QTest::mouseClick(f.findChild<QToolButton*>("synpulBtn"), Qt::LeftButton);
    QCOMPARE(kinds(f), (QList<int>{1, 2, 3}));
    QCOMPARE(currentPage(f), f.stageWidgets[3]);
    QVERIFY(!efficiency->hasFocus());
    QVERIFY(!ok.isEmpty() && ok.last().at(0).toBool());
    QCOMPARE(f.transmissionStages().at(1).efficiency, 0.95);
    // The new stage's field now has the cursor; let it go while the page is whole.
    f.hide();
}

void TstLinkForm::addStagesUpToFour()
{
    LinkForm f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QSignalSpy changed(&f, &LinkForm::ProjectChanged);

    QTest::mouseClick(f.stageButton(3), Qt::LeftButton);
    QVERIFY(!addBar(f)->isHidden());
    QTest::mouseClick(f.findChild<QToolButton*>("synpulBtn"), Qt::LeftButton);
    QCOMPARE(kinds(f), (QList<int>{1, 2, 3}));
    QVERIFY(addBar(f)->isHidden());
    QCOMPARE(title(f), QStringLiteral("传输结构3：同步带"));
    QCOMPARE(currentPage(f), f.stageWidgets[3]);
    QVERIFY(changed.count() >= 1);

    // A click beside the add buttons closes the bar.
    QTest::mouseClick(f.stageButton(4), Qt::LeftButton);
    QVERIFY(!addBar(f)->isHidden());
    QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    QVERIFY(addBar(f)->isHidden());

    QTest::mouseClick(f.stageButton(4), Qt::LeftButton);
    QTest::mouseClick(f.findChild<QToolButton*>("couplingBtn"), Qt::LeftButton);
    QCOMPARE(kinds(f), (QList<int>{1, 2, 3, 1}));
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!isAddButton(f.stageButton(k)) && !f.stageButton(k)->isHidden());

    // With four stages nothing adds a fifth, nor writes past the slots.
    QVERIFY(QMetaObject::invokeMethod(&f, "on_gearBtn_clicked"));
    QCOMPARE(f.stageCount, 4);
    QCOMPARE(f.stageWidgets[5], nullptr);
    QCOMPARE(f.transmissionStages().size(), 4);
}

void TstLinkForm::removeRenumbersStages()
{
    LinkForm f;
    QVERIFY(QMetaObject::invokeMethod(&f, "on_synpulBtn_clicked"));
    type(f.stageWidgets[2], 0, "3000");
    type(f.stageWidgets[2], 1, "1000");
    QSignalSpy ok(&f, &LinkForm::linkdataok);
    QSignalSpy changed(&f, &LinkForm::ProjectChanged);

    stageMenu(f, 1, "删除连接结构");
    QCOMPARE(kinds(f), (QList<int>{2, 3}));
    QCOMPARE(f.stageWidgets[1]->stageIndex, 1);
    QCOMPARE(f.stageWidgets[2]->stageIndex, 2);
    QCOMPARE(f.stageWidgets[1]->values[0], 3000.0);
    QCOMPARE(f.stageButton(1)->text(), QStringLiteral("外置减速机"));
    QCOMPARE(f.stageButton(2)->text(), QStringLiteral("同步带"));
    QVERIFY(isAddButton(f.stageButton(3)) && !f.stageButton(3)->isHidden());
    QVERIFY(f.stageButton(4)->isHidden());
    QVERIFY(f.stageMenuButton(3)->isHidden());
    QVERIFY(f.stageButton(1)->isChecked());
    QCOMPARE(title(f), QStringLiteral("传输结构1：外置减速机"));
    QCOMPARE(currentPage(f), f.stageWidgets[1]);
    QVERIFY(!ok.isEmpty() && ok.last().at(0).toBool());
    QVERIFY(!changed.isEmpty());

    // The moved stages write the keys of their new positions.
    ProjectMap map;
    f.saveSettings(&map, 0);
    QCOMPARE(map.value("linkNum0/num"), QStringLiteral("2"));
    QCOMPARE(map.value("link0-1/model"), QStringLiteral("2"));
    QCOMPARE(map.value("link0-1/f0"), QStringLiteral("3000"));
    QCOMPARE(map.value("link0-2/model"), QStringLiteral("3"));
    QVERIFY(!map.contains("link0-3/model"));

    // A coupling moved to position 1 takes the title of stage 1.
    stageMenu(f, 2, "联轴器");
    stageMenu(f, 1, "删除连接结构");
    QCOMPARE(kinds(f), (QList<int>{1}));
    QCOMPARE(f.stageWidgets[1]->findChild<QLabel*>("label")->text(),
             QStringLiteral("传输结构1：联轴器"));
}

void TstLinkForm::removeLastAndOnlyStages()
{
    LinkForm f;
    QPointer<StageWidget> reducer = f.stageWidgets[2];
    stageMenu(f, 2, "删除连接结构");
    QCOMPARE(kinds(f), (QList<int>{1}));
    QVERIFY(f.stageButton(1)->isChecked());
    QCOMPARE(currentPage(f), f.stageWidgets[1]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(reducer.isNull());

    QSignalSpy ok(&f, &LinkForm::linkdataok);
    stageMenu(f, 1, "删除连接结构");
    QCOMPARE(f.stageCount, 0);
    QVERIFY(f.transmissionStages().isEmpty());
    QCOMPARE(ok.count(), 1);
    QVERIFY(ok.at(0).at(0).toBool());
    QVERIFY(isAddButton(f.stageButton(1)) && !f.stageButton(1)->isHidden());
    QVERIFY(f.stageButton(2)->isHidden());
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!f.stageButton(k)->isChecked());
    QVERIFY(!titleShown(f));
    QVERIFY(f.checkStages());
}

void TstLinkForm::contextMenu()
{
    LinkForm f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Empty space and the add button open no menu.
    QVERIFY(rightClick(f, QPoint(700, 500), "删除").isEmpty());
    QVERIFY(rightClick(f, centreOf(f, 3), "删除").isEmpty());
    QCOMPARE(f.stageCount, 2);
    // On stage 2 of two: one entry, which removes stage 2.
    QCOMPARE(rightClick(f, centreOf(f, 2), "删除"), QStringList{"删除"});
    QCOMPARE(kinds(f), (QList<int>{1}));
    QVERIFY(f.stageButton(1)->isChecked());
}

void TstLinkForm::changeStageKind()
{
    LinkForm f;
    type(f.stageWidgets[2], 0, "3000");
    QSignalSpy ok(&f, &LinkForm::linkdataok);
    stageMenu(f, 2, "同步带");
    auto* belt = qobject_cast<SynPulleyWidget*>(f.stageWidgets[2]);
    QVERIFY(belt);
    QCOMPARE(belt->values[0], 1.0); // nothing carried over
    QCOMPARE(belt->stageIndex, 2);
    QCOMPARE(kinds(f), (QList<int>{1, 3}));
    QCOMPARE(f.stageButton(2)->text(), QStringLiteral("同步带"));
    QCOMPARE(title(f), QStringLiteral("传输结构2：同步带"));
    QVERIFY(f.stageButton(2)->isChecked());
    QCOMPARE(currentPage(f), f.stageWidgets[2]);
    QCOMPARE(ok.count(), 1);

    // The same kind again replaces the widget and resets its values.
    type(f.stageWidgets[2], 0, "60");
    stageMenu(f, 2, "同步带");
    QVERIFY(f.stageWidgets[2] != belt);
    QCOMPARE(f.stageWidgets[2]->values[0], 1.0);
}

void TstLinkForm::stageEditsMarkProjectChanged()
{
    // Every edit inside a stage reaches the page as ProjectChanged and re-checks the chain.
    LinkForm f;
    QSignalSpy changed(&f, &LinkForm::ProjectChanged);
    QSignalSpy ok(&f, &LinkForm::linkdataok);
    type(f.stageWidgets[2], 1, "0");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ok.count(), 1);
    QVERIFY(!ok.at(0).at(0).toBool());

    QTimer::singleShot(0, &f, [] {
        auto* d = qobject_cast<JCalculateDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->totalInertia = 0.003;
        d->close();
    });
    QTest::mouseClick(f.stageWidgets[1]->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    QCOMPARE(f.stageWidgets[1]->values[0], 0.003);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(ok.count(), 2);
}

void TstLinkForm::savedChainReadBack()
{
    LinkForm f;
    stageMenu(f, 2, "同步带");
    type(f.stageWidgets[1], 0, "0.0001");
    type(f.stageWidgets[2], 0, "60");
    type(f.stageWidgets[2], 1, "20");
    type(f.stageWidgets[2], 3, "0.004");
    type(f.stageWidgets[2], 4, "0.95");
    ProjectMap map;
    f.saveSettings(&map, 3);
    QCOMPARE(map.value("linkNum3/num"), QStringLiteral("2"));
    QCOMPARE(map.value("link3-1/model"), QStringLiteral("1"));
    QCOMPARE(map.value("link3-1/f0"), QStringLiteral("0.0001"));
    QCOMPARE(map.value("link3-2/model"), QStringLiteral("3"));
    QCOMPARE(map.value("link3-2/f0"), QStringLiteral("60"));

    LinkForm g;
    QSignalSpy ok(&g, &LinkForm::linkdataok);
    g.loadSettings(map, 3);
    QCOMPARE(kinds(g), (QList<int>{1, 3}));
    const QVector<TransmissionStage> a = f.transmissionStages();
    const QVector<TransmissionStage> b = g.transmissionStages();
    QCOMPARE(b.size(), 2);
    for (int i = 0; i < 2; ++i)
        QVERIFY(sameStage(a.at(i), b.at(i)));
    QCOMPARE(b.at(1).ratio, 3.0);
    QCOMPARE(field(g.stageWidgets[2], 0)->text(), QStringLiteral("60.000"));
    QVERIFY(g.stageButton(1)->isChecked());
    QCOMPARE(currentPage(g), g.stageWidgets[1]);
    QCOMPARE(title(g), QStringLiteral("传输结构1：联轴器"));
    // The chain read is reported once more after its values.
    QVERIFY(ok.last().at(0).toBool());
}

void TstLinkForm::damagedChainsRead_data()
{
    QTest::addColumn<QStringList>("entries"); // "key=value" of axis 0
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("valid");
    const QStringList reducer1{"link0-1/f0=3000", "link0-1/f1=1000", "link0-1/f2=0",
                               "link0-1/f3=0",    "link0-1/f4=0.9",  "link0-1/f5=0"};

    QTest::newRow("count above four")
        << QStringList{"linkNum0/num=6",  "link0-1/model=1", "link0-2/model=2", "link0-3/model=3",
                       "link0-4/model=1", "link0-5/model=2", "link0-6/model=3"}
        << QList<int>{1, 2, 3, 1} << false; // the reducer and belt have no values: f4 = 0
    QTest::newRow("count above four, couplings")
        << QStringList{"linkNum0/num=5",  "link0-1/model=1", "link0-2/model=1",
                       "link0-3/model=1", "link0-4/model=1", "link0-5/model=1"}
        << QList<int>{1, 1, 1, 1} << true;
    QTest::newRow("model 0 skipped")
        << (QStringList{"linkNum0/num=2", "link0-1/model=0", "link0-2/model=2"} + reducer1)
        << QList<int>{2} << true;
    QTest::newRow("model 4 skipped")
        << (QStringList{"linkNum0/num=2", "link0-1/model=4", "link0-2/model=2"} + reducer1)
        << QList<int>{2} << true;
    // The count is no bound on the loop: it ends after the four places a chain has.
    QTest::newRow("count 2147483647")
        << (QStringList{"linkNum0/num=2147483647", "link0-1/model=2"} + reducer1) << QList<int>{2}
        << true;
    QTest::newRow("count missing") << QStringList{"link0-1/model=1"} << QList<int>{} << true;
    QTest::newRow("count not a number")
        << QStringList{"linkNum0/num=x", "link0-1/model=1"} << QList<int>{} << true;
    QTest::newRow("reducer ratio 0")
        << QStringList{"linkNum0/num=1", "link0-1/model=2", "link0-1/f0=0", "link0-1/f1=1000",
                       "link0-1/f4=1"}
        << QList<int>{2} << false;
    QTest::newRow("reducer speed 0")
        << QStringList{"linkNum0/num=1", "link0-1/model=2", "link0-1/f0=3000", "link0-1/f1=0",
                       "link0-1/f4=1"}
        << QList<int>{2} << false;
    QTest::newRow("reducer hidden J2 negative")
        << QStringList{"linkNum0/num=1",  "link0-1/model=2", "link0-1/f0=3000",
                       "link0-1/f1=1000", "link0-1/f3=-0.5", "link0-1/f4=1"}
        << QList<int>{2} << false;
    QTest::newRow("belt efficiency missing")
        << QStringList{"linkNum0/num=1", "link0-1/model=3", "link0-1/f0=1", "link0-1/f1=1"}
        << QList<int>{3} << false;
}

void TstLinkForm::damagedChainsRead()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, expected);
    QFETCH(bool, valid);
    ProjectMap map;
    for (const QString& e : entries)
        map.insert(e.section('=', 0, 0), e.section('=', 1));

    LinkForm f;
    QSignalSpy ok(&f, &LinkForm::linkdataok);
    f.loadSettings(map, 0);
    QCOMPARE(kinds(f), expected);
    QCOMPARE(f.stageWidgets[5], nullptr);
    QCOMPARE(f.transmissionStages().size(), expected.size());
    QVERIFY(!ok.isEmpty());
    QCOMPARE(ok.last().at(0).toBool(), valid);
    QCOMPARE(f.checkStages(), valid);
    // An invalid stage read from a file shows its red border like an edited one.
    bool marked = false;
    for (int k = 1; k <= f.stageCount; ++k)
        for (int i = 0; i < f.stageWidgets[k]->valueCount(); ++i)
            marked = marked || TestInput::isRed(field(f.stageWidgets[k], i));
    QCOMPARE(marked, !valid);
    if (!expected.isEmpty() && expected.first() == 2 && valid)
        QCOMPARE(f.stageWidgets[1]->values[0], 3000.0); // read the keys of stage 1

    // Whatever the chain holds, no infinite or undefined figure is handed on.
    const AxisPhysics axis = ballScrewAxis(f.transmissionStages());
    for (double v : {axis.TM, axis.J, axis.NI, axis.ETA, axis.motorSpeed, axis.motorAccel})
        QVERIFY(std::isfinite(v));
    // A ratio of 0 or infinity leaves no requirement to hand over.
    bool degenerate = false;
    for (const TransmissionStage& s : f.transmissionStages())
        degenerate = degenerate || !(s.ratio > 0 && std::isfinite(s.ratio));
    if (degenerate)
        QVERIFY(!motorRequirements(axis));
}

void TstLinkForm::foldedFigures()
{
    // Coupling 0.0001 kg·m² at the motor, then a reducer 3000 : 1000 with J1
    // 0.0002 kg·m² and η 0.9, driving the ball screw (0.1733 N·m and
    // 0.00031495671 kg·m² at the screw). By hand:
    //   NI = 3, ETA = 0.9, TM = 0.17330204915 / (3 × 0.9) = 0.064185944129 N·m
    //   J = 0.00031495671495 / 9 + 0.0002 + 0.0001 = 0.00033499519055 kg·m²
    //   motor speed = 3 × 60 × 0.1 / 0.01 = 1800 r/min
    LinkForm f;
    type(f.stageWidgets[1], 0, "0.0001");
    type(f.stageWidgets[2], 0, "3000");
    type(f.stageWidgets[2], 1, "1000");
    type(f.stageWidgets[2], 2, "0.0002");
    type(f.stageWidgets[2], 4, "0.9");
    QVERIFY(f.checkStages());

    const AxisPhysics axis = ballScrewAxis(f.transmissionStages());
    QVERIFY(axis.isValid());
    QCOMPARE(axis.NI, 3.0);
    QVERIFY(near(axis.ETA, 0.9));
    QVERIFY2(near(axis.TM, 0.06418594412943), qPrintable(QString::number(axis.TM, 'g', 12)));
    QVERIFY2(near(axis.J, 0.00033499519054947), qPrintable(QString::number(axis.J, 'g', 12)));
    QVERIFY(near(axis.motorSpeed, 1800.0));
}

void TstLinkForm::axisReadout()
{
    // An axis as the user builds it: a level ball screw typed into the load
    // page, a coupling and a reducer typed into the chain page; the axis page
    // shows torque and inertia at the motor shaft.
    //   ball screw: M = 1900 + 100 kg, μ 0.1, lead 20 mm, η 0.9, shaft Ø50 × 2000 mm steel
    //     FAX = 0.1 × 2000 × 9.8 = 1960 N
    //     TL  = 1960 × 0.02 / (0.9 × 6.283185307) = 6.9320819660 N·m
    //     JM  = 2000 × (0.02 / 6.283185307)² = 0.0202642367 kg·m²
    //     JB  = 7850 × 3.1415926535 × 2 × 0.05⁴ × 0.03125 = 0.0096333993 kg·m²
    //   reducer (stage 2): 3000 / 1000 r/min → ratio 3, J1 0.004 kg·m², η 0.95
    //     J = (0.0202642367 + 0.0096333993) / 3² + 0.004 = 0.0073219596 kg·m²
    //   coupling (stage 1): J_T 12 kg·cm² = 0.0012 kg·m²
    //     J = 0.0073219596 + 0.0012 = 0.0085219596 kg·m²
    //   TM = 6.9320819660 / (3 × 0.95) = 2.4323094618 N·m
    MotorDatabase db{QStringLiteral("none.xml")};
    NewModeCalaulateForm page(&db);
    QWidget* screw = page.loadPage()->mechanismForm;
    const QStringList screwTexts{"1900", "100", "50", "2000", "0.00785", "20", "0.1",
                                 "0.9",  "0",   "0",  "0",    "0",       "0"};
    for (int i = 0; i < screwTexts.size(); ++i) {
        QLineEdit* e = screw->findChild<QLineEdit*>(i == 0 ? QStringLiteral("lineEdit")
                                                           : QStringLiteral("lineEdit_%1").arg(i));
        QVERIFY(e);
        e->clear();
        QTest::keyClicks(e, screwTexts.at(i));
        QTest::keyClick(e, Qt::Key_Return);
    }
    QVERIFY(page.loadOk);
    // The default chain is neutral: the screw's own figures.
    QCOMPARE(page.findChild<QLineEdit*>("Torque")->text(), QStringLiteral("6.932Nm"));
    QCOMPARE(page.findChild<QLineEdit*>("LoadJ")->text(), QStringLiteral("0.030kg·m²"));

    LinkForm* chain = page.linkPage();
    StageWidget* coupling = chain->stageWidgets[1];
    coupling->findChild<QComboBox*>("JOMBox_1")->setCurrentIndex(2); // kg·cm²
    type(coupling, 0, "12");
    StageWidget* reducer = chain->stageWidgets[2];
    type(reducer, 0, "3000");
    type(reducer, 1, "1000");
    type(reducer, 2, "0.004");
    type(reducer, 4, "0.95");
    QVERIFY(page.linkOk);

    QCOMPARE(page.findChild<QLineEdit*>("Torque")->text(), QStringLiteral("2.432Nm"));
    QCOMPARE(page.findChild<QLineEdit*>("LoadJ")->text(), QStringLiteral("0.009kg·m²"));
    QVERIFY2(nearTo(page.TM, 2.4323094618, 1e-10), qPrintable(QString::number(page.TM, 'g', 12)));
    QVERIFY2(nearTo(page.J, 0.0085219596, 1e-10), qPrintable(QString::number(page.J, 'g', 12)));
    QCOMPARE(page.NI, 3.0);
    QVERIFY(near(page.ETA, 0.95));

    // 0.5 N·m of loss on the reducer, whose motor-side shaft is the motor's
    // (the coupling in front has ratio 1): 2.4323 + 0.5 = 2.9323 N·m.
    type(reducer, 5, "0.5");
    QCOMPARE(page.findChild<QLineEdit*>("Torque")->text(), QStringLiteral("2.932Nm"));
    QVERIFY2(nearTo(page.TM, 2.9323094618, 1e-10), qPrintable(QString::number(page.TM, 'g', 12)));
    type(reducer, 5, "0");
    QCOMPARE(page.findChild<QLineEdit*>("Torque")->text(), QStringLiteral("2.432Nm"));

    // A load field turned red: no figure of the last valid load stays in view.
    QLineEdit* eta = screw->findChild<QLineEdit*>(QStringLiteral("lineEdit_7"));
    eta->clear();
    QTest::keyClicks(eta, "0"); // taken, but below the least efficiency
    QTest::keyClick(eta, Qt::Key_Return);
    QVERIFY(!page.loadOk);
    QCOMPARE(eta->styleSheet(), errorStyleSheet());
    QCOMPARE(page.findChild<QLineEdit*>("Torque")->text(), QStringLiteral("--Nm"));
    QCOMPARE(page.findChild<QLineEdit*>("LoadJ")->text(), QStringLiteral("--kg·m²"));
    eta->clear();
    QTest::keyClicks(eta, "0.9");
    QTest::keyClick(eta, Qt::Key_Return);
    QVERIFY(page.loadOk);
    QCOMPARE(page.findChild<QLineEdit*>("Torque")->text(), QStringLiteral("2.432Nm"));

    // Saved and reopened, the axis shows the same figures: the chain read is
    // reported once more, after its values.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("axis.ini"));
    {
        QSettings out(path, QSettings::IniFormat);
        page.writeAxisData(&out, 0);
    }
    QSettings in(path, QSettings::IniFormat);
    QCOMPARE(in.value("linkNum0/num").toString(), QStringLiteral("2"));
    QCOMPARE(in.value("link0-1/model").toString(), QStringLiteral("1"));
    QCOMPARE(in.value("link0-1/f0").toString(), QStringLiteral("0.0012"));
    QCOMPARE(in.value("link0-2/model").toString(), QStringLiteral("2"));
    QCOMPARE(in.value("link0-2/f0").toString(), QStringLiteral("3000"));
    QCOMPARE(in.value("link0-2/f4").toString(), QStringLiteral("0.95"));
    ProjectMap saved;
    for (const QString& key : in.allKeys())
        saved.insert(key, in.value(key).toString());
    NewModeCalaulateForm reopened(&db);
    reopened.readAxisData(saved, 0);
    QVERIFY(reopened.loadOk && reopened.linkOk);
    QCOMPARE(reopened.findChild<QLineEdit*>("Torque")->text(), QStringLiteral("2.432Nm"));
    QCOMPARE(reopened.findChild<QLineEdit*>("LoadJ")->text(), QStringLiteral("0.009kg·m²"));
    QVERIFY(near(reopened.J, page.J));

    // A reducer of ratio 0 makes the chain invalid; the read-out shows no number.
    type(reducer, 0, "0");
    QVERIFY(!page.linkOk);
    QVERIFY(TestInput::isRed(field(reducer, 0)));
    QCOMPARE(page.findChild<QLineEdit*>("Torque")->text(), QStringLiteral("--Nm"));
    QCOMPARE(page.findChild<QLineEdit*>("LoadJ")->text(), QStringLiteral("--kg·m²"));
}

QTEST_MAIN(TstLinkForm)
#include "tst_linkform.moc"
