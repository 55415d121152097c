#ifndef AXISKEYCHECK_H
#define AXISKEYCHECK_H

#include "toolkit/projectkeys.h"

// Whether the load and chain pages would read an axis's keys whole. A page
// reader never fails: it reads an unknown mechanism as the ball screw, skips a
// stage of unknown kind and stops at four stages. These say beforehand whether
// it would have to, so that a damaged file is refused instead of opening in
// part. Keys the readers default when missing may be missing.

// "model%1/index" missing or a mechanism of the load page (a decimal integer
// 0 … 5, as the motion page reads it too), and every "load%1/Box%2" it reads a
// number or blank.
bool loadKeysWhole(const ProjectMap &map, int axis);

// The number of values a stage of this kind keeps (f0 …), 0 for no stage kind.
int stageValueCount(int kind);

// "linkNum%1/num" a count of 0 … 4 with a stage of known kind under each of
// its stage numbers and their values numbers or blank; a missing count only
// when no stage 1 is there. Stages above the count are left: a save over a
// longer chain keeps them.
bool chainKeysWhole(const ProjectMap &map, int axis);

#endif // AXISKEYCHECK_H
