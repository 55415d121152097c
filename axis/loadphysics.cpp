#include "axis/loadphysics.h"

#include <cmath>

using namespace LoadPhysics;
using F = LoadResult::Field;

namespace {

double radiansFromDegrees(double degrees)
{
    return degrees / degreesPerTurn * twoPi;
}

// Force along an inclined linear motion: friction share of the weight, the
// weight's own share along the slope, the external and the friction force.
double inclinedForce(const LoadResult &in)
{
    const double theta = radiansFromDegrees(in[F::Theta]);
    return (std::cos(theta) * in[F::Mu] + std::sin(theta)) * (in[F::M] * g) + in[F::F_A] +
           in[F::F_F];
}

// Non-finite figures become 0 and clear the group's flag, so that no inf or NaN
// is ever shown or handed to the motor page.
void keepFinite(double &value, bool &groupValid)
{
    if (!std::isfinite(value)) {
        value = 0.0;
        groupValid = false;
    }
}

} // namespace

std::optional<MechanismType> mechanismFromIndex(int index)
{
    if (index < 0 || index > 5)
        return std::nullopt;
    return static_cast<MechanismType>(index);
}

MechanismLoad mechanismLoad(MechanismType type, const LoadResult &in)
{
    MechanismLoad r;
    switch (type) {
    case MechanismType::BallScrew: {
        const double lead = in[F::P_B];
        const double d = in[F::D];
        r.FAX = inclinedForce(in);
        r.TL = r.FAX * lead / (in[F::Eta] * twoPi);
        r.JM = in[F::M] * (lead / twoPi) * (lead / twoPi);
        r.JB = in[F::Rho] * pi * in[F::L_B] * (d * d * d * d) * cylinderFactor;
        r.J = r.JB + r.JM + in[F::J_OL];
        r.X = lead;
        break;
    }
    case MechanismType::BeltPulley: {
        const double d = in[F::D];
        r.FAX = inclinedForce(in);
        r.TL = r.FAX * d / (2.0 * in[F::Eta]);
        r.JM = in[F::M] * (half * d) * (half * d);
        // Drive drum and tail drum, the same diameter and mass, each a solid drum.
        r.JB = 2.0 * in[F::M_B] * (d * d) * discFactor;
        r.J = r.JB + r.JM + in[F::J_OL];
        r.X = pi * d;
        break;
    }
    case MechanismType::RotaryTable: {
        const double dt = in[F::D_T];
        r.FAX = (in[F::M_T] + in[F::M_L]) * g * in[F::Mu];
        r.TL = (r.FAX * in[F::D_SP] * half + in[F::T_F]) / in[F::Eta];
        r.JB = in[F::M_T] * (dt * dt) * discFactor;
        r.JM = in[F::M_L] * (in[F::R] * in[F::R]);
        r.J = r.JM + r.JB + in[F::J_OL];
        break;
    }
    case MechanismType::RackPinion: {
        const double dp = in[F::D_P];
        r.FAX = inclinedForce(in);
        r.TL = r.FAX * dp / (2.0 * in[F::Eta]);
        r.JM = in[F::M] * (half * dp) * (half * dp);
        r.J = r.JM + in[F::J_P] + in[F::J_OL];
        r.X = pi * dp;
        break;
    }
    case MechanismType::GenericRotary:
        r.TL = (in[F::T_F] + in[F::T_C]) / in[F::Eta];
        r.J = in[F::J_OL] + in[F::J_L];
        r.X = in[F::S_L] / degreesPerTurn * twoPi;
        break;
    case MechanismType::GenericLinear: {
        const double travel = in[F::S_L];
        r.J = in[F::M_L] * (travel / twoPi) * (travel / twoPi) + in[F::J_OL];
        // Resistance and friction along the travel, turned into a shaft torque by
        // the travel per revolution.
        r.TL = (in[F::F_C] + in[F::F_F]) * travel / (twoPi * in[F::Eta]);
        r.X = travel;
        break;
    }
    }
    return r;
}

