#ifndef CONDITIONSCREENING_H
#define CONDITIONSCREENING_H

#include <QList>
#include <QString>
#include <QStringList>

#include "motordb/motorrecords.h"

// The catalogue search of the condition-screening page, without widgets:
// the nine conditions, the preset items, the pair guards, the search and the
// model search.
namespace ConditionScreening {

// The item at index 0 of every condition box; it switches the condition off.
QString anyItem();

// Positions in a ServoMotorRecord that the conditions test.
enum Field {
    VoltageField = 1,
    InertiaClassField = 2,
    FlangeField = 4,
    RatedTorqueField = 5,
    RatedSpeedField = 7,
    MaxSpeedField = 8,
    RatedPowerField = 9,
    EncoderField = 10,
    BrakeField = 11
};

// Torque items [N·m] and power items [W] after "所有", ascending.
QStringList torquePresets();
QStringList powerPresets();

// One condition as its boxes show it. A text condition uses `low` only; an
// empty `low` switches the condition off. A range holds both bounds.
struct Condition
{
    Field field;
    bool range;
    QString low;
    QString high;
};

// A text condition: passes when the record's text equals `text` exactly.
Condition textCondition(Field field, const QString &text);
// A range condition over the two bound texts, both ends inclusive.
Condition rangeCondition(Field field, const QString &low, const QString &high);

bool passes(const ServoMotorRecord &record, const Condition &condition);
bool passesAll(const ServoMotorRecord &record, const QList<Condition> &conditions);

// The catalogue rows that pass every condition, in catalogue order, from the
// first row on. A row shorter than a tested position reads it as empty.
QList<ServoMotorRecord> screen(const QList<ServoMotorRecord> &catalogue,
                               const QList<Condition> &conditions);

// The rows whose model contains `text` regardless of letter case; an empty
// text lists every row.
QList<ServoMotorRecord> searchModels(const QList<ServoMotorRecord> &catalogue, const QString &text);

// The indexes of a low ~ high box pair. Both boxes hold the same items, so the
// only consistent states are 0/0 ("所有"/"所有") and 1 <= low <= high.
struct PairIndexes
{
    int low;
    int high;
};

// The pair after the low box was set to `index` / the high box to `index`.
PairIndexes afterLowPick(PairIndexes pair, int index);
PairIndexes afterHighPick(PairIndexes pair, int index);

} // namespace ConditionScreening

#endif // CONDITIONSCREENING_H
