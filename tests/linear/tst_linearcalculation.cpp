// Profile, thrust, screening, drive rule, braking and code pieces of the
// linear calculators, against figures worked out by hand.
#include <QtTest>

#include "linear/linearcalculation.h"
#include "motordb/drivecodes.h"
#include "toolkit/numberdisplay.h"

#include <climits>

namespace {
using namespace LinearInput;

LinearProfileInput speedMode(double m, double mu, double tilt, double L, double V, double a,
                             double t0, double S)
{
    LinearProfileInput in;
    in.values[Mass] = m;
    in.values[Friction] = mu;
    in.values[Tilt] = tilt;
    in.values[Stroke] = L;
    in.values[Speed] = V;
    in.values[Acceleration] = a;
    in.values[Dwell] = t0;
    in.values[Safety] = S;
    return in;
}

LinearProfileInput distanceMode(double m, double mu, double tilt, double resistance, double L,
                                double ta, double tv, double td, double t0, double S, bool triangle)
{
    LinearProfileInput in;
    in.speedMode = false;
    in.triangle = triangle;
    in.values[Mass] = m;
    in.values[Friction] = mu;
    in.values[Tilt] = tilt;
    in.values[Resistance] = resistance;
    in.values[Distance] = L;
    in.values[AccelTime] = ta;
    in.values[ConstTime] = tv;
    in.values[DecelTime] = td;
    in.values[Dwell] = t0;
    in.values[Safety] = S;
    return in;
}

// A catalogue row: only the fields the screening reads are set.
LinearMotorRecord motor(const QString& model, const QString& cont, double peak, double highMax,
                        const QString& bases = QStringLiteral("LMP120"))
{
    LinearMotorRecord r;
    for (int i = 0; i < LinearField::Count; ++i)
        r << QString();
    r[LinearField::Model] = model;
    r[LinearField::ContinuousThrust] = cont;
    r[LinearField::PeakThrust] = QString::number(peak);
    r[LinearField::HighMaxSpeed] = QString::number(highMax);
    r[LinearField::Bases] = bases;
    return r;
}

QStringList models(const QList<LinearMotorRecord>& rows)
{
    QStringList out;
    for (const LinearMotorRecord& r : rows)
        out << r.first();
    return out;
}
} // namespace

Q_DECLARE_METATYPE(LinearProfileInput)

class TestLinearCalculation : public QObject
{
    Q_OBJECT
private slots:
    void profileFigures_data();
    void profileFigures();
    void speedCapLeavesNoConstantPhase();
    void samplesBeginAndTurnAtCorners();
    void dwellHoldsTheLoad_data();
    void dwellHoldsTheLoad();
    void longDwellSampling();
    void screening();
    void margins_data();
    void margins();
    void highVoltageRule_data();
    void highVoltageRule();
    void braking_data();
    void braking();
    void moduleTexts();
};

