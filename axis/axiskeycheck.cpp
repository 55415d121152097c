#include "axis/axiskeycheck.h"

#include <algorithm>

#include "axis/axistypes.h"
#include "axis/loadstore.h"

namespace {

// A count or kind as the readers take it: a decimal integer, or (ok false) a
// text they would turn into 0.
int integerOf(const GroupKeys &key, bool *ok)
{
    return key.text().toInt(ok);
}

// "<prefix><n>" from `from` to the end of key: n, or -1 for any other name.
int numberAfter(const QString &key, int from, QLatin1String prefix)
{
    return nameStartsWith(key, from, prefix) ? numberIn(key, from + prefix.size(), key.size()) : -1;
}

QString groupOf(const char *prefix, int axis)
{
    return QLatin1String(prefix) + QString::number(axis);
}

bool isNumber(const QString &text)
{
    return !isBlank(text) && isNumberOrBlank(text);
}

} // namespace

bool loadKeysWhole(const ProjectMap &map, int axis)
{
    GroupKeys type(map, groupOf("model", axis));
    type.name(QLatin1String("index"));
    if (!isBlank(type.text())) {
        bool ok = false;
        const int kind = integerOf(type, &ok);
        if (!ok || kind < 0 || kind >= MechanismCount)
            return false;
    }
    // The values the page reads, "load<axis>/Box<i>" for i below LoadStoreSize,
    // found among the keys of the group rather than looked up one by one. The
    // program writes all of them, each a number: one missing or blank would
    // be read as 0 and change the torque without a word.
    bool whole = true;
    bool seen[LoadStoreSize] = {};
    int found = 0;
    forEachKeyOfGroup(map, groupOf("load", axis),
                      [&](const QString &key, int from, const QString &text) {
                          const int i = numberAfter(key, from, QLatin1String("Box"));
                          if (i < 0 || i >= LoadStoreSize)
                              return;
                          if (!isNumber(text))
                              whole = false;
                          if (!seen[i]) {
                              seen[i] = true;
                              ++found;
                          }
                      });
    // An axis without any load key is a new one: the page starts from its defaults.
    return whole && (found == LoadStoreSize || (found == 0 && !type.present()));
}

int stageValueCount(int kind)
{
    switch (kind) {
    case int(StageKind::Coupling):
        return 1;
    case int(StageKind::Reducer):
    case int(StageKind::Belt):
        return MaxStageValues;
    default:
        return 0;
    }
}

bool chainKeysWhole(const ProjectMap &map, int axis)
{
    GroupKeys count(map, groupOf("linkNum", axis));
    count.name(QLatin1String("num"));
    const QString stages = groupOf("link", axis) + QLatin1Char('-');
    if (isBlank(count.text()))
        return !GroupKeys(map, stages + QLatin1Char('1')).name(QLatin1String("model")).present();
    bool ok = false;
    const int n = integerOf(count, &ok);
    if (!ok || n < 0 || n > MaxChainStages)
        return false;
    for (int s = 1; s <= n; ++s) {
        // "model" and "f<i>", found in one walk of the stage's group.
        static const QString missing;
        const QString *model = &missing;
        const QString *values[MaxStageValues];
        std::fill(std::begin(values), std::end(values), &missing);
        forEachKeyOfGroup(map, stages + QString::number(s),
                          [&](const QString &key, int from, const QString &text) {
                              const int i = numberAfter(key, from, QLatin1String("f"));
                              if (i >= 0 && i < MaxStageValues)
                                  values[i] = &text;
                              else if (nameIs(key, from, QLatin1String("model")))
                                  model = &text;
                          });
        const int count = stageValueCount(model->toInt(&ok));
        if (!ok || count == 0)
            return false;
        // Every value of the stage, as the program writes them: a missing or
        // blank one would be read as 0 (an efficiency of 0, a lost loss torque).
        if (!std::all_of(values, values + count,
                         [](const QString *text) { return isNumber(*text); }))
            return false;
    }
    return true;
}