ChainFold foldChain(const QVector<TransmissionStage> &stages, double mechanismJ, double J_OM)
{
    ChainFold fold;
    fold.J = mechanismJ;
    // From the mechanism towards the motor: each stage's load side sees everything
    // behind it, and is reduced by its own ratio and by every stage nearer the motor.
    for (int i = stages.size() - 1; i >= 0; --i) {
        const TransmissionStage &s = stages.at(i);
        fold.NI = fold.NI * s.ratio;
        fold.ETA = fold.ETA * s.efficiency;
        const double reduce = 1.0 / s.ratio;
        fold.J = (s.loadSideJ + fold.J) * (reduce * reduce) + s.motorSideJ;
    }
    fold.J = fold.J + J_OM;
    // From the motor outwards: a stage's loss sees only the stages before it.
    double referral = 1.0;
    for (const TransmissionStage &s : stages) {
        if (s.lossTorque != 0.0) // a stage without loss adds nothing, not even 0 / 0
            fold.lossTorque += s.lossTorque / referral;
        referral *= s.ratio * s.efficiency;
    }
    return fold;
}

AxisPhysics calculateAxis(MechanismType type, const LoadResult &load,
                          const QVector<TransmissionStage> &stages, const MotionResult &motion)
{
    AxisPhysics r;
    r.type = type;
    r.load = load;
    r.motion = motion;

    const MechanismLoad m = mechanismLoad(type, load);
    r.FAX = m.FAX;
    r.TL = m.TL;
    r.JM = m.JM;
    r.JB = m.JB;

    const ChainFold fold = foldChain(stages, m.J, load[F::J_OM]);
    r.NI = fold.NI;
    r.ETA = fold.ETA;
    r.J = fold.J;

    // Load-side acceleration to the motor shaft's rad/s².
    double accelFactor;
    if (type == MechanismType::RotaryTable) {
        r.TM = r.TL / (r.ETA * r.NI);
        r.motorSpeed = r.NI * motion.v * radPerSecToRpm;
        r.motorAccel = r.NI * motion.a;
        accelFactor = r.NI;
    } else {
        r.TM = r.TL / (r.NI * r.ETA);
        // The resistance torque on the motor side bypasses the chain.
        if (type == MechanismType::GenericRotary || type == MechanismType::GenericLinear)
            r.TM += load[F::T_CM];
        const double x = m.X;
        r.travelPerRev = x;
        r.motorSpeed = r.NI * secondsPerMinute * motion.v / x;
        r.motorSpeedChange = r.NI * secondsPerMinute * motion.dv / x;
        // A profile without an acceleration ramp has no ramp acceleration.
        if (motion.dv == 0.0 && motion.dt == 0.0)
            r.motorAccel = 0.0;
        else
            r.motorAccel = 2.0 * r.motorSpeedChange * pi / (motion.dt * secondsPerMinute);
        accelFactor = 2.0 * pi * r.NI / x;
    }
    r.motorAccelMean = accelFactor * motion.meanA;
    r.motorAccelMeanSquare = accelFactor * accelFactor * motion.meanSquareA;

    r.TM += fold.lossTorque;

    for (double *value : {&r.FAX, &r.TL, &r.JM, &r.JB, &r.J, &r.NI, &r.ETA, &r.TM})
        keepFinite(*value, r.loadValid);
    for (double *value : {&r.travelPerRev, &r.motorSpeed, &r.motorSpeedChange, &r.motorAccel,
                          &r.motorAccelMean, &r.motorAccelMeanSquare})
        keepFinite(*value, r.motionValid);
    return r;
}

std::optional<MotorRequirements> motorRequirements(const AxisPhysics &axis)
{
    if (!axis.isValid() || !std::isfinite(axis.load[F::Eta]))
        return std::nullopt;
    MotorRequirements q;
    q.loadTorque = axis.TM;
    q.loadInertia = axis.J;
    q.angularAccel = axis.motorAccel;
    q.totalRatio = axis.NI;
    q.totalEfficiency = axis.ETA;
    q.maxSpeed = axis.motorSpeed;
    q.mechanismEfficiency = axis.load[F::Eta];
    return q;
}

TransmissionStage stageFromValues(StageKind kind, const double *f)
{
    TransmissionStage s;
    switch (kind) {
    case StageKind::Coupling:
        s = {1.0, f[0], 0.0, 1.0, 0.0};
        break;
    case StageKind::Reducer:
    case StageKind::Belt:
        s = {f[0] / f[1], f[2], f[3], f[4], f[5]};
        break;
    }
    return s;
}
