#include <QtTest>

#include <cmath>

#include "servo/servoscreening.h"
#include "servofixture.h"
#include "toolkit/numberdisplay.h"

Q_DECLARE_METATYPE(ScreenRules)
Q_DECLARE_METATYPE(MotorRequirements)

namespace {

QStringList models(const QList<ServoMotorRecord> &rows)
{
    QStringList out;
    for (const ServoMotorRecord &r : rows)
        out << r.value(0);
    return out;
}

QStringList ratioTexts(const QList<double> &ratios)
{
    QStringList out;
    for (double r : ratios)
        out << QString::number(r, 'f', 3);
    return out;
}

} // namespace

class TestServoScreening : public QObject
{
    Q_OBJECT
private slots:
    void requirementFigures_data()
    {
        QTest::addColumn<MotorRequirements>("q");
        QTest::addColumn<QString>("maxTorque");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("inertia");
        // 2.5 + 0.0005·2000 = 3.5; 2800·2π/60 · 5.25 / 0.9 = 1710.4226
        QTest::newRow("load torque added")
            << MotorRequirements{2.5, 0.0005, 2000, 1, 1, 2800, 0.9} << "3.5"
            << "1710.423"
            << "5.0e-04";
        // 0.001·1000 = 1; 3000·2π/60 · 1.5 / 0.9 = 523.5988
        QTest::newRow("inertia only") << MotorRequirements{0, 0.001, 1000, 1, 1, 3000, 0.9} << "1"
                                      << "523.599"
                                      << "0.001";
        // J already at the motor shaft: 0.4 + 0.0012·800/0.8 = 1.6, not 0.012
        QTest::newRow("behind a 10:1 reducer")
            << MotorRequirements{0.4, 0.0012, 800, 10, 0.8, 1500, 0.9} << "1.6"
            << "418.879"
            << "0.001";
    }

    void requirementFigures()
    {
        QFETCH(MotorRequirements, q);
        QFETCH(QString, maxTorque);
        QFETCH(QString, power);
        QFETCH(QString, inertia);
        const double tmax = requiredMaxTorque(q);
        QCOMPARE(formatNumber(tmax, 3), maxTorque);
        QCOMPARE(formatNumber(requiredPower(q, tmax), 3), power);
        QCOMPARE(formatNumber(q.loadInertia, 3), inertia);
    }

    // From row 0 on; the rotor's own inertia counts; both bounds inclusive.
    // SV-Z000-00 covers the peak exactly, but its rated 0.5 N·m is below the
    // load's continuous 1 N·m.
    void candidatesNeedTheRotorTorque()
    {
        const MotorRequirements q = fixtureRequirements();
        const double tmax = requiredMaxTorque(q);
        QCOMPARE(tmax, 1.5);
        const MotorList c = findCandidates(fixtureMotors(), q, tmax);
        QCOMPARE(models(c.motors), (QStringList{"SV-A060-07", "SV-A060-04", "SV-H130-75"}));
        QCOMPARE(ratioTexts(c.ratios.mid(0, 3)), (QStringList{"5.000", "2.500", "0.500"}));

        // At 0.5 N·m its rated torque just covers the load; without rotor
        // inertia its ratio is infinite and only the screening tests that.
        MotorRequirements light = q;
        light.loadTorque = 0.5;
        const MotorList d = findCandidates(fixtureMotors(), light, requiredMaxTorque(light));
        QCOMPARE(models(d.motors).last(), QStringLiteral("SV-Z000-00"));
        QVERIFY(std::isinf(d.ratios.last()));
    }

    void rmsTorqueFigures()
    {
        // √(1 + 0.0005² · 1e6) = √1.25
        QVERIFY(qFuzzyCompare(rmsTorque(1.0, 0.0005, {0.0, 1e6}), std::sqrt(1.25)));
        // 1 + 2 · 0.0005 · 250 + 0.0005² · 250000: the cross term counts the mean
        QVERIFY(qFuzzyCompare(rmsTorque(1.0, 0.0005, {250.0, 250000.0}), std::sqrt(1.3125)));
        // without a cycle the torque's magnitude
        QCOMPARE(rmsTorque(-2.0, 0.1, {}), 2.0);
        // A constant 3 rad/s² that just cancels the torque: 0, not the NaN of
        // a rounding below 0.
        const double cancelled = rmsTorque(-0.9, 0.3, {3.0, 9.0});
        QVERIFY(cancelled >= 0.0 && cancelled < 1e-7);
        QVERIFY(std::isnan(rmsTorque(1.0, 0.0005, {0.0, qQNaN()})));

        // Load and motor: k = J / ETA, then plus the rotor (2 kg·cm²).
        const MotorRequirements q{1.0, 0.0005, 1000, 10, 0.5, 3000, 0.9};
        const CycleFigures cycle{0.0, 1e6};
        QVERIFY(qFuzzyCompare(loadRmsTorque(q, cycle), std::sqrt(2.0)));       // k 0.001
        QVERIFY(qFuzzyCompare(motorRmsTorque(q, cycle, fixtureMotors().at(1)), // k 0.0012
                              std::sqrt(1.0 + 1.44)));
    }

