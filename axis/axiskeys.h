#ifndef AXISKEYS_H
#define AXISKEYS_H

#include "toolkit/projectmap.h"

// The project keys of one axis are those whose group is an axis-page prefix
// ("model", "load", "linkNum", "link", "move", "selScr") followed by the axis
// number, and for a chain stage "-" and the stage number.

// The axis number in key's group, or -1 when the key belongs to no axis.
int axisOfKey(const QString &key);
// Every key of axis `axis` in map.
ProjectMap axisKeysOf(const ProjectMap &map, int axis);
// The same keys under axis number `to`; keys of no axis are left out.
ProjectMap renumberAxisKeys(const ProjectMap &keys, int to);

#endif // AXISKEYS_H
