#ifndef LINEARCALCULATION_H
#define LINEARCALCULATION_H

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "motordb/drivecodes.h"
#include "motordb/motorrecords.h"
#include "toolkit/profilephases.h"

// The arithmetic of the linear-motor and linear-module calculators and of
// their drive-and-cable dialog, without widgets.

// The 14 inputs of a calculator, by the number of the line edit that shows
// them minus 1.
namespace LinearInput {
enum : int {
    Mass = 0,
    Resistance = 1,
    Reaction = 2,
    Tilt = 3,
    Friction = 4,
    Stroke = 5,
    Speed = 6,
    Acceleration = 7, // speed mode
    Distance = 8,
    AccelTime = 9,
    ConstTime = 10,
    DecelTime = 11, // distance mode
    Dwell = 12,
    Safety = 13,
    Count = 14
};
}

struct LinearProfileInput
{
    double values[LinearInput::Count] = {};
    bool speedMode = true; // speed and acceleration known; else distance and times
    bool triangle = false; // distance mode only
};

// Speeds in m/s, accelerations in m/s².
struct LinearProfile : ProfilePhases
{
    double loadMass = 0;
    double frictionCoefficient = 0;
    double tiltAngle = 0;
    double safetyFactor = 0;
    double travel = 0;
    bool speedCapped = false; // speed mode: the typed speed was above sqrt(L a)
    double constantThrust = 0;
    double accelThrust = 0;
    double decelThrust = 0;
    double holdThrust = 0; // at rest: the weight along a tilted axis
    double rmsThrust = 0;
    double requiredRmsThrust = 0;
    double requiredPeakThrust = 0;
    double accelDistance = 0;
    double constantDistance = 0;
    double decelDistance = 0;
    double forceAxisMax = 0, forceAxisMin = 0;
    QVector<QPointF> forceSamples; // (time s, thrust N), both rounded to 2 decimals
    QVector<QPointF> speedSamples; // (time s rounded, speed m/s)
};

// The profile, the thrust of each phase, the RMS and the required thrusts.
LinearProfile calculateLinearProfile(const LinearProfileInput& input);

// Linear motor record fields read here.
namespace LinearField {
enum : int {
    Model = 0,
    ContinuousThrust = 1,
    PeakThrust = 2,
    ContinuousCurrent = 3,
    PeakCurrent = 4,
    Attraction = 5,
    CoilMass = 6,
    LowContSpeed = 7,
    LowPeakSpeed = 8,
    HighContSpeed = 9,
    HighPeakSpeed = 10,
    Size = 14,
    PulseDrive = 15,
    BusDrive = 16,
    BackEmf = 17,
    Bases = 18,
    MotorCode = 19,
    LowMaxSpeed = 20,
    HighMaxSpeed = 21,
    Count = 22
};
}

// The rows that deliver the required thrusts at the speed, in database
// order; with requireBase only those offered on a module base (field 18 is
// not "N/A").
QList<LinearMotorRecord> screenLinearMotors(const QList<LinearMotorRecord>& rows,
                                            double requiredRms, double requiredPeak,
                                            double maxSpeed, bool requireBase);

// The candidate table's margin text "%1%": how far, in whole percent
// truncated toward zero, the continuous thrust exceeds the requirement.
// Held inside the int range whatever the inputs.
QString thrustMarginText(double continuousThrust, double requiredRms);

// --- drive-and-cable dialog ---------------------------------------------

// The four motion values a calculator hands to its dialog.
using LinearMotionData = QVector<double>;
namespace LinearMotion {
enum : int { Deceleration = 0, CycleTime = 1, LoadMass = 2, MaxSpeed = 3, Count = 4 };
}
LinearMotionData linearMotionData(const LinearProfile& profile);

// The 380 V rule: the motor needs the high supply voltage when back-EMF x
// speed is at least 250 V or the speed is above its low-voltage maximum;
// only drives of 1000 W and more switch. Returns whether it switched and
// writes the voltage letter into the model.
bool applyHighVoltageRule(QString& driveModel, double backEmf, double lowVoltageMaxSpeed,
                          double maxSpeed);

// Writes the interface letter for a drive type index (0 pulse, 1 bus);
// false for any other index.
bool setInterfaceLetter(QString& driveModel, int typeIndex);

// The braking check of one deceleration against the drive's bus capacitors;
// both texts "N/A" when no resistor is needed or no drive row is known.
using BrakingFigures = DriveCodes::Braking;
BrakingFigures brakingFigures(const LinearMotionData& motion, const QStringList& driveRow);

// Order codes are fixed-length lists of pieces, one position per option.
namespace CablePieces {
// Encoder extension cable: 8 pieces.
QStringList encoderInitial();
// The piece an option item writes: position and text; false when the item
// is outside the option's list.
bool encoderPiece(int position, int item, QString* piece);
// Power extension cable: 5 pieces.
QStringList powerInitial();
bool powerPiece(int position, int item, QString* piece);
// Encoder pieces set by options (position of the option's piece).
enum : int { EncLength = 1, EncBrand = 2, EncHall = 3, EncLimit = 4, EncType = 7 };
enum : int { PowLength = 1, PowBrand = 2, PowRing = 3 };
} // namespace CablePieces

// The module order code: base, stroke, encoder, resolution, a fixed piece,
// movers, motor code, "-", a fixed piece.
namespace ModuleCode {
enum : int {
    Base = 0,
    Stroke = 1,
    Encoder = 2,
    Resolution = 3,
    Fixed1 = 4,
    Movers = 5,
    MotorCode = 6,
    Dash = 7,
    Fixed2 = 8,
    Count = 9
};
QStringList initialPieces(const QString& base, const QString& motorCode);
// "A:1μm" -> "1", "E:50nm" -> "50nm".
QString resolutionText(const QString& item);
// "G:光栅" -> "光栅".
QString afterColon(const QString& item);
} // namespace ModuleCode

// The module bases of field 18: split at ",", empty parts kept.
QStringList moduleBases(const LinearMotorRecord& row);

#endif // LINEARCALCULATION_H
