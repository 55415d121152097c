#include <QtTest>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "axis/loadphysics.h"
#include "support/consolecapture.h"

using F = LoadResult::Field;
using Stages = QVector<TransmissionStage>;

Q_DECLARE_METATYPE(LoadResult)
Q_DECLARE_METATYPE(MechanismType)
Q_DECLARE_METATYPE(MotionResult)
Q_DECLARE_METATYPE(Stages)

namespace {

LoadResult load(std::initializer_list<std::pair<int, double>> fields)
{
    LoadResult r;
    for (const auto &f : fields)
        r[f.first] = f.second;
    return r;
}

// Hand-worked figures carry ten significant digits.
bool near(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-9 * std::fabs(expected) + 1e-15;
}

#define COMPARE_NEAR(actual, expected)                                                             \
    QVERIFY2(near((actual), (expected)), qPrintable(QStringLiteral("%1 = %2, expected %3")         \
                                                        .arg(#actual)                              \
                                                        .arg((actual), 0, 'g', 12)                 \
                                                        .arg((expected), 0, 'g', 12)))

// 100 kg on a level ball screw, μ 0.1, lead 10 mm, η 0.9, shaft Ø20 mm × 500 mm of steel.
LoadResult ballScrew()
{
    return load({{F::M, 100},
                 {F::Mu, 0.1},
                 {F::P_B, 0.01},
                 {F::Eta, 0.9},
                 {F::D, 0.02},
                 {F::L_B, 0.5},
                 {F::Rho, 7850}});
}

// The load mechanism of every figure below: 0.0003149567149 kg·m² at the screw
// (see mechanismModels, row "ball screw level").
constexpr double ballScrewJ = 0.0003149567149;

} // namespace

class TestLoadPhysics : public QObject
{
    Q_OBJECT
private slots:
    void mechanismIndex()
    {
        QCOMPARE(mechanismFromIndex(0), std::optional<MechanismType>(MechanismType::BallScrew));
        QCOMPARE(mechanismFromIndex(3), std::optional<MechanismType>(MechanismType::RackPinion));
        QCOMPARE(mechanismFromIndex(5), std::optional<MechanismType>(MechanismType::GenericLinear));
        QVERIFY(!mechanismFromIndex(-1));
        QVERIFY(!mechanismFromIndex(6));
    }

