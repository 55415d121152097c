#ifndef MOTIONPROFILE_H
#define MOTIONPROFILE_H

#include <QPointF>
#include <QVector>

#include "motion/motionsegment.h"
#include "motion/motionsolver.h"

struct SimpleProfileInput;

// One written sample of the profile.
struct ProfileSample
{
    double time = 0;
    double accel = 0;
    double speed = 0;
    double position = 0;
};

// Extrema of the folded samples.
struct ProfileExtrema
{
    double maxTime = 0, minTime = 0;
    double maxSpeed = 0, minSpeed = 0;
    double maxPosition = 0, minPosition = 0;
    double maxAccel = 0, minAccel = 0;

    void fold(double t, double v, double s, double a);
};

struct AxisRange
{
    double min = 0;
    double max = 0;
};

// Chart axes: time from 0 to maxTime; each value axis widened by an eighth of
// its span on both sides.
struct ChartRanges
{
    AxisRange time, accel, speed, position;
};
ChartRanges chartRanges(const ProfileExtrema &extrema);

// ∫a dt and ∫a² dt of a profile, phase by phase: exact, since each phase holds
// its acceleration constant.
struct CycleIntegrals
{
    double time = 0;
    double accel = 0;
    double accelSquare = 0;

    // A phase without time (or a time that is not a number) adds nothing.
    void addPhase(double duration, double acceleration);
    // meanA and meanSquareA of the result; both 0 for a profile without time.
    void writeMeans(MotionResult &result) const;
};

// The times at which the profile changes its law, ascending: at each step of the
// acceleration curve the time of the step and that of the point after it (where
// a phase begins, and the speed and position curves bend). A thinned drawing
// keeps every point at these times.
QVector<double> profileCornerTimes(const QVector<QPointF> &accelPoints);

// The table cell the user (or an add, delete or load) has just changed.
// row is the table row (1 start row, r + 1 for record r); -1 means no edited row.
struct EditedCell
{
    int row = -1;
    int column = -1;
};

// The motion profile of an axis: solves the segments in order, samples them and
// derives the curves, extrema, chart ranges and the motion result. One object
// lives as long as its page; every recomputation replaces all results (minTime
// apart, which is never reset and stays 0 while no time is negative).
class MotionProfile
{
public:
    // Table mode. segments[0] is the start record, segments[r] belongs to table row
    // r + 1; inputTypes[r] is the input type of record r (0 where missing). The record
    // of the edited row receives its solved values. tableRows is the table's row count
    // with the unit and start rows (-1: as many as there are records); a table row
    // without record stops the integration and sets outOfStep. Returns isok.
    bool recompute(QVector<MotionSegment> &segments, const QVector<int> &inputTypes,
                   EditedCell edited = EditedCell(), int tableRows = -1);

    // Simple mode (one trapezoid or triangle move). With an input outside its bounds
    // nothing is recomputed, every result stays as it was and false is returned.
    bool recomputeSimple(const SimpleProfileInput &input);

    // Samples in ascending time, one per time (a later write at an equal time
    // replaces the earlier one). Table mode only.
    QVector<ProfileSample> samples;
    // Curve points (time, value); the acceleration curve steps at each change.
    QVector<QPointF> accelPoints, speedPoints, positionPoints;
    ProfileExtrema extrema;
    ChartRanges ranges;
    MotionResult motionResult;

    bool isok = false;         // at least one segment and none infeasible
    bool segmentError = false; // a segment was infeasible (table mode)
    int errorRow = 0;          // its table row; 0 none
    int lastSolvedRow = 1;     // rows 2 .. lastSolvedRow were solved (ok icon)
    bool outOfStep = false;    // table and records out of step ("数据错误")

private:
    void clearResults(bool keepPointStorage);
    void finish();
    void write(double t, double a, double v, double s);
    // Returns the time at which the segment's last phase ends.
    double sampleSegment(const SegmentSolution &solution, double t0, double s0);
    void buildPoints();

    bool samplesSorted_ = true;
    CycleIntegrals cycle_;
};

#endif // MOTIONPROFILE_H