// What the result fields show (formatNumber with 3 decimals).
void TestLinearCalculation::profileFigures_data()
{
    QTest::addColumn<LinearProfileInput>("in");
    QTest::addColumn<QStringList>("shown"); // Vm, am, ta, tv, td, cycle, Frms, Fmax

    QTest::newRow("speed mode trapezoid")
        << speedMode(10, 0.05, 0, 1, 0.5, 1, 0.5, 1.25)
        << QStringList{"0.5", "1", "0.5", "1.5", "0.5", "3", "9.133", "18.631"};
    // 30 degrees up, 5 N resistance: Fc = 0.1*98.1*cos30 + 98.1*sin30 + 5 = 62.546 N;
    // the dwell holds 98.1*sin30 = 49.05 N for 0.5 s:
    // Frms = sqrt((62.546² + 0.5 (75.879² + 49.212²) + 0.5 × 49.05²) / 2.5).
    QTest::newRow("tilted trapezoid by times")
        << distanceMode(10, 0.1, 30, 5, 1, 0.5, 1, 0.5, 0.5, 1, false)
        << QStringList{"0.667", "1.333", "0.5", "1", "0.5", "2.5", "60.678", "75.879"};
    // The typed constant time is ignored: V = 2L / (ta + td).
    QTest::newRow("triangle by times")
        << distanceMode(10, 0.05, 0, 0, 1, 0.5, 1, 0.5, 0.5, 1.25, true)
        << QStringList{"2", "4", "0.5", "0", "0.5", "1.5", "41.131", "56.131"};
    // 2 m/s over 1 m at 1 m/s² is capped to sqrt(L a) = 1 m/s.
    QTest::newRow("speed cap") << speedMode(10, 0.05, 0, 1, 2, 1, 0.5, 1.25)
                               << QStringList{"1", "1", "1", "0", "1", "2.5", "12.453", "18.631"};
    // Straight down: Fc = -98.1, Facc = -88.1, Fdec = -108.1, and the dwell
    // holds -98.1 N for 0.5 s. The peak is the braking thrust, not the
    // (negative) accelerating one.
    QTest::newRow("downward, peak from braking")
        << speedMode(10, 0.05, -90, 1, 0.5, 1, 0.5, 1.25)
        << QStringList{"0.5", "1", "0.5", "1.5", "0.5", "3", "122.837", "135.125"};
    // 45 degrees up, 20 kg: the dwell holds Fh = 196.2 sin45 = 138.734 N;
    // Fc = 13.873 + 138.734 = 152.608, Facc = 192.608, Fdec = 112.608 N.
    // 1.2 sqrt((152.608² 0.75 + (192.608² + 112.608²) 0.25 + 138.734² 0.5) / 1.75)
    // = 180.365 N (156.885 N without the hold).
    QTest::newRow("tilted, the dwell holds the load")
        << speedMode(20, 0.1, 45, 0.5, 0.5, 2, 0.5, 1.2)
        << QStringList{"0.5", "2", "0.25", "0.75", "0.25", "1.75", "180.365", "231.129"};
    // Straight up the hold is the whole weight, 196.2 N: 1.2 sqrt((196.2² 0.75
    // + (236.2² + 156.2²) 0.25 + 196.2² 0.5) / 1.75) = 236.834 N.
    QTest::newRow("vertical, the dwell holds the weight")
        << speedMode(20, 0.1, 90, 0.5, 0.5, 2, 0.5, 1.2)
        << QStringList{"0.5", "2", "0.25", "0.75", "0.25", "1.75", "236.834", "283.44"};
}

void TestLinearCalculation::profileFigures()
{
    QFETCH(LinearProfileInput, in);
    QFETCH(QStringList, shown);
    const LinearProfile p = calculateLinearProfile(in);
    const QStringList got{
        formatNumber(p.maxSpeed, 3),          formatNumber(p.acceleration, 3),
        formatNumber(p.accelTime, 3),         formatNumber(p.constantTime, 3),
        formatNumber(p.decelTime, 3),         formatNumber(p.cycleTime, 3),
        formatNumber(p.requiredRmsThrust, 3), formatNumber(p.requiredPeakThrust, 3)};
    QCOMPARE(got, shown);
}

void TestLinearCalculation::speedCapLeavesNoConstantPhase()
{
    // A speed just at the cap as well as above it: no rounding remainder.
    for (double v : {2.0, 1.0, std::sqrt(0.3 * 0.7) + 1e-9, std::sqrt(0.3 * 0.7)}) {
        const LinearProfile p =
            calculateLinearProfile(speedMode(10, 0.05, 0, 0.3, v, 0.7, 0.5, 1.25));
        QCOMPARE(p.constantTime, 0.0);
        QVERIFY(!std::signbit(p.constantTime));
        QCOMPARE(p.constantDistance, 0.0);
        // No constant-phase samples: the corner at ta goes straight to the braking thrust.
        const double fc = roundForDisplay(p.constantThrust, 2);
        for (const QPointF& s : p.forceSamples)
            QVERIFY2(s.y() != fc, qPrintable(QString::number(s.x())));
    }
    const LinearProfile capped = calculateLinearProfile(speedMode(10, 0.05, 0, 1, 2, 1, 0.5, 1.25));
    QVERIFY(capped.speedCapped);
    const LinearProfile below =
        calculateLinearProfile(speedMode(10, 0.05, 0, 1, 0.5, 1, 0.5, 1.25));
    QVERIFY(!below.speedCapped);
}