    void mechanismModels_data()
    {
        QTest::addColumn<MechanismType>("type");
        QTest::addColumn<LoadResult>("in");
        QTest::addColumn<double>("fax");
        QTest::addColumn<double>("tl");
        QTest::addColumn<double>("jm");
        QTest::addColumn<double>("jb");
        QTest::addColumn<double>("j");
        QTest::addColumn<double>("x");

        // FAX = 0.1 × 100 × 9.8 = 98 N; TL = 98 × 0.01 / (0.9 × 6.283185307) = 0.98 / 5.654866776
        //     = 0.1733020491 N·m;
        // JM = 100 × (0.01 / 6.283185307)² = 100 × 2.533029591e-6 = 2.533029591e-4 kg·m²;
        // JB = 7850 × 3.1415926535 × 0.5 × 0.02⁴ × 0.03125 = 12330.75117 × 1.6e-7 × 0.03125
        //    = 6.165375582e-5 kg·m²; J = 3.149567149e-4 kg·m²; X = lead = 0.01 m.
        QTest::newRow("ball screw level")
            << MechanismType::BallScrew << ballScrew() << 98.0 << 0.1733020491 << 2.533029591e-4
            << 6.165375582e-5 << ballScrewJ << 0.01;

        // Vertical: μ drops out, FAX = 10 × 9.8 + 20 + 5 = 123 N;
        // TL = 123 × 0.005 / (0.8 × 6.283185307) = 0.615 / 5.026548246 = 0.1223503625 N·m;
        // JM = 10 × (0.005 / 6.283185307)² = 6.332573978e-6; no shaft data, J_OL 0.001.
        QTest::newRow("ball screw vertical")
            << MechanismType::BallScrew
            << load({{F::M, 10},
                     {F::Mu, 0.5},
                     {F::Theta, 90},
                     {F::F_A, 20},
                     {F::F_F, 5},
                     {F::P_B, 0.005},
                     {F::Eta, 0.8},
                     {F::J_OL, 0.001}})
            << 123.0 << 0.1223503625 << 6.332573978e-6 << 0.0 << 0.001006332574 << 0.005;

        // Belt 20 kg on drums Ø100 mm of 2 kg, μ 0.1, external force 10 N, η 0.9, J_OL 0.001:
        // FAX = 0.1 × 196 + 10 = 29.6 N; TL = 29.6 × 0.1 / 1.8 = 1.644444444 N·m;
        // JM = 20 × 0.05² = 0.05; JB = 2 × 2 × 0.1² × 0.125 = 0.005 (two drums);
        // J = 0.056 kg·m²; X = 3.1415926535 × 0.1 = 0.31415926535 m.
        QTest::newRow("belt pulley")
            << MechanismType::BeltPulley
            << load({{F::M, 20},
                     {F::D, 0.1},
                     {F::M_B, 2},
                     {F::Mu, 0.1},
                     {F::F_A, 10},
                     {F::Eta, 0.9},
                     {F::J_OL, 0.001}})
            << 29.6 << 1.644444444444 << 0.05 << 0.005 << 0.056 << 0.31415926535;

        // Table 50 kg Ø400 mm, 20 kg load at 100 mm, support Ø300 mm, μ 0.05, T_F 1 N·m, η 0.9:
        // FAX = 70 × 9.8 × 0.05 = 34.3 N; TL = (34.3 × 0.3 × 0.5 + 1) / 0.9 = 6.145 / 0.9
        //     = 6.827777778 N·m; JB = 50 × 0.16 × 0.125 = 1.0; JM = 20 × 0.01 = 0.2; J = 1.2.
        QTest::newRow("rotary table") << MechanismType::RotaryTable
                                      << load({{F::M_T, 50},
                                               {F::D_T, 0.4},
                                               {F::M_L, 20},
                                               {F::R, 0.1},
                                               {F::D_SP, 0.3},
                                               {F::Mu, 0.05},
                                               {F::T_F, 1},
                                               {F::Eta, 0.9}})
                                      << 34.3 << 6.827777777778 << 0.2 << 1.0 << 1.2 << 0.0;

        // Rack 50 kg up 30°, μ 0.2, friction 10 N, pinion Ø50 mm with 1e-4 kg·m², η 0.9:
        // θr = 30 / 360 × 6.283185307 = 0.5235987756; cos 0.8660254038, sin 0.5;
        // FAX = (0.1732050808 + 0.5) × 490 + 10 = 339.8704896 N;
        // TL = 339.8704896 × 0.05 / 1.8 = 9.440846932 N·m; JM = 50 × 0.025² = 0.03125;
        // J = 0.03125 + 0.0001 = 0.03135; X = 3.1415926535 × 0.05 = 0.157079632675 m.
        QTest::newRow("rack and pinion")
            << MechanismType::RackPinion
            << load({{F::M, 50},
                     {F::Mu, 0.2},
                     {F::Theta, 30},
                     {F::F_F, 10},
                     {F::D_P, 0.05},
                     {F::J_P, 1e-4},
                     {F::Eta, 0.9}})
            << 339.8704895653 << 9.440846932368 << 0.03125 << 0.0 << 0.03135 << 0.157079632675;

        // T_F 2 + T_C 7 N·m at η 0.9 = 10 N·m; J = J_OL 0.1 + J_L 0.5 = 0.6;
        // X = 360 / 360 × 6.283185307 rad.
        QTest::newRow("generic rotary") << MechanismType::GenericRotary
                                        << load({{F::T_F, 2},
                                                 {F::T_C, 7},
                                                 {F::Eta, 0.9},
                                                 {F::J_L, 0.5},
                                                 {F::J_OL, 0.1},
                                                 {F::S_L, 360}})
                                        << 0.0 << 10.0 << 0.0 << 0.0 << 0.6 << 6.283185307;

        // F_C 100 + F_F 20 N over 20 mm/rev at η 0.8: TL = 120 × 0.02 / (6.283185307 × 0.8)
        //     = 2.4 / 5.026548246 = 0.4774648293 N·m (μ and M_L add no force);
        // J = 10 × (0.02 / 6.283185307)² = 10 × 1.013211836e-5 = 1.013211836e-4; X = 0.02 m.
        QTest::newRow("generic linear")
            << MechanismType::GenericLinear
            << load({{F::F_C, 100},
                     {F::F_F, 20},
                     {F::Mu, 0.3},
                     {F::M_L, 10},
                     {F::S_L, 0.02},
                     {F::Eta, 0.8}})
            << 0.0 << 0.4774648293 << 0.0 << 0.0 << 1.013211836e-4 << 0.02;
    }

