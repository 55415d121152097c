#ifndef MOTIONSOLVER_H
#define MOTIONSOLVER_H

#include <QVector>

#include "motion/motionsegment.h"

// Sampling step of a phase of duration D: 0.01 s, or D/1000 from D = 10 s on.
double sampleStep(double duration);

// One phase of constant acceleration. The phases of a segment follow each other
// without gaps; positions are relative to the segment start.
struct MotionPhase
{
    double duration = 0;
    double acceleration = 0;
    double speed0 = 0;    // speed at the phase start
    double position0 = 0; // position at the phase start
    double endSpeed = 0;  // values of the end sample
    double endPosition = 0;
    // The end sample of this phase makes it the deciding ramp (rampDv, rampDt).
    bool decidesRamp = false;
    double rampDv = 0;
    double rampDt = 0;
    // Constant-speed segments fold their samples with the end position and
    // leave their end sample out of the extrema.
    bool constantSpeedFold = false;
};

// The closed-form solution of one segment from the incoming speed.
struct SegmentSolution
{
    bool feasible = false;
    MotionSegment solved; // the record with the computed values written in
    QVector<MotionPhase> phases;
    double endSpeed = 0; // speed handed to the next segment
    double distance = 0; // position change over the segment
    double duration = 0; // time change over the segment, pause included
};

// Solves a segment of kind 1 to 4. inputType is the row's input type (kinds 2 to 4);
// editedColumn the table column of the item just edited (any row; -1 none);
// editedRow tells whether the segment's own row is the edited one. A solution that
// is not finite, or does not fit the segment's bounds, is infeasible.
SegmentSolution solveSegment(const MotionSegment &segment, int inputType, int editedColumn,
                             bool editedRow, double v0);

SegmentSolution solveConstantSpeed(const MotionSegment &segment, bool editedRow, double v0);
SegmentSolution solveSpeedChange(const MotionSegment &segment, int inputType, int editedColumn,
                                 double v0);
SegmentSolution solveTrapezoid(const MotionSegment &segment, int inputType, double v0);
SegmentSolution solveTriangle(const MotionSegment &segment, int inputType, int editedColumn,
                              double v0);

#endif // MOTIONSOLVER_H
