#include "motion/motionkeys.h"

#include "toolkit/projectkeys.h"
#include "motion/motionprofile.h"
#include "toolkit/projectnumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace {

QString key(int axis, const char *name)
{
    return QStringLiteral("move%1/%2").arg(axis).arg(QLatin1String(name));
}

// Row r (from 1, the start row) and column c (3 to 8); column 1 holds the kind.
QString rowKey(int axis, int row, int column)
{
    return QStringLiteral("move%3/movedata%1-%2").arg(row).arg(column).arg(axis);
}

// The mode and the simple page's keys, as readMotionKeys reads them.
void readSimpleKeys(const ProjectMap &map, int axis, SavedMotion &m)
{
    GroupKeys keys(map, QLatin1String("move") + QString::number(axis));
    const auto number = [&keys](const char *name) {
        return projectNumberFromText(keys.name(QLatin1String(name)).text());
    };
    m.simpleMode = keys.name(QLatin1String("mode")).text().toInt() == 1;
    m.simple.S = number("S");
    m.simple.ta = number("ta");
    m.simple.tvr = number("tvr");
    m.simple.td = number("td");
    m.simple.t0 = number("t0");
    m.simple.triangle = keys.name(QLatin1String("curve")).text().toInt() == 1;
}

} // namespace

int savedMechanismIndex(const ProjectMap &map, int axis)
{
    return map.value(QStringLiteral("model%1/index").arg(axis)).toInt();
}

void writeMotionKeys(ProjectMap *map, int axis, const SavedMotion &m)
{
    map->insert(key(axis, "mode"), QString::number(m.simpleMode ? 1 : 0));
    map->insert(key(axis, "S"), projectNumberText(m.simple.S));
    map->insert(key(axis, "ta"), projectNumberText(m.simple.ta));
    map->insert(key(axis, "tvr"), projectNumberText(m.simple.tvr));
    map->insert(key(axis, "td"), projectNumberText(m.simple.td));
    map->insert(key(axis, "t0"), projectNumberText(m.simple.t0));
    map->insert(key(axis, "curve"), QString::number(m.simple.triangle ? 1 : 0));
    map->insert(key(axis, "moveNum"), QString::number(m.segments.size()));
    map->insert(key(axis, "a"), projectNumberText(m.result.a, NumberStyle::Fixed3));
    map->insert(key(axis, "v"), projectNumberText(m.result.v, NumberStyle::Fixed3));
    map->insert(key(axis, "dv"), projectNumberText(m.result.dv, NumberStyle::Fixed3));
    map->insert(key(axis, "dt"), projectNumberText(m.result.dt, NumberStyle::Fixed3));
    for (int r = 1; r <= m.segments.size(); ++r) {
        const MotionSegment &s = m.segments.at(r - 1);
        map->insert(rowKey(axis, r, 1), QString::number(s.kind));
        for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
            map->insert(rowKey(axis, r, c), projectNumberText(segmentField(s, c)));
    }
}

SavedMotion readMotionKeys(const ProjectMap &map, int axis)
{
    SavedMotion m;
    readSimpleKeys(map, axis, m);
    m.result.a = projectNumber(map, key(axis, "a"));
    m.result.v = projectNumber(map, key(axis, "v"));
    m.result.dv = projectNumber(map, key(axis, "dv"));
    m.result.dt = projectNumber(map, key(axis, "dt"));

    m.segments.append(MotionSegment());
    const int n = map.value(key(axis, "moveNum")).toInt();
    for (int r = 1; r <= n; ++r) {
        const QString kindKey = rowKey(axis, r, 1);
        if (!map.contains(kindKey))
            break;
        bool ok = false;
        const int kind = map.value(kindKey).toInt(&ok);
        const bool startRow = r == 1;
        if (!ok || (startRow && kind != int(SegmentKind::Start)) ||
            (!startRow &&
             (kind < int(SegmentKind::ConstantSpeed) || kind > int(SegmentKind::Triangle))))
            break;
        MotionSegment s;
        s.kind = kind;
        for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
            setSegmentField(s, c, projectNumber(map, rowKey(axis, r, c)));
        if (startRow)
            m.segments[0] = s;
        else
            m.segments.append(s);
    }
    return m;
}

