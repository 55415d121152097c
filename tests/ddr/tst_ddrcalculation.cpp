#include <QtTest>

#include "ddr/ddrcalculation.h"
#include "ddrfixture.h"
#include "motordb/drivecodes.h"
#include "support/consolecapture.h"

#include <cmath>

using namespace DdrCalc;

class TestDdrCalculation : public QObject
{
    Q_OBJECT
private slots:
    void profile_data();
    void profile();
    void capGivesExactTriangle();
    void loadTorques();
    void samplesHaveCornersAndSteps();
    void screeningAndMargins();
    void motorTorques_data();
    void motorTorques();
    void loadOnlyTorques();
    void voltageRuleAndDriveRow_data();
    void voltageRuleAndDriveRow();
    void interfaceLetterAndPower();
    void brakingUsesRotorPlusLoadInertia();
    void brakingNotNeeded_data();
    void brakingNotNeeded();
    void cableCodes();
};

void TestDdrCalculation::profile_data()
{
    QTest::addColumn<bool>("speedMode");
    QTest::addColumn<bool>("triangle");
    QTest::addColumn<QVector<double>>("in");  // θ, ω or t_a, α or t_v, t_d
    QTest::addColumn<QVector<double>>("out"); // ω, α_a, α_d, t_a, t_v, t_d, cycle

    QTest::newRow("speed mode trapezoid") << true << false << QVector<double>{360, 180, 360, 0}
                                          << QVector<double>{180, 360, 360, 0.5, 1.5, 0.5, 2.7};
    QTest::newRow("speed equal to the cap") << true << false << QVector<double>{90, 180, 360, 0}
                                            << QVector<double>{180, 360, 360, 0.5, 0, 0.5, 1.2};
    QTest::newRow("distance trapezoid") << false << false << QVector<double>{360, 0.5, 1.5, 0.5}
                                        << QVector<double>{180, 360, 360, 0.5, 1.5, 0.5, 2.7};
    QTest::newRow("distance triangle ignores t_v")
        << false << true << QVector<double>{360, 0.5, 1.5, 0.5}
        << QVector<double>{720, 1440, 1440, 0.5, 0, 0.5, 1.2};
    QTest::newRow("asymmetric triangle") << false << true << QVector<double>{90, 0.5, 0, 1.0}
                                         << QVector<double>{120, 240, 120, 0.5, 0, 1.0, 1.7};
}

void TestDdrCalculation::profile()
{
    QFETCH(bool, speedMode);
    QFETCH(bool, triangle);
    QFETCH(QVector<double>, in);
    QFETCH(QVector<double>, out);
    ProfileInput i = speedModeCase();
    i.speedMode = speedMode;
    i.triangle = triangle;
    i.angle = in[0];
    if (speedMode) {
        i.speed = in[1];
        i.acceleration = in[2];
    } else {
        i.accelTime = in[1];
        i.constantTime = in[2];
        i.decelTime = in[3];
    }
    const Profile p = solveProfile(i);
    QCOMPARE(p.maxSpeed, out[0]);
    QCOMPARE(p.acceleration, out[1]);
    QCOMPARE(p.deceleration, out[2]);
    QCOMPARE(p.accelTime, out[3]);
    QCOMPARE(p.constantTime, out[4]);
    QCOMPARE(p.decelTime, out[5]);
    QCOMPARE(p.cycleTime, out[6]);
    QCOMPARE(p.timeAxisMax, out[6]);
    QCOMPARE(p.speedAxisMax, out[0]);
}

void TestDdrCalculation::capGivesExactTriangle()
{
    // √(300·100) is irrational: without care t_v comes out as rounding noise.
    ProfileInput in = speedModeCase();
    in.angle = 100;
    in.acceleration = 300;
    in.speed = 500;
    const Profile p = solveProfile(in);
    QVERIFY(p.capped);
    QCOMPARE(p.maxSpeed, std::sqrt(30000.0));
    // Exactly 0 (QCOMPARE would let rounding noise pass as zero).
    QVERIFY(p.constantTime == 0.0);
    QVERIFY(!std::signbit(p.constantTime));
    // No constant phase: the torque steps from accelerating straight to braking.
    const Samples s = sampleProfile(p);
    const double tf = in.frictionTorque;
    for (const QPointF& pt : s.torque)
        QVERIFY2(pt.y() != tf, "a friction-torque point in a triangle");

    in.speed = 100; // below the cap: entered speed kept
    const Profile below = solveProfile(in);
    QVERIFY(!below.capped);
    QCOMPARE(below.maxSpeed, 100.0);
}

