#include "axis/axiskeys.h"

#include <algorithm>
#include <iterator>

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
    // Compared by hand: a file has thousands of keys.
    auto isPrefix = [&key, start](const char *p) {
        int i = 0;
        while (i < start && p[i] && key.at(i).unicode() == ushort(uchar(p[i])))
            ++i;
        return i == start && !p[i];
    };
    if (std::none_of(std::begin(axisPrefixes), std::end(axisPrefixes), isPrefix))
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
    // Read here for ASCII digits, which is what the pages write (a file has
    // thousands of keys); any other digit as the text conversion reads it.
    int number = 0;
    for (int i = from; i < to; ++i) {
        const ushort c = key.at(i).unicode();
        if (c < '0' || c > '9')
            return key.midRef(from, to - from).toInt();
        number = number * 10 + (c - '0');
    }
    return number;
}

ProjectMap axisKeysOf(const ProjectMap &map, int axis)
{
    ProjectMap keys;
    // In the map's order: each key goes in at the end.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (axisOfKey(it.key()) == axis)
            keys.insert(keys.cend(), it.key(), it.value());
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