    void mechanismModels()
    {
        QFETCH(MechanismType, type);
        QFETCH(LoadResult, in);
        QFETCH(double, fax);
        QFETCH(double, tl);
        QFETCH(double, jm);
        QFETCH(double, jb);
        QFETCH(double, j);
        QFETCH(double, x);

        const MechanismLoad m = mechanismLoad(type, in);
        COMPARE_NEAR(m.FAX, fax);
        COMPARE_NEAR(m.TL, tl);
        COMPARE_NEAR(m.JM, jm);
        COMPARE_NEAR(m.JB, jb);
        COMPARE_NEAR(m.J, j);
        COMPARE_NEAR(m.X, x);

        // Before the chain (empty chain, no J_OM) the axis shows the mechanism's own figures.
        const AxisPhysics axis = calculateAxis(type, in, {}, MotionResult{0.1, 0.1, 0.1, 1.0});
        QVERIFY(axis.isValid());
        QCOMPARE(axis.NI, 1.0);
        QCOMPARE(axis.ETA, 1.0);
        QCOMPARE(axis.J, m.J);
        QCOMPARE(axis.TM, m.TL + in[F::T_CM]);
    }

    void chainFold_data()
    {
        QTest::addColumn<Stages>("stages");
        QTest::addColumn<double>("mechanismJ");
        QTest::addColumn<double>("jom");
        QTest::addColumn<double>("ni");
        QTest::addColumn<double>("eta");
        QTest::addColumn<double>("j");
        QTest::addColumn<double>("loss");

        QTest::newRow("empty chain: mechanism plus J_OM")
            << Stages{} << 0.3 << 0.02 << 1.0 << 1.0 << 0.32 << 0.0;
        QTest::newRow("one coupling adds its inertia")
            << Stages{{1, 0.004, 0, 1, 0}} << 0.3 << 0.0 << 1.0 << 1.0 << 0.304 << 0.0;
        // 1 / 10² = 0.01, then J_OM 0.001.
        QTest::newRow("reducer 10 before 1 kg·m²")
            << Stages{{10, 0, 0, 1, 0}} << 1.0 << 0.001 << 10.0 << 1.0 << 0.011 << 0.0;
        // (1 + 1) / 100 = 0.02: the stage's own load side is reduced with the load.
        QTest::newRow("reducer 10 with load-side inertia")
            << Stages{{10, 0, 1, 1, 0}} << 1.0 << 0.0 << 10.0 << 1.0 << 0.02 << 0.0;
        // Stage 1 at the motor keeps its 1 kg·m² whole: (0 + 1) / 100 + 0 = 0.01, then + 1.
        QTest::newRow("coupling at the motor, reducer behind it")
            << Stages{{1, 1, 0, 1, 0}, {10, 0, 0, 1, 0}} << 1.0 << 0.0 << 10.0 << 1.0 << 1.01
            << 0.0;
        // Mechanism side first: (0.5 + 2) / 25 + 0.1 = 0.2 at the load end of stage 1,
        // then (0.05 + 0.2) / 4 + 0.01 = 0.0725; NI 2 × 5 = 10, ETA 0.9 × 0.8 = 0.72.
        QTest::newRow("two stages 2 and 5")
            << Stages{{2, 0.01, 0.05, 0.9, 0}, {5, 0.1, 0.5, 0.8, 0}} << 2.0 << 0.0 << 10.0 << 0.72
            << 0.0725 << 0.0;

        // Loss torque acts at the stage's motor-side shaft: next to the motor it adds
        // as it is, further out it is referred through the stages in between.
        QTest::newRow("loss at the motor stage")
            << Stages{{2, 0, 0, 0.95, 0.5}} << 0.0 << 0.0 << 2.0 << 0.95 << 0.0 << 0.5;
        QTest::newRow("loss behind a 2:1 stage") << Stages{{2, 0, 0, 1, 0}, {2, 0, 0, 0.95, 0.5}}
                                                 << 0.0 << 0.0 << 4.0 << 0.95 << 0.0 << 0.25;
        // 0.1 + 1 / (2 × 0.9 × 5 × 0.8) = 0.1 + 1 / 7.2 = 0.2388888889; the last stage's own
        // ratio and efficiency lie beyond its motor-side shaft.
        QTest::newRow("loss of stages 1 and 3")
            << Stages{{2, 0, 0, 0.9, 0.1}, {5, 0, 0, 0.8, 0}, {3, 0, 0, 0.5, 1}} << 0.0 << 0.0
            << 30.0 << 0.36 << 0.0 << 0.2388888889;
    }