void TestDdrCalculation::loadTorques()
{
    const Profile p = solveProfile(speedModeCase());
    QCOMPARE(p.accelRad, 6.283188);
    QVERIFY(qAbs(p.accelTorque - 4.9269925) < 1e-9);
    QVERIFY(qAbs(p.decelTorque + 2.9269925) < 1e-9);
    QVERIFY(qAbs(p.speedRpm - 30.000006) < 1e-9);
    QCOMPARE(p.torqueAxisMax, p.accelTorque);
    QCOMPARE(p.torqueAxisMin, p.decelTorque);
}

void TestDdrCalculation::samplesHaveCornersAndSteps()
{
    const Samples s = sampleProfile(solveProfile(speedModeCase()));
    // Both curves start at the origin, the torque stepping up to the
    // accelerating torque at once; the speed's next sample is one step in.
    QCOMPARE(s.speed.first(), QPointF(0, 0));
    QCOMPARE(s.speed.at(1), QPointF(0.01, 3.6));
    QCOMPARE(s.torque.first(), QPointF(0, 0));
    QCOMPARE(s.torque.at(1), QPointF(0, 4.93));
    QVERIFY(s.speed.contains(QPointF(0.5, 180)));
    const int corner = s.torque.indexOf(QPointF(0.5, 4.93));
    QVERIFY(corner >= 0);
    QCOMPARE(s.torque.at(corner + 1), QPointF(0.5, 1));
    const int decel = s.torque.indexOf(QPointF(2, 1));
    QVERIFY(decel >= 0);
    QCOMPARE(s.torque.at(decel + 1), QPointF(2, -2.9));
    QCOMPARE(s.speed.last(), QPointF(2.7, 0));
    QCOMPARE(s.torque.last(), QPointF(2.7, 0));

    // A triangle jumps from the accelerating to the braking torque at t_a.
    ProfileInput tri = speedModeCase();
    tri.angle = 90;
    const Samples t = sampleProfile(solveProfile(tri));
    const int top = t.torque.indexOf(QPointF(0.5, 4.93));
    QCOMPARE(t.torque.at(top + 1), QPointF(0.5, -2.9));
}

void TestDdrCalculation::screeningAndMargins()
{
    const Profile p = solveProfile(speedModeCase());
    const QList<DdrMotorRecord> kept = screenMotors(fixtureMotors(), p);
    // DA-1 and DA-4 cannot give their own peak torque (4.992 N·m with a
    // 0.002 kg·m² rotor) although DA-4's 3.93 N·m covers the load's 3.927;
    // DA-2 lacks speed (30 < 30.000006 rpm).
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.at(0).first(), QStringLiteral("DA-3"));
    QCOMPARE(marginText(kept.at(0), p), QStringLiteral("88%"));

    DdrMotorRecord bad = fixtureMotors().at(2);
    bad[5] = QStringLiteral("fast"); // not a number: counts as 0 and fails
    QVERIFY(screenMotors({bad}, p).isEmpty());
}

void TestDdrCalculation::motorTorques_data()
{
    QTest::addColumn<DdrMotorRecord>("motor");
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("rms");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<bool>("listed");
    // The profile of speedModeCase(): t_a = t_d = 0.5 s, t_v = 1.5 s, t0 = 0.2 s,
    // S·α = 1.25 × 6.283188 rad/s². With rotor J_r and diameter D:
    // T_mu = 0.01 × 10 × 9.81 × D / 2000, T_a = S·α·(J_r + 0.5),
    // peak = T_mu + T_a + 1, constant T_f + T_mu, braking 1 − T_a + T_mu.
    // J_r 0.02, D 150: T_mu = 0.073575, T_a = 4.0840722; RMS² = (0.5 × 5.1576472²
    // + 1.5 × 1.073575² + 0.5 × 3.0104972²) / 2.7; margin 5 / 2.6916 − 1 = 85.8 %.
    QTest::newRow("rotor 0.02, diameter 150")
        << DdrMotorRecord{"DX", "5", "12", "", "", "200", "0.02", "150"} << 5.1576472 << 2.6916231
        << "85%" << true;
    QTest::newRow("DA-3") << fixtureMotors().at(2) << 5.1036324 << 2.6568464 << "88%" << true;
    // Short in peak torque for its own rotor: not listed, whatever its margin.
    QTest::newRow("DA-4") << fixtureMotors().at(3) << 4.9917505 << 2.6031428 << "-61%" << false;
    // A maximum torque a hair above its own peak passes, a hair below fails.
    QTest::newRow("maximum just above the peak")
        << DdrMotorRecord{"DY", "5", "5.1576473", "", "", "200", "0.02", "150"} << 5.1576472
        << 2.6916231 << "85%" << true;
    QTest::newRow("maximum just below the peak")
        << DdrMotorRecord{"DZ", "5", "5.157647", "", "", "200", "0.02", "150"} << 5.1576472
        << 2.6916231 << "85%" << false;
}

