#ifndef DDRCALCULATION_H
#define DDRCALCULATION_H

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "motordb/drivecodes.h"
#include "motordb/motorrecords.h"
#include "toolkit/profilephases.h"

// The arithmetic of the direct-drive calculator and its drive-and-cable
// dialog, without widgets. Angles in degrees, times in seconds, torques in
// N·m, inertias in kg·m².
namespace DdrCalc {

// Degrees to radians and °/s to rpm as the catalogue figures were made with.
constexpr double degToRad = 0.0174533;
constexpr double degPerSecToRpm = 0.1666667;
// Bearing friction coefficient of the per-motor torques.
constexpr double frictionCoefficient = 0.01;

// Display factors of the speed and acceleration unit boxes ("rev/s",
// "rad/s", "°/s", "rpm" and their /s² twins) from °/s; 1 for any other index.
double rotarySpeedUnitFactor(int index);

// The committed inputs of the active mode.
struct ProfileInput
{
    bool speedMode = true;   // speed and acceleration known; else angle and phase times
    bool triangle = false;   // distance mode only
    double angle = 0;        // θ
    double speed = 0;        // ω, speed mode
    double acceleration = 0; // α, speed mode
    double accelTime = 0;    // distance mode
    double constantTime = 0;
    double decelTime = 0;
    double dwellTime = 0;
    double safetyFactor = 1.25;
    double loadMass = 0;
    double loadInertia = 0;
    double frictionTorque = 0;
};

// Speeds in °/s, accelerations in °/s².
struct Profile : ProfilePhases
{
    double rotationAngle = 0;
    double speedCap = 0;
    bool capped = false; // the speed mode's top speed was lowered to the cap
    double safetyFactor = 1.25;
    double loadMass = 0;
    double loadInertia = 0;
    double frictionTorque = 0;
    double accelRad = 0;
    double decelRad = 0;
    double speedRpm = 0;
    double accelTorque = 0;
    double decelTorque = 0;
    double torqueAxisMin = 0, torqueAxisMax = 0;
};

// Inputs must lie within their bounds (times and ω, α above 0).
Profile solveProfile(const ProfileInput& in);

// The sampled curves: (time, speed °/s) and (time, load torque), with a
// point at every phase end and two torque points (old, new) at each step.
struct Samples
{
    QVector<QPointF> speed;
    QVector<QPointF> torque;
};
Samples sampleProfile(const Profile& p);

// The motor's rotor inertia (kg·m², field 6) with the load's, and the load's
// share against the rotor (the data sheet's inertia ratio).
double systemInertia(const DdrMotorRecord& motor, double loadInertia);
double inertiaRatio(const DdrMotorRecord& motor, double loadInertia);

// Motors whose maximum speed reaches the profile's and whose maximum torque
// covers their own peak torque (motorTorques), in list order.
QList<DdrMotorRecord> screenMotors(const QList<DdrMotorRecord>& motors, const Profile& p);

// The torque margin "%1%" of a motor's continuous torque over its own RMS
// torque (motorTorques), in whole percent toward zero.
QString marginText(const DdrMotorRecord& motor, const Profile& p);

struct Torques
{
    double peak = 0;
    double rms = 0;
};
// Peak and RMS torque of the load with the motor's rotor and bearing
// friction; the friction torque and the bearing count in every moving phase.
Torques motorTorques(const DdrMotorRecord& motor, const Profile& p);
// The same phase torques for the load alone, without rotor and bearing
// (shown when no motor qualifies).
Torques loadOnlyTorques(const Profile& p);

// --- Drive-and-cable dialog -------------------------------------------------

// The back-EMF voltage at the top speed (°/s) of a motor row.
double backEmfVoltage(const DdrMotorRecord& motor, double maxSpeed);
// The drive model after the 380 V rule: at 250 V or more the voltage letter
// (character 10) becomes 'T'; a 10-character model gets it appended, a
// shorter one is left. *highVoltage tells whether the rule switched.
QString applyVoltageRule(const QString& driveModel, double backEmf, bool* highVoltage = nullptr);
// Writes the interface letter into character 6 when the model has one.
QString withInterfaceLetter(const QString& driveModel, int servoModeIndex);
// Braking check of one deceleration: "N/A" for both when the drive row is
// empty or the braking power does not exceed 0.
using Braking = DriveCodes::Braking;
// maxSpeed °/s, deceleration °/s², inertia = rotor + load in kg·m².
Braking brakingCheck(double maxSpeed, double deceleration, double inertia,
                     const QStringList& driveRow);

// Cable order codes: one piece per position, joined without separator.
enum class CableOption {
    EncoderLength,
    EncoderBrand,
    EncoderType,
    EncoderSpecial,
    PowerLength,
    PowerBrand,
    PowerRing,
    PowerSpecial
};
QStringList initialEncoderPieces();
QStringList initialPowerPieces();
// Writes the option's piece for the item into the pieces; an item outside
// the option's list leaves them as they are.
void setCablePiece(QStringList& pieces, CableOption option, int item);
QString joinCode(const QStringList& pieces);

} // namespace DdrCalc

#endif // DDRCALCULATION_H