void TestLinearCalculation::samplesBeginAndTurnAtCorners()
{
    LinearProfileInput in = speedMode(10, 0.05, 0, 1, 0.5, 1, 0.5, 1.25);
    const LinearProfile motorForm = calculateLinearProfile(in);
    const double fAcc = roundForDisplay(motorForm.accelThrust, 2);
    const double fC = roundForDisplay(motorForm.constantThrust, 2);
    const double fDec = roundForDisplay(motorForm.decelThrust, 2);
    // Both curves start at the origin; the thrust steps up to Facc at t = 0,
    // and the speed's next sample is one step in.
    QCOMPARE(motorForm.speedSamples.first(), QPointF(0, 0));
    QCOMPARE(motorForm.speedSamples.at(1), QPointF(0.01, 0.01));
    QCOMPARE(motorForm.forceSamples.first(), QPointF(0, 0));
    QCOMPARE(motorForm.forceSamples.at(1), QPointF(0, fAcc));

    // Vertical edges at the phase ends, and the cycle ends at rest.
    const QVector<QPointF>& f = motorForm.forceSamples;
    auto edge = [&](double t, double from, double to) {
        for (int i = 0; i + 1 < f.size(); ++i)
            if (f[i] == QPointF(t, from) && f[i + 1] == QPointF(t, to))
                return true;
        return false;
    };
    QVERIFY(edge(0.5, fAcc, fC));
    QVERIFY(edge(2, fC, fDec));
    QVERIFY(edge(2.5, fDec, 0));
    QCOMPARE(f.last(), QPointF(3, 0));
    QCOMPARE(motorForm.speedSamples.last(), QPointF(3, 0));
    for (int i = 1; i < f.size(); ++i)
        QVERIFY(f[i].x() >= f[i - 1].x());

    // A triangle's acceleration corner turns straight to the braking thrust.
    const LinearProfile tri =
        calculateLinearProfile(distanceMode(10, 0.05, 0, 0, 1, 0.5, 1, 0.5, 0.5, 1, true));
    const double triAcc = roundForDisplay(tri.accelThrust, 2),
                 triDec = roundForDisplay(tri.decelThrust, 2);
    const QVector<QPointF>& tf = tri.forceSamples;
    bool found = false;
    for (int i = 0; i + 1 < tf.size(); ++i)
        found = found || (tf[i] == QPointF(0.5, triAcc) && tf[i + 1] == QPointF(0.5, triDec));
    QVERIFY(found);
}

void TestLinearCalculation::dwellHoldsTheLoad_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("hold"); // 20 kg × 9.81 × sin(tilt), rounded as the curve has it
    QTest::addColumn<double>("axisMin");
    QTest::newRow("level") << 0.0 << 0.0 << 0.0;
    QTest::newRow("45 degrees up") << 45.0 << 138.73 << 0.0;
    QTest::newRow("vertical") << 90.0 << 196.2 << 0.0;
    // 30 degrees down with friction 1: braking still pushes (+31.8 N) while
    // the hold pulls back -98.1 N; the thrust axis reaches down to it.
    QTest::newRow("30 degrees down") << -30.0 << -98.1 << -98.1;
}

