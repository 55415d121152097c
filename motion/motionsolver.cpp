/*
 * Turns one segment record and the incoming speed v0 into a chain of constant-acceleration phases
 * plus the completed record. solveSegment picks the solver by kind; trapezoid and triangle first
 * find their missing values and ramp signs, then share rampSolution to lay out the phases. No
 * state is kept between calls, so a caller chains segments by passing each endSpeed on as the next
 * v0. Every way out goes through checked or infeasible, and a solution counts as feasible only
 * when all its numbers are finite.
 */
#include "motion/motionsolver.h"

#include <algorithm>
#include <cmath>

double sampleStep(double duration)
{
    return duration / 0.01 >= 1000 ? duration / 1000 : 0.01;
}

namespace {

bool finite(double x)
{
    return std::isfinite(x);
}

// Every value of a solution must be finite: a single inf or NaN would reach the
// curves and the following segments, and an infinite phase cannot be sampled.
bool allFinite(const SegmentSolution &s)
{
    const MotionSegment &r = s.solved;
    if (!(finite(r.distance) && finite(r.speed) && finite(r.time) && finite(r.pause) &&
          finite(r.acceleration) && finite(r.deceleration) && finite(s.endSpeed) &&
          finite(s.distance) && finite(s.duration)))
        return false;
    for (const MotionPhase &p : s.phases) {
        if (!(finite(p.duration) && finite(p.acceleration) && finite(p.speed0) &&
              finite(p.position0) && finite(p.endSpeed) && finite(p.endPosition) &&
              finite(p.rampDv) && finite(p.rampDt)))
            return false;
    }
    return true;
}

SegmentSolution checked(SegmentSolution s)
{
    // The one place where feasible becomes true. The solvers can therefore divide without testing
    // for zero first: the resulting inf or NaN ends up in a field and is rejected here.
    s.feasible = allFinite(s);
    return s;
}

SegmentSolution infeasible(const MotionSegment &segment)
{
    SegmentSolution s;
    s.solved = segment;
    return s;
}

MotionPhase phase(double duration, double accel, double speed0, double position0, double endSpeed,
                  double endPosition)
{
    MotionPhase p;
    p.duration = duration;
    p.acceleration = accel;
    p.speed0 = speed0;
    p.position0 = position0;
    p.endSpeed = endSpeed;
    p.endPosition = endPosition;
    return p;
}

// Signs of the two ramps of a trapezoid or triangle with peak speed vm entered
// at v0; false when vm equals v0 (the first ramp would have no duration).
bool rampSigns(double vm, double v0, double a, double d, double &c, double &e)
{
    // The first ramp leads from v0 to vm, the second from vm to rest, so its sign opposes vm. With
    // v0 = 3, vm = 1, a = 2, d = 4 both ramps brake: c = -2, e = -4.
    if (vm > v0 && vm >= 0) {
        c = a;
        e = -d;
    } else if (vm < v0 && vm >= 0) {
        c = -a;
        e = -d;
    } else if (vm < v0 && vm < 0) {
        c = -a;
        e = d;
    } else if (vm > v0 && vm < 0) {
        c = a;
        e = d;
    } else
        return false;
    return true;
}

// Ramp up, cruise, ramp down, pause; the second ramp decides on a tie. The
// trapezoid cruises and ends its second ramp exactly at rest; the triangle has
// no cruise and ends its second ramp where the formula puts it. Both hand on
// standstill and store their ramps with signs.
SegmentSolution rampSolution(const MotionSegment &segment, double v0, double S, double vm, double T,
                             double pause, double c, double ta, double tc, double e, double td,
                             bool trapezoid)
{
    SegmentSolution s;
    s.solved = {segment.kind, S, vm, T, pause, c, e};

    const double v1 = v0 + c * ta;
    const double s1 = v0 * ta + c * ta * ta / 2;
    MotionPhase first = phase(ta, c, v0, 0, v1, s1);
    first.decidesRamp = true;
    first.rampDv = std::abs(c) * ta;
    first.rampDt = ta;
    s.phases.append(first);
    double s2 = s1;
    if (trapezoid) {
        s2 = s1 + v1 * tc;
        s.phases.append(phase(tc, 0, v1, s1, v1, s2));
    }
    const double s3 = s2 + v1 * td + e * td * td / 2;
    MotionPhase second = phase(td, e, v1, s2, trapezoid ? 0.0 : v1 + e * td, s3);
    second.decidesRamp = std::abs(e) >= std::abs(c);
    second.rampDv = std::abs(e) * td;
    second.rampDt = td;
    s.phases.append(second);
    // The pause is a phase of its own at speed 0 that holds position s3; it is appended even when
    // its duration is 0.
    s.phases.append(phase(pause, 0, 0, s3, 0, s3));

    s.endSpeed = 0;
    s.distance = S;
    s.duration = T + pause;
    return checked(s);
}

} // namespace

