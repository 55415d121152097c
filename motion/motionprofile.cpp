#include "motion/motionprofile.h"

#include <algorithm>
#include <cmath>

#include "motion/simpleprofile.h"

void ProfileExtrema::fold(double t, double v, double s, double a)
{
    maxTime = std::max(maxTime, t);
    minTime = std::min(minTime, t);
    maxSpeed = std::max(maxSpeed, v);
    minSpeed = std::min(minSpeed, v);
    maxPosition = std::max(maxPosition, s);
    minPosition = std::min(minPosition, s);
    maxAccel = std::max(maxAccel, a);
    minAccel = std::min(minAccel, a);
}

void CycleIntegrals::addPhase(double duration, double acceleration)
{
    if (!(duration > 0))
        return;
    time += duration;
    accel += acceleration * duration;
    accelSquare += acceleration * acceleration * duration;
}

void CycleIntegrals::writeMeans(MotionResult &result) const
{
    result.meanA = time > 0 ? accel / time : 0.0;
    result.meanSquareA = time > 0 ? accelSquare / time : 0.0;
}

namespace {

AxisRange widened(double min, double max)
{
    const double margin = 0.125 * std::abs(max - min);
    return {min - margin, max + margin};
}

// sampleStep gives at most 1000 steps a phase; rounding may add one. The cap
// keeps a phase finite whatever the arithmetic.
constexpr int kMaxStepsPerPhase = 1001;

} // namespace

ChartRanges chartRanges(const ProfileExtrema &e)
{
    ChartRanges r;
    r.time = {0, e.maxTime};
    r.accel = widened(e.minAccel, e.maxAccel);
    r.speed = widened(e.minSpeed, e.maxSpeed);
    r.position = widened(e.minPosition, e.maxPosition);
    return r;
}

QVector<double> profileCornerTimes(const QVector<QPointF> &accelPoints)
{
    QVector<double> times;
    const int n = accelPoints.size();
    for (int i = 0; i + 1 < n; ++i) {
        // A step is two points of one time.
        if (!(accelPoints.at(i).x() == accelPoints.at(i + 1).x()))
            continue;
        const double t = accelPoints.at(i).x();
        if (times.isEmpty() || times.last() < t)
            times.append(t);
        if (i + 2 < n && accelPoints.at(i + 2).x() > times.last())
            times.append(accelPoints.at(i + 2).x());
    }
    return times;
}

void MotionProfile::clearResults(bool keepPointStorage)
{
    motionResult = MotionResult();
    // The table mode rewrites every point in place: keeping the old elements
    // spares zeroing hundreds of thousands of them on each edit.
    if (!keepPointStorage) {
        accelPoints.clear();
        speedPoints.clear();
        positionPoints.clear();
    }
    const double minTime = extrema.minTime;
    extrema = ProfileExtrema();
    extrema.minTime = minTime;
}

void MotionProfile::finish()
{
    ranges = chartRanges(extrema);
    motionResult.v = extrema.maxSpeed;
    motionResult.a = extrema.maxAccel;
}

void MotionProfile::write(double t, double a, double v, double s)
{
    const ProfileSample x{t, a, v, s};
    const int n = samples.size();
    if (n == 0 || samples.at(n - 1).time < t) {
        samples.append(x);
        return;
    }
    // A segment may start a hair before the end of the previous one (its phases
    // sum to its time only up to rounding): place the sample among the last few.
    // A bigger step back (a negative stored time) is left to one sort at the end.
    const int reach = std::max(0, n - 16);
    int i = n - 1;
    while (i > reach && samples.at(i - 1).time >= t)
        --i;
    if (samples.at(i).time == t)
        samples[i] = x;
    else if (samples.at(i).time > t && (i == 0 || samples.at(i - 1).time < t))
        samples.insert(i, x);
    else {
        samples.append(x);
        samplesSorted_ = false;
    }
}

