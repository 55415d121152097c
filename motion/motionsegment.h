#ifndef MOTIONSEGMENT_H
#define MOTIONSEGMENT_H

#include <QString>
#include <QStringList>
#include <QVector>
#include "toolkit/motionresult.h"

// Kind of a motion segment; the start record is element 0 of a segment list.
enum class SegmentKind : int {
    Start = 0,
    ConstantSpeed = 1, // "恒速/休眠"
    SpeedChange = 2,   // "加减速"
    Trapezoid = 3,     // "梯形"
    Triangle = 4       // "三角形"
};

// Table columns of the segment fields (column 0 number, 1 kind, 2 input type).
enum SegmentColumn : int {
    DistanceColumn = 3,
    SpeedColumn = 4,
    TimeColumn = 5,
    PauseColumn = 6,
    AccelerationColumn = 7,
    DecelerationColumn = 8
};

// One motion segment, SI units (m, m/s, s, m/s², or rad, rad/s, s, rad/s²).
// In the start record distance is the start position and speed the start speed.
struct MotionSegment
{
    int kind = 0;
    double distance = 0;
    double speed = 0; // kind 2: final speed; kinds 3, 4: peak speed
    double time = 0;  // motion time, pause excluded
    double pause = 0; // rest after a trapezoid or triangle
    double acceleration = 0;
    double deceleration = 0;
};

// The record a newly added segment of this kind starts with (kind 0 for unknown kinds).
MotionSegment defaultSegment(int kind);

// "开始条件", "恒速/休眠", "加减速", "梯形", "三角形"; empty for an unknown kind.
QString segmentKindText(int kind);

// Items 0, 1, 2 of the input-type combo of kinds 2 to 4; empty for the others.
QStringList segmentInputTypeTexts(int kind);

// Hint shown over an infeasible trapezoid or triangle row; empty for other kinds.
QString infeasibleHint(int kind, int inputType);

// Whether the kind uses the field of a column 3..8 (a cell that does not shows "-").
// The start row uses distance and speed only.
bool segmentUsesColumn(int kind, int column);

// The columns that the input type makes computed (shown, not editable).
QVector<int> computedColumns(int kind, int inputType);

// Field of a column 3..8; 0 for any other column.
double segmentField(const MotionSegment &segment, int column);
// Sets the field of a column 3..8; other columns are ignored.
void setSegmentField(MotionSegment &segment, int column, double value);

#endif // MOTIONSEGMENT_H
