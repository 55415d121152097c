#include "axis/axiskeys.h"

namespace {

const char *const axisPrefixes[] = {"model", "load", "linkNum", "link", "move", "selScr"};

// Where the axis number starts and ends in key's group; false for no axis key.
bool axisNumberSpan(const QString &key, int *from, int *to)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return false;
    int start = 0;
    while (start < slash && key.at(start).isLetter())
        ++start;
    const QStringRef prefix = key.leftRef(start);
    bool known = false;
    for (const char *p : axisPrefixes)
        known = known || prefix == QLatin1String(p);
    if (!known)
        return false;
    int end = start;
    while (end < slash && key.at(end).isDigit())
        ++end;
    if (end == start || end - start > 9)
        return false;
    // Decimal without leading zeros, as the pages write it.
    if (key.at(start) == QLatin1Char('0') && end - start > 1)
        return false;
    if (end != slash) {
        // Only a chain stage carries more: "link<axis>-<stage>".
        if (prefix != QLatin1String("link") || key.at(end) != QLatin1Char('-'))
            return false;
        for (int i = end + 1; i < slash; ++i) {
            if (!key.at(i).isDigit())
                return false;
        }
        if (end + 1 == slash)
            return false;
    }
    *from = start;
    *to = end;
    return true;
}

} // namespace

int axisOfKey(const QString &key)
{
    int from = 0;
    int to = 0;
    if (!axisNumberSpan(key, &from, &to))
        return -1;
    return key.midRef(from, to - from).toInt();
}

ProjectMap axisKeysOf(const ProjectMap &map, int axis)
{
    ProjectMap keys;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (axisOfKey(it.key()) == axis)
            keys.insert(it.key(), it.value());
    }
    return keys;
}

ProjectMap renumberAxisKeys(const ProjectMap &keys, int to)
{
    ProjectMap renumbered;
    const QString number = QString::number(to);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        int from = 0;
        int end = 0;
        if (!axisNumberSpan(it.key(), &from, &end))
            continue;
        QString key = it.key();
        key.replace(from, end - from, number);
        renumbered.insert(key, it.value());
    }
    return renumbered;
}