SegmentSolution solveConstantSpeed(const MotionSegment &segment, bool editedRow, double v0)
{
    SegmentSolution s;
    s.solved = segment;
    double T = segment.time;
    if (T < 0 && editedRow) {
        T = std::abs(T);
        s.solved.time = T;
    }
    // The distance follows from the incoming speed: v0 = 2 and T = 3 give 6, and v0 = 0 makes the
    // segment a rest.
    MotionPhase p = phase(T, 0, v0, 0, v0, v0 * T);
    p.constantSpeedFold = true;
    s.phases.append(p);
    s.endSpeed = v0;
    s.distance = v0 * T;
    s.duration = T;
    return checked(s);
}

SegmentSolution solveSpeedChange(const MotionSegment &segment, int inputType, int editedColumn,
                                 double v0)
{
    // In types 0 and 1 a time of 0 makes the ramp a division by zero, so the segment becomes
    // infeasible. The values below describe motion at constant v0 and stand when no ramp is
    // chosen.
    const double T = std::abs(segment.time);
    double a = 0, vf = v0, d = v0 * T, A = 0, D = 0;
    switch (inputType) {
    case 0: {
        d = segment.distance;
        const double x = v0 * T;
        // Compares the wanted distance with the one covered at constant v0. With v0 = 2, T = 2, d
        // = 1: x = 4, so D = 2 * 3 / 4 = 1.5 and vf = 2 - 3 = -1; the axis reverses within the
        // segment.
        if (x > d) {
            D = 2 * std::abs(d - x) / (T * T);
            a = -D;
            vf = v0 - std::abs(D * T);
        } else {
            A = 2 * std::abs(d - x) / (T * T);
            a = A;
            vf = v0 + std::abs(A * T);
        }
        break;
    }
    case 1:
        vf = segment.speed;
        if (v0 > vf) {
            D = std::abs(vf - v0) / T;
            a = -D;
            d = v0 * T - D * T * T / 2;
        } else {
            A = std::abs(vf - v0) / T;
            a = A;
            d = v0 * T + A * T * T / 2;
        }
        break;
    case 2: {
        // A solved record has at most one of the two ramps non-zero. When both are set, the edited
        // column chooses; after an edit in another column neither applies and the speed stays v0.
        const double A0 = segment.acceleration, D0 = segment.deceleration;
        bool accel = false, decel = false;
        if (A0 != 0 && D0 == 0)
            accel = true;
        else if (A0 == 0 && D0 != 0)
            decel = true;
        else if (A0 != 0 && D0 != 0) {
            accel = editedColumn == AccelerationColumn;
            decel = editedColumn == DecelerationColumn;
        }
        if (accel) {
            A = std::abs(A0);
            a = A;
            vf = v0 + std::abs(A * T);
            d = v0 * T + std::abs(A * T * T / 2);
        } else if (decel) {
            D = std::abs(D0);
            a = -D;
            vf = v0 - std::abs(D * T);
            d = v0 * T - std::abs(D * T * T / 2);
        }
        break;
    }
    default:
        break;
    }

    SegmentSolution s;
    s.solved = {segment.kind, d, vf, T, segment.pause, A, D};
    MotionPhase p = phase(T, a, v0, 0, v0 + a * T, v0 * T + a * T * T / 2);
    p.decidesRamp = true;
    p.rampDv = std::abs(a) * T;
    p.rampDt = T;
    s.phases.append(p);
    s.endSpeed = vf;
    s.distance = d;
    s.duration = T;
    return checked(s);
}

SegmentSolution solveTrapezoid(const MotionSegment &segment, int inputType, double v0)
{
    const double P = std::abs(segment.pause);
    const double A = std::abs(segment.acceleration), Dm = std::abs(segment.deceleration);
    double S = segment.distance, vm = segment.speed, T = std::abs(segment.time);
    double c = 0, d = 0, ta = 0, tc = 0, td = 0;

    switch (inputType) {
    case 0: {
        c = A;
        const double e = Dm;
        d = -e;
        // The distances of ramps and cruise add up to S, a quadratic in vm. The smaller root is
        // taken because the larger one leaves no time to cruise: v0 = 0, both ramps 2, T = 1.5, S
        // = 1 give the roots 1 and 2, and at 2 the ramps alone need 2 s.
        const double X = v0 / c + T;
        vm = (X - std::sqrt(X * X - 4 * (1 / (2 * c) + 1 / (2 * e)) * (S + v0 * v0 / (2 * c)))) /
             (1 / c + 1 / e);
        ta = (vm - v0) / c;
        td = vm / e;
        tc = T - ta - td;
        // A distance too long for the time makes the root's argument negative and vm NaN. That
        // needs its own test, since comparisons with NaN are false.
        if (std::isnan(vm) || td < 0 || ta <= 0 || tc <= 0 || vm < 0)
            return infeasible(segment);
        break;
    }
    case 1:
    case 2:
        if (!rampSigns(vm, v0, A, Dm, c, d))
            return infeasible(segment);
        // The same distance balance, solved for S or T with signed ramps, so negative peak speeds
        // work too.
        if (inputType == 1)
            S = (2 * c * d * T * vm + c * vm * vm - d * vm * vm + 2 * d * vm * v0 - d * v0 * v0) /
                (2 * c * d);
        else
            T = (2 * c * d * S - c * vm * vm + d * vm * vm - 2 * d * vm * v0 + d * v0 * v0) /
                (2 * c * d * vm);
        ta = (vm - v0) / c;
        td = -vm / d;
        tc = T - ta - td;
        if ((inputType == 1 && std::isnan(S)) || (inputType == 2 && T < 0) || td < 0 || ta <= 0 ||
            tc <= 0)
            return infeasible(segment);
        break;
    default:
        return infeasible(segment);
    }

    return rampSolution(segment, v0, S, vm, T, P, c, ta, tc, d, td, true);
}

