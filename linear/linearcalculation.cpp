/*
 * Holds the calculations behind the linear forms as free functions that share no changing state.
 * calculateLinearProfile turns the inputs into phases, thrusts and requirements, and
 * screenLinearMotors compares those requirements with the motor rows. linearMotionData then
 * carries four figures to the drive dialog, where brakingFigures uses them with the drive row. The
 * rest edits drive model letters in place and supplies the pieces of the cable and module order
 * codes.
 */
#include "linear/linearcalculation.h"

#include <QtMath>

#include <climits>
#include <cmath>

namespace {
// In m/s²; turns the load mass into a weight in N.
const double g = 9.81;
// The calculators' value of 2 pi for the tilt angle.
const double twoPi = 6.2831852;
} // namespace

LinearProfile calculateLinearProfile(const LinearProfileInput& in)
{
    using namespace LinearInput;
    const double* v = in.values;
    LinearProfile p;
    // The two modes have separate travel inputs; the one not in use is ignored.
    p.travel = in.speedMode ? v[Stroke] : v[Distance];
    const SolvedPhases solved =
        solvePhases({in.speedMode, in.triangle, p.travel, v[Speed], v[Acceleration], v[AccelTime],
                     v[ConstTime], v[DecelTime], v[Dwell]});
    // Assigns only the base part of the profile, so the phases can be passed on as one value.
    static_cast<ProfilePhases&>(p) = solved.phases;
    p.speedCapped = solved.capped;
    // A constant phase that is only a rounding remainder is none.
    if (in.speedMode && !(p.constantTime > 1e-12 * p.accelTime))
        p.constantTime = 0;
    p.safetyFactor = v[Safety];
    p.loadMass = v[Mass];
    p.tiltAngle = v[Tilt];
    p.frictionCoefficient = v[Friction];

    const double m = p.loadMass;
    const double theta = p.tiltAngle * twoPi / 360;
    // Standing still the motor holds the weight along the axis; friction and
    // the motion resistance act only while it moves.
    p.holdThrust = m * g * std::sin(theta);
    // Friction acts on the part of the weight normal to the axis, hence the cosine; at 90 degrees
    // it practically vanishes and the whole weight is in holdThrust.
    p.constantThrust = p.frictionCoefficient * m * g * std::cos(theta) + p.holdThrust +
                       (v[Resistance] + v[Reaction]);
    // On a level axis with 10 kg, friction 0.05, 5 m/s² both ways and no other force, the constant
    // thrust is 4.905 N, the accelerating thrust 54.905 N and the braking thrust -45.095 N.
    p.accelThrust = p.constantThrust + m * p.acceleration;
    p.decelThrust = p.constantThrust - m * p.deceleration;

    const double ta = p.accelTime, tv = p.constantTime, td = p.decelTime, t0 = p.dwellTime;
    // Squared thrusts are weighted by the time of their phase. The dwell counts with holdThrust,
    // so on a level axis a longer pause lowers the result.
    p.rmsThrust =
        std::sqrt((p.constantThrust * p.constantThrust * tv + p.accelThrust * p.accelThrust * ta +
                   p.decelThrust * p.decelThrust * td + p.holdThrust * p.holdThrust * t0) /
                  (ta + td + tv + t0));
    p.requiredRmsThrust = p.rmsThrust * p.safetyFactor;
    // The motor must deliver the largest thrust of any phase, whichever way
    // it points: on a downward tilt the accelerating thrust can be negative
    // while braking needs far more.
    const double peak = qMax(qMax(std::fabs(p.accelThrust), std::fabs(p.constantThrust)),
                             qMax(std::fabs(p.decelThrust), std::fabs(p.holdThrust)));
    p.requiredPeakThrust = peak * p.safetyFactor;

    PhaseCurves curves =
        samplePhases(p, p.accelThrust, p.constantThrust, p.decelThrust, p.holdThrust);
    p.speedSamples = std::move(curves.speed);
    p.forceSamples = std::move(curves.force);

    finishPhases(p);
    p.forceAxisMax = p.accelThrust;
    // Held at 0 or below, so the axis reaches down to zero when no thrust is negative.
    p.forceAxisMin = qMin(qMin(0.0, p.decelThrust), p.holdThrust);
    p.accelDistance = 0.5 * p.acceleration * ta * ta;
    p.constantDistance = p.maxSpeed * tv;
    p.decelDistance = 0.5 * p.deceleration * td * td;
    return p;
}

QList<LinearMotorRecord> screenLinearMotors(const QList<LinearMotorRecord>& rows,
                                            double requiredRms, double requiredPeak,
                                            double maxSpeed, bool requireBase)
{
    QList<LinearMotorRecord> passed;
    for (const LinearMotorRecord& row : rows) {
        // The tests are written as !(a >= b) so that a NaN on either side rejects the row; a < b
        // would let it pass.
        if (!(recordNumber(row, LinearField::ContinuousThrust) >= requiredRms))
            continue;
        if (!(recordNumber(row, LinearField::PeakThrust) >= requiredPeak))
            continue;
        if (!(recordNumber(row, LinearField::HighMaxSpeed) >= maxSpeed))
            continue;
        if (requireBase && row.value(LinearField::Bases) == QLatin1String("N/A"))
            continue;
        passed.append(row);
    }
    return passed;
}