    void chainFold()
    {
        QFETCH(Stages, stages);
        QFETCH(double, mechanismJ);
        QFETCH(double, jom);
        QFETCH(double, ni);
        QFETCH(double, eta);
        QFETCH(double, j);
        QFETCH(double, loss);

        const ChainFold fold = foldChain(stages, mechanismJ, jom);
        COMPARE_NEAR(fold.NI, ni);
        COMPARE_NEAR(fold.ETA, eta);
        COMPARE_NEAR(fold.J, j);
        COMPARE_NEAR(fold.lossTorque, loss);
    }

    void stagesFromWidgetValues()
    {
        const double coupling[] = {0.0025};
        const TransmissionStage c = stageFromValues(StageKind::Coupling, coupling);
        QCOMPARE(c.ratio, 1.0);
        QCOMPARE(c.motorSideJ, 0.0025);
        QCOMPARE(c.loadSideJ, 0.0);
        QCOMPARE(c.efficiency, 1.0);
        QCOMPARE(c.lossTorque, 0.0);

        // Reducer of 3000 to 1000 r/min: ratio 3.
        const double reducer[] = {3000, 1000, 0.0003, 0.002, 0.95, 0.1};
        const TransmissionStage r = stageFromValues(StageKind::Reducer, reducer);
        QCOMPARE(r.ratio, 3.0);
        QCOMPARE(r.motorSideJ, 0.0003);
        QCOMPARE(r.loadSideJ, 0.002);
        QCOMPARE(r.efficiency, 0.95);
        QCOMPARE(r.lossTorque, 0.1);

        // Load pulley Ø60 over motor pulley Ø20: ratio 3.
        const double belt[] = {60, 20, 0, 0, 1, 0};
        QCOMPARE(stageFromValues(StageKind::Belt, belt).ratio, 3.0);
    }

