#include "app/projectfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <array>
#include <cstring>

#include "axis/axiskeycheck.h"
#include "axis/axiskeys.h"
#include "motion/motionkeys.h"

namespace {

QString groupNameKey(int g)
{
    return QStringLiteral("project/Group%1").arg(g);
}

QString axisCountKey(int g)
{
    return QStringLiteral("Group%1/AxisNum").arg(g);
}

QString axisNameKey(int g, int a)
{
    return QStringLiteral("Group%1/Axis%2").arg(g).arg(a);
}

// The name keys of one group's axes, "Group<g>/Axis<a>": the group's part is
// written once and each axis number put after it in place.
class AxisNameKeys
{
public:
    explicit AxisNameKeys(int g) : key(QStringLiteral("Group%1/Axis").arg(g)), base(key.size()) {}

    const QString &of(int a)
    {
        char digits[12];
        char *const end = digits + sizeof digits;
        char *p = end;
        uint n = uint(a);
        do {
            *--p = char('0' + n % 10);
            n /= 10;
        } while (n);
        key.truncate(base);
        key += QLatin1String(p, int(end - p));
        return key;
    }

private:
    QString key;
    int base;
};

// A count as the file holds it; ok is false for a text that is no integer.
int countOf(const ProjectMap &values, const QString &key, bool *ok = nullptr)
{
    bool parsed = false;
    const int n = values.value(key).toInt(&parsed);
    if (ok)
        *ok = parsed || !values.contains(key);
    return parsed ? n : 0;
}

} // namespace

void writeTreeKeys(QSettings *settings, const ProjectTree &tree)
{
    settings->setValue(QStringLiteral("project/GroupNum"), tree.size());
    for (int g = 0; g < tree.size(); ++g) {
        settings->setValue(groupNameKey(g), tree[g].name);
        settings->setValue(axisCountKey(g), tree[g].axes.size());
        for (int a = 0; a < tree[g].axes.size(); ++a)
            settings->setValue(axisNameKey(g, a), tree[g].axes[a]);
    }
}

ProjectTree readTreeKeys(const ProjectMap &values)
{
    // Counts are bounded by the names the map can hold, whatever the file claims.
    ProjectTree tree;
    const int groups = qMin(countOf(values, QStringLiteral("project/GroupNum")), values.size());
    for (int g = 0; g < groups; ++g) {
        TreeGroup group;
        group.name = values.value(groupNameKey(g));
        const int axes = qMin(countOf(values, axisCountKey(g)), values.size());
        AxisNameKeys names(g);
        for (int a = 0; a < axes; ++a)
            group.axes << values.value(names.of(a));
        tree << group;
    }
    return tree;
}

