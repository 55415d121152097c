#ifndef PROJECTKEYS_H
#define PROJECTKEYS_H

#include <QString>

#include <algorithm>

#include "toolkit/projectmap.h"

// Helpers for reading the keys of a project map group by group, shared by the
// readers and checks of every page.

// Empty or white space only.
bool isBlank(const QString &text);

// A finite number text as the project codec reads it, or a blank one (read
// as 0).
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

// Every key "<group>/<name>" in map, as of group "selScr3".
ProjectMap keysOfGroup(const ProjectMap &map, const QString &group);

#endif // PROJECTKEYS_H
