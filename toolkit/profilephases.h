#ifndef PROFILEPHASES_H
#define PROFILEPHASES_H

#include <QPointF>
#include <QVector>

// The phases of a solved motion profile as the direct-drive, linear-motor
// and linear-module calculators hold them, each in its own units (°/s or
// m/s, s): accelerate, run at constant speed, decelerate, dwell.
struct ProfilePhases
{
    double maxSpeed = 0, acceleration = 0, deceleration = 0;
    double accelTime = 0, constantTime = 0, decelTime = 0, dwellTime = 0, cycleTime = 0;
    // The chart ranges of the speed and time axes.
    double speedAxisMin = 0, speedAxisMax = 0, timeAxisMin = 0, timeAxisMax = 0;
};

// What a calculator knows of the move, in its own units.
struct PhaseDemand
{
    bool speedMode = true; // distance, speed and acceleration known; else distance and times
    bool triangle = false; // distance mode: no constant phase
    double distance = 0, speed = 0, acceleration = 0;
    double accelTime = 0, constantTime = 0, decelTime = 0, dwellTime = 0;
};

struct SolvedPhases
{
    ProfilePhases phases;
    double speedCap = 0; // speed mode: sqrt(acceleration x distance)
    bool capped = false; // speed mode: the speed was above the cap and is the cap
};

// The phases of the demand; the inputs lie within their bounds (times,
// speed and acceleration above 0). Speed mode: accelerating and braking at
// the given rate to the given speed or, above the cap, to the cap, where the
// constant phase is 0; otherwise that phase is left as computed, so the
// calculator decides which remainder is rounding noise. Distance mode: the
// top speed that covers the distance in the given times. The cycle time and
// the ranges are set by finishPhases.
SolvedPhases solvePhases(const PhaseDemand& demand);

// The cycle time and the chart ranges of speed (0 to the top speed) and time
// (0 to the cycle time).
void finishPhases(ProfilePhases& p);

// The sampled curves of a profile: (time, speed) and (time, force), where
// the force is the calculator's torque or thrust of each phase and restForce
// the one that holds the load while it stands (0 unless it hangs on the
// axis); times and forces rounded to 2 decimals. Both curves start at t = 0,
// the speed at 0 and the force stepping up from rest. Every phase end has a
// point, and the force two there (old, new). A braking sample that repeats
// the speed before it is dropped.
struct PhaseCurves
{
    QVector<QPointF> speed;
    QVector<QPointF> force;
};
PhaseCurves samplePhases(const ProfilePhases& p, double accelForce, double constantForce,
                         double decelForce, double restForce = 0);

// The sampling step of a profile phase of duration t: t/1000 for phases of
// 10 s and more, else 0.01 s.
double phaseStep(double duration);

#endif // PROFILEPHASES_H
