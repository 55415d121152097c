/*
 * Computes the motion and torque of a rotary axis and uses them to judge motors, drives and cable
 * codes. solveProfile comes first: it turns the input into a Profile, with angles in degrees and
 * derived values in radians and rpm, which sampling, screening, margin and torque functions then
 * read. Motor figures come from catalogue records by column number, and motorTorques is where
 * rotor inertia and bearing friction join the load, for screening and margin alike. The drive and
 * cable functions need no Profile and edit order codes by character or by piece. No state is kept
 * between calls.
 */
#include "ddr/ddrcalculation.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace DdrCalc {

namespace {

// Gravity of the bearing friction term.
constexpr double gravity = 9.81;

} // namespace

// An index outside 0 to 3 gets factor 1, the same as index 2.
double rotarySpeedUnitFactor(int index)
{
    static const double factors[] = {0.002777779, degToRad, 1, degPerSecToRpm};
    return index >= 0 && index < 4 ? factors[index] : 1.0;
}

Profile solveProfile(const ProfileInput& in)
{
    const SolvedPhases solved =
        solvePhases({in.speedMode, in.triangle, in.angle, in.speed, in.acceleration, in.accelTime,
                     in.constantTime, in.decelTime, in.dwellTime});
    Profile p;
    // Assigns only the base part of the Profile; the remaining members are filled in one by one
    // below.
    static_cast<ProfilePhases&>(p) = solved.phases;
    p.speedCap = solved.speedCap;
    p.capped = solved.capped;
    p.rotationAngle = in.angle;
    // A "-0" or 2e-16 s constant phase is rounding noise that would add corner
    // points and a negative time.
    if (in.speedMode && p.constantTime < 1e-9)
        p.constantTime = 0;
    p.safetyFactor = in.safetyFactor;
    p.loadMass = in.loadMass;
    p.loadInertia = in.loadInertia;
    p.frictionTorque = in.frictionTorque;
    p.accelRad = p.acceleration * degToRad;
    p.decelRad = p.deceleration * degToRad;
    p.speedRpm = p.maxSpeed * degPerSecToRpm;
    // The safety factor scales the inertia part, not the friction. With 1000 deg/s² (17.45 rad/s²)
    // both ways, factor 1.5, inertia 0.1 and friction 0.5, acceleration takes 2.62 + 0.5 = 3.12
    // and braking 0.5 - 2.62 = -2.12.
    p.accelTorque = p.accelRad * p.safetyFactor * p.loadInertia + p.frictionTorque;
    p.decelTorque = p.frictionTorque - p.decelRad * p.safetyFactor * p.loadInertia;

    // Has to follow the clearing of a tiny constant time above, so that it works on the cleaned
    // phases.
    finishPhases(p);
    p.torqueAxisMax = p.accelTorque;
    // Keeps zero on the axis: a braking torque of 0.2 gives a lower end of 0, one of -2.12 gives
    // -2.12.
    p.torqueAxisMin = std::min(0.0, p.decelTorque);
    return p;
}

Samples sampleProfile(const Profile& p)
{
    PhaseCurves c = samplePhases(p, p.accelTorque, p.frictionTorque, p.decelTorque);
    // The shared sampler calls its second curve force; it was given torques, so here it holds
    // torque.
    return {std::move(c.speed), std::move(c.force)};
}

QList<DdrMotorRecord> screenMotors(const QList<DdrMotorRecord>& motors, const Profile& p)
{
    // Each motor against the peak torque it would itself have to give, rotor
    // and bearing included: the torque a row click shows for it.
    QList<DdrMotorRecord> kept;
    for (const DdrMotorRecord& m : motors) {
        // Column 5 is held against the speed in rpm and column 2 against the peak torque. A motor
        // that just equals both limits is kept, and the catalogue order is preserved.
        if (recordNumber(m, 5) >= p.speedRpm && recordNumber(m, 2) >= motorTorques(m, p).peak)
            kept << m;
    }
    return kept;
}

