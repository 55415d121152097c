#include "toolkit/projectkeys.h"

#include <cmath>

namespace {

// "-", digits, and "." with more digits: a text every number reader takes
// (too short to overflow or underflow), read here without converting it.
bool isPlainDecimal(const QString &text)
{
    const int size = text.size();
    if (size > 40)
        return false;
    int i = size > 0 && text.at(0) == QLatin1Char('-') ? 1 : 0;
    auto digits = [&text, size, &i] {
        const int from = i;
        while (i < size && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9')
            ++i;
        return i - from;
    };
    const int whole = digits();
    // Leading zeros are left to the reader.
    if (whole == 0 || (whole > 1 && text.at(i - whole) == QLatin1Char('0')))
        return false;
    if (i < size && text.at(i) == QLatin1Char('.')) {
        ++i;
        if (digits() == 0)
            return false;
    }
    return i == size;
}

} // namespace

bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// Compared by hand: every key of a group passes here.
int numberIn(const QString &key, int from, int to)
{
    if (to <= from || to - from > 9 || (key.at(from) == QLatin1Char('0') && to - from > 1))
        return -1;
    int n = 0;
    for (int i = from; i < to; ++i) {
        const ushort c = key.at(i).unicode();
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool nameStartsWith(const QString &key, int from, QLatin1String name)
{
    if (key.size() - from < name.size())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        if (key.at(from + i) != QLatin1Char(name.data()[i]))
            return false;
    }
    return true;
}

bool nameIs(const QString &key, int from, QLatin1String name)
{
    return key.size() - from == name.size() && nameStartsWith(key, from, name);
}

GroupKeys::GroupKeys(const ProjectMap &map, const QString &group) : map(map), key(group)
{
    key += QLatin1Char('/');
    base = key.size();
    key.reserve(base + 24);
}

GroupKeys &GroupKeys::name(QLatin1String name)
{
    key.truncate(base);
    key += name;
    return *this;
}

bool GroupKeys::present() const
{
    return map.contains(key);
}

const QString &GroupKeys::text() const
{
    static const QString missing;
    const auto it = map.constFind(key);
    return it == map.constEnd() ? missing : it.value();
}

bool isNumberOrBlank(const QString &text)
{
    if (text.isEmpty() || isPlainDecimal(text))
        return true;
    // "nan" and "inf" read as numbers, but no save writes them: an infinite
    // mass or a NaN time would give no torque at all.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return (ok && std::isfinite(value)) || isBlank(text);
}

ProjectMap keysOfGroup(const ProjectMap &map, const QString &group)
{
    ProjectMap keys;
    forEachKeyOfGroup(map, group, [&keys](const QString &key, int, const QString &text) {
        keys.insert(keys.cend(), key, text);
    });
    return keys;
}