void TestDdrCalculation::motorTorques()
{
    QFETCH(DdrMotorRecord, motor);
    QFETCH(double, peak);
    QFETCH(double, rms);
    QFETCH(QString, margin);
    QFETCH(bool, listed);
    const Profile p = solveProfile(speedModeCase());
    const Torques m = DdrCalc::motorTorques(motor, p);
    QVERIFY2(qAbs(m.peak - peak) < 1e-7, qPrintable(QString::number(m.peak, 'g', 10)));
    QVERIFY2(qAbs(m.rms - rms) < 1e-7, qPrintable(QString::number(m.rms, 'g', 10)));
    // The margin is the same motor's RMS torque against its continuous torque.
    QCOMPARE(marginText(motor, p), margin);
    QCOMPARE(screenMotors({motor}, p).size(), listed ? 1 : 0);
}

void TestDdrCalculation::loadOnlyTorques()
{
    // No rotor, no bearing: peak 1.25 × 6.283188 × 0.5 + 1 = 4.9269925; RMS
    // over 0.5 s at that, 1.5 s at T_f = 1, 0.5 s at 1 − 3.9269925 and 0.2 s at 0:
    // √((0.5 × 4.9269925² + 1.5 + 0.5 × 2.9269925²) / 2.7) = 2.5763361.
    const Profile p = solveProfile(speedModeCase());
    const Torques load = DdrCalc::loadOnlyTorques(p);
    QVERIFY(qAbs(load.peak - 4.9269925) < 1e-7);
    QVERIFY(qAbs(load.rms - 2.5763361) < 1e-7);
    QCOMPARE(load.peak, p.accelTorque);
}

void TestDdrCalculation::voltageRuleAndDriveRow_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("backEmf");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("rated"); // empty: no row
    QTest::addColumn<QString>("peak");

    QTest::newRow("below 250 keeps 220 V") << "VXD60-A100S" << 249.999 << "VXD60-A100S"
                                           << "7.6"
                                           << "17";
    QTest::newRow("250 switches to 380 V") << "VXD60-A100S" << 250.0 << "VXD60-A100T"
                                           << "4.7"
                                           << "16.9";
    QTest::newRow("other letter case matches") << "vxd60-a150s" << 0.0 << "vxd60-a150s"
                                               << "11.6"
                                               << "28";
    QTest::newRow("10 characters get the letter") << "VXD60-A200" << 300.0 << "VXD60-A200T"
                                                  << "8.4"
                                                  << "24";
    QTest::newRow("short model left") << "VXD60" << 300.0 << "VXD60"
                                      << ""
                                      << "";
    QTest::newRow("no 380 V row for 400 W") << "VXD60-A040S" << 260.0 << "VXD60-A040T"
                                            << ""
                                            << "";
}

void TestDdrCalculation::voltageRuleAndDriveRow()
{
    QFETCH(QString, model);
    QFETCH(double, backEmf);
    QFETCH(QString, after);
    QFETCH(QString, rated);
    QFETCH(QString, peak);
    ConsoleCapture console;
    const QString switched = applyVoltageRule(model, backEmf);
    QCOMPARE(console.lines(), QStringList());
    QCOMPARE(switched, after);
    const QStringList row = DriveCodes::matchDriveRow(DriveCodes::driveTableRows(), switched);
    QCOMPARE(row.value(1), rated);
    QCOMPARE(row.value(2), peak);
}