QString thrustMarginText(double continuousThrust, double requiredRms)
{
    // 150 N against 100 N required gives 50, and 100 N against 150 N gives -33.
    const double margin = std::trunc((continuousThrust / requiredRms - 1) * 100);
    // Converting NaN or a value outside the int range to int is undefined, so NaN becomes 0 and an
    // infinite margin ends at the int limit.
    const int percent =
        std::isnan(margin) ? 0 : int(qBound(double(INT_MIN), margin, double(INT_MAX)));
    return QStringLiteral("%1%").arg(percent);
}

LinearMotionData linearMotionData(const LinearProfile& p)
{
    LinearMotionData d(LinearMotion::Count, 0.0);
    d[LinearMotion::Deceleration] = p.deceleration;
    d[LinearMotion::CycleTime] = p.cycleTime;
    d[LinearMotion::LoadMass] = p.loadMass;
    d[LinearMotion::MaxSpeed] = p.maxSpeed;
    return d;
}

bool applyHighVoltageRule(QString& driveModel, double backEmf, double lowVoltageMaxSpeed,
                          double maxSpeed)
{
    // The voltage limit is inclusive and the speed limit is not: 100 V per m/s at 2.5 m/s reaches
    // 250 and needs the high voltage, while a speed equal to the low-voltage maximum does not.
    const bool needs = backEmf * maxSpeed >= 250 || maxSpeed > lowVoltageMaxSpeed;
    if (!needs || DriveCodes::modelPower(driveModel) < 1000)
        return false;
    // The letter belongs at index 10. A model of 10 characters or fewer gets it appended instead.
    if (driveModel.size() > 10)
        driveModel[10] = DriveCodes::highVoltage;
    else
        driveModel.append(DriveCodes::highVoltage);
    return true;
}

bool setInterfaceLetter(QString& driveModel, int typeIndex)
{
    if (typeIndex != 0 && typeIndex != 1)
        return false;
    const QChar letter = typeIndex == 0 ? DriveCodes::pulseInterface : DriveCodes::busInterface;
    // Blanks fill a short model up to index 6, so the letter always lands in its own place.
    while (driveModel.size() < 7)
        driveModel.append(QLatin1Char(' '));
    driveModel[6] = letter;
    return true;
}

BrakingFigures brakingFigures(const LinearMotionData& motion, const QStringList& driveRow)
{
    // Without a drive row there is no capacitance to weigh the energy against.
    if (driveRow.size() < 7 || motion.size() < LinearMotion::Count)
        return {};
    // Kinetic energy and stopping time go on to the braking check: 10 kg at 2 m/s with 4 m/s²
    // gives 20 J and 0.5 s.
    const double v = motion.at(LinearMotion::MaxSpeed);
    return DriveCodes::braking(0.5 * motion.at(LinearMotion::LoadMass) * v * v,
                               v / motion.at(LinearMotion::Deceleration), driveRow);
}

namespace CablePieces {
namespace {
// Lists are in the order of the option items, and the first entry is also the starting piece.
const QStringList lengths = {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")};
const QStringList brands = {QStringLiteral("TK"), QStringLiteral("YG"), QStringLiteral("GC")};

bool pick(const QStringList& items, int item, QString* piece)
{
    // A combo box without a current item reports -1; the piece is then left untouched.
    if (item < 0 || item >= items.size())
        return false;
    *piece = items.at(item);
    return true;
}
} // namespace

QStringList encoderInitial()
{
    // Empty pieces hold the places of options that add nothing yet, so the positions stay fixed.
    // The join reads "EC3TKLIC08C08".
    return {QStringLiteral("EC"), lengths.first(),       brands.first(),        QString(),
            QStringLiteral("LI"), QStringLiteral("C08"), QStringLiteral("C08"), QString()};
}

bool encoderPiece(int position, int item, QString* piece)
{
    switch (position) {
    case EncLength:
        return pick(lengths, item, piece);
    case EncBrand:
        return pick(brands, item, piece);
    case EncHall:
        return pick({QString(), QStringLiteral("H")}, item, piece);
    // The other way round from the Hall option: item 0 keeps "LI" and item 1 drops it.
    case EncLimit:
        return pick({QStringLiteral("LI"), QString()}, item, piece);
    case EncType:
        return pick({QString(), QStringLiteral("AN"), QStringLiteral("AB")}, item, piece);
    default:
        return false;
    }
}

QStringList powerInitial()
{
    return {QStringLiteral("PC"), lengths.first(), brands.first(), QString(),
            QStringLiteral("P04")};
}

bool powerPiece(int position, int item, QString* piece)
{
    switch (position) {
    case PowLength:
        return pick(lengths, item, piece);
    case PowBrand:
        return pick(brands, item, piece);
    case PowRing:
        return pick({QString(), QStringLiteral("-MR")}, item, piece);
    default:
        return false;
    }
}
} // namespace CablePieces

namespace ModuleCode {
QStringList initialPieces(const QString& base, const QString& motorCode)
{
    // The option slots run only on a change, so these starting pieces must match what the form
    // shows at first.
    return {
        base + QLatin1Char('-'), QStringLiteral("100-"), QStringLiteral("G"), QStringLiteral("A"),
        QStringLiteral("SL"),    QStringLiteral("1"),    motorCode,           QStringLiteral("-"),
        QStringLiteral("RC")};
}

QString afterColon(const QString& item)
{
    // Gives an empty text when there is no colon.
    return item.section(QLatin1Char(':'), 1, 1);
}

QString resolutionText(const QString& item)
{
    // split returns at least one part, so first() is valid even for an empty text.
    return afterColon(item).split(QStringLiteral("μm")).first();
}
} // namespace ModuleCode

QStringList moduleBases(const LinearMotorRecord& row)
{
    return row.value(LinearField::Bases).split(QLatin1Char(','));
}
