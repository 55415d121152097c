/*
 * Answers, for a given segment kind, what a table row of that kind holds: its starting values, its
 * texts, the columns it uses and those that are computed. The functions share no state; each one
 * is a lookup by kind, input type or column number. segmentField and setSegmentField map the same
 * six column numbers to the same fields, so a caller can read and write a record by column alone.
 * Unknown keys give an empty, zero or false answer, or change nothing.
 */
#include "motion/motionsegment.h"

MotionSegment defaultSegment(int kind)
{
    //                       kind  distance speed time pause accel decel
    switch (SegmentKind(kind)) {
    case SegmentKind::ConstantSpeed:
        return {kind, 0, 0, 1, 0, 0, 0};
    // The values agree with each other for an entry from rest: acceleration 2 held for 1 s ends at
    // speed 2 after 2 * 1 * 1 / 2 = 1.
    case SegmentKind::SpeedChange:
        return {kind, 1, 2, 1, 0, 2, 0};
    // From rest each ramp takes 1 / 2 = 0.5 s and covers 0.25, which leaves 0.5 s of cruise at
    // speed 1: 0.25 + 0.5 + 0.25 = 1.
    case SegmentKind::Trapezoid:
        return {kind, 1, 1, 1.5, 0, 2, 2};
    case SegmentKind::Triangle:
        return {kind, 1, 2, 1, 0, 4, 4};
    case SegmentKind::Start:
        break;
    }
    return MotionSegment{};
}

QString segmentKindText(int kind)
{
    switch (SegmentKind(kind)) {
    case SegmentKind::Start:
        return QStringLiteral("开始条件");
    case SegmentKind::ConstantSpeed:
        return QStringLiteral("恒速/休眠");
    case SegmentKind::SpeedChange:
        return QStringLiteral("加减速");
    case SegmentKind::Trapezoid:
        return QStringLiteral("梯形");
    case SegmentKind::Triangle:
        return QStringLiteral("三角形");
    }
    return QString();
}

QStringList segmentInputTypeTexts(int kind)
{
    switch (SegmentKind(kind)) {
    case SegmentKind::SpeedChange:
        return {QStringLiteral("运动距离"), QStringLiteral("终速"), QStringLiteral("加速度")};
    case SegmentKind::Trapezoid:
    case SegmentKind::Triangle:
        return {QStringLiteral("运动距离/时间"), QStringLiteral("速度/时间"),
                QStringLiteral("运动距离/速度")};
    default:
        return {};
    }
}

QString infeasibleHint(int kind, int inputType)
{
    if (kind != int(SegmentKind::Trapezoid) && kind != int(SegmentKind::Triangle))
        return QString();
    switch (inputType) {
    case 0:
        return QStringLiteral("请减少运动距离或增加时间/加速度！");
    case 1:
        return QStringLiteral("请减少速度或增加时间/加速度！");
    case 2:
        return QStringLiteral("请减少速度或增加运动距离/加速度！");
    }
    return QString();
}

bool segmentUsesColumn(int kind, int column)
{
    // This has to come first: the test for kind 2 merely excludes the pause column and would
    // otherwise accept columns 0 to 2.
    if (column < DistanceColumn || column > DecelerationColumn)
        return false;
    switch (SegmentKind(kind)) {
    case SegmentKind::Start:
        return column == DistanceColumn || column == SpeedColumn;
    case SegmentKind::ConstantSpeed:
        return column == TimeColumn;
    case SegmentKind::SpeedChange:
        return column != PauseColumn;
    case SegmentKind::Trapezoid:
    case SegmentKind::Triangle:
        return true;
    }
    return false;
}

QVector<int> computedColumns(int kind, int inputType)
{
    switch (SegmentKind(kind)) {
    case SegmentKind::SpeedChange:
        switch (inputType) {
        case 0:
            // Whether the segment speeds up or slows down follows from the distance, so the solver
            // fills one ramp and zeroes the other.
            return {SpeedColumn, AccelerationColumn, DecelerationColumn};
        case 1:
            return {DistanceColumn, AccelerationColumn, DecelerationColumn};
        case 2:
            return {DistanceColumn, SpeedColumn};
        }
        break;
    case SegmentKind::Trapezoid:
    // The ramps are not listed, although for a triangle the solver rewrites one of them: the
    // acceleration after an edit in the deceleration column, otherwise the deceleration.
    case SegmentKind::Triangle:
        switch (inputType) {
        case 0:
            return {SpeedColumn};
        case 1:
            return {DistanceColumn};
        case 2:
            return {TimeColumn};
        }
        break;
    default:
        break;
    }
    return {};
}

double segmentField(const MotionSegment &segment, int column)
{
    switch (column) {
    case DistanceColumn:
        return segment.distance;
    case SpeedColumn:
        return segment.speed;
    case TimeColumn:
        return segment.time;
    case PauseColumn:
        return segment.pause;
    case AccelerationColumn:
        return segment.acceleration;
    case DecelerationColumn:
        return segment.deceleration;
    }
    return 0;
}

void setSegmentField(MotionSegment &segment, int column, double value)
{
    switch (column) {
    case DistanceColumn:
        segment.distance = value;
        break;
    case SpeedColumn:
        segment.speed = value;
        break;
    case TimeColumn:
        segment.time = value;
        break;
    case PauseColumn:
        segment.pause = value;
        break;
    case AccelerationColumn:
        segment.acceleration = value;
        break;
    case DecelerationColumn:
        segment.deceleration = value;
        break;
    }
}
