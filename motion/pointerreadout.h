#ifndef POINTERREADOUT_H
#define POINTERREADOUT_H

#include <QPointF>
#include <QVector>

#include "motion/motionprofile.h"

// The pointer time the marker stands at: truncated toward zero to 0.01 s.
double markerTime(double t);

// Index of the point nearest to time t: walks forward while the next point is
// closer, never stopping on the first of two points less than 0.001 s apart (a
// jump pair). -1 for an empty list, so no caller reads outside the curve.
int nearestSampleIndex(const QVector<QPointF> &points, double t);

// What the read-out panel beside the pointer shows.
struct PointerReadout
{
    bool visible = false;
    double time = 0, accel = 0, speed = 0, position = 0;
};

// The read-out for the pointer at time t: hidden outside [minTime, maxTime]
// (marker time), when the span is empty or when a curve has no point; the values
// of the position sample nearest to t, the acceleration nearest on its own curve.
PointerReadout pointerReadout(const QVector<QPointF> &accelPoints,
                              const QVector<QPointF> &speedPoints,
                              const QVector<QPointF> &positionPoints, const ProfileExtrema &extrema,
                              double t);

#endif // POINTERREADOUT_H