    // The continuous torque a motor gives over the cycle is its own: the
    // load's plus its rotor's share; its rated torque must cover it.
    // Fixture: T 1 N·m, J 0.0005 kg·m², ETA 1; k = 0.0006 (SV-A060-07),
    // 0.0007 (SV-A060-04), 0.0015 (SV-H130-75).
    void rmsTorqueScreensCandidates_data()
    {
        QTest::addColumn<double>("meanAccel");
        QTest::addColumn<double>("meanSquare");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"SV-A060-07", "SV-A060-04", "SV-H130-75"};
        QTest::newRow("no cycle") << 0.0 << 0.0 << all;
        // SV-H130-75: √(1 + 0.0015² · 250000) = 1.25 ≤ 1.5
        QTest::newRow("symmetric, light") << 0.0 << 250000.0 << all;
        // SV-H130-75: √(1 + 2.25) = 1.803 > 1.5; SV-A060-04: √1.49 = 1.221 ≤ 1.27
        QTest::newRow("symmetric") << 0.0 << 1e6 << QStringList{"SV-A060-07", "SV-A060-04"};
        // SV-A060-04: √(1 + 0.637) = 1.279 > 1.27
        QTest::newRow("symmetric, heavy") << 0.0 << 1.3e6 << QStringList{"SV-A060-07"};
        // Ends moving, 1000 rad/s² for a quarter of the cycle. SV-H130-75:
        // √(1 + 2 · 0.0015 · 250 + 0.5625) = 1.521 > 1.5; SV-A060-04:
        // √(1 + 0.35 + 0.1225) = 1.213 ≤ 1.27
        QTest::newRow("ends moving")
            << 250.0 << 250000.0 << QStringList{"SV-A060-07", "SV-A060-04"};
        // Decelerating on the whole: the mean lowers it (SV-H130-75 0.901).
        QTest::newRow("ends slower") << -250.0 << 250000.0 << all;
        QTest::newRow("not a number") << 0.0 << qQNaN() << QStringList{};
    }

    void rmsTorqueScreensCandidates()
    {
        QFETCH(double, meanAccel);
        QFETCH(double, meanSquare);
        QFETCH(QStringList, expected);
        const MotorRequirements q = fixtureRequirements();
        const MotorList c =
            findCandidates(fixtureMotors(), q, requiredMaxTorque(q), {meanAccel, meanSquare});
        QCOMPARE(models(c.motors), expected);
    }

    // A catalogue number that reads as infinite or NaN is no number (0): an
    // infinite maximum torque or speed never passes for a strong motor.
    void infiniteCatalogueNumbersAreNoNumbers()
    {
        const MotorRequirements q = fixtureRequirements();
        QList<ServoMotorRecord> motors;
        for (const char *text : {"inf", "1e400", "nan", "INF"}) {
            ServoMotorRecord torque = fixtureMotors().first();
            torque[0] = QStringLiteral("T-%1").arg(text);
            torque[ServoColumn::MaxTorque] = text;
            ServoMotorRecord speed = fixtureMotors().first();
            speed[0] = QStringLiteral("N-%1").arg(text);
            speed[ServoColumn::MaxSpeed] = text;
            motors << torque << speed;
        }
        QCOMPARE(models(findCandidates(motors, q, requiredMaxTorque(q)).motors), QStringList());
    }

    void undefinedRequirementsListNothing()
    {
        MotorRequirements q = fixtureRequirements();
        q.totalEfficiency = 0.0;
        q.loadInertia = 0.0; // 0/0
        QVERIFY(std::isnan(requiredMaxTorque(q)));
        QVERIFY(findCandidates(fixtureMotors(), q, requiredMaxTorque(q)).motors.isEmpty());
        QVERIFY(findCandidates({}, fixtureRequirements(), 1.5).motors.isEmpty());
    }

    void screening_data()
    {
        QTest::addColumn<ScreenRules>("rules");
        QTest::addColumn<QStringList>("expected");
        const ScreenRules d;
        auto with = [d](auto change) {
            ScreenRules r = d;
            change(r);
            return r;
        };
        QTest::newRow("defaults") << d << QStringList{"SV-A060-07"};
        QTest::newRow("80%") << with([](ScreenRules &r) { r.Tclass = 0.8; })
                             << QStringList{"SV-A060-07", "SV-H130-75"};
        QTest::newRow("100%") << with([](ScreenRules &r) { r.Tclass = 1.0; })
                              << QStringList{"SV-A060-07", "SV-A060-04", "SV-H130-75"};
        QTest::newRow("voltage") << with([](ScreenRules &r) {
            r.Tclass = 1.0;
            r.vstr = "AC380V";
        }) << QStringList{"SV-H130-75"};
        QTest::newRow("brake") << with([](ScreenRules &r) {
            r.Tclass = 1.0;
            r.bandstr = "带抱闸";
        }) << QStringList{"SV-A060-04", "SV-H130-75"};
        QTest::newRow("flange") << with([](ScreenRules &r) {
            r.Tclass = 1.0;
            r.flstr = "60";
        }) << QStringList{"SV-A060-07", "SV-A060-04"};
        QTest::newRow("encoder, exact text") << with([](ScreenRules &r) {
            r.Tclass = 1.0;
            r.encostr = "17bit绝对值";
        }) << QStringList{};
        QTest::newRow("power 400 W to 750 W, both inclusive") << with([](ScreenRules &r) {
            r.Tclass = 1.0;
            r.minp = 400;
            r.maxp = 750;
        }) << QStringList{"SV-A060-07", "SV-A060-04"};
        QTest::newRow("power up to 7499 W") << with([](ScreenRules &r) {
            r.Tclass = 1.0;
            r.maxp = 7499;
        }) << QStringList{"SV-A060-07", "SV-A060-04"};
        QTest::newRow("ratio 1 to 4") << with([](ScreenRules &r) {
            r.Tclass = 1.0;
            r.minjr = 1;
            r.maxjr = 4;
        }) << QStringList{"SV-A060-04"};
        QTest::newRow("ratio up to 2.5, inclusive") << with([](ScreenRules &r) {
            r.Tclass = 1.0;
            r.maxjr = 2.5;
        }) << QStringList{"SV-A060-04", "SV-H130-75"};
        QTest::newRow("crossed power bounds") << with([](ScreenRules &r) {
            r.minp = 7500;
            r.maxp = 50;
        }) << QStringList{};
    }

    void screening()
    {
        QFETCH(ScreenRules, rules);
        QFETCH(QStringList, expected);
        const MotorRequirements q = fixtureRequirements();
        const double tmax = requiredMaxTorque(q);
        const MotorList c = findCandidates(fixtureMotors(), q, tmax);
        const MotorList s = screenCandidates(c.motors, rules, q, tmax);
        QCOMPARE(models(s.motors), expected);
        for (int i = 0; i < s.motors.size(); ++i)
            QCOMPARE(s.ratios.at(i), inertiaRatio(q.loadInertia, s.motors.at(i)));
    }

    // Options keep the order of first appearance; the first candidate's texts
    // are among them.
    void optionLists()
    {
        const MotorList c = findCandidates(fixtureMotors(), fixtureRequirements(), 1.5);
        QCOMPARE(distinctValues(c.motors, 1), (QStringList{"", "AC220V", "AC380V"}));
        QCOMPARE(distinctValues(c.motors, 4), (QStringList{"", "60", "130"}));
        QCOMPARE(distinctValues(c.motors, 10),
                 (QStringList{"", "17Bit绝对值", "17Bit增量式", "多圈23Bit绝对值"}));
        QCOMPARE(distinctValues({}, 11), QStringList{""});
    }

    void torqueLevels()
    {
        QCOMPARE(torqueClassForIndex(0, 0.8), 0.6);
        QCOMPARE(torqueClassForIndex(2, 0.6), 1.0);
        QCOMPARE(torqueClassForIndex(-1, 0.8), 0.8);
        QCOMPARE(torqueIndexForClass(0.8), 1);
        QCOMPARE(torqueIndexForClass(0.7), -1);
    }

    void ruleKeysRoundTrip()
    {
        ScreenRules r;
        r.vstr = "AC220V";
        r.bandstr = "带抱闸";
        r.Tclass = 0.8;
        r.minp = 400;
        r.maxjr = 12.5;
        ProjectMap map;
        writeScreenRules(&map, 3, r);
        QCOMPARE(map.value("selScr3/Tclass"), QStringLiteral("0.800"));
        QCOMPARE(map.value("selScr3/minp"), QStringLiteral("400.000"));
        QCOMPARE(map.value("selScr3/maxp"), QStringLiteral("7500.000"));
        QCOMPARE(map.value("selScr3/minjr"), QStringLiteral("0.000"));
        QCOMPARE(map.value("selScr3/maxjr"), QStringLiteral("12.500"));
        QCOMPARE(map.value("selScr3/flstr"), QString(""));
        QCOMPARE(map.size(), 9);
        QCOMPARE(readScreenRules(map, 3), r);
    }

    // A key that is absent or holds no number keeps its default rule; a 0
    // there would let no motor pass.
    void missingRuleKeysKeepDefaults()
    {
        const ProjectMap map{
            {"selScr0/Tclass", "x"}, {"selScr0/maxjr", "nan"}, {"selScr0/vstr", "AC220V"}};
        ScreenRules expected;
        expected.vstr = "AC220V";
        QCOMPARE(readScreenRules(map, 0), expected);
    }

    // A saved model is the last catalogue row of its code; an unknown one is none.
    void catalogueMotorOfSavedModel()
    {
        const QList<ServoMotorRecord> motors = {{"A", "220"}, {"B", "220"}, {"A", "380"}};
        QCOMPARE(catalogueMotor(motors, "A"), (ServoMotorRecord{"A", "380"}));
        QCOMPARE(catalogueMotor(motors, "B"), (ServoMotorRecord{"B", "220"}));
        QVERIFY(catalogueMotor(motors, "C").isEmpty());
        QVERIFY(catalogueMotor({}, "A").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServoScreening)
#include "tst_servoscreening.moc"