    void motorTail_data()
    {
        QTest::addColumn<MechanismType>("type");
        QTest::addColumn<LoadResult>("in");
        QTest::addColumn<Stages>("stages");
        QTest::addColumn<MotionResult>("motion");
        QTest::addColumn<double>("tm");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("speedChange");
        QTest::addColumn<double>("accel");

        // NI 2 × 5 = 10: 10 × 60 × 0.1 / 0.01 = 6000 r/min; over a ramp of 0.1 m/s in 0.05 s
        // the same 6000 r/min, 2 × 6000 × 3.1415926535 / (0.05 × 60) = 12566.37061 rad/s²;
        // TM = 0.1733020491 / (10 × 0.9) = 0.01925578323 N·m.
        QTest::newRow("ball screw through 2 and 5")
            << MechanismType::BallScrew << ballScrew() << Stages{{2, 0, 0, 1, 0}, {5, 0, 0, 0.9, 0}}
            << MotionResult{0.1, 0.05, 0.1, 2.0} << 0.01925578323 << 6000.0 << 6000.0
            << 12566.370614;

        // The same screw through a 2:1 reducer at 0.95 with 0.5 N·m of loss:
        // TM = 0.1733020491 / 1.9 + 0.5 = 0.5912116048 N·m.
        QTest::newRow("ball screw, reducer with loss")
            << MechanismType::BallScrew << ballScrew() << Stages{{2, 0, 0, 0.95, 0.5}}
            << MotionResult{0.1, 0.05, 0.1, 2.0} << 0.5912116048 << 1200.0 << 1200.0
            << 2513.2741229;

        // Belt, no chain: 60 × 0.5 / 0.31415926535 = 95.49296586 r/min; ramp 0.5 m/s in 0.25 s:
        // 2 × 95.49296586 × 3.1415926535 / 15 = 40.0 rad/s² (= 2 m/s² / 0.05 m radius).
        QTest::newRow("belt pulley") << MechanismType::BeltPulley
                                     << load({{F::M, 20},
                                              {F::D, 0.1},
                                              {F::M_B, 2},
                                              {F::Mu, 0.1},
                                              {F::F_A, 10},
                                              {F::Eta, 0.9}})
                                     << Stages{} << MotionResult{0.5, 0.25, 0.5, 2.0}
                                     << 1.644444444444 << 95.49296586 << 95.49296586 << 40.0;

        // Rotary table, v 1 rad/s, a 2 rad/s², NI 1: 9.55 r/min, 2 rad/s²; TM 6.827777778.
        const LoadResult table = load({{F::M_T, 50},
                                       {F::D_T, 0.4},
                                       {F::M_L, 20},
                                       {F::R, 0.1},
                                       {F::D_SP, 0.3},
                                       {F::Mu, 0.05},
                                       {F::T_F, 1},
                                       {F::Eta, 0.9}});
        QTest::newRow("rotary table NI 1")
            << MechanismType::RotaryTable << table << Stages{} << MotionResult{1, 0.5, 1, 2}
            << 6.827777777778 << 9.55 << 0.0 << 2.0;
        // NI 10 at 0.9: 95.5 r/min, 20 rad/s², TM = 6.827777778 / 9 = 0.7586419753.
        QTest::newRow("rotary table NI 10")
            << MechanismType::RotaryTable << table << Stages{{10, 0, 0, 0.9, 0}}
            << MotionResult{1, 0.5, 1, 2} << 0.7586419753 << 95.5 << 0.0 << 20.0;
        QTest::newRow("rotary table, loss behind the reducer")
            << MechanismType::RotaryTable << table << Stages{{10, 0, 0, 0.9, 0}, {1, 0, 0, 1, 0.9}}
            << MotionResult{1, 0.5, 1, 2} << 0.7586419753 + 0.1 << 95.5 << 0.0 << 20.0;

        // Rack Ø50 mm, 0.2 m/s through a 4:1 stage at 0.95:
        // 4 × 60 × 0.2 / 0.157079632675 = 305.5774907 r/min, and the same over the ramp of
        // 0.2 m/s in 0.1 s: 2 × 305.5774907 × 3.1415926535 / 6 = 320 rad/s² (= 4 × 2 m/s² / 0.025
        // m). TM = 9.440846932 / (4 × 0.95) = 2.484433403.
        QTest::newRow("rack and pinion")
            << MechanismType::RackPinion
            << load({{F::M, 50},
                     {F::Mu, 0.2},
                     {F::Theta, 30},
                     {F::F_F, 10},
                     {F::D_P, 0.05},
                     {F::J_P, 1e-4},
                     {F::Eta, 0.9}})
            << Stages{{4, 0, 0, 0.95, 0}} << MotionResult{0.2, 0.1, 0.2, 2} << 2.484433403
            << 305.5774907 << 305.5774907 << 320.0;

        // Generic rotary, S_L 360, v 1 rad/s, NI 10: 10 × 60 / 6.283185307 = 95.49296586 r/min;
        // TM = 10 / 10 + T_CM 1 = 2 N·m (the motor-side torque bypasses the chain);
        // ramp 1 rad/s in 0.5 s: 10 × 2 rad/s² = 20 rad/s².
        QTest::newRow("generic rotary") << MechanismType::GenericRotary
                                        << load({{F::T_F, 2},
                                                 {F::T_C, 7},
                                                 {F::Eta, 0.9},
                                                 {F::J_L, 0.5},
                                                 {F::J_OL, 0.1},
                                                 {F::S_L, 360},
                                                 {F::T_CM, 1}})
                                        << Stages{{10, 0, 0, 1, 0}} << MotionResult{1, 0.5, 1, 2}
                                        << 2.0 << 95.49296586 << 95.49296586 << 20.0;

        // Generic linear, 20 mm/rev at 0.1 m/s through a 2:1 stage: 2 × 60 × 0.1 / 0.02
        // = 600 r/min; TM = 0.4774648293 / 2 + 0.5 = 0.7387324146 N·m; ramp 0.1 m/s in 0.2 s:
        // 2 × 600 × 3.1415926535 / 12 = 314.1592654 rad/s².
        QTest::newRow("generic linear")
            << MechanismType::GenericLinear
            << load({{F::F_C, 100},
                     {F::F_F, 20},
                     {F::M_L, 10},
                     {F::S_L, 0.02},
                     {F::Eta, 0.8},
                     {F::T_CM, 0.5}})
            << Stages{{2, 0, 0, 1, 0}} << MotionResult{0.1, 0.2, 0.1, 0.5} << 0.7387324146 << 600.0
            << 600.0 << 314.1592654;

        // A profile without acceleration ramp hands over 0, not 0 / 0.
        QTest::newRow("no ramp") << MechanismType::BallScrew << ballScrew() << Stages{}
                                 << MotionResult{0, 0, 0.1, 0} << 0.1733020491 << 600.0 << 0.0
                                 << 0.0;
    }