void TestLinearCalculation::dwellHoldsTheLoad()
{
    QFETCH(double, tilt);
    QFETCH(double, hold);
    QFETCH(double, axisMin);
    const double mu = tilt < 0 ? 1.0 : 0.1;
    const LinearProfile p = calculateLinearProfile(speedMode(20, mu, tilt, 0.5, 0.5, 2, 0.5, 1.2));
    QCOMPARE(roundForDisplay(p.holdThrust, 2), hold);
    // The curve rests on the hold from the end of braking (1.25 s) to 1.75 s,
    // and starts from it.
    const double fDec = roundForDisplay(p.decelThrust, 2);
    const QVector<QPointF>& f = p.forceSamples;
    const int braked = f.indexOf(QPointF(1.25, fDec));
    QVERIFY(braked >= 0);
    QCOMPARE(f.at(braked + 1), QPointF(1.25, hold));
    for (int i = braked + 1; i < f.size(); ++i)
        QCOMPARE(f.at(i).y(), hold);
    QCOMPARE(f.last(), QPointF(1.75, hold));
    QCOMPARE(f.first(), QPointF(0, hold));
    if (axisMin != 0)
        QCOMPARE(roundForDisplay(p.forceAxisMin, 2), axisMin);
    else
        QCOMPARE(p.forceAxisMin, qMin(0.0, p.decelThrust));
}

void TestLinearCalculation::longDwellSampling()
{
    // A long dwell stays at about a thousand samples.
    const LinearProfile p = calculateLinearProfile(speedMode(10, 0.05, 0, 1, 0.5, 1, 500, 1.25));
    QVERIFY(p.speedSamples.size() < 1400);
    QCOMPARE(p.speedSamples.last().x(), 502.5);
}

void TestLinearCalculation::screening()
{
    const QList<LinearMotorRecord> rows = {
        motor("EXACT", "80", 200, 1),
        motor("M25", "100", 300, 2),
        motor("M24", "99.9", 300, 2),
        motor("WEAK", "79.9", 300, 2),
        motor("LOWPEAK", "100", 199, 2),
        motor("SLOW", "100", 300, 0.99),
        motor("NOBASE", "100", 300, 2, "N/A"),
        motor("EMPTYBASE", "100", 300, 2, ""),
        motor("LOWERCASE", "100", 300, 2, "n/a"),
        motor("TEXT", "abc", 300, 2),
    };
    QCOMPARE(models(screenLinearMotors(rows, 80, 200, 1, false)),
             QStringList({"EXACT", "M25", "M24", "NOBASE", "EMPTYBASE", "LOWERCASE"}));
    QCOMPARE(models(screenLinearMotors(rows, 80, 200, 1, true)),
             QStringList({"EXACT", "M25", "M24", "EMPTYBASE", "LOWERCASE"}));
    // A short, damaged row reads its missing fields as 0 and is never taken.
    QVERIFY(screenLinearMotors({LinearMotorRecord{"BROKEN", "500"}}, 80, 200, 1, false).isEmpty());
}

void TestLinearCalculation::margins_data()
{
    QTest::addColumn<double>("thrust");
    QTest::addColumn<double>("required");
    QTest::addColumn<QString>("text");
    QTest::newRow("exact") << 80.0 << 80.0 << "0%";
    QTest::newRow("25 percent") << 100.0 << 80.0 << "25%";
    QTest::newRow("truncated") << 99.9 << 80.0 << "24%";
    QTest::newRow("short") << 50.0 << 100.0 << "-50%";
    QTest::newRow("huge") << 1e300 << 1e-300 << QString("%1%").arg(INT_MAX);
    QTest::newRow("no requirement") << 100.0 << 0.0 << QString("%1%").arg(INT_MAX);
}

void TestLinearCalculation::margins()
{
    QFETCH(double, thrust);
    QFETCH(double, required);
    QFETCH(QString, text);
    QCOMPARE(thrustMarginText(thrust, required), text);
}

void TestLinearCalculation::highVoltageRule_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("backEmf");
    QTest::addColumn<double>("lowMax");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("switched");
    QTest::newRow("750 W stays at 220 V")
        << "VXD60-A075S" << 100.0 << 5.0 << 3.0 << "VXD60-A075S" << false;
    QTest::newRow("EMF x speed exactly 250")
        << "VXD60-A100S" << 125.0 << 5.0 << 2.0 << "VXD60-A100T" << true;
    QTest::newRow("at the low-voltage speed")
        << "VXD60-A100S" << 10.0 << 2.0 << 2.0 << "VXD60-A100S" << false;
    QTest::newRow("above the low-voltage speed")
        << "VXD60-A150S" << 10.0 << 2.0 << 2.01 << "VXD60-A150T" << true;
    QTest::newRow("no low-voltage speed")
        << "VXD60-A200S" << 0.0 << 0.0 << 0.1 << "VXD60-A200T" << true;
    QTest::newRow("ten characters") << "VXD60-A100" << 125.0 << 5.0 << 2.0 << "VXD60-A100T" << true;
}

