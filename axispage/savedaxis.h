#ifndef SAVEDAXIS_H
#define SAVEDAXIS_H

#include <optional>

#include "motordb/motorrecords.h"
#include "motordb/motorrequirements.h"
#include "servo/servoscreening.h"
#include "toolkit/projectmap.h"

// What an axis's saved keys give, worked out without making its pages: an
// axis opened from a file is shown in the tree long before its pages are made,
// and its ✓ must be what they would report.

struct SavedRequirements
{
    MotorRequirements requirements;
    CycleFigures cycle;
};

struct AxisPhysics;

// The motor page's requirements and cycle figures of an axis's physics; none
// when a figure came out inf or NaN.
std::optional<SavedRequirements> axisRequirements(const AxisPhysics &physics);

// The motor page's requirements that the load, chain and motion pages would
// hand over after reading the keys; none when a page would report invalid
// inputs or a figure comes out inf or NaN.
std::optional<SavedRequirements> savedRequirements(const ProjectMap &keys, int axis);

// Whether `motor`, a row of the servo table, is among the motors the keys'
// requirements and the motor page's rules (as its widgets hold them) screen:
// the chosen state the motor page, made from the keys, gives it.
bool savedMotorFits(const ProjectMap &keys, int axis, const ServoMotorRecord &motor);

// What a motor page made from an axis's keys holds: its keys, the last row of
// the saved model in the catalogue, as the page looks it up, and whether it
// is chosen there (savedMotorFits). Reads nothing but its arguments, so the
// axes of a project can be worked out side by side.
struct SavedMotor
{
    ProjectMap keys; // the group "selScr<axis>"
    ServoMotorRecord motor;
    bool fits = false;
};
SavedMotor savedMotorOf(const ProjectMap &keys, int axis, const QList<ServoMotorRecord> &catalogue);

#endif // SAVEDAXIS_H