    void motorTail()
    {
        QFETCH(MechanismType, type);
        QFETCH(LoadResult, in);
        QFETCH(Stages, stages);
        QFETCH(MotionResult, motion);
        QFETCH(double, tm);
        QFETCH(double, speed);
        QFETCH(double, speedChange);
        QFETCH(double, accel);

        const AxisPhysics axis = calculateAxis(type, in, stages, motion);
        QVERIFY(axis.loadValid);
        QVERIFY(axis.motionValid);
        COMPARE_NEAR(axis.TM, tm);
        COMPARE_NEAR(axis.motorSpeed, speed);
        COMPARE_NEAR(axis.motorSpeedChange, speedChange);
        COMPARE_NEAR(axis.motorAccel, accel);
    }

    // The cycle means go to the motor shaft as α does: 2π·NI / travel per turn,
    // or NI for the rotary table; the mean square with the factor squared.
    void cycleMeansAtMotor_data()
    {
        QTest::addColumn<MechanismType>("type");
        QTest::addColumn<LoadResult>("in");
        QTest::addColumn<Stages>("stages");
        QTest::addColumn<double>("factor");

        // 2 × 3.1415926535 × 10 / 0.01
        QTest::newRow("ball screw through 2 and 5")
            << MechanismType::BallScrew << ballScrew() << Stages{{2, 0, 0, 1, 0}, {5, 0, 0, 0.9, 0}}
            << 6283.185307;
        QTest::newRow("rotary table NI 10")
            << MechanismType::RotaryTable
            << load({{F::M_T, 50}, {F::D_T, 0.4}, {F::Mu, 0.05}, {F::D_SP, 0.3}, {F::Eta, 0.9}})
            << Stages{{10, 0, 0, 0.9, 0}} << 10.0;
        // S_L 360° is one turn: 2π × 10 / 2π
        QTest::newRow("generic rotary")
            << MechanismType::GenericRotary
            << load({{F::T_C, 7}, {F::Eta, 0.9}, {F::J_L, 0.5}, {F::S_L, 360}})
            << Stages{{10, 0, 0, 1, 0}} << 10.0;
    }

