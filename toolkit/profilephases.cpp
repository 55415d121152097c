/*
 * Turns what is known of a move into a trapezoidal or triangular speed profile and samples it into
 * chart curves. solvePhases fills in the speeds, rates and phase times; finishPhases then derives
 * the cycle time and axis ranges from them, so a change to a phase time has to come before it.
 * samplePhases reads the phase times, top speed and rates but not the cycle time, and walks one
 * time cursor through the four phases.
 */
#include "toolkit/profilephases.h"

#include "toolkit/numberdisplay.h"

#include <algorithm>
#include <cmath>

double phaseStep(double duration)
{
    return duration / 0.01 >= 1000 ? duration / 1000 : 0.01;
}

namespace {

double r2(double x)
{
    return roundForDisplay(x, 2);
}

// Appends to the two curves; with dropRepeat a speed equal to the one
// before it (0 before the first) takes its point off both again.
void appendSample(PhaseCurves& c, double t, double force, double speed, bool dropRepeat)
{
    // Read before the append below, which would make the new sample its own predecessor.
    const double before = c.speed.isEmpty() ? 0.0 : c.speed.last().y();
    c.force.append(QPointF(r2(t), r2(force)));
    c.speed.append(QPointF(r2(t), speed));
    // Speeds are kept and compared unrounded, so only an exact repeat is dropped, not two that
    // merely look alike at 2 decimals.
    if (dropRepeat && speed == before) {
        c.force.removeLast();
        c.speed.removeLast();
    }
}

} // namespace

PhaseCurves samplePhases(const ProfilePhases& p, double accelForce, double constantForce,
                         double decelForce, double restForce)
{
    PhaseCurves c;
    // From rest at the origin: the step up to the accelerating force is drawn.
    c.force.append(QPointF(0, r2(restForce)));
    const double ta = p.accelTime, tv = p.constantTime, td = p.decelTime, t0 = p.dwellTime;
    // Running end times of the phases. A phase of length 0 has equal start and end, so its branch
    // below is never entered.
    const double e1 = ta, e2 = ta + tv, e3 = e2 + td, e4 = e3 + t0;
    const double stepA = phaseStep(ta), stepC = phaseStep(tv), stepD = phaseStep(td),
                 stepW = phaseStep(t0);
    double t = 0;
    double step = 0.01;
    // Each phase gives about 1000 samples; the bound only stops a cursor that
    // cannot move (a step lost below the time's precision).
    for (int pass = 0; t < e4 && pass < 20000; ++pass) {
        if (t >= 0 && t < e1) {
            appendSample(c, t, accelForce, t * p.acceleration, false);
            step = stepA;
            // The cursor is pulled back to the exact phase end: with accelTime 0.255 the sample at
            // 0.25 is followed by the corner at 0.255. The shared increment then moves past it, so
            // the next phase does not sample the corner again.
            if (t + step >= e1) {
                t = e1;
                c.force.append(QPointF(r2(t), r2(accelForce)));
                // Without a constant phase the force steps straight to the braking value.
                c.force.append(QPointF(r2(t), r2(tv > 0 ? constantForce : decelForce)));
                c.speed.append(QPointF(r2(t), t * p.acceleration));
            }
        } else if (t >= e1 && t < e2) {
            c.force.append(QPointF(r2(t), r2(constantForce)));
            c.speed.append(QPointF(r2(t), p.maxSpeed));
            step = stepC;
            if (t + step >= e2) {
                t = e2;
                c.force.append(QPointF(r2(t), r2(constantForce)));
                c.force.append(QPointF(r2(t), r2(decelForce)));
                c.speed.append(QPointF(r2(t), p.maxSpeed));
            }
        } else if (t >= e2 && t < e3) {
            appendSample(c, t, decelForce, p.maxSpeed - (t - e2) * p.deceleration, true);
            step = stepD;
            if (t + step >= e3) {
                t = e3;
                c.force.append(QPointF(r2(t), r2(decelForce)));
                c.force.append(QPointF(r2(t), r2(restForce)));
                c.speed.append(QPointF(r2(t), 0));
            }
        } else if (t >= e3 && t < e4) {
            c.force.append(QPointF(r2(t), r2(restForce)));
            c.speed.append(QPointF(r2(t), 0));
            step = stepW;
            if (t + step >= e4) {
                t = e4;
                c.force.append(QPointF(r2(t), r2(restForce)));
                c.speed.append(QPointF(r2(t), 0));
            }
        }
        if (!(step > 0))
            break;
        t += step;
    }
    return c;
}

SolvedPhases solvePhases(const PhaseDemand& d)
{
    SolvedPhases s;
    ProfilePhases& p = s.phases;
    p.dwellTime = d.dwellTime;
    if (d.speedMode) {
        p.maxSpeed = d.speed;
        p.acceleration = p.deceleration = d.acceleration;
        // Speeding up and braking at one rate cover v²/a together, which may not exceed the
        // distance. Rate 2 and distance 8 give a cap of 4.
        s.speedCap = std::sqrt(p.acceleration * d.distance);
        if (p.maxSpeed > s.speedCap) {
            p.maxSpeed = s.speedCap;
            s.capped = true;
        }
        p.accelTime = p.decelTime = p.maxSpeed / p.acceleration;
        // Rate 2, distance 8 and speed 2 give 1 s of acceleration, 2 covered in both ramps, and (8
        // - 2) / 2 = 3 s here. A distance of 0 caps a positive speed to 0 and so skips this
        // division.
        if (!s.capped)
            p.constantTime = (d.distance - p.accelTime * p.acceleration * p.accelTime) / p.maxSpeed;
    } else {
        p.accelTime = d.accelTime;
        p.decelTime = d.decelTime;
        if (!d.triangle) {
            p.constantTime = d.constantTime;
            // The ramps count half: distance 6 with ramps of 1 s and 2 s constant gives 12 / 6 =
            // 2.
            p.maxSpeed = 2 * d.distance / (p.accelTime + p.decelTime + 2 * p.constantTime);
        } else {
            p.maxSpeed = 2 * d.distance / (p.accelTime + p.decelTime);
        }
        p.acceleration = p.maxSpeed / p.accelTime;
        p.deceleration = p.maxSpeed / p.decelTime;
    }
    return s;
}

void finishPhases(ProfilePhases& p)
{
    p.cycleTime = p.constantTime + p.accelTime + p.decelTime + p.dwellTime;
    // Zero stays within the range even for a negative top speed, which becomes the lower end.
    p.speedAxisMin = std::min(p.maxSpeed, 0.0);
    p.speedAxisMax = std::max(0.0, p.maxSpeed);
    p.timeAxisMin = 0;
    p.timeAxisMax = p.cycleTime;
}