namespace {

struct MotorTerms
{
    double accel = 0;   // T_a with the rotor
    double decel = 0;   // T_d with the rotor
    double bearing = 0; // T_mu
};

MotorTerms motorTerms(const DdrMotorRecord& m, const Profile& p)
{
    const double j = systemInertia(m, p.loadInertia);
    MotorTerms t;
    t.accel = p.accelRad * p.safetyFactor * j;
    t.decel = p.decelRad * p.safetyFactor * j;
    // Coefficient times weight times radius, for the load's mass alone. Dividing by 2000 halves
    // column 7 and scales it by a thousandth, so 200 becomes 0.1.
    t.bearing = frictionCoefficient * p.loadMass * gravity * (recordNumber(m, 7) / 2000);
    return t;
}

} // namespace

double systemInertia(const DdrMotorRecord& motor, double loadInertia)
{
    return recordNumber(motor, 6) + loadInertia;
}

double inertiaRatio(const DdrMotorRecord& motor, double loadInertia)
{
    // A rotor inertia of 0 gives infinity, or NaN if the load is 0 too, so callers must expect a
    // value that is not finite.
    return loadInertia / recordNumber(motor, 6);
}

QString marginText(const DdrMotorRecord& motor, const Profile& p)
{
    // Column 1 over the RMS torque: 5 against 4 gives 25, 3 against 4 gives -25. An RMS of 0 is
    // not finite here and ends as N/A.
    const double margin = (recordNumber(motor, 1) / motorTorques(motor, p).rms - 1) * 100;
    if (!std::isfinite(margin))
        return QStringLiteral("N/A");
    // Whole percent toward zero, of any size; +0.0 turns a "-0" into "0".
    return QStringLiteral("%1%").arg(QString::number(std::trunc(margin) + 0.0, 'f', 0));
}

namespace {

// RMS over the cycle of the phase torques; the dwell counts time at 0.
double cycleRms(const Profile& p, double accel, double constant, double decel)
{
    // Squaring drops the sign of the braking torque. 0.1 s at 3, 0.2 s at 1, 0.1 s at -1 and 0.1 s
    // of dwell give sqrt(1.2 / 0.5) = 1.55. A cycle of zero length gives NaN.
    return std::sqrt((p.accelTime * accel * accel + p.constantTime * constant * constant +
                      p.decelTime * decel * decel) /
                     (p.accelTime + p.constantTime + p.decelTime + p.dwellTime));
}

} // namespace

Torques motorTorques(const DdrMotorRecord& motor, const Profile& p)
{
    const MotorTerms t = motorTerms(motor, p);
    Torques out;
    // Friction and bearing resist the motion in each phase, so they add to the acceleration torque
    // here and relieve the motor in the braking term below.
    out.peak = t.bearing + t.accel + p.frictionTorque;
    // The bearing turns at constant speed too.
    out.rms =
        cycleRms(p, out.peak, p.frictionTorque + t.bearing, p.frictionTorque - t.decel + t.bearing);
    return out;
}

// The same cycle with no motor chosen: rotor inertia and bearing friction are left out, so the
// peak matches the profile's accelTorque.
Torques loadOnlyTorques(const Profile& p)
{
    Torques out;
    out.peak = p.safetyFactor * p.accelRad * p.loadInertia + p.frictionTorque;
    out.rms = cycleRms(p, out.peak, p.frictionTorque,
                       p.frictionTorque - p.safetyFactor * p.decelRad * p.loadInertia);
    return out;
}

double backEmfVoltage(const DdrMotorRecord& motor, double maxSpeed)
{
    // Column 12 applies per rad/s, hence the conversion from deg/s: 15 at 1000 deg/s gives about
    // 262, which applyVoltageRule treats as high.
    return recordNumber(motor, 12) * maxSpeed * degToRad;
}