    void cycleMeansAtMotor()
    {
        QFETCH(MechanismType, type);
        QFETCH(LoadResult, in);
        QFETCH(Stages, stages);
        QFETCH(double, factor);

        MotionResult motion{0.1, 0.1, 0.1, 1.0};
        motion.meanA = 0.25;
        motion.meanSquareA = 0.5;
        const AxisPhysics axis = calculateAxis(type, in, stages, motion);
        QVERIFY(axis.motionValid);
        COMPARE_NEAR(axis.motorAccelMean, 0.25 * factor);
        COMPARE_NEAR(axis.motorAccelMeanSquare, 0.5 * factor * factor);
    }

    void calculationWritesNothing()
    {
        // Every edit recalculates: nothing may reach the console in normal use.
        ConsoleCapture console;
        for (int type = 0; type <= 5; ++type)
            calculateAxis(*mechanismFromIndex(type),
                          load({{F::M, 20}, {F::D, 0.1}, {F::M_B, 2}, {F::Mu, 0.1}, {F::Eta, 0.9}}),
                          Stages{{2, 0.001, 0, 1, 0}}, MotionResult{0.1, 0.1, 0.1, 1});
        QCOMPARE(console.lines(), QStringList());
    }

    void completeAxisRequirements()
    {
        // Ball screw of ballScrew(), J_OM 0.0001; chain: coupling 0.0002 kg·m² at the motor,
        // then a reducer 3000 / 1000 (ratio 3) with 0.0003 kg·m² on its motor side, η 0.95;
        // profile: 0.5 m/s reached in 0.1 s, peak 5 m/s².
        LoadResult in = ballScrew();
        in[F::J_OM] = 0.0001;
        const double coupling[] = {0.0002};
        const double reducer[] = {3000, 1000, 0.0003, 0, 0.95, 0};
        const Stages chain{stageFromValues(StageKind::Coupling, coupling),
                           stageFromValues(StageKind::Reducer, reducer)};
        const AxisPhysics axis =
            calculateAxis(MechanismType::BallScrew, in, chain, MotionResult{0.5, 0.1, 0.5, 5.0});
        const std::optional<MotorRequirements> q = motorRequirements(axis);
        QVERIFY(q);
        // TM = 0.1733020491 / (3 × 0.95) = 0.1733020491 / 2.85 = 0.06080773654 N·m.
        COMPARE_NEAR(q->loadTorque, 0.06080773654);
        // J = 0.0003149567149 / 9 + 0.0003 = 0.0003349951905, + 0.0002 coupling,
        //   + 0.0001 J_OM = 0.0006349951905 kg·m².
        COMPARE_NEAR(q->loadInertia, 0.0006349951905);
        // 3 × 60 × 0.5 / 0.01 = 9000 r/min; 2 × 9000 × 3.1415926535 / (0.1 × 60) = 9424.777961.
        COMPARE_NEAR(q->angularAccel, 9424.777961);
        QCOMPARE(q->totalRatio, 3.0);
        QCOMPARE(q->totalEfficiency, 0.95);
        COMPARE_NEAR(q->maxSpeed, 9000.0);
        QCOMPARE(q->mechanismEfficiency, 0.9);
        // The inputs the model used are kept with the result.
        QCOMPARE(axis.load[F::M], 100.0);
        QCOMPARE(axis.motion.dt, 0.1);
        COMPARE_NEAR(axis.travelPerRev, 0.01);
    }

