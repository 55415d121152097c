#ifndef MOTIONKEYS_H
#define MOTIONKEYS_H

#include <QString>
#include <QVector>

#include "toolkit/projectmap.h"
#include "motion/motionsegment.h"
#include "motion/simpleprofile.h"

// The motion keys of one axis in the project file, group "move<axis>".
struct SavedMotion
{
    bool simpleMode = false;         // "mode": 1 the simple page, else the segment table
    SimpleProfileInput simple;       // "S", "ta", "tvr", "td", "t0"; "curve" 1 the triangle
    MotionResult result;             // "a", "v", "dv", "dt"
    QVector<MotionSegment> segments; // "moveNum" and "movedata<row>-<column>"; start record first
};

// Stored values are written as the shortest text that reads back as the same
// double (toolkit/projectnumber.h), so small values (0.4 mm as 0.0004 m)
// survive saving and reopening.

// "model<axis>/index", the axis's mechanism type written by the load page; 0 when absent.
int savedMechanismIndex(const ProjectMap &map, int axis);

void writeMotionKeys(ProjectMap *map, int axis, const SavedMotion &motion);

// Reads what writeMotionKeys wrote. The segment rows are read in order up to
// "moveNum" and stop at the first row that is missing or damaged (a start row of
// another kind, a segment kind outside 1 to 4), so a damaged file never yields
// more records than it holds rows. The result always holds the start record.
// A missing "curve" key reads as the trapezoid, as files without it were.
SavedMotion readMotionKeys(const ProjectMap &map, int axis);

// Whether readMotionKeys reads the keys of the branch "mode" picks whole: a
// mode of 0 or 1; for the simple page its numbers and a curve of 0 or 1; for
// the table a "moveNum" of rows 1 … moveNum all there, the start row first,
// every other row of kind 1 to 4 and its fields numbers (missing or blank
// ones read as 0). Rows above moveNum are left: a save over a longer profile
// keeps them. The input type of a row is not saved, so it cannot be damaged.
bool motionKeysWhole(const ProjectMap &map, int axis);

// The input type an added row's combo ends on: 1 for a trapezoid or a
// triangle, else 0.
int addedInputType(int kind);
// Whether keys of the segment table read into a motion page leave it valid,
// as its loadSettings finds it (its last solve); false in the simple mode too.
bool savedTableValid(const ProjectMap &map, int axis);

// What a motion page that reads the keys reports, in either mode, and the
// result it then hands to the load physics (that of its last solve).
struct SavedMotionState
{
    bool valid = false;
    MotionResult result;
};
SavedMotionState savedMotionState(const ProjectMap &map, int axis);

#endif // MOTIONKEYS_H