void TestLinearCalculation::highVoltageRule()
{
    QFETCH(QString, model);
    QFETCH(double, backEmf);
    QFETCH(double, lowMax);
    QFETCH(double, speed);
    QFETCH(QString, after);
    QFETCH(bool, switched);
    QCOMPARE(applyHighVoltageRule(model, backEmf, lowMax, speed), switched);
    QCOMPARE(model, after);
    // The 380 V model finds the 380 V row of its power.
    if (switched)
        QCOMPARE(DriveCodes::matchDriveRow(DriveCodes::driveTableRows(), model).first(),
                 model.mid(7, 4));
}

void TestLinearCalculation::braking_data()
{
    QTest::addColumn<LinearMotionData>("motion");
    QTest::addColumn<QString>("sizeCode");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("power");
    // 100 kg at 2 m/s, 4 m/s²: Ek = 200 J, Ec = 1170e-6 * 0.5 * 63900 = 37.3815 J,
    // td = 0.5 s, P = 325.237 W, a quarter of it 81.309 W.
    QTest::newRow("needs a resistor") << LinearMotionData{4, 3, 100, 2} << "075S"
                                      << "40.000"
                                      << "81.309";
    QTest::newRow("capacitors absorb it") << LinearMotionData{4, 3, 10, 1} << "075S"
                                          << "N/A"
                                          << "N/A";
    QTest::newRow("no deceleration") << LinearMotionData{0, 3, 100, 2} << "075S"
                                     << "N/A"
                                     << "N/A";
    QTest::newRow("no drive row") << LinearMotionData{4, 3, 100, 2} << ""
                                  << "N/A"
                                  << "N/A";
}

void TestLinearCalculation::braking()
{
    QFETCH(LinearMotionData, motion);
    QFETCH(QString, sizeCode);
    QFETCH(QString, resistance);
    QFETCH(QString, power);
    const QStringList row = sizeCode.isEmpty()
                                ? QStringList()
                                : DriveCodes::matchDriveRow(DriveCodes::driveTableRows(), sizeCode);
    const BrakingFigures f = brakingFigures(motion, row);
    QCOMPARE(f.resistance, resistance);
    QCOMPARE(f.power, power);
}

void TestLinearCalculation::moduleTexts()
{
    QCOMPARE(ModuleCode::resolutionText("A:1μm"), QString("1"));
    QCOMPARE(ModuleCode::resolutionText("B:0.5μm"), QString("0.5"));
    QCOMPARE(ModuleCode::resolutionText("E:50nm"), QString("50nm"));
    QCOMPARE(ModuleCode::afterColon("M:磁栅"), QString("磁栅"));
    LinearMotorRecord r = motor("M", "1", 1, 1, "LMP160,LMP200");
    QCOMPARE(moduleBases(r), QStringList({"LMP160", "LMP200"}));
    r[LinearField::Bases] = "";
    QCOMPARE(moduleBases(r), QStringList({""}));
    // Fixed widths: base + "-", stroke + "-", 1, 1, 2, 1, code, "-", 2.
    const QStringList pieces = ModuleCode::initialPieces("LMP120", "F05A");
    QCOMPARE(pieces.size(), int(ModuleCode::Count));
    QCOMPARE(pieces.at(ModuleCode::Fixed1).size(), 2);
    QCOMPARE(pieces.at(ModuleCode::Fixed2).size(), 2);
    QCOMPARE(pieces.join(QString()),
             QString("LMP120-100-GA%1%2F05A-%3")
                 .arg(pieces.at(ModuleCode::Fixed1), "1", pieces.at(ModuleCode::Fixed2)));
}

QTEST_GUILESS_MAIN(TestLinearCalculation)
#include "tst_linearcalculation.moc"
