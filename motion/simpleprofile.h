#ifndef SIMPLEPROFILE_H
#define SIMPLEPROFILE_H

#include <QPointF>
#include <QVector>

#include "motion/motionprofile.h"

// Bounds of every input of the simple page.
constexpr double kSimpleInputMin = 0.001;
constexpr double kSimpleInputMax = 999999.99;

bool simpleInputInRange(double value);

// One move given by its distance and phase times; the triangle ignores tvr.
struct SimpleProfileInput
{
    double S = 0;   // distance
    double ta = 0;  // acceleration time, s
    double tvr = 0; // constant-speed time, s (trapezoid only)
    double td = 0;  // deceleration time, s
    double t0 = 0;  // rest after the move, s
    bool triangle = false;

    // Every input the curve type uses lies within its bounds.
    bool isValid() const;
};

// The extrema of the move and its whole motion result (v and a its largest
// speed and acceleration), worked out without sampling; false, touching
// nothing, when the input is not valid.
bool simpleProfileFigures(const SimpleProfileInput &input, ProfileExtrema &extrema,
                          MotionResult &result);

// Samples the move into the three point lists (appended to), sets the extrema,
// dv, dt of the result (the acceleration ramp always decides) and its cycle
// means. False, touching nothing, when the input is not valid.
bool computeSimpleProfile(const SimpleProfileInput &input, QVector<QPointF> &accelPoints,
                          QVector<QPointF> &speedPoints, QVector<QPointF> &positionPoints,
                          ProfileExtrema &extrema, MotionResult &result);

#endif // SIMPLEPROFILE_H