namespace {

// A blank or missing key counts as absent, as the readers see it; otherwise
// the value must be one of the integers from..to.
bool integerIn(const QString &text, int from, int to, bool *present)
{
    *present = !text.trimmed().isEmpty();
    if (!*present)
        return true;
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && v >= from && v <= to;
}

} // namespace

bool motionKeysWhole(const ProjectMap &map, int axis)
{
    // The keys are found in walks of the axis's group, not looked up one by one.
    const QString group = QLatin1String("move") + QString::number(axis);
    static const QString missing;
    const char *const names[] = {"mode", "moveNum", "curve", "S", "ta", "tvr", "td", "t0"};
    const QString *texts[std::extent<decltype(names)>::value];
    std::fill(std::begin(texts), std::end(texts), &missing);
    forEachKeyOfGroup(map, group, [&](const QString &key, int from, const QString &text) {
        for (size_t i = 0; i < std::size(names); ++i) {
            if (nameIs(key, from, QLatin1String(names[i])))
                texts[i] = &text;
        }
    });
    const QString &mode = *texts[0];
    bool present = false;
    if (!integerIn(mode, 0, 1, &present))
        return false;
    if (present && mode.toInt() == 1) {
        if (!std::all_of(texts + 3, std::end(texts),
                         [](const QString *text) { return isNumberOrBlank(*text); }))
            return false;
        return integerIn(*texts[2], 0, 1, &present);
    }

    bool ok = false;
    const int n = texts[1]->toInt(&ok);
    if (!ok || n < 1)
        return !GroupKeys(map, group).name(QLatin1String("movedata1-1")).present();
    // Rows 1 … n each need their kind; their fields are numbers or blank.
    bool whole = true;
    int kinds = 0;
    forEachKeyOfGroup(map, group, [&](const QString &key, int from, const QString &text) {
        const QLatin1String prefix("movedata");
        if (!whole || !nameStartsWith(key, from, prefix))
            return;
        const int dash = key.indexOf(QLatin1Char('-'), from + prefix.size());
        const int row = dash < 0 ? -1 : numberIn(key, from + prefix.size(), dash);
        const int column = dash < 0 ? -1 : numberIn(key, dash + 1, key.size());
        if (row < 1 || row > n || column < 0)
            return;
        if (column == 1) {
            const int first = row == 1 ? int(SegmentKind::Start) : int(SegmentKind::ConstantSpeed);
            const int last = row == 1 ? int(SegmentKind::Start) : int(SegmentKind::Triangle);
            whole = integerIn(text, first, last, &present) && present;
            ++kinds;
        } else if (column >= DistanceColumn && column <= DecelerationColumn) {
            whole = isNumberOrBlank(text);
        }
    });
    return whole && kinds == n;
}

int addedInputType(int kind)
{
    return kind == int(SegmentKind::Trapezoid) || kind == int(SegmentKind::Triangle) ? 1 : 0;
}

namespace {

SavedMotionState solvedState(SavedMotion m)
{
    SavedMotionState state;
    if (m.simpleMode) {
        // The simple page solves only inputs within their bounds; its figures
        // need no samples.
        ProfileExtrema extrema;
        state.valid = simpleProfileFigures(m.simple, extrema, state.result);
        return state;
    }
    MotionProfile profile;
    // The rows are replayed through the add handlers; the last solve sees
    // every record with its row's input type, the last row as the edited one.
    const int n = m.segments.size();
    QVector<int> inputTypes(n);
    for (int i = 1; i < n; ++i)
        inputTypes[i] = addedInputType(m.segments.at(i).kind);
    EditedCell last;
    last.row = n;
    last.column = DistanceColumn;
    state.valid = profile.recompute(m.segments, inputTypes, last, n + 1);
    state.result = profile.motionResult;
    return state;
}

} // namespace

bool savedTableValid(const ProjectMap &map, int axis)
{
    SavedMotion m = readMotionKeys(map, axis);
    return !m.simpleMode && solvedState(std::move(m)).valid;
}

SavedMotionState savedMotionState(const ProjectMap &map, int axis)
{
    // The simple page needs none of the table's keys.
    SavedMotion simple;
    readSimpleKeys(map, axis, simple);
    return solvedState(simple.simpleMode ? simple : readMotionKeys(map, axis));
}