void TestDdrCalculation::interfaceLetterAndPower()
{
    QCOMPARE(withInterfaceLetter("VXD60-A100S", 1), QStringLiteral("VXD60-B100S"));
    QCOMPARE(withInterfaceLetter("VXD60-B100S", 0), QStringLiteral("VXD60-A100S"));
    QCOMPARE(withInterfaceLetter("VXD60-A100S", 2), QStringLiteral("VXD60-A100S"));
    QCOMPARE(DriveCodes::modelPower("VXD60-A075S"), 750);
    QCOMPARE(DriveCodes::modelPower("VXD60-Axx5S"), 0);
    QCOMPARE(backEmfVoltage(fixtureMotors().at(2), 180), 314.1594);
}

void TestDdrCalculation::brakingUsesRotorPlusLoadInertia()
{
    // ω = π rad/s, α = 2π rad/s²: t_d = 0.5 s; E = ½ × 50.01 × ω² = 246.790 J;
    // the 1410 µF bus takes 45.0495 J; P = 403.480 W, a quarter of it 100.870 W.
    const QStringList row = DriveCodes::driveTableRows().at(5);
    const DdrMotorRecord motor{"M", "", "", "", "", "", "0.01"}; // rotor inertia kg·m² at 6
    QCOMPARE(systemInertia(motor, 50), 50.01);
    QCOMPARE(inertiaRatio(motor, 50), 5000.0);
    const Braking b = brakingCheck(180, 360, systemInertia(motor, 50), row);
    QVERIFY(b.needed());
    QCOMPARE(b.resistance, QStringLiteral("35.000"));
    QCOMPARE(b.power, QStringLiteral("100.870"));
}

void TestDdrCalculation::brakingNotNeeded_data()
{
    QTest::addColumn<double>("deceleration");
    QTest::addColumn<double>("inertia");
    QTest::addColumn<bool>("withRow");
    QTest::newRow("bus takes it all") << 360.0 << 0.51 << true;
    QTest::newRow("no deceleration") << 0.0 << 50.0 << true;
    QTest::newRow("no drive row") << 360.0 << 50.0 << false;
}

void TestDdrCalculation::brakingNotNeeded()
{
    QFETCH(double, deceleration);
    QFETCH(double, inertia);
    QFETCH(bool, withRow);
    const Braking b = brakingCheck(180, deceleration, inertia,
                                   withRow ? DriveCodes::driveTableRows().at(2) : QStringList());
    QVERIFY(!b.needed());
    QCOMPARE(b.resistance, QStringLiteral("N/A"));
    QCOMPARE(b.power, QStringLiteral("N/A"));
}

void TestDdrCalculation::cableCodes()
{
    QStringList enc = initialEncoderPieces();
    const QString encStart = joinCode(enc);
    QCOMPARE(encStart, QStringLiteral("ECL4-T-M-DD"));
    setCablePiece(enc, CableOption::EncoderBrand, 1);
    setCablePiece(enc, CableOption::EncoderLength, 2);
    setCablePiece(enc, CableOption::EncoderType, 1);
    setCablePiece(enc, CableOption::EncoderSpecial, 1);
    QCOMPARE(joinCode(enc), QStringLiteral("ECL7-Y-A-DD-N01"));
    setCablePiece(enc, CableOption::EncoderLength, 3); // the encoder cable has no 10 m
    setCablePiece(enc, CableOption::EncoderBrand, -1);
    QCOMPARE(joinCode(enc), QStringLiteral("ECL7-Y-A-DD-N01"));

    QStringList pow = initialPowerPieces();
    QCOMPARE(joinCode(pow), QStringLiteral("PCL4-T"));
    setCablePiece(pow, CableOption::PowerLength, 1);
    setCablePiece(pow, CableOption::PowerLength, 3);
    QCOMPARE(joinCode(pow), QStringLiteral("PCL10-T")); // 10 m has a piece of its own
    setCablePiece(pow, CableOption::PowerRing, 1);
    setCablePiece(pow, CableOption::PowerSpecial, 1);
    setCablePiece(pow, CableOption::PowerBrand, 2);
    QCOMPARE(joinCode(pow), QStringLiteral("PCL10-W-MR-N01"));
}

QTEST_GUILESS_MAIN(TestDdrCalculation)
#include "tst_ddrcalculation.moc"
