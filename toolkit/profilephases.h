#ifndef PROFILEPHASES_H
#define PROFILEPHASES_H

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

// The sampling step of a profile phase of duration t: t/1000 for phases of
// 10 s and more, else 0.01 s.
double phaseStep(double duration);

#endif // PROFILEPHASES_H