namespace {

// A project file is a few hundred kilobytes; anything near this is no project.
constexpr qint64 maxProjectFileSize = 16 * 1024 * 1024;

bool isIniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// One logical line from pos on: its start, its length and the first '=' outside
// quotes (-1 if none). Blank lines and ';' comments are skipped; a quoted value
// may run over line ends, a ';' outside quotes ends the line. plain tells
// whether the bytes before that '=' hold none of the escapes of a key ('%',
// '\\') and those after it none of the escapes, quotes or commas of a value.
struct PlainParts {
    bool key = true;
    bool value = true;
};

bool nextIniLine(const QByteArray &data, int &pos, int &start, int &length, int &equals, PlainParts &plain)
{
    const int size = data.size();
    bool inQuotes = false;
    equals = -1;
    plain = PlainParts();
    start = pos;
    while (start < size && isIniSpace(data.at(start)))
        ++start;
    // Most bytes are none of these, passed over by one look-up each.
    static const auto special = [] {
        std::array<bool, 256> table{};
        for (const char c : {'=', '\n', '\r', '\\', '"', ';', ',', '%'})
            table[uchar(c)] = true;
        return table;
    }();
    int i = start;
    while (i < size) {
        const char ch = data.at(i++);
        if (!special[uchar(ch)])
            continue;
        if (equals < 0)
            plain.key = plain.key && ch != '%' && ch != '\\';
        else
            plain.value = plain.value && ch != '\\' && ch != '"' && ch != ',';
        if (ch == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char next = data.at(i++);
                if (i < size) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isIniSpace(data.at(i)))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    length = i - start;
    return length > 0;
}

// Section and key names: "\\" stands for '/', %XX and %UXXXX for characters.
QString unescapedIniKey(const QByteArray &key)
{
    QString result;
    const int to = key.size();
    int i = 0;
    while (i < to) {
        const char ch = key.at(i);
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            int j = i + 1;
            while (j < to && key.at(j) != '%' && key.at(j) != '\\')
                ++j;
            result += QString::fromLatin1(key.constData() + i, j - i);
            i = j;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (key.at(first) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const uint code = first + digits <= to ? key.mid(first, digits).toUInt(&ok, 16) : 0;
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(ushort(code));
        i = first + digits;
    }
    return result;
}

void chopTrailingSpaces(QString &text, int limit)
{
    int n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A value's text, unquoted and unescaped; several comma-separated texts are a
// list. Raw bytes above 127 are Latin-1, as the store writes without a codec.
QStringList unescapedIniValue(const QByteArray &data, int from, int to, bool *isList)
{
    QStringList items;
    QString text;
    bool inQuotes = false;
    bool quoted = false;
    *isList = false;
    int i = from;
    auto skipSpaces = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    int chopLimit = 0;
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            if (++i >= to)
                break;
            const char code = data.at(i++);
            static const char simple[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                             {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                             {'?', '?'},   {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto &e : simple) {
                if (code == e[0]) {
                    text += QLatin1Char(e[1]);
                    done = true;
                    break;
                }
            }
            if (!done) {
                if ((code == 'x' && i < to && hexValue(data.at(i)) >= 0) || (code >= '0' && code <= '7')) {
                    const int base = code == 'x' ? 16 : 8;
                    uint value = code == 'x' ? 0 : uint(code - '0');
                    // Digits run on as long as they come; the character keeps 16 bits.
                    while (i < to) {
                        const int d = hexValue(data.at(i));
                        if (d < 0 || d >= base)
                            break;
                        value = ((value * uint(base)) + uint(d)) & 0xffffffu;
                        ++i;
                    }
                    text += QChar(ushort(value & 0xffff));
                } else if (code == '\n' || code == '\r') {
                    if (i < to && (data.at(i) == '\n' || data.at(i) == '\r') && data.at(i) != code)
                        ++i;
                }
            }
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingSpaces(text, chopLimit);
            *isList = true;
            items << text;
            text.clear();
            quoted = false;
            chopLimit = 0;
            ++i;
            skipSpaces();
        } else {
            int j = i + 1;
            while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                ++j;
            text += QString::fromLatin1(data.constData() + i, j - i);
            i = j;
        }
    }
    if (!quoted)
        chopTrailingSpaces(text, chopLimit);
    items << text;
    return items;
}

// Values repeat: most are a few texts such as "0" or "0.0000". A short text
// seen lately is shared instead of made again.
class ValueTexts
{
public:
    QString text(const char *bytes, int size)
    {
        if (size == 0 || size > maxSize)
            return QString::fromLatin1(bytes, size);
        uint hash = uint(size);
        for (int i = 0; i < size; ++i)
            hash = hash * 31 + uchar(bytes[i]);
        Slot &slot = recent[hash % recent.size()];
        if (slot.text.size() != size || memcmp(slot.bytes, bytes, size_t(size)) != 0) {
            slot.text = QString::fromLatin1(bytes, size);
            memcpy(slot.bytes, bytes, size_t(size));
        }
        return slot.text;
    }

private:
    static constexpr int maxSize = 16;
    struct Slot {
        char bytes[maxSize];
        QString text;
    };
    std::array<Slot, 64> recent{};
};

// A value without escapes, quotes or commas is its bytes less the blanks
// around them, as unescapedIniValue would give it.
QString plainValue(const QByteArray &data, int from, int to, ValueTexts &texts)
{
    while (from < to && (data.at(from) == ' ' || data.at(from) == '\t'))
        ++from;
    while (to > from && (data.at(to - 1) == ' ' || data.at(to - 1) == '\t'))
        --to;
    return texts.text(data.constData() + from, to - from);
}

// By hand: every value of a file passes here.
bool startsWithDoubledAt(const QString &text)
{
    return text.size() >= 2 && text.at(0) == QLatin1Char('@') && text.at(1) == QLatin1Char('@');
}

// The store would turn "@Type(...)" into a typed value, "@Variant(...)" by a
// binary decoder that trusts the counts it reads; the program writes texts only
// (a leading '@' doubled), so such a value marks a damaged or foreign file.
bool isTypedValue(const QString &text)
{
    return !text.isEmpty() && text.at(0) == QLatin1Char('@') && !startsWithDoubledAt(text)
           && text.endsWith(QLatin1Char(')'));
}

} // namespace

namespace {

// The whole file, or false for one that cannot be read or is no project by its size.
bool readSmallFile(const QString &path, QByteArray *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxProjectFileSize)
        return false;
    *data = file.read(maxProjectFileSize + 1);
    return data->size() <= maxProjectFileSize;
}

// Calls group(prefix) at each group that holds project keys, prefix being
// "group/", and key(fullKey, text) for each key under it. False (after
// calls for the keys before it) for a file holding a typed value.
template <typename Group, typename Key>
bool forEachProjectKey(const QByteArray &data, Group group, Key key)
{
    // The group's part of every key below it ("group/"), empty while the
    // group holds no project keys (outside any group, or a deeper one).
    QString prefix;
    ValueTexts texts;
    int pos = 0, start = 0, length = 0, equals = -1;
    PlainParts plain;
    while (nextIniLine(data, pos, start, length, equals, plain)) {
        if (data.at(start) == '[') {
            int close = data.indexOf(']', start);
            if (close < 0 || close >= start + length)
                close = start + length;
            const QByteArray name = data.mid(start + 1, close - start - 1).trimmed();
            QString section;
            if (qstricmp(name.constData(), "%general") == 0)
                section = QString::fromLatin1(name.mid(1));
            else if (qstricmp(name.constData(), "general") != 0)
                section = unescapedIniKey(name);
            prefix.clear();
            if (!section.isEmpty() && !section.contains(QLatin1Char('/'))) {
                prefix = section + QLatin1Char('/');
                group(prefix);
            }
            continue;
        }
        if (equals < 0)
            continue;
        int keyEnd = equals;
        while (keyEnd > start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        // Most values are plain text, read as they stand; the others go
        // through the unescaping.
        QString text;
        if (plain.value) {
            text = plainValue(data, equals + 1, start + length, texts);
            if (isTypedValue(text))
                return false;
        } else {
            bool isList = false;
            const QStringList items = unescapedIniValue(data, equals + 1, start + length, &isList);
            if (std::any_of(items.cbegin(), items.cend(), isTypedValue))
                return false;
            text = isList ? QString() : items.first();
        }
        // Keys outside any group, and deeper keys, are no project keys.
        if (prefix.isEmpty())
            continue;
        QString fullKey;
        if (plain.key) {
            // A plain key is its bytes: written straight after the group.
            const char *bytes = data.constData() + start;
            const int size = keyEnd - start;
            if (size == 0 || memchr(bytes, '/', size_t(size)))
                continue;
            fullKey = QString(prefix.size() + size, Qt::Uninitialized);
            QChar *out = std::copy(prefix.cbegin(), prefix.cend(), fullKey.data());
            for (int i = 0; i < size; ++i)
                out[i] = QLatin1Char(bytes[i]);
        } else {
            const QString name = unescapedIniKey(QByteArray::fromRawData(data.constData() + start, keyEnd - start));
            if (name.isEmpty() || name.contains(QLatin1Char('/')))
                continue;
            fullKey = prefix + name;
        }
        if (startsWithDoubledAt(text))
            text.remove(0, 1);
        key(fullKey, text);
    }
    return true;
}

} // namespace

bool readProjectValues(const QString &path, ProjectMap *values)
{
    values->clear();
    QByteArray data;
    if (!readSmallFile(path, &data))
        return false;
    // Files come with their keys mostly in order: each key is tried right
    // after the one before, which spares the search through the whole map.
    // While they come in order the hint stays at the end, kept there without
    // stepping through the tree.
    ProjectMap::const_iterator hint = values->cend();
    QString lastKey;
    const bool read = forEachProjectKey(data, [](const QString &) {}, [&](const QString &fullKey, const QString &text) {
        const bool atEnd = hint == values->cend() && (values->isEmpty() || lastKey < fullKey);
        const auto inserted = values->insert(hint, fullKey, text);
        // The first key detaches the map: its end is taken afresh.
        if (atEnd) {
            hint = values->cend();
        } else {
            hint = ProjectMap::const_iterator(inserted);
            ++hint;
        }
        if (hint == values->cend())
            lastKey = fullKey;
    });
    if (!read)
        values->clear();
    return read;
}

bool readProjectKeys(const QString &path, ProjectKeys *keys)
{
    keys->shared.clear();
    keys->axes.clear();
    QByteArray data;
    if (!readSmallFile(path, &data))
        return false;
    // A key's map goes by its group alone: found once for each group. Axes
    // past the most a project holds are left out, as no page reads them.
    ProjectMap *into = &keys->shared;
    const bool read = forEachProjectKey(data, [&](const QString &prefix) {
        const int axis = axisOfKey(prefix);
        if (axis < 0) {
            into = &keys->shared;
        } else if (axis < maxProjectAxes) {
            if (axis >= keys->axes.size())
                keys->axes.resize(axis + 1);
            into = &keys->axes[axis];
        } else {
            into = nullptr;
        }
    }, [&](const QString &fullKey, const QString &text) {
        // In order as a file is written, each key goes in at the end; the
        // map finds the place of any other.
        if (into)
            into->insert(into->cend(), fullKey, text);
    });
    if (!read) {
        keys->shared.clear();
        keys->axes.clear();
    }
    return read;
}

int pageCountOf(const ProjectMap &values)
{
    return countOf(values, QStringLiteral("project/widgetNum"));
}

bool projectCountsConsistent(const ProjectMap &values, int maxAxes)
{
    // An empty or cut file lacks them: it is no project, not an empty one.
    if (!values.contains(QStringLiteral("project/GroupNum"))
        || !values.contains(QStringLiteral("project/widgetNum")))
        return false;
    bool ok = true;
    const int groups = countOf(values, QStringLiteral("project/GroupNum"), &ok);
    if (!ok || groups < 0 || groups > maxAxes)
        return false;
    int axes = 0;
    for (int g = 0; g < groups; ++g) {
        if (!values.contains(groupNameKey(g)))
            return false;
        const int n = countOf(values, axisCountKey(g), &ok);
        if (!ok || n < 1 || n > maxAxes - axes)
            return false;
        AxisNameKeys names(g);
        for (int a = 0; a < n; ++a) {
            if (!values.contains(names.of(a)))
                return false;
        }
        axes += n;
    }
    const int pages = countOf(values, QStringLiteral("project/widgetNum"), &ok);
    return ok && pages == axes;
}

bool projectAxesWhole(const ProjectMap &values)
{
    // Every axis counted is named in the map, so the map bounds the count.
    const int pages = qBound(0, pageCountOf(values), values.size());
    for (int axis = 0; axis < pages; ++axis) {
        if (!loadKeysWhole(values, axis) || !chainKeysWhole(values, axis)
            || !motionKeysWhole(values, axis))
            return false;
    }
    return true;
}

bool projectAxesWhole(const ProjectKeys &keys)
{
    // Axes without keys are whole: only those the file holds keys of are walked.
    const int pages = qBound(0, pageCountOf(keys.shared), keys.axes.size());
    for (int axis = 0; axis < pages; ++axis) {
        const ProjectMap &values = keys.axes[axis];
        if (!loadKeysWhole(values, axis) || !chainKeysWhole(values, axis) || !motionKeysWhole(values, axis))
            return false;
    }
    return true;
}

QString withIniSuffix(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).suffix() == QLatin1String("ini"))
        return path;
    return path + QStringLiteral(".ini");
}
