/*
 * Turns a pointer time on the plotted curves into the values shown beside it: the time is checked
 * against the profile's span, then matched to stored samples, with no interpolation between them.
 */
#include "motion/pointerreadout.h"

#include <cmath>

double markerTime(double t)
{
    return std::trunc(t * 100) / 100;
}

int nearestSampleIndex(const QVector<QPointF> &points, double t)
{
    const int last = points.size() - 1;
    if (last < 1)
        return last;
    for (int i = 0; i < last; ++i) {
        // Equal distances keep the earlier point, except within a jump pair, where the walk goes
        // on to the second.
        const double x = points.at(i).x(), next = points.at(i + 1).x();
        if (std::abs(x - t) <= std::abs(next - t) && std::abs(x - next) > 0.001)
            return i;
    }
    return last;
}

PointerReadout pointerReadout(const QVector<QPointF> &accelPoints,
                              const QVector<QPointF> &speedPoints,
                              const QVector<QPointF> &positionPoints, const ProfileExtrema &extrema,
                              double t)
{
    PointerReadout r;
    const double shown = markerTime(t);
    if (shown > extrema.maxTime || shown < extrema.minTime || extrema.maxTime == extrema.minTime)
        return r;
    // Speed is read with the position index, so those two lists must run in step; acceleration has
    // extra points at its jumps and needs its own search.
    const int i = nearestSampleIndex(positionPoints, t);
    const int j = nearestSampleIndex(accelPoints, t);
    if (i < 0 || j < 0 || i >= speedPoints.size())
        return r;
    r.visible = true;
    r.time = positionPoints.at(i).x();
    r.position = positionPoints.at(i).y();
    r.speed = speedPoints.at(i).y();
    r.accel = accelPoints.at(j).y();
    return r;
}
