#ifndef AXISKEYCHECK_H
#define AXISKEYCHECK_H

#include <QString>

#include <algorithm>

#include "toolkit/projectmap.h"

// Whether the load and chain pages would read an axis's keys whole. A page
// reader never fails: it reads an unknown mechanism as the ball screw, skips a
// stage of unknown kind and stops at four stages. These say beforehand whether
// it would have to, so that a damaged file is refused instead of opening in
// part. Keys the readers default when missing may be missing.

// A number text as the project codec reads it, or a blank one (read as 0).
bool isNumberOrBlank(const QString &text);

// Calls visit(key, from, text) for each key "<group>/<name>" in the map's
// order, from where the name starts in key: one walk instead of a search
// through the whole map for each name.
template <typename Visit>
void forEachKeyOfGroup(const ProjectMap &map, QString group, Visit visit)
{
    // The keys from "<group>/" up to "<group>0", '0' coming right after '/',
    // are those of the group: found by two searches, not a test of each key.
    group += QLatin1Char('/');
    const int from = group.size();
    const auto first = map.lowerBound(group);
    group[from - 1] = QLatin1Char('/' + 1);
    const auto end = map.lowerBound(group);
    for (auto it = first; it != end; ++it)
        visit(it.key(), from, it.value());
}

// The number key holds from `from` to `to` as the pages write numbers
// (decimal digits, no sign, no leading zero), -1 for any other text.
int numberIn(const QString &key, int from, int to);

// Whether key holds name from `from` on (to its end for nameIs).
bool nameStartsWith(const QString &key, int from, QLatin1String name);
bool nameIs(const QString &key, int from, QLatin1String name);

// Single keys of one group looked up by name, without formatting a key text
// for each: the group is written once and each name put after it in place.
class GroupKeys
{
public:
    // group as in "move3"; the key of name is "move3/<name>".
    GroupKeys(const ProjectMap &map, const QString &group);
    // The key becomes "<group>/<name>".
    GroupKeys &name(QLatin1String name);
    bool present() const;
    // The key's text, empty when it is missing.
    const QString &text() const;

private:
    const ProjectMap &map;
    QString key;
    int base;
};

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
