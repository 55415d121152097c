#include "axis/axiskeycheck.h"

#include "axis/linkform.h"
#include "axis/loadstore.h"
#include "axis/stagewidget.h"

namespace {

constexpr int mechanismCount = 6;

// A count or kind as the readers take it: a decimal integer, or (ok false) a
// text they would turn into 0.
int integerOf(const ProjectMap &map, const QString &key, bool *ok)
{
    return map.value(key).toInt(ok);
}

bool isBlank(const ProjectMap &map, const QString &key)
{
    return map.value(key).trimmed().isEmpty();
}

} // namespace

bool isNumberOrBlank(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok || text.trimmed().isEmpty();
}

bool loadKeysWhole(const ProjectMap &map, int axis)
{
    const QString typeKey = QStringLiteral("model%1/index").arg(axis);
    if (!isBlank(map, typeKey)) {
        bool ok = false;
        const int type = integerOf(map, typeKey, &ok);
        if (!ok || type < 0 || type >= mechanismCount)
            return false;
    }
    // The values the page reads, "load<axis>/Box<i>" for i below LoadStoreSize,
    // found among the keys of the group rather than looked up one by one (a
    // file has hundreds of axes).
    const QString group = QStringLiteral("load%1/").arg(axis);
    for (auto it = map.lowerBound(group); it != map.cend() && it.key().startsWith(group); ++it) {
        const QStringRef name = it.key().midRef(group.size());
        if (!name.startsWith(QLatin1String("Box")))
            continue;
        bool ok = false;
        const int i = name.mid(3).toInt(&ok);
        if (ok && i >= 0 && i < LoadStoreSize && name.mid(3) == QString::number(i)
            && !isNumberOrBlank(it.value()))
            return false;
    }
    return true;
}

int stageValueCount(int kind)
{
    switch (kind) {
    case int(StageKind::Coupling):
        return 1;
    case int(StageKind::Reducer):
    case int(StageKind::Belt):
        return StageWidget::MaxValues;
    default:
        return 0;
    }
}

bool chainKeysWhole(const ProjectMap &map, int axis)
{
    const QString countKey = QStringLiteral("linkNum%1/num").arg(axis);
    if (isBlank(map, countKey))
        return !map.contains(StageWidget::modelKey(axis, 1));
    bool ok = false;
    const int n = integerOf(map, countKey, &ok);
    if (!ok || n < 0 || n > LinkForm::MaxStages)
        return false;
    for (int s = 1; s <= n; ++s) {
        const int values = stageValueCount(integerOf(map, StageWidget::modelKey(axis, s), &ok));
        if (!ok || values == 0)
            return false;
        for (int i = 0; i < values; ++i) {
            if (!isNumberOrBlank(map.value(StageWidget::valueKey(axis, s, i))))
                return false;
        }
    }
    return true;
}
