/*
 * Test helpers that build segment rows from bare numbers and compare a computed result field by
 * field, failing the calling test with a text that shows the actual and expected values.
 */
#ifndef MOTIONTESTUTIL_H
#define MOTIONTESTUTIL_H

#include <QString>
#include <cmath>

#include "motion/motionsegment.h"

inline MotionSegment seg(int kind, double d, double v, double t, double p, double a, double dec)
{
    return {kind, d, v, t, p, a, dec};
}

inline MotionSegment startAt(double speed, double position = 0)
{
    // The start position goes into the distance slot of a kind 0 row: startAt(2, 5) gives {0, 5,
    // 2, 0, 0, 0, 0}.
    return seg(0, position, speed, 0, 0, 0, 0);
}

// Empty when the result holds the four values (to 1e-9), else what differs.
inline QString resultMismatch(const MotionResult &r, double dv, double dt, double v, double a)
{
    // Negated <= instead of >, so that a NaN on either side counts as a mismatch.
    auto off = [](double x, double y) { return !(std::abs(x - y) <= 1e-9); };
    if (!off(r.dv, dv) && !off(r.dt, dt) && !off(r.v, v) && !off(r.a, a))
        return QString();
    return QString("dv %1 dt %2 v %3 a %4, expected %5 %6 %7 %8")
        .arg(r.dv)
        .arg(r.dt)
        .arg(r.v)
        .arg(r.a)
        .arg(dv)
        .arg(dt)
        .arg(v)
        .arg(a);
}

// A macro, so that QVERIFY2 reports the caller's line and returns from the caller's test function.
#define COMPARE_RESULT(r, dv, dt, v, a)                                                            \
    do {                                                                                           \
        const QString mismatch_ = resultMismatch((r), (dv), (dt), (v), (a));                       \
        QVERIFY2(mismatch_.isEmpty(), qPrintable(mismatch_));                                      \
    } while (0)

#endif // MOTIONTESTUTIL_H
