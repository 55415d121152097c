#ifndef LOADPHYSICS_H
#define LOADPHYSICS_H

#include <optional>

#include <QVector>

#include "axis/axistypes.h"
#include "motordb/motorrequirements.h"
#include "toolkit/motionresult.h"

// Load and chain physics of one axis: the mechanism's load terms, the fold of the
// chain to the motor shaft and the motor-side speeds and acceleration.

namespace LoadPhysics {
// Constants exactly as the figures of the sizing rules use them.
constexpr double g = 9.8;
constexpr double twoPi = 6.283185307;
constexpr double pi = 3.1415926535;
constexpr double cylinderFactor = 0.03125; // 1/32: solid cylinder from its diameter
constexpr double discFactor = 0.125;       // 1/8: solid disc from its diameter
constexpr double half = 0.5;
constexpr double secondsPerMinute = 60.0;
constexpr double radPerSecToRpm = 9.55; // used by the rotary table only
constexpr double degreesPerTurn = 360.0;
} // namespace LoadPhysics

// The mechanism's own terms, at its input shaft, before the chain.
struct MechanismLoad
{
    double FAX = 0.0; // force along the motion, N (rotary table: friction force on its support)
    double TL = 0.0;  // load torque at the mechanism's input shaft, N·m
    double JM = 0.0;  // inertia of the moved load, kg·m²
    double JB = 0.0;  // inertia of the mechanism body (screw, drums, table), kg·m²
    double J = 0.0;   // total inertia at the mechanism's input shaft, kg·m²
    double X = 0.0;   // travel per input-shaft revolution: m, or rad for the generic rotary;
                      // not defined for the rotary table (0)
};

// The chain referred to the motor shaft.
struct ChainFold
{
    double NI = 1.0;         // product of the stage ratios
    double ETA = 1.0;        // product of the stage efficiencies
    double J = 0.0;          // inertia at the motor shaft, J_OM included, kg·m²
    double lossTorque = 0.0; // the stages' loss torques referred to the motor shaft, N·m
};

// Everything one calculation of an axis yields, with copies of the inputs it used.
struct AxisPhysics
{
    MechanismType type = MechanismType::BallScrew;
    LoadResult load;
    MotionResult motion;

    double FAX = 0.0;
    double TL = 0.0;
    double JM = 0.0;
    double JB = 0.0;
    double J = 0.0; // at the motor shaft
    double NI = 1.0;
    double ETA = 1.0;
    double TM = 0.0;               // torque at the motor shaft, N·m
    double travelPerRev = 0.0;     // X; 0 for the rotary table, which does not use it
    double motorSpeed = 0.0;       // r/min at the profile's maximum speed
    double motorSpeedChange = 0.0; // r/min over the deciding ramp; 0 for the rotary table
    double motorAccel = 0.0;       // rad/s²
    // The profile's cycle means at the motor shaft, by the same conversion as
    // motorAccel: <α> in rad/s², <α²> in rad²/s⁴.
    double motorAccelMean = 0.0;
    double motorAccelMeanSquare = 0.0;

    // A figure that would be infinite or not a number (a stage ratio or an
    // efficiency of 0, a travel per revolution of 0, ...) is set to 0 and clears
    // the flag of its group. Callers must not show or hand over a cleared group.
    bool loadValid = true;   // FAX, TL, JM, JB, J, NI, ETA, TM
    bool motionValid = true; // travelPerRev, motorSpeed, motorSpeedChange, motorAccel and
                             // its cycle means

    bool isValid() const { return loadValid && motionValid; }
};

// The mechanism index of a combo or project key; none outside 0 … 5.
std::optional<MechanismType> mechanismFromIndex(int index);

// The load terms of one mechanism from the fields of the load result it uses.
MechanismLoad mechanismLoad(MechanismType type, const LoadResult &load);

// Folds the chain (stage 1 at the motor) from the mechanism to the motor shaft and
// adds the motor-side additional inertia once at the end. Each stage's loss torque
// acts at its motor-side shaft and is referred through the stages nearer the motor.
ChainFold foldChain(const QVector<TransmissionStage> &stages, double mechanismJ, double J_OM);

// The whole calculation of an axis: load terms, chain fold, motor-side tail.
AxisPhysics calculateAxis(MechanismType type, const LoadResult &load,
                          const QVector<TransmissionStage> &stages, const MotionResult &motion);

// The set for the motor page, or none when any figure of the calculation is invalid.
std::optional<MotorRequirements> motorRequirements(const AxisPhysics &axis);

// A chain record from a stage widget's stored values: a coupling reads f[0] (its
// inertia), a reducer and a belt read f[0] … f[5] (ratio f0 / f1).
TransmissionStage stageFromValues(StageKind kind, const double *f);

#endif // LOADPHYSICS_H