    void nonFiniteNeverLeaves_data()
    {
        QTest::addColumn<MechanismType>("type");
        QTest::addColumn<LoadResult>("in");
        QTest::addColumn<Stages>("stages");
        QTest::addColumn<bool>("loadValid");
        QTest::addColumn<bool>("motionValid");

        const double beltNoMotorPulley[] = {60, 0, 0, 0, 1, 0};
        QTest::newRow("stage ratio 0") << MechanismType::BallScrew << ballScrew()
                                       << Stages{{1, 0, 0, 1, 0}, {0, 0, 0, 1, 0}} << false << true;
        QTest::newRow("stage ratio 0, rotary table")
            << MechanismType::RotaryTable
            << load({{F::M_T, 50}, {F::D_T, 0.4}, {F::Mu, 0.05}, {F::D_SP, 0.3}, {F::Eta, 0.9}})
            << Stages{{0, 0, 0, 1, 0}} << false << true;
        QTest::newRow("stage efficiency 0")
            << MechanismType::GenericLinear
            << load({{F::F_C, 100}, {F::M_L, 10}, {F::S_L, 0.02}, {F::Eta, 0.8}})
            << Stages{{2, 0, 0, 0, 0}} << false << true;
        // f0 / 0 is an infinite ratio: it would reduce torque and inertia to nothing.
        QTest::newRow("belt without motor pulley")
            << MechanismType::BallScrew << ballScrew()
            << Stages{stageFromValues(StageKind::Belt, beltNoMotorPulley)} << false << false;
        QTest::newRow("mechanism efficiency 0")
            << MechanismType::RackPinion << load({{F::M, 50}, {F::Mu, 0.2}, {F::D_P, 0.05}})
            << Stages{} << false << true;
        QTest::newRow("lead 0") << MechanismType::BallScrew
                                << load({{F::M, 100}, {F::Mu, 0.1}, {F::Eta, 0.9}}) << Stages{}
                                << true << false;
        QTest::newRow("travel 0") << MechanismType::GenericRotary
                                  << load({{F::T_C, 1}, {F::Eta, 0.9}}) << Stages{} << true
                                  << false;
    }

    void nonFiniteNeverLeaves()
    {
        QFETCH(MechanismType, type);
        QFETCH(LoadResult, in);
        QFETCH(Stages, stages);
        QFETCH(bool, loadValid);
        QFETCH(bool, motionValid);

        const AxisPhysics axis = calculateAxis(type, in, stages, MotionResult{0.1, 0.1, 0.1, 1.0});
        QCOMPARE(axis.loadValid, loadValid);
        QCOMPARE(axis.motionValid, motionValid);
        for (double value : {axis.FAX, axis.TL, axis.JM, axis.JB, axis.J, axis.NI, axis.ETA,
                             axis.TM, axis.travelPerRev, axis.motorSpeed, axis.motorSpeedChange,
                             axis.motorAccel, axis.motorAccelMean, axis.motorAccelMeanSquare})
            QVERIFY(std::isfinite(value));
        QVERIFY(!motorRequirements(axis));
    }
};

QTEST_GUILESS_MAIN(TestLoadPhysics)
#include "tst_loadphysics.moc"
