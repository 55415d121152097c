#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "axis/axiskeys.h"
#include "axis/linkform.h"
#include "axis/loadform.h"
#include "axispage/newmodecalaulateform.h"
#include "axispage/savedaxis.h"
#include "axis/siganform.h"
#include "motion/motionkeys.h"
#include "motion/moveform.h"
#include "motordb/motordatabase.h"
#include "servo/motorselform.h"
#include "support/fieldinput.h"
#include "support/tableview.h"
#include "toolkit/pixwidget.h"

namespace {

QString torqueText(NewModeCalaulateForm &page)
{
    return page.findChild<QLineEdit *>(QStringLiteral("Torque"))->text();
}

QString inertiaText(NewModeCalaulateForm &page)
{
    return page.findChild<QLineEdit *>(QStringLiteral("LoadJ"))->text();
}

int shownPage(NewModeCalaulateForm &page)
{
    return page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"))->currentIndex();
}

// A level ball screw: 80 kg load on a 20 kg table, μ 0.1, lead 10 mm, η 0.9,
// a 20 mm steel shaft (0.00785 kg/cm³) of 1000 mm, no other force.
void enterBallScrew(loadForm *load)
{
    double *v = load->values;
    v[0] = 80;
    v[1] = 20;
    v[2] = 20;
    v[3] = 1000;
    v[4] = 0.00785;
    v[5] = 10;
    v[6] = 0.1;
    v[7] = 0.9;
}

// Reports the load page's current form, as a finished edit does.
bool reportLoad(NewModeCalaulateForm &page)
{
    return qobject_cast<siganForm *>(page.loadPage()->mechanismForm)->checkInputs();
}

QString motorField(NewModeCalaulateForm &page, const char *name)
{
    return page.motorPage()->findChild<QLineEdit *>(QLatin1String(name))->text();
}

void clickMotorRow(NewModeCalaulateForm &page, int row)
{
    clickCell(page.motorPage()->findChild<QTableView *>(QStringLiteral("tableWidget")), row);
}

void confirmNextBox()
{
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
}

// A simple trapezoid of 0.1 m in 0.2 / 0.2 / 0.2 s with a 0.2 s dwell, as
// the motion page saves it: v = 0.25 m/s, a = ±1.25 m/s² for 0.2 s each of
// the 0.8 s cycle.
void writeSimpleMotion(ProjectMap *map, int axis)
{
    SavedMotion m;
    m.simpleMode = true;
    m.simple = {0.1, 0.2, 0.2, 0.2, 0.2, false};
    m.segments << MotionSegment();
    writeMotionKeys(map, axis, m);
}

const ServoMotorRecord servoRow{
    QStringLiteral("SV-040A"), QStringLiteral("220"),  QStringLiteral("低惯量"),
    QStringLiteral("0.42"),    QStringLiteral("60"),   QStringLiteral("1.27"),
    QStringLiteral("3.8"),     QStringLiteral("3000"), QStringLiteral("6000"),
    QStringLiteral("400"),     QStringLiteral("17位"), QStringLiteral("无")};

} // namespace

class TestAxisPage : public QObject
{
    Q_OBJECT

    MotorDatabase db{QStringLiteral("none.xml")};

private slots:
    void initTestCase() { db.servoMotors.append(servoRow); }

    // The keys of an axis that SV-040A serves: the ball screw of
    // enterBallScrew behind the default chain (a coupling of no inertia and
    // a 1:1 reducer of η 1), the simple trapezoid above. T = 98 × 0.01 /
    // (0.9 × 2π) = 0.1733 N·m; J = 100 × (0.01 / 2π)² + 7850 × π × 1 × 0.02⁴
    // / 32 = 3.766e-4 kg·m²; n = 0.25 / 0.01 × 60 = 1500 r/min; α = 1.25 /
    // 0.01 × 2π = 785.4 rad/s². Peak 0.1733 + 3.766e-4 × 785.4 = 0.469 N·m of
    // 0.6 × 3.8; RMS √(0.1733² + (4.186e-4)² × 785.4² / 2) = 0.290 of 1.27;
    // ratio 3.766 / 0.42 = 8.97 of 10.
    ProjectMap servedAxisKeys(int axis)
    {
        NewModeCalaulateForm source(&db);
        enterBallScrew(source.loadPage());
        reportLoad(source);
        source.collectAxisData(axis);
        ProjectMap keys = source.projectMap;
        writeSimpleMotion(&keys, axis);
        keys.insert(MotorSelForm::modelKey(axis), servoRow.first());
        return keys;
    }

