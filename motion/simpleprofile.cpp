/*
 * Turns one trapezoid or triangle move, given by its distance and phase times, into ramp rates,
 * sampled curves and summary figures. Both entry points reject an invalid input before writing
 * anything, then derive the same rates from it, so curves and figures agree. The sampler walks one
 * time variable through acceleration, constant speed, deceleration and rest, and takes its extrema
 * and means from the closed-form routine, not from the points.
 */
#include "motion/simpleprofile.h"

#include <algorithm>

#include "motion/motionsolver.h"

bool simpleInputInRange(double value)
{
    return value >= kSimpleInputMin && value <= kSimpleInputMax; // false for NaN
}

namespace {

// The move's constant-speed time, top speed and ramp rates.
struct SimpleRamps
{
    double tv;
    double vmax;
    double acc;
    double dec;
};

SimpleRamps rampsOf(const SimpleProfileInput &in)
{
    const double tv = in.triangle ? 0.0 : in.tvr;
    // The distance is the area under the speed curve, S = vmax * (ta + 2 * tv + td) / 2. With S
    // 10, ta 1, tv 3 and td 1, vmax is 20 / 8 = 2.5 and both ramp rates are 2.5.
    const double vmax = 2 * in.S / (in.ta + 2 * tv + in.td);
    return {tv, vmax, vmax / in.ta, vmax / in.td};
}

} // namespace

bool SimpleProfileInput::isValid() const
{
    // The lower bound keeps ta and td above zero, since rampsOf() divides by them. A rest of zero
    // is refused too.
    return simpleInputInRange(S) && simpleInputInRange(ta) &&
           (triangle || simpleInputInRange(tvr)) && simpleInputInRange(td) &&
           simpleInputInRange(t0);
}

bool computeSimpleProfile(const SimpleProfileInput &in, QVector<QPointF> &accelPoints,
                          QVector<QPointF> &speedPoints, QVector<QPointF> &positionPoints,
                          ProfileExtrema &extrema, MotionResult &result)
{
    if (!in.isValid())
        return false;

    const auto [tv, vmax, acc, dec] = rampsOf(in);
    const double t1 = in.ta, t2 = in.ta + tv, t3 = t2 + in.td, T = t3 + in.t0;
    const double rampDistance = acc * in.ta * in.ta / 2;

    // Each phase takes at most about 1000 passes; the cap only guards the loop.
    const int maxPasses = 4 * 1002 + 8;
    double t = 0;
    for (int pass = 0; t < T && pass < maxPasses; ++pass) {
        double step;
        if (t < t1) {
            step = sampleStep(in.ta);
            speedPoints.append({t, acc * t});
            positionPoints.append({t, acc * t * t / 2});
            accelPoints.append({t, acc});
            // The last step of the ramp is cut to its boundary. Acceleration gets two points there
            // to draw the jump; speed and position are continuous and get one. A triangle has t1
            // equal to t2, so it drops straight to -dec.
            if (t + step >= t1) {
                accelPoints.append({t1, acc});
                accelPoints.append({t1, tv > 0 ? 0.0 : -dec});
                speedPoints.append({t1, vmax});
                positionPoints.append({t1, rampDistance});
                t = t1;
            }
        } else if (t < t2) {
            step = sampleStep(tv);
            speedPoints.append({t, vmax});
            positionPoints.append({t, (t - in.ta) * vmax + rampDistance});
            accelPoints.append({t, 0});
            if (t + step >= t2) {
                accelPoints.append({t2, 0});
                accelPoints.append({t2, -dec});
                speedPoints.append({t2, vmax});
                positionPoints.append({t2, tv * vmax + rampDistance});
                t = t2;
            }
        } else if (t < t3) {
            step = sampleStep(in.td);
            const double tau = t - in.ta - tv;
            speedPoints.append({t, vmax - tau * dec});
            positionPoints.append({t, rampDistance + (t - in.ta) * vmax - dec * tau * tau / 2});
            accelPoints.append({t, -dec});
            if (t + step >= t3) {
                accelPoints.append({t3, -dec});
                accelPoints.append({t3, 0});
                speedPoints.append({t3, 0});
                // Taken from the input instead of the formula above, so rounding cannot leave the
                // curve beside the distance asked for.
                positionPoints.append({t3, in.S});
                t = t3;
            }
        } else {
            step = sampleStep(in.t0);
            speedPoints.append({t, 0});
            positionPoints.append({t, in.S});
            accelPoints.append({t, 0});
            if (t + step >= T) {
                accelPoints.append({T, 0});
                speedPoints.append({T, 0});
                positionPoints.append({T, in.S});
                t = T;
            }
        }
        // After a phase ends its boundary point is already in the lists; stepping past it keeps
        // the next phase from adding it again.
        t += step;
    }

    // The figures do not depend on the samples.
    const double v = result.v, a = result.a;
    simpleProfileFigures(in, extrema, result);
    result.v = v;
    result.a = a;
    return true;
}

bool simpleProfileFigures(const SimpleProfileInput &in, ProfileExtrema &extrema,
                          MotionResult &result)
{
    if (!in.isValid())
        return false;
    const auto [tv, vmax, acc, dec] = rampsOf(in);
    extrema.minTime = 0;
    extrema.maxTime = in.ta + tv + in.td + in.t0;
    extrema.minSpeed = std::min(0.0, vmax);
    extrema.maxSpeed = std::max(0.0, vmax);
    extrema.minPosition = std::min(0.0, in.S);
    extrema.maxPosition = std::max(0.0, in.S);
    extrema.minAccel = -dec;
    extrema.maxAccel = acc;
    result.dv = vmax;
    result.dt = in.ta;
    result.v = extrema.maxSpeed;
    result.a = extrema.maxAccel;
    CycleIntegrals cycle;
    cycle.addPhase(in.ta, acc);
    cycle.addPhase(tv, 0);
    cycle.addPhase(in.td, -dec);
    cycle.addPhase(in.t0, 0);
    cycle.writeMeans(result);
    return true;
}
