#include "motion/motionkeys.h"

#include <QLocale>

#include <cmath>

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

QString fixed3(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

QString savedNumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double readSavedNumber(const ProjectMap &map, const QString &key)
{
    bool ok = false;
    const double v = map.value(key).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int savedMechanismIndex(const ProjectMap &map, int axis)
{
    return map.value(QStringLiteral("model%1/index").arg(axis)).toInt();
}

void writeMotionKeys(ProjectMap *map, int axis, const SavedMotion &m)
{
    map->insert(key(axis, "mode"), QString::number(m.simpleMode ? 1 : 0));
    map->insert(key(axis, "S"), savedNumberText(m.simple.S));
    map->insert(key(axis, "ta"), savedNumberText(m.simple.ta));
    map->insert(key(axis, "tvr"), savedNumberText(m.simple.tvr));
    map->insert(key(axis, "td"), savedNumberText(m.simple.td));
    map->insert(key(axis, "t0"), savedNumberText(m.simple.t0));
    map->insert(key(axis, "curve"), QString::number(m.simple.triangle ? 1 : 0));
    map->insert(key(axis, "moveNum"), QString::number(m.segments.size()));
    map->insert(key(axis, "a"), fixed3(m.result.a));
    map->insert(key(axis, "v"), fixed3(m.result.v));
    map->insert(key(axis, "dv"), fixed3(m.result.dv));
    map->insert(key(axis, "dt"), fixed3(m.result.dt));
    for (int r = 1; r <= m.segments.size(); ++r) {
        const MotionSegment &s = m.segments.at(r - 1);
        map->insert(rowKey(axis, r, 1), QString::number(s.kind));
        for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
            map->insert(rowKey(axis, r, c), savedNumberText(segmentField(s, c)));
    }
}

SavedMotion readMotionKeys(const ProjectMap &map, int axis)
{
    SavedMotion m;
    m.simpleMode = map.value(key(axis, "mode")).toInt() == 1;
    m.simple.S = readSavedNumber(map, key(axis, "S"));
    m.simple.ta = readSavedNumber(map, key(axis, "ta"));
    m.simple.tvr = readSavedNumber(map, key(axis, "tvr"));
    m.simple.td = readSavedNumber(map, key(axis, "td"));
    m.simple.t0 = readSavedNumber(map, key(axis, "t0"));
    m.simple.triangle = map.value(key(axis, "curve")).toInt() == 1;
    m.result.a = readSavedNumber(map, key(axis, "a"));
    m.result.v = readSavedNumber(map, key(axis, "v"));
    m.result.dv = readSavedNumber(map, key(axis, "dv"));
    m.result.dt = readSavedNumber(map, key(axis, "dt"));

    m.segments.append(MotionSegment());
    const int n = map.value(key(axis, "moveNum")).toInt();
    for (int r = 1; r <= n; ++r) {
        const QString kindKey = rowKey(axis, r, 1);
        if (!map.contains(kindKey))
            break;
        bool ok = false;
        const int kind = map.value(kindKey).toInt(&ok);
        const bool startRow = r == 1;
        if (!ok || (startRow && kind != int(SegmentKind::Start))
            || (!startRow && (kind < int(SegmentKind::ConstantSpeed) || kind > int(SegmentKind::Triangle))))
            break;
        MotionSegment s;
        s.kind = kind;
        for (int c = DistanceColumn; c <= DecelerationColumn; ++c)
            setSegmentField(s, c, readSavedNumber(map, rowKey(axis, r, c)));
        if (startRow)
            m.segments[0] = s;
        else
            m.segments.append(s);
    }
    return m;
}