QString applyVoltageRule(const QString& driveModel, double backEmf, bool* highVoltage)
{
    const bool high = backEmf >= 250;
    // Set before the early return, so the caller gets false as well as true; a null pointer means
    // the caller does not want it.
    if (highVoltage)
        *highVoltage = high;
    if (!high)
        return driveModel;
    QString model = driveModel;
    // The eleventh character becomes T, or is appended to a code of exactly ten. A shorter code
    // comes back unchanged even though highVoltage reports true.
    if (model.size() > 10)
        model[10] = QLatin1Char('T');
    else if (model.size() == 10)
        model.append(QLatin1Char('T'));
    return model;
}

QString withInterfaceLetter(const QString& driveModel, int servoModeIndex)
{
    if ((servoModeIndex != 0 && servoModeIndex != 1) || driveModel.size() <= 6)
        return driveModel;
    QString model = driveModel;
    // Replaces the seventh character, which the length test above guarantees: VXD-20A with index 1
    // becomes VXD-20B.
    model[6] = QLatin1Char(servoModeIndex == 0 ? 'A' : 'B');
    return model;
}

Braking brakingCheck(double maxSpeed, double deceleration, double inertia,
                     const QStringList& driveRow)
{
    const double omega = maxSpeed * degToRad;
    const double alpha = deceleration * degToRad;
    // Passes on the kinetic energy and the stopping time. 360 deg/s with inertia 0.1 and 3600
    // deg/s² gives 1.97 J and 0.1 s.
    return DriveCodes::braking(0.5 * inertia * omega * omega, omega / alpha, driveRow);
}

namespace {

// Encoder cable: prefix, length, brand, encoder type, fixed, special request.
// Power cable: prefix, length, brand, magnetic ring, special request.
const QStringList lengthPieces = {"4", "5", "7", "10"};
const QStringList brandPieces = {"-T", "-Y", "-W"};
const QStringList encoderTypePieces = {"-M", "-A"};
const QStringList specialPieces = {"", "-N01"};
const QStringList ringPieces = {"", "-MR"};

// Ties an option to its place in the piece list and to its texts. itemCount may be smaller than
// the table, which limits the choice.
struct PieceSlot
{
    int position;
    const QStringList* items;
    int itemCount;
};

PieceSlot slotOf(CableOption option)
{
    switch (option) {
    case CableOption::EncoderLength:
        // Three of the four lengths: "10" is offered for the power cable only.
        return {1, &lengthPieces, 3};
    case CableOption::EncoderBrand:
        return {2, &brandPieces, 3};
    case CableOption::EncoderType:
        return {3, &encoderTypePieces, 2};
    case CableOption::EncoderSpecial:
        return {5, &specialPieces, 2};
    case CableOption::PowerLength:
        return {1, &lengthPieces, 4};
    case CableOption::PowerBrand:
        return {2, &brandPieces, 3};
    case CableOption::PowerRing:
        return {3, &ringPieces, 2};
    case CableOption::PowerSpecial:
        return {4, &specialPieces, 2};
    }
    // A count of 0 makes setCablePiece turn down every item for an unknown option.
    return {0, &lengthPieces, 0};
}

} // namespace

QStringList initialEncoderPieces()
{
    // The order has to match the positions in slotOf; no option writes to index 4, so "-DD" stays.
    return {"ECL", lengthPieces.at(0), brandPieces.at(0), encoderTypePieces.at(0),
            "-DD", specialPieces.at(0)};
}

QStringList initialPowerPieces()
{
    return {"PCL", lengthPieces.at(0), brandPieces.at(0), ringPieces.at(0), specialPieces.at(0)};
}

void setCablePiece(QStringList& pieces, CableOption option, int item)
{
    const PieceSlot slot = slotOf(option);
    // A bad item or a list that is too short leaves the pieces as they were. The list must belong
    // to the option's cable, since an encoder type would also fit position 3 of a power cable.
    if (item < 0 || item >= slot.itemCount || slot.position >= pieces.size())
        return;
    pieces[slot.position] = slot.items->at(item);
}

QString joinCode(const QStringList& pieces)
{
    // The pieces bring their own dashes, so nothing is put between them.
    return pieces.join(QString());
}

} // namespace DdrCalc