SegmentSolution solveTriangle(const MotionSegment &segment, int inputType, int editedColumn,
                              double v0)
{
    const double P = std::abs(segment.pause);
    const bool decelGiven = editedColumn == DecelerationColumn;
    double S = segment.distance, g = segment.speed, T = std::abs(segment.time);
    double c = 0, h = 0;

    if (inputType == 0) {
        // A zero ramp is replaced by 0.001, which avoids 0 / 0 below when v0 is 0 as well.
        c = segment.acceleration == 0 ? 0.001 : std::abs(segment.acceleration);
        h = -(segment.deceleration == 0 ? 0.001 : std::abs(segment.deceleration));
        // One ramp is taken as given and the other computed, because both together would
        // overdetermine the triangle. Example for the else branch: v0 = 0, c = 4, S = 1, T = 1
        // give g = 8 / 4 = 2 and h = 8 / (2 - 4) = -4.
        if (decelGiven) {
            g = (2 * h * S - h * T * v0) / (h * T + v0);
            c = (2 * h * S - 2 * h * T * v0 - v0 * v0) / (2 * S + h * T * T);
        } else {
            g = (v0 * v0 + 2 * c * S) / (c * T + v0);
            h = (v0 * v0 + 2 * c * S) / (2 * S - c * T * T - 2 * T * v0);
        }
    } else if (inputType == 1 || inputType == 2) {
        if (!rampSigns(g, v0, std::abs(segment.acceleration), std::abs(segment.deceleration), c, h))
            return infeasible(segment);
        if (inputType == 1) {
            if (decelGiven) {
                S = (h * T * v0 + h * T * g + v0 * g) / (2 * h);
                c = (h * g - v0 * h) / (h * T + g);
            } else {
                S = (c * T * g + v0 * g - v0 * v0) / (2 * c);
                h = -(c * g / (c * T - g + v0));
            }
        } else {
            if (decelGiven) {
                T = (2 * h * S - v0 * g) / ((v0 + g) * h);
                c = (g * g * h - v0 * v0 * h) / (2 * h * S + g * g);
            } else {
                T = (2 * c * S - v0 * g + v0 * v0) / (c * g);
                h = -(g * g * c / (2 * c * S - g * g + v0 * v0));
            }
        }
    } else {
        return infeasible(segment);
    }

    // A computed ramp with the wrong sign shows up here as a negative time. With v0 = 0, S = 1, T
    // = 1, c = 1 the peak is 2 and h = +2, so td = -1 and the segment is infeasible.
    const double ta = (g - v0) / c;
    const double td = -g / h;
    // ta + td equals T by algebra in types 0 and 1; only a real excess counts,
    // not the rounding of the two quotients.
    const bool overrun = ta + td - T > 1e-9 * std::max(std::abs(T), ta + td);
    bool bad = ta <= 0 || td <= 0;
    if (inputType == 0)
        bad = bad || std::isnan(g) || overrun;
    if (inputType == 1)
        bad = bad || std::isnan(S) || overrun;
    // T is the result here, so its sign is tested instead of an overrun.
    if (inputType == 2)
        bad = bad || T < 0;
    if (bad)
        return infeasible(segment);

    return rampSolution(segment, v0, S, g, T, P, c, ta, 0, h, td, false);
}

SegmentSolution solveSegment(const MotionSegment &segment, int inputType, int editedColumn,
                             bool editedRow, double v0)
{
    switch (SegmentKind(segment.kind)) {
    case SegmentKind::ConstantSpeed:
        return solveConstantSpeed(segment, editedRow, v0);
    case SegmentKind::SpeedChange:
        return solveSpeedChange(segment, inputType, editedColumn, v0);
    case SegmentKind::Trapezoid:
        return solveTrapezoid(segment, inputType, v0);
    case SegmentKind::Triangle:
        return solveTriangle(segment, inputType, editedColumn, v0);
    // The start record has no motion to solve and ends as infeasible, like an unknown kind.
    case SegmentKind::Start:
        break;
    }
    return infeasible(segment);
}