double MotionProfile::sampleSegment(const SegmentSolution &solution, double t0, double s0)
{
    // Times come from the phase start and the step index, never from a running sum:
    // two samples of one corner must carry one time, or the curves grow false spikes.
    double tp = t0;
    for (const MotionPhase &p : solution.phases) {
        const double D = p.duration;
        if (!std::isfinite(D))
            continue;
        const double end = tp + D;
        cycle_.addPhase(D, p.acceleration);
        if (D > 0) {
            const double step = sampleStep(D);
            const double a = p.acceleration;
            const double foldPosition = s0 + p.endPosition;
            for (int k = 0; k <= kMaxStepsPerPhase; ++k) {
                const double t = tp + k * step;
                if (k > 0 && t >= end)
                    break;
                const double tau = t - tp;
                const double v = p.speed0 + a * tau;
                const double s = s0 + p.position0 + p.speed0 * tau + a * tau * tau / 2;
                write(t, a, v, s);
                extrema.fold(t, v, p.constantSpeedFold ? foldPosition : s, a);
            }
            write(end, a, p.endSpeed, s0 + p.endPosition);
            if (!p.constantSpeedFold)
                extrema.fold(end, p.endSpeed, s0 + p.endPosition, a);
            if (p.decidesRamp) {
                motionResult.dv = p.rampDv;
                motionResult.dt = p.rampDt;
            }
        }
        // The next phase, and the next segment, start exactly where this one ends.
        tp = end;
    }
    return tp;
}

void MotionProfile::buildPoints()
{
    if (!samplesSorted_) {
        // A later write at an equal time wins: sort stably, keep the last of each run.
        std::stable_sort(
            samples.begin(), samples.end(),
            [](const ProfileSample &x, const ProfileSample &y) { return x.time < y.time; });
        QVector<ProfileSample> unique;
        unique.reserve(samples.size());
        for (const ProfileSample &x : qAsConst(samples)) {
            if (!unique.isEmpty() && unique.last().time == x.time)
                unique.last() = x;
            else
                unique.append(x);
        }
        samples.swap(unique);
        samplesSorted_ = true;
    }
    // Filled through raw pointers: long profiles hold several hundred thousand points.
    const int n = samples.size();
    const ProfileSample *x = samples.constData();
    // The acceleration curve jumps at the earlier of two samples (a NaN counts as a change).
    int jumps = 0;
    for (int i = 1; i < n; ++i)
        jumps += !(x[i].accel == x[i - 1].accel);
    accelPoints.resize(n + jumps);
    speedPoints.resize(n);
    positionPoints.resize(n);
    QPointF *ap = accelPoints.data(), *sp = speedPoints.data(), *pp = positionPoints.data();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !(x[i].accel == x[i - 1].accel))
            *ap++ = QPointF(x[i - 1].time, x[i].accel);
        *ap++ = QPointF(x[i].time, x[i].accel);
        *pp++ = QPointF(x[i].time, x[i].position);
        *sp++ = QPointF(x[i].time, x[i].speed);
    }
}

bool MotionProfile::recompute(QVector<MotionSegment> &segments, const QVector<int> &inputTypes,
                              EditedCell edited, int tableRows)
{
    clearResults(true);
    isok = true;
    segmentError = false;
    errorRow = 0;
    lastSolvedRow = 1;
    outOfStep = false;
    const int reserve = samples.size();
    samples.clear();
    samples.reserve(reserve);
    samplesSorted_ = true;
    cycle_ = CycleIntegrals();

    const MotionSegment start = segments.isEmpty() ? MotionSegment() : segments.first();
    double v = start.speed, s = start.distance, t = 0;
    const int rows = tableRows < 0 ? segments.size() + 1 : tableRows;
    const int editedColumn = edited.row < 0 ? -1 : edited.column;

    for (int b = 2; b < rows; ++b) {
        if (b - 1 >= segments.size()) {
            outOfStep = true;
            break;
        }
        MotionSegment &record = segments[b - 1];
        if (record.kind >= int(SegmentKind::ConstantSpeed) &&
            record.kind <= int(SegmentKind::Triangle)) {
            const bool isEdited = edited.row == b;
            const SegmentSolution sol =
                solveSegment(record, inputTypes.value(b - 1), editedColumn, isEdited, v);
            const double v1 = sol.endSpeed, s1 = s + sol.distance, t1 = t + sol.duration;
            if (!sol.feasible || !std::isfinite(v1) || !std::isfinite(s1) || !std::isfinite(t1)) {
                segmentError = true;
                errorRow = b;
                isok = false;
                break;
            }
            const double segmentEnd = sampleSegment(sol, t, s);
            if (isEdited)
                record = sol.solved;
            v = v1;
            s = s1;
            t = segmentEnd;
        }
        lastSolvedRow = b;
    }
    if (rows <= 2)
        isok = false;

    buildPoints();
    finish();
    cycle_.writeMeans(motionResult);
    return isok;
}

bool MotionProfile::recomputeSimple(const SimpleProfileInput &input)
{
    if (!input.isValid())
        return false;
    clearResults(false);
    computeSimpleProfile(input, accelPoints, speedPoints, positionPoints, extrema, motionResult);
    finish();
    isok = true;
    return true;
}
