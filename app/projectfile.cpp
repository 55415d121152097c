#include "app/projectfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "axis/axiskeycheck.h"
#include "axis/axiskeys.h"
#include "motion/motionkeys.h"
#include "servo/servoscreening.h"
#include "toolkit/spreadwork.h"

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

int axisCount(const ProjectTree &tree)
{
    int n = 0;
    for (const TreeGroup &g : tree)
        n += g.axes.size();
    return n;
}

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
        for (int a = 0; a < axes; ++a)
            group.axes << values.value(axisNameKey(g, a));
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
struct PlainParts
{
    bool key = true;
    bool value = true;
};

bool nextIniLine(const QByteArray &data, int &pos, int &start, int &length, int &equals,
                 PlainParts &plain)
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
        for (const char c : {'=', '\n', '\r', '\\', '"', ';', ',', '%', '\0'})
            table[uchar(c)] = true;
        for (int c = 0x80; c < 0x100; ++c)
            table[c] = true;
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
            plain.value = plain.value && ch != '\\' && ch != '"' && ch != ',' && ch != '\0' &&
                          uchar(ch) < 0x80;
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

// Whether bytes are well-formed UTF-8: no overlong form, no surrogate, nothing
// above U+10FFFF.
bool isUtf8(const char *bytes, int size)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes);
    int i = 0;
    while (i < size) {
        const uchar c = b[i];
        int follow = 0;
        uint code = 0;
        uint least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            follow = 1;
            code = c & 0x1f;
            least = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            follow = 2;
            code = c & 0x0f;
            least = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            follow = 3;
            code = c & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= size || (b[i + k] & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (b[i + k] & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += follow + 1;
    }
    return true;
}

// A value's text, unquoted and unescaped; several comma-separated texts are a
// list. The store writes every character above 127 as an escape; raw bytes
// above 127 are taken as UTF-8 (as an editor writes them), and *foreign is
// set for bytes that are not.
QStringList unescapedIniValue(const QByteArray &data, int from, int to, bool *isList, bool *foreign)
{
    QStringList items;
    QString text;
    bool inQuotes = false;
    bool quoted = false;
    *isList = false;
    *foreign = false;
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
            static const char simple[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                             {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                             {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto &e : simple) {
                if (code == e[0]) {
                    text += QLatin1Char(e[1]);
                    done = true;
                    break;
                }
            }
            if (!done) {
                if ((code == 'x' && i < to && hexValue(data.at(i)) >= 0) ||
                    (code >= '0' && code <= '7')) {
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
            bool raw = uchar(ch) >= 0x80;
            while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',') {
                raw = raw || uchar(data.at(j)) >= 0x80;
                ++j;
            }
            if (!raw) {
                text += QString::fromLatin1(data.constData() + i, j - i);
            } else if (isUtf8(data.constData() + i, j - i)) {
                text += QString::fromUtf8(data.constData() + i, j - i);
            } else {
                *foreign = true;
            }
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
    struct Slot
    {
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
    return !text.isEmpty() && text.at(0) == QLatin1Char('@') && !startsWithDoubledAt(text) &&
           text.endsWith(QLatin1Char(')'));
}

} // namespace

namespace {

// The whole file, or false for one that cannot be read or is no project by its size.
bool readSmallFile(const QString &path, QByteArray *data)
{
    QFile file(path);
    // A pipe under a project's name would block the open until something writes to it.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) ||
        file.size() > maxProjectFileSize)
        return false;
    *data = file.read(maxProjectFileSize + 1);
    // Some editors start a text file with the UTF-8 byte-order mark.
    if (data->startsWith("\xEF\xBB\xBF"))
        data->remove(0, 3);
    return data->size() <= maxProjectFileSize;
}

// A key line of a file, where nextIniLine found it.
struct KeyLine
{
    int start;
    int length;
    int equals;
    PlainParts plain;
};

// Calls group(prefix) at each group, prefix being "group/", or empty for
// lines outside any group or in a deeper one, which hold no project keys;
// and line(prefix, keyLine) for each key line under it. False when line does.
template <typename Group, typename Line>
bool forEachKeyLine(const QByteArray &data, Group group, Line line)
{
    QString prefix;
    int pos = 0;
    KeyLine at{0, 0, -1, PlainParts()};
    while (nextIniLine(data, pos, at.start, at.length, at.equals, at.plain)) {
        if (data.at(at.start) == '[') {
            int close = data.indexOf(']', at.start);
            if (close < 0 || close >= at.start + at.length)
                close = at.start + at.length;
            const QByteArray name = data.mid(at.start + 1, close - at.start - 1).trimmed();
            QString section;
            if (qstricmp(name.constData(), "%general") == 0)
                section = QString::fromLatin1(name.mid(1));
            else if (qstricmp(name.constData(), "general") != 0)
                section = unescapedIniKey(name);
            prefix.clear();
            if (!section.isEmpty() && !section.contains(QLatin1Char('/')))
                prefix = section + QLatin1Char('/');
            group(prefix);
            continue;
        }
        if (at.equals >= 0 && !line(prefix, at))
            return false;
    }
    return true;
}

// Foreign: a value no save of the program writes (a typed value, a list, a
// NUL character, bytes that are not UTF-8): read, it would open as an empty
// or altered text, so it marks the file whatever group it stands in.
enum class LineRead { Key, NoKey, Foreign };

// The key ("group/key") and text of a key line under prefix; a line of no
// group, or whose name is empty or holds '/', is no project key.
LineRead readKeyLine(const QByteArray &data, const KeyLine &line, const QString &prefix,
                     ValueTexts &texts, QString *fullKey, QString *text)
{
    int keyEnd = line.equals;
    while (keyEnd > line.start && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
        --keyEnd;
    // Most values are plain text, read as they stand; the others go
    // through the unescaping.
    if (line.plain.value) {
        *text = plainValue(data, line.equals + 1, line.start + line.length, texts);
        if (isTypedValue(*text))
            return LineRead::Foreign;
    } else {
        bool isList = false;
        bool foreign = false;
        const QStringList items =
            unescapedIniValue(data, line.equals + 1, line.start + line.length, &isList, &foreign);
        if (isList || foreign || isTypedValue(items.first()) || items.first().contains(QChar(0)))
            return LineRead::Foreign;
        *text = items.first();
    }
    if (prefix.isEmpty())
        return LineRead::NoKey;
    if (line.plain.key) {
        // A plain key is its bytes: written straight after the group.
        const char *bytes = data.constData() + line.start;
        const int size = keyEnd - line.start;
        if (size == 0 || memchr(bytes, '/', size_t(size)))
            return LineRead::NoKey;
        *fullKey = QString(prefix.size() + size, Qt::Uninitialized);
        QChar *out = std::copy(prefix.cbegin(), prefix.cend(), fullKey->data());
        for (int i = 0; i < size; ++i)
            out[i] = QLatin1Char(bytes[i]);
    } else {
        const QString name = unescapedIniKey(
            QByteArray::fromRawData(data.constData() + line.start, keyEnd - line.start));
        if (name.isEmpty() || name.contains(QLatin1Char('/')))
            return LineRead::NoKey;
        *fullKey = prefix + name;
    }
    if (startsWithDoubledAt(*text))
        text->remove(0, 1);
    return LineRead::Key;
}

// Calls key(fullKey, text) for each project key of the file in its order.
// False (after calls for the keys before it) for a file holding a typed value.
template <typename Key>
bool forEachProjectKey(const QByteArray &data, Key key)
{
    ValueTexts texts;
    QString fullKey;
    QString text;
    return forEachKeyLine(
        data, [](const QString &) {},
        [&](const QString &prefix, const KeyLine &line) {
            const LineRead read = readKeyLine(data, line, prefix, texts, &fullKey, &text);
            if (read == LineRead::Key)
                key(fullKey, text);
            return read != LineRead::Foreign;
        });
}

} // namespace

bool readProjectValues(const QString &path, ProjectMap *values)
{
    values->clear();
    QByteArray data;
    if (!readSmallFile(path, &data))
        return false;
    // In order as a file is written, each key goes in at the end; the map
    // finds the place of any other.
    const bool read =
        forEachProjectKey(data, [values](const QString &fullKey, const QString &text) {
            values->insert(values->cend(), fullKey, text);
        });
    if (!read)
        values->clear();
    return read;
}

namespace {

bool axisKeysWhole(const ProjectMap &values, int axis)
{
    return loadKeysWhole(values, axis) && chainKeysWhole(values, axis) &&
           motionKeysWhole(values, axis) && screenRuleKeysWhole(values, axis);
}

} // namespace

bool readProjectKeys(const QString &path, ProjectKeys *keys, bool *axesWhole)
{
    keys->shared.clear();
    keys->axes.clear();
    QByteArray data;
    if (!readSmallFile(path, &data))
        return false;
    // One pass finds the lines and the group of each; the keys of no axis
    // are read in it. An axis's lines are read into its map afterwards, the
    // axes side by side: a project of many axes has tens of thousands of keys.
    // A key's map goes by its group alone: found once for each group. Axes
    // past the most a project holds are left out, as no page reads them.
    // Each axis keeps its lines in file order, each with its group's
    // "group/" among the distinct ones: a file may hold a group many times
    // over, and none of them costs more than its lines.
    struct AxisLine
    {
        KeyLine line;
        int prefix;
    };
    QVector<QVector<AxisLine>> axisLines;
    QVector<QString> prefixes;
    QHash<QString, int> prefixIndex;
    // The group being read: its axis (-1 for none), and its prefix's index,
    // found at its first key line (-1 before).
    int groupAxis = -1;
    int groupPrefix = -1;
    QString prefixText;
    bool sharedGroup = false;
    ValueTexts texts;
    QString fullKey;
    QString text;
    bool read = forEachKeyLine(
        data,
        [&](const QString &prefix) {
            const int axis = prefix.isEmpty() ? -1 : axisOfKey(prefix);
            sharedGroup = axis < 0;
            groupAxis = axis < maxProjectAxes ? axis : -1;
            groupPrefix = -1;
            prefixText = prefix;
            if (groupAxis >= axisLines.size())
                axisLines.resize(groupAxis + 1);
        },
        [&](const QString &prefix, const KeyLine &line) {
            if (groupAxis >= 0) {
                if (groupPrefix < 0) {
                    auto it = prefixIndex.constFind(prefixText);
                    if (it == prefixIndex.constEnd()) {
                        it = prefixIndex.insert(prefixText, prefixes.size());
                        prefixes.append(prefixText);
                    }
                    groupPrefix = it.value();
                }
                axisLines[groupAxis].append(AxisLine{line, groupPrefix});
                return true;
            }
            const LineRead result = readKeyLine(data, line, prefix, texts, &fullKey, &text);
            // In order as a file is written, each key goes in at the end; the
            // map finds the place of any other.
            if (result == LineRead::Key && sharedGroup) {
                // A save writes each key once: a second one would open as
                // either of two values without a word.
                const int before = keys->shared.size();
                keys->shared.insert(keys->shared.cend(), fullKey, text);
                if (keys->shared.size() == before)
                    return false;
            }
            return result != LineRead::Foreign;
        });
    keys->axes.resize(axisLines.size());
    ProjectMap *const axes = keys->axes.data();
    std::atomic<bool> typed{false};
    // The axes projectAxesWhole would walk, each checked as soon as it is read.
    const int counted = qBound(0, pageCountOf(keys->shared), axisLines.size());
    std::atomic<bool> whole{true};
    forEachIndex(axisLines.size(), [&](int axis) {
        ValueTexts axisTexts;
        QString key;
        QString value;
        ProjectMap &into = axes[axis];
        for (const AxisLine &at : axisLines.at(axis)) {
            const LineRead result =
                readKeyLine(data, at.line, prefixes.at(at.prefix), axisTexts, &key, &value);
            if (result == LineRead::Foreign) {
                typed = true;
                return;
            }
            if (result == LineRead::Key) {
                const int before = into.size();
                into.insert(into.cend(), key, value);
                if (into.size() == before) {
                    typed = true; // a key given twice refuses the file as a typed value does
                    return;
                }
            }
        }
        if (axesWhole && axis < counted && whole && !axisKeysWhole(into, axis))
            whole = false;
    });
    read = read && !typed;
    if (axesWhole)
        *axesWhole = read && whole;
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
    if (!values.contains(QStringLiteral("project/GroupNum")) ||
        !values.contains(QStringLiteral("project/widgetNum")))
        return false;
    bool ok = true;
    const int groups = countOf(values, QStringLiteral("project/GroupNum"), &ok);
    if (!ok || groups < 0 || groups > maxAxes)
        return false;
    int axes = 0;
    auto named = [&values](const QString &key) {
        const auto it = values.constFind(key);
        return it != values.cend() && it.value().size() <= maxProjectNameLength;
    };
    for (int g = 0; g < groups; ++g) {
        if (!named(groupNameKey(g)))
            return false;
        const int n = countOf(values, axisCountKey(g), &ok);
        if (!ok || n < 1 || n > maxAxes - axes)
            return false;
        for (int a = 0; a < n; ++a) {
            if (!named(axisNameKey(g, a)))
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
        if (!axisKeysWhole(values, axis))
            return false;
    }
    return true;
}

bool projectAxesWhole(const ProjectKeys &keys)
{
    // Axes without keys are whole: only those the file holds keys of are walked.
    const int pages = qBound(0, pageCountOf(keys.shared), keys.axes.size());
    std::atomic<bool> whole{true};
    forEachIndex(pages, [&](int axis) {
        if (whole && !axisKeysWhole(keys.axes.at(axis), axis))
            whole = false;
    });
    return whole;
}

QString withIniSuffix(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).suffix() == QLatin1String("ini"))
        return path;
    return path + QStringLiteral(".ini");
}

namespace {

// What the reader gives for a value the store holds: texts and whole numbers
// are all a project writes; anything else is not compared.
bool storedText(const QVariant &value, QString *text)
{
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        *text = value.toString();
        return true;
    default:
        return false;
    }
}

} // namespace

bool writeProjectStore(const QString &linkOrPath, const std::function<void(QSettings *)> &write)
{
    // A link stays a link: the file it leads to is the one replaced.
    const QFileInfo link(linkOrPath);
    const QString path = link.isSymLink() ? link.symLinkTarget() : linkOrPath;
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QByteArray old;
    if (target.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        old = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
    }
    QTemporaryFile aside(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                         QStringLiteral("-XXXXXX"));
    if (!aside.open() || aside.write(old) != old.size() || !aside.flush() ||
        aside.error() != QFileDevice::NoError)
        return false;
    aside.close();
    const QString asidePath = aside.fileName();

    ProjectMap expected;
    {
        QSettings store(asidePath, QSettings::IniFormat);
        write(&store);
        // Keys of a group, as the reader gives them back; those outside a
        // group or in a deeper one are no project keys and are not read.
        const QStringList keys = store.allKeys();
        for (const QString &key : keys) {
            QString text;
            if (key.count(QLatin1Char('/')) == 1 && storedText(store.value(key), &text))
                expected.insert(key, text);
        }
        store.sync();
        // A FormatError only says the old content could not all be parsed; the
        // new keys are written all the same. AccessError means nothing was.
        if (store.status() == QSettings::AccessError)
            return false;
    }
    ProjectMap written;
    if (!readProjectValues(asidePath, &written))
        return false;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const auto at = written.constFind(it.key());
        if (at == written.cend() || at.value() != it.value())
            return false;
    }
    // The file aside was made private; the project gets the old file's
    // permissions or ordinary ones.
    QFile::setPermissions(asidePath, target.exists()
                                         ? QFile::permissions(path)
                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(asidePath).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return false;
    aside.setAutoRemove(false);
    return true;
}