    void newPage()
    {
        NewModeCalaulateForm page(&db);
        QCOMPARE(page.axisId(), -1);
        page.setAxisId(3);
        QCOMPARE(page.axisId(), 3);
        QCOMPARE(torqueText(page), QStringLiteral("0Nm"));
        QCOMPARE(inertiaText(page), QStringLiteral("0kg·m²"));
        QVERIFY(!page.loadOk);
        QVERIFY(page.linkOk);
        QVERIFY(!page.moveOk);
        QVERIFY(!page.motorSelOk);
        QCOMPARE(page.size(), QSize(1000, 750));
        QCOMPARE(shownPage(page), 1);
        QVERIFY(page.findChild<QToolButton *>(QStringLiteral("loadSelBtn"))->isChecked());
        // The chain page has a button of the same name; the side bar's is meant.
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("sideBar"))
                    ->findChild<QToolButton *>(QStringLiteral("servoSelBtn"))
                    ->isHidden());
        QCOMPARE(page.findChild<PixWidget *>()->picturePath(), QStringLiteral(":/rec/sigan.png"));
        QCOMPARE(page.findChild<PixWidget *>()->width(), 300);
        for (const char *icon : {":/rec/ok.ico", ":/rec/!.ico", ":/rec/motor.ico"})
            QVERIFY2(!QPixmap(QString::fromLatin1(icon)).isNull(), icon);
    }

    // 100 kg × 9.8 × 0.1 = 98 N; 98 × 0.01 / (0.9 × 2π) = 0.1733 N·m.
    // J = 100 × (0.01 / 2π)² + 7850 × π × 1 × 0.02⁴ / 32 = 2.533e-4 + 1.233e-4 kg·m².
    void ballScrewReadout()
    {
        NewModeCalaulateForm page(&db);
        enterBallScrew(page.loadPage());
        QVERIFY(reportLoad(page));
        QVERIFY(page.loadOk);
        QCOMPARE(torqueText(page), QStringLiteral("0.173Nm"));
        QCOMPARE(inertiaText(page), QStringLiteral("3.8e-04kg·m²"));
        QVERIFY(qAbs(page.FAX - 98.0) < 1e-9);
        QVERIFY(qAbs(page.TM - 0.17330) < 1e-5);
        QVERIFY(qAbs(page.J - 3.76611e-4) < 1e-8);
        QCOMPARE(page.NI, 1.0);
        QCOMPARE(page.ETA, 1.0);
    }

    // The figures of the last valid load belong to other inputs: none stays in view.
    void loadReportFalseShowsNoFigure()
    {
        NewModeCalaulateForm page(&db);
        enterBallScrew(page.loadPage());
        reportLoad(page);
        QCOMPARE(torqueText(page), QStringLiteral("0.173Nm"));
        page.loadPage()->values[5] = 0; // lead 0: invalid
        page.loadPage()->values[0] = 500;
        QVERIFY(!reportLoad(page));
        QVERIFY(!page.loadOk);
        QCOMPARE(torqueText(page), QStringLiteral("--Nm"));
        QCOMPARE(inertiaText(page), QStringLiteral("--kg·m²"));
    }

    void chainReportRecalculates_data()
    {
        QTest::addColumn<bool>("chainOk");
        QTest::newRow("chain valid") << true;
        QTest::newRow("chain invalid") << false;
    }

    // The mass changes without a load report; only the chain report can show it.
    void chainReportRecalculates()
    {
        QFETCH(bool, chainOk);
        NewModeCalaulateForm page(&db);
        enterBallScrew(page.loadPage());
        reportLoad(page);
        page.loadPage()->values[0] = 180; // 200 kg moved: twice the torque
        emit page.linkPage()->linkdataok(chainOk);
        QCOMPARE(page.linkOk, chainOk);
        QCOMPARE(torqueText(page), chainOk ? QStringLiteral("0.347Nm") : QStringLiteral("--Nm"));
    }

    void chainReportWithoutValidLoadDoesNothing()
    {
        NewModeCalaulateForm page(&db);
        enterBallScrew(page.loadPage());
        emit page.linkPage()->linkdataok(true);
        QCOMPARE(torqueText(page), QStringLiteral("0Nm"));
    }

    // η = 0 reaches the physics only when the store changes behind the form's
    // back; the torque is then infinite and must not be shown as a number.
    void nonFiniteTorqueIsNotShown()
    {
        NewModeCalaulateForm page(&db);
        enterBallScrew(page.loadPage());
        reportLoad(page);
        page.loadPage()->values[7] = 0;
        emit page.linkPage()->linkdataok(true);
        QCOMPARE(torqueText(page), QStringLiteral("--Nm"));
        QCOMPARE(inertiaText(page), QStringLiteral("--kg·m²"));
        QVERIFY(std::isfinite(page.TM));

        // Nor is it handed to the motor page.
        page.movePage()->motionResult = {0.1, 0.1, 0.1, 1.0};
        emit page.movePage()->movedataok(true);
        page.findChild<QToolButton *>(QStringLiteral("electricalMotorSelBtn"))->click();
        QCOMPARE(shownPage(page), 4);
        QCOMPARE(page.motorPage()->requirements.loadTorque, 0.0);
        QCOMPARE(page.motorPage()->requirements.maxSpeed, 0.0);
    }

    void pressOutsideAnEditDropsItsFocus()
    {
        NewModeCalaulateForm page(&db);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        auto *edit = page.findChild<QLineEdit *>(QStringLiteral("Torque"));
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(edit->hasFocus());
        QTest::mouseClick(page.loadPage(), Qt::RightButton, {}, QPoint(400, 600));
        QVERIFY(!edit->hasFocus());
    }

    // The new form reports valid before the page learns of the change, so the
    // read-out stays zeroed until the next report.
    void mechanismChangeZeroesReadout()
    {
        NewModeCalaulateForm page(&db);
        enterBallScrew(page.loadPage());
        reportLoad(page);
        QSignalSpy motor(&page, &NewModeCalaulateForm::motorselok);
        confirmNextBox();
        page.loadPage()->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(4);
        QCOMPARE(page.loadPage()->currentMechanism, 4);
        QVERIFY(page.loadOk); // generic rotary defaults are valid
        QCOMPARE(torqueText(page), QStringLiteral("0Nm"));
        QCOMPARE(inertiaText(page), QStringLiteral("0kg·m²"));
        QCOMPARE(page.findChild<PixWidget *>()->picturePath(),
                 QStringLiteral(":/rec/model_spin.png"));
        QCOMPARE(motor.count(), 1);
        QCOMPARE(motor.at(0).at(0).toBool(), false);
    }

    void handOverOnlyWithAllPagesValid_data()
    {
        QTest::addColumn<bool>("load");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("move");
        QTest::newRow("all valid") << true << true << true;
        QTest::newRow("load invalid") << false << true << true;
        QTest::newRow("chain invalid") << true << false << true;
        QTest::newRow("motion invalid") << true << true << false;
    }

    // Motion: 0.1 m/s reached in 0.1 s. Motor speed 60 × 0.1 / 0.01 = 600 r/min,
    // acceleration 2π × 600 / (0.1 × 60) = 628.3 rad/s².
    void handOverOnlyWithAllPagesValid()
    {
        QFETCH(bool, load);
        QFETCH(bool, link);
        QFETCH(bool, move);
        NewModeCalaulateForm page(&db);
        enterBallScrew(page.loadPage());
        if (!load)
            page.loadPage()->values[5] = 0;
        reportLoad(page);
        emit page.linkPage()->linkdataok(link);
        page.movePage()->motionResult = {0.1, 0.1, 0.1, 1.0};
        emit page.movePage()->movedataok(move);

        page.findChild<QToolButton *>(QStringLiteral("electricalMotorSelBtn"))->click();
        QCOMPARE(shownPage(page), 4);
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("widget_2"))->isHidden());
        const MotorRequirements &q = page.motorPage()->requirements;
        if (load && link && move) {
            QVERIFY(qAbs(q.loadTorque - 0.17330) < 1e-5);
            QVERIFY(qAbs(q.loadInertia - 3.76611e-4) < 1e-8);
            QVERIFY(qAbs(q.angularAccel - 628.3185) < 1e-3);
            QCOMPARE(q.totalRatio, 1.0);
            QCOMPARE(q.totalEfficiency, 1.0);
            QVERIFY(qAbs(q.maxSpeed - 600.0) < 1e-9);
            QCOMPARE(q.mechanismEfficiency, 0.9);
        } else {
            QCOMPARE(q.loadTorque, 0.0);
            QCOMPARE(q.maxSpeed, 0.0);
        }
    }

    // A profile built on the motion page itself, not a result set by hand,
    // is what the motor page receives.
    void profileFromTheMotionPageReachesTheMotorPage()
    {
        NewModeCalaulateForm page(&db);
        page.show();
        enterBallScrew(page.loadPage());
        QVERIFY(reportLoad(page));
        page.findChild<QToolButton *>(QStringLiteral("moveCurveBtn"))->click();
        QCOMPARE(shownPage(page), 3);
        QVERIFY(!page.moveOk);
        // The default trapezoid: v = 1 m/s, reached in 0.5 s.
        page.movePage()->findChild<QToolButton *>(QStringLiteral("tixingBtn"))->click();
        QVERIFY(page.moveOk);
        page.findChild<QToolButton *>(QStringLiteral("electricalMotorSelBtn"))->click();
        const MotorRequirements &q = page.motorPage()->requirements;
        // Lead 10 mm: 60 × 1 / 0.01 = 6000 r/min; 2π × 6000 / (0.5 × 60) rad/s².
        QVERIFY(qAbs(q.maxSpeed - 6000.0) < 1e-9);
        QVERIFY(qAbs(q.angularAccel - 1256.6370614) < 1e-6);
        QVERIFY(qAbs(q.loadTorque - 0.17330) < 1e-5);
    }

    void profileWithoutRampHandsOverZeroAcceleration()
    {
        NewModeCalaulateForm page(&db);
        enterBallScrew(page.loadPage());
        reportLoad(page);
        page.movePage()->motionResult = {0.0, 0.0, 0.1, 0.0};
        emit page.movePage()->movedataok(true);
        page.findChild<QToolButton *>(QStringLiteral("electricalMotorSelBtn"))->click();
        QCOMPARE(page.motorPage()->requirements.angularAccel, 0.0);
        QVERIFY(qAbs(page.motorPage()->requirements.maxSpeed - 600.0) < 1e-9);
    }

    // 120 kg on the screw of Ø20 mm × 500 mm, lead 10 mm, μ 0.1, η 0.9, the
    // default chain; the simple trapezoid 0.5 m in 0.1 / 0.4 / 0.1 s with a
    // 0.2 s dwell. T = 117.6 × 0.01 / (0.9 × 2π) = 0.208 N·m; J = 120 ×
    // (0.01 / 2π)² + 7850 × π × 0.5 × 0.02⁴ / 32 = 3.656e-4 kg·m²; α =
    // ±2π × 10 / 0.01 = ±6283.2 rad/s² for 0.1 s each of 0.8 s: <α> = 0,
    // <α²> = 9.870e6, and √(0.208² + (3.656e-4)² × 9.870e6) = 1.167 N·m.
    // SV-040A (rotor 0.42 kg·cm², rated 1.27 N·m) covers the peak but would
    // give √(0.208² + (4.076e-4)² × 9.870e6) = 1.297 N·m: not listed.
    void continuousTorqueOfTheCycle()
    {
        NewModeCalaulateForm page(&db);
        page.show();
        double *v = page.loadPage()->values;
        const double load[] = {100, 20, 20, 500, 0.00785, 10, 0.1, 0.9};
        std::copy(std::begin(load), std::end(load), v);
        QVERIFY(reportLoad(page));
        page.findChild<QToolButton *>(QStringLiteral("moveCurveBtn"))->click();
        moveForm *motion = page.movePage();
        QTest::mouseClick(motion->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                          Qt::LeftButton);
        const char *const fields[] = {"lineEdit_9", "lineEdit_10", "lineEdit_11", "lineEdit_12",
                                      "lineEdit_13"};
        const char *const texts[] = {"0.5", "0.1", "0.4", "0.1", "0.2"};
        for (int i = 0; i < 5; ++i) {
            QLineEdit *e = motion->findChild<QLineEdit *>(QLatin1String(fields[i]));
            e->setFocus();
            TestInput::typeInto(e, QLatin1String(texts[i]));
        }
        QVERIFY(page.moveOk);
        page.findChild<QToolButton *>(QStringLiteral("electricalMotorSelBtn"))->click();

        MotorSelForm *motor = page.motorPage();
        QVERIFY(qAbs(motor->requirements.loadTorque - 0.20797) < 1e-5);
        QVERIFY(qAbs(motor->requirements.loadInertia - 3.6562e-4) < 1e-8);
        QVERIFY(qAbs(motor->cycle.meanAccel) < 1e-6);
        QVERIFY(qAbs(motor->cycle.meanSquareAccel - 9.8696e6) < 1e2);
        QCOMPARE(motorField(page, "validTorque"), QStringLiteral("1.167"));
        // the peak 0.208 + 3.656e-4 × 6283.2 is unchanged
        QCOMPARE(motorField(page, "maxTorque"), QStringLiteral("2.505"));
        QVERIFY(motor->candidates.isEmpty());
    }

    // The ✓ of the axis means the chosen motor meets the present inputs: it
    // goes with an invalid input or requirements the motor no longer meets,
    // and comes back when the motor passes again; the saved model stays.
    void chosenMotorFollowsTheInputs()
    {
        NewModeCalaulateForm page(&db);
        page.show();
        enterBallScrew(page.loadPage());
        QVERIFY(reportLoad(page));
        page.movePage()->motionResult = {0.1, 0.1, 0.1, 1.0};
        emit page.movePage()->movedataok(true);
        page.findChild<QToolButton *>(QStringLiteral("electricalMotorSelBtn"))->click();
        clickMotorRow(page, 0);
        QVERIFY(page.motorSelOk);
        QSignalSpy tick(&page, &NewModeCalaulateForm::motorselok);

        page.loadPage()->values[5] = 0; // lead 0
        QVERIFY(!reportLoad(page));
        for (const char *field :
             {"validTorque", "maxTorque", "maxLoadJ", "needSpeed", "validPower"})
            QCOMPARE(motorField(page, field), QStringLiteral("--"));
        QVERIFY(!page.motorSelOk);
        QCOMPARE(tick.count(), 1);
        QVERIFY(page.chosenMotor().isEmpty()); // not listed as chosen
        page.collectAxisData(0);
        QCOMPARE(page.projectMap.value(QStringLiteral("selScr0/model")), servoRow.first());

        page.loadPage()->values[5] = 10;
        QVERIFY(reportLoad(page));
        QVERIFY(page.motorSelOk);
        QCOMPARE(page.chosenMotor(), servoRow);
        QCOMPARE(motorField(page, "validTorque"), QStringLiteral("0.173"));

        // 2000 kg more: 2100 × 9.8 × 0.1 × 0.01 / (0.9 × 2π) = 3.64 N·m, above
        // the motor's rated 1.27 N·m.
        page.loadPage()->values[0] = 2080;
        QVERIFY(reportLoad(page));
        QVERIFY(!page.motorSelOk);
        QCOMPARE(motorField(page, "validTorque"), QStringLiteral("3.639"));
        QCOMPARE(page.motorPage()->chosenMotor, servoRow);

        page.loadPage()->values[0] = 80;
        QVERIFY(reportLoad(page));
        QVERIFY(page.motorSelOk);
        emit page.movePage()->movedataok(false);
        QVERIFY(!page.motorSelOk);
        QCOMPARE(motorField(page, "needSpeed"), QStringLiteral("--"));
        QCOMPARE(tick.count(), 5);
    }

    // A motion field still being typed in commits when the mechanism question
    // takes the focus: while it is asked the combo already shows the other
    // mechanism, but the figures are those of the one kept. Motion 0.15 m in
    // 0.2 / 0.2 / 0.2 s with a 0.2 s dwell: v = 0.375 m/s, 60 × 0.375 / 0.01
    // = 2250 r/min; α = 1.875 / 0.01 × 2π = 1178.1 rad/s² for 0.4 s of 0.8 s,
    // so √(0.1733² + (3.766e-4)² × 1178.1² / 2) = 0.358 N·m.
    void cancelledMechanismChangeKeepsTheRequirements()
    {
        NewModeCalaulateForm page(&db);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        enterBallScrew(page.loadPage());
        QVERIFY(reportLoad(page));
        page.findChild<QToolButton *>(QStringLiteral("moveCurveBtn"))->click();
        moveForm *motion = page.movePage();
        QTest::mouseClick(motion->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                          Qt::LeftButton);
        const char *const fields[] = {"lineEdit_9", "lineEdit_10", "lineEdit_11", "lineEdit_12",
                                      "lineEdit_13"};
        for (const char *field : fields) {
            QLineEdit *e = motion->findChild<QLineEdit *>(QLatin1String(field));
            e->setFocus();
            TestInput::typeInto(e, QLatin1String(field == fields[0] ? "0.1" : "0.2"));
        }
        QVERIFY(page.moveOk);
        page.findChild<QToolButton *>(QStringLiteral("electricalMotorSelBtn"))->click();
        clickMotorRow(page, 0);
        QVERIFY(page.motorSelOk);

        page.findChild<QToolButton *>(QStringLiteral("moveCurveBtn"))->click();
        QLineEdit *distance = motion->findChild<QLineEdit *>(QStringLiteral("lineEdit_9"));
        distance->setFocus();
        QVERIFY(distance->hasFocus());
        distance->selectAll();
        QTest::keyClicks(distance, QStringLiteral("0.15"));
        QTimer::singleShot(0, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Cancel)->click();
        });
        auto *combo = page.loadPage()->findChild<QComboBox *>(QStringLiteral("comboBox"));
        combo->setCurrentIndex(2);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(page.loadPage()->currentMechanism, 0);

        QVERIFY(qAbs(page.motorPage()->requirements.maxSpeed - 2250.0) < 1e-9);
        QVERIFY(qAbs(page.motorPage()->requirements.loadTorque - 0.17330) < 1e-5);
        QCOMPARE(motorField(page, "validTorque"), QStringLiteral("0.358"));
        QVERIFY(page.motorSelOk);
        QCOMPARE(page.chosenMotor(), servoRow);
    }

    void sideBarPages()
    {
        NewModeCalaulateForm page(&db);
        auto *panel = page.findChild<QWidget *>(QStringLiteral("widget_2"));
        page.findChild<QToolButton *>(QStringLiteral("moveCurveBtn"))->click();
        QCOMPARE(shownPage(page), 3);
        QVERIFY(panel->isHidden());
        page.findChild<QToolButton *>(QStringLiteral("transferSelBtn"))->click();
        QCOMPARE(shownPage(page), 2);
        QVERIFY(!panel->isHidden());
    }

    // The side bar cannot be dragged, the picture panel sits at the right, and
    // each status icon on the top left corner of its side-bar button.
    void layout()
    {
        NewModeCalaulateForm page(&db);
        auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"));
        QCOMPARE(stack->count(), 6);
        QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("page_5"));
        // The pages after the load page are made when first asked for.
        const QWidget *made[] = {page.loadPage(), page.linkPage(), page.movePage(),
                                 page.motorPage()};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(stack->widget(i + 1), made[i]);
        QCOMPARE(stack->widget(5)->objectName(), QStringLiteral("page_6"));

        const QString style =
            QStringLiteral("QSplitter::handle{ background-color: rgb(179,179,179);}"
                           "QSplitter {border: 0px solid black}");
        auto *pages = qobject_cast<QSplitter *>(stack->parentWidget());
        QVERIFY(pages);
        QCOMPARE(pages->parentWidget(), static_cast<QWidget *>(&page));
        QCOMPARE(pages->size(), QSize(1000, 750));
        QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("sideBar"));
        QVERIFY(!pages->handle(1)->isEnabled());
        QCOMPARE(pages->styleSheet(), style);
        QCOMPARE(pages->handleWidth(), 2);

        auto *panel = page.findChild<QWidget *>(QStringLiteral("widget_2"));
        QCOMPARE(panel->geometry(), QRect(690, 40, 300, 600));
        auto *pictureSplitter =
            qobject_cast<QSplitter *>(page.findChild<PixWidget *>()->parentWidget());
        QVERIFY(pictureSplitter);
        QCOMPARE(pictureSplitter->parentWidget(), panel);
        QCOMPARE(pictureSplitter->orientation(), Qt::Vertical);
        QCOMPARE(pictureSplitter->size(), QSize(300, 600));
        QCOMPARE(pictureSplitter->styleSheet(), style);
        QCOMPARE(pictureSplitter->widget(1)->objectName(), QStringLiteral("stackedWidget_3"));

        // Icons of the page itself, top to bottom: load, chain, motion.
        QList<QLabel *> icons = page.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(icons.size(), 3);
        std::sort(icons.begin(), icons.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
        const char *const buttons[] = {"loadSelBtn", "transferSelBtn", "moveCurveBtn"};
        const int tops[] = {24, 100, 175};
        QWidget *sideBar = page.findChild<QWidget *>(QStringLiteral("sideBar"));
        page.show();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(icons[i]->geometry(), QRect(4, tops[i], 16, 16));
            QVERIFY(icons[i]->testAttribute(Qt::WA_TransparentForMouseEvents));
            const QRect button(sideBar->findChild<QToolButton *>(QLatin1String(buttons[i]))
                                   ->mapTo(&page, QPoint(0, 0)),
                               QSize(74, 75));
            QVERIFY2(button.contains(icons[i]->geometry()), buttons[i]);
        }
        // The labels hold the pictures at the size they show them.
        auto shown = [](const char *path) {
            return QPixmap(QLatin1String(path))
                .toImage()
                .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QImage ok = shown(":/rec/ok.ico");
        const QImage notOk = shown(":/rec/!.ico");
        QCOMPARE(icons[0]->pixmap(Qt::ReturnByValue).toImage(), notOk);
        QCOMPARE(icons[1]->pixmap(Qt::ReturnByValue).toImage(), ok);
        QCOMPARE(icons[2]->pixmap(Qt::ReturnByValue).toImage(), notOk);
        page.loadIconChange(true);
        page.linkIconChange(false);
        page.moveIconChange(true);
        QCOMPARE(icons[0]->pixmap(Qt::ReturnByValue).toImage(), ok);
        QCOMPARE(icons[1]->pixmap(Qt::ReturnByValue).toImage(), notOk);
        QCOMPARE(icons[2]->pixmap(Qt::ReturnByValue).toImage(), ok);
    }

    void collectsEveryPageKeys()
    {
        NewModeCalaulateForm page(&db);
        page.projectMap.insert(QStringLiteral("stale/key"), QStringLiteral("x"));
        page.collectAxisData(2);
        const QStringList keys = page.projectMap.keys();
        QVERIFY(!keys.contains(QStringLiteral("stale/key")));
        const int loadKeys =
            keys.filter(QRegularExpression(QStringLiteral("^(model2/index|load2/Box\\d+)$")))
                .size();
        QCOMPARE(loadKeys, 62);
        QVERIFY(keys.contains(QStringLiteral("linkNum2/num")));
        QVERIFY(keys.contains(QStringLiteral("move2/mode")));
        QVERIFY(keys.contains(QStringLiteral("selScr2/model")));
    }

    // Written to an INI file and read into a new page: the same mechanism,
    // the same values to the last digit and the same chosen motor.
    void saveAndReopenAxis()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        {
            NewModeCalaulateForm page(&db);
            confirmNextBox();
            page.loadPage()->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(5);
            page.loadPage()->values[59] = 4e-5; // 0.4 kg·cm²
            page.loadPage()->values[56] = 12.345678;
            ProjectMap motorKeys{{QStringLiteral("selScr1/model"), servoRow.first()}};
            page.motorPage()->loadSettings(motorKeys, 1);
            QVERIFY(page.motorSelOk);
            QSettings settings(path, QSettings::IniFormat);
            page.writeAxisData(&settings, 1);
        }
        QSettings settings(path, QSettings::IniFormat);
        ProjectMap map;
        for (const QString &key : settings.allKeys())
            map.insert(key, settings.value(key).toString());
        QCOMPARE(map.value(QStringLiteral("model1/index")), QStringLiteral("5"));
        QCOMPARE(map.value(QStringLiteral("load1/Box57")), QStringLiteral("0.9000"));
        // A motion the motor meets: the generic linear asks no torque of it,
        // and 4e-5 kg·m² is 0.95 times its rotor.
        writeSimpleMotion(&map, 1);

        NewModeCalaulateForm page(&db);
        QStringList events;
        connect(page.loadPage(), &loadForm::loaddataok, [&] { events << "load"; });
        connect(page.linkPage(), &LinkForm::linkdataok, [&] { events << "chain"; });
        connect(page.movePage(), &moveForm::movedataok, [&] { events << "motion"; });
        connect(&page, &NewModeCalaulateForm::motorselok,
                [&](bool ok) { events << (ok ? "motor chosen" : "motor reset"); });
        page.readAxisData(map, 1);

        QCOMPARE(page.loadPage()->currentMechanism, 5);
        QCOMPARE(page.loadPage()->values[59], 4e-5);
        QCOMPARE(page.loadPage()->values[56], 12.345678);
        QVERIFY(page.motorSelOk);
        QCOMPARE(page.motorPage()->chosenMotor, servoRow);
        // Load first (its change resets the motor), then chain, motion, and the
        // motor restored last.
        QCOMPARE(events.first(), QStringLiteral("load"));
        QCOMPARE(events.indexOf(QStringLiteral("motor reset")), 1);
        QVERIFY(events.indexOf(QStringLiteral("chain")) > 1);
        QVERIFY(events.lastIndexOf(QStringLiteral("motion")) >
                events.indexOf(QStringLiteral("chain")));
        QCOMPARE(events.last(), QStringLiteral("motor chosen"));
        QCOMPARE(events.count(QStringLiteral("motor chosen")), 1);
    }

    // The chain, motion and motor pages are made when they are first shown or
    // needed. Whatever happened to the axis before, the late pages end as pages
    // made at once: the same reports, keys, figures, chosen motor, rules and look.
    void pagesMadeLateAsMadeAtOnce_data()
    {
        // What happens to both axis pages, in order: keys with a motor read,
        // the mechanism changed (which resets the chosen motor), a valid ball
        // screw entered (which needs the chain and the motion).
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("new axis") << QStringList();
        QTest::newRow("new axis, mechanism changed") << QStringList{"change"};
        QTest::newRow("new axis, load entered") << QStringList{"load"};
        QTest::newRow("read with a motor") << QStringList{"read"};
        QTest::newRow("read, then mechanism changed") << QStringList{"read", "change"};
        QTest::newRow("mechanism changed, then read") << QStringList{"change", "read"};
        QTest::newRow("read, then load entered") << QStringList{"read", "load"};
    }
    void pagesMadeLateAsMadeAtOnce()
    {
        QFETCH(QStringList, steps);
        ProjectMap keys;
        {
            NewModeCalaulateForm source(&db);
            enterBallScrew(source.loadPage());
            reportLoad(source);
            source.motorPage()->loadSettings(
                {{QStringLiteral("selScr0/model"), servoRow.first()},
                 {QStringLiteral("selScr0/Tclass"), QStringLiteral("2.5")},
                 {QStringLiteral("selScr0/vstr"), servoRow.at(1)}},
                0);
            source.collectAxisData(0);
            keys = source.projectMap;
            writeSimpleMotion(&keys, 0);
        }
        NewModeCalaulateForm early(&db);
        NewModeCalaulateForm late(&db);
        early.linkPage();
        early.movePage();
        early.motorPage();
        QStringList reports[2];
        NewModeCalaulateForm *pages[2] = {&early, &late};
        for (int i = 0; i < 2; ++i) {
            connect(pages[i], &NewModeCalaulateForm::motorselok,
                    [&reports, i](bool ok) { reports[i] << (ok ? "chosen" : "reset"); });
            // A change is a mark: how often a page sets it does not matter.
            connect(pages[i], &NewModeCalaulateForm::ProjectChanged, [&reports, i] {
                if (reports[i].isEmpty() || reports[i].last() != "changed")
                    reports[i] << "changed";
            });
            pages[i]->setAxisId(3);
            for (const QString &step : steps) {
                if (step == "read") {
                    pages[i]->readAxisData(renumberAxisKeys(keys, 3), 3);
                } else if (step == "load") {
                    enterBallScrew(pages[i]->loadPage());
                    QVERIFY(reportLoad(*pages[i]));
                } else {
                    confirmNextBox();
                    auto *type =
                        pages[i]->loadPage()->findChild<QComboBox *>(QStringLiteral("comboBox"));
                    type->setCurrentIndex(type->currentIndex() == 2 ? 1 : 2);
                }
            }
        }
        QCOMPARE(reports[1], reports[0]);
        QCOMPARE(late.motorSelOk, early.motorSelOk);
        // The keys' motor meets their inputs (those of servedAxisKeys): it is
        // chosen once read, until a mechanism change resets it; the same
        // load entered again leaves it chosen.
        QCOMPARE(late.motorSelOk, steps.contains("read") && steps.last() != "change");
        QCOMPARE(torqueText(late), torqueText(early));
        QCOMPARE(inertiaText(late), inertiaText(early));
        QCOMPARE(late.TM, early.TM);
        QCOMPARE(late.chosenMotor(), early.chosenMotor());
        early.collectAxisData(3);
        late.collectAxisData(3);
        QCOMPARE(late.projectMap, early.projectMap);

        MotorSelForm *made = late.motorPage();
        QCOMPARE(reports[1], reports[0]);
        QCOMPARE(late.motorSelOk, early.motorSelOk);
        QCOMPARE(made->chosenMotor, early.motorPage()->chosenMotor);
        QVERIFY(made->rules == early.motorPage()->rules);
        late.collectAxisData(3);
        QCOMPARE(late.projectMap, early.projectMap);
        for (const char *button :
             {"loadSelBtn", "transferSelBtn", "moveCurveBtn", "electricalMotorSelBtn"}) {
            for (NewModeCalaulateForm *page : pages)
                QTest::mouseClick(page->findChild<QAbstractButton *>(button), Qt::LeftButton);
            // As a user sees them: after the event loop has run (charts lay out then).
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(late.grab().toImage().convertToFormat(QImage::Format_RGB32),
                     early.grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    }

    void pasteCopiesTheMotorPage_data()
    {
        QTest::addColumn<bool>("sourceHasMotor");
        QTest::addColumn<bool>("withSource");
        QTest::newRow("source with motor") << true << true;
        QTest::newRow("source without motor") << false << true;
        QTest::newRow("no source page") << true << false;
    }

    void pasteCopiesTheMotorPage()
    {
        QFETCH(bool, sourceHasMotor);
        QFETCH(bool, withSource);
        NewModeCalaulateForm source(&db);
        source.setAxisId(0);
        enterBallScrew(source.loadPage());
        reportLoad(source);
        source.movePage()->motionResult = {0.1, 0.1, 0.1, 1.0};
        emit source.movePage()->movedataok(true);
        if (sourceHasMotor)
            source.motorPage()->loadSettings({{QStringLiteral("selScr0/model"), servoRow.first()}},
                                             0);
        source.findChild<QToolButton *>(QStringLiteral("electricalMotorSelBtn"))->click();
        source.collectAxisData(0);

        NewModeCalaulateForm pasted(&db);
        pasted.setAxisId(1);
        pasted.copyAxisData(source.projectMap, 0, withSource ? &source : nullptr);

        QCOMPARE(pasted.loadPage()->values[0], 80.0);
        QCOMPARE(pasted.loadPage()->values[4], 0.00785);
        const bool copied = sourceHasMotor && withSource;
        QCOMPARE(pasted.motorSelOk, copied);
        QCOMPARE(pasted.motorPage()->chosenMotor.isEmpty(), !copied);
        QCOMPARE(pasted.motorPage()->requirements.maxSpeed, copied ? 600.0 : 0.0);
        if (copied) {
            // the source's candidates and table, not an empty list
            QCOMPARE(pasted.motorPage()->candidates, QList<ServoMotorRecord>{servoRow});
            QCOMPARE(cellText(pasted.motorPage()->findChild<QTableView *>("tableWidget"), 0, 0),
                     servoRow.first());
        }
    }

    // A source opened from a file and not visited since: its motor page, made
    // for the copy, holds the requirements of its keys, and the copy lists
    // their candidates with the source's motor, ✓ and all.
    void pasteOfAnUnvisitedSource()
    {
        NewModeCalaulateForm source(&db);
        source.setAxisId(0);
        source.readAxisData(servedAxisKeys(0), 0);
        QVERIFY(source.motorSelOk);
        source.collectAxisData(0);

        NewModeCalaulateForm pasted(&db);
        pasted.setAxisId(1);
        pasted.copyAxisData(source.projectMap, 0, &source);
        QVERIFY(pasted.motorSelOk);
        QCOMPARE(pasted.motorPage()->chosenMotor, servoRow);
        QCOMPARE(pasted.motorPage()->candidates, QList<ServoMotorRecord>{servoRow});
        QCOMPARE(motorField(pasted, "validTorque"), motorField(source, "validTorque"));
        // The load's RMS over the cycle: √(0.1733² + (3.766e-4 × 785.4)² / 2)
        QCOMPARE(motorField(pasted, "validTorque"), QStringLiteral("0.272"));
    }

    // A reopened axis counts its saved motor as chosen only when the motor
    // meets what the saved keys require under the saved rules, worked out
    // without its pages; the pages, made later, agree, and the saved model
    // stays in the keys either way.
    void reopenedMotorMeetsTheSavedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("as saved") << QString() << QString() << true;
        // 2080 + 20 kg: T = 2100 × 9.8 × 0.1 × 0.01 / (0.9 × 2π) = 3.64 N·m,
        // above its rated 1.27 N·m
        QTest::newRow("load made heavier") << "load4/Box0"
                                           << "2080.0000" << false;
        // ratio 8.97 above the bound
        QTest::newRow("inertia ratio rule") << "selScr4/maxjr"
                                            << "5.000" << false;
        QTest::newRow("voltage rule") << "selScr4/vstr"
                                      << "380" << false;
        QTest::newRow("torque level 100%") << "selScr4/Tclass"
                                           << "1.000" << true;
        // lead 0 mm: the ball-screw form refuses it
        QTest::newRow("invalid load") << "load4/Box5"
                                      << "0.0000" << false;
        // a reducer of efficiency 0
        QTest::newRow("invalid chain") << "link4-2/f4"
                                       << "0" << false;
        // a dwell of 0 s is below the simple page's bounds
        QTest::newRow("invalid motion") << "move4/t0"
                                        << "0" << false;
        QTest::newRow("no motion") << "move4/mode"
                                   << "0" << false;
        QTest::newRow("a model the catalogue lacks") << "selScr4/model"
                                                     << "SV-GONE" << false;
    }

    void reopenedMotorMeetsTheSavedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, chosen);
        ProjectMap keys = servedAxisKeys(4);
        if (!key.isEmpty()) {
            QVERIFY(keys.contains(key));
            keys[key] = value;
        }
        const ServoMotorRecord saved =
            catalogueMotor(db.servoMotors, keys.value(MotorSelForm::modelKey(4)));
        QCOMPARE(savedMotorFits(keys, 4, saved), chosen);

        NewModeCalaulateForm page(&db, nullptr, NewModeCalaulateForm::WhenShown);
        page.setAxisId(4);
        page.readOwnAxisKeys(keys, 4);
        QVERIFY(!page.isBuilt());
        QCOMPARE(page.motorSelOk, chosen);
        QSignalSpy tick(&page, &NewModeCalaulateForm::motorselok);
        page.reemitMotorSelection();
        QCOMPARE(tick.takeFirst().at(0).toBool(), chosen);
        // the list and the export take only a chosen motor
        QCOMPARE(page.chosenMotor(), chosen ? servoRow : ServoMotorRecord());
        page.collectAxisData(4);
        QCOMPARE(page.projectMap, keys);

        page.show();
        QVERIFY(page.isBuilt());
        QCOMPARE(page.motorSelOk, chosen);
        MotorSelForm *motor = page.motorPage();
        QCOMPARE(motor->motorChosen, chosen);
        QCOMPARE(page.motorSelOk, chosen);
        QCOMPARE(page.chosenMotor(), chosen ? servoRow : ServoMotorRecord());
        // building reports the state again, never another one
        if (!tick.isEmpty())
            QCOMPARE(tick.last().at(0).toBool(), chosen);
        page.collectAxisData(4);
        QCOMPARE(page.projectMap.value("selScr4/vstr"), keys.value("selScr4/vstr"));
        if (saved.isEmpty())
            return; // a motor page finds no motor of that model to keep
        QCOMPARE(motor->chosenMotor, servoRow);
        QCOMPARE(page.projectMap.value(MotorSelForm::modelKey(4)), servoRow.first());
    }

    void reemitsMotorSelection()
    {
        NewModeCalaulateForm page(&db);
        QSignalSpy motor(&page, &NewModeCalaulateForm::motorselok);
        page.reemitMotorSelection();
        page.motorPage()->loadSettings({{QStringLiteral("selScr0/model"), servoRow.first()}}, 0);
        page.reemitMotorSelection();
        QCOMPARE(motor.count(), 3);
        QCOMPARE(motor.at(0).at(0).toBool(), false);
        QCOMPARE(motor.at(2).at(0).toBool(), true);
    }

    void pageChangesAreRelayed()
    {
        NewModeCalaulateForm page(&db);
        QSignalSpy changed(&page, &NewModeCalaulateForm::ProjectChanged);
        emit page.linkPage()->ProjectChanged();
        emit page.movePage()->ProjectChanged();
        emit page.motorPage()->ProjectChanged();
        enterBallScrew(page.loadPage());
        reportLoad(page); // a value edit
        QCOMPARE(changed.count(), 4);
    }
};

QTEST_MAIN(TestAxisPage)
#include "tst_axispage.moc"
