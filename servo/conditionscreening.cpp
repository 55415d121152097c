/*
 * Filters servo motor records, held as lists of texts, without touching a widget. A condition is
 * made from box texts by one of two builders, tested on a single record by passes, joined with the
 * others in passesAll and applied to a catalogue by screen, which keeps the row order. The model
 * search is a separate path that looks at position 0 alone. The two pick functions keep a low and
 * a high box consistent by returning a corrected index pair.
 */
#include "servo/conditionscreening.h"

namespace ConditionScreening {

QString anyItem()
{
    return QStringLiteral("所有");
}

QStringList torquePresets()
{
    return {QStringLiteral("0.16"),  QStringLiteral("0.32"),  QStringLiteral("0.477"),
            QStringLiteral("0.637"), QStringLiteral("0.64"),  QStringLiteral("1"),
            QStringLiteral("1.27"),  QStringLiteral("1.91"),  QStringLiteral("2.39"),
            QStringLiteral("2.86"),  QStringLiteral("3.18"),  QStringLiteral("3.185"),
            QStringLiteral("4"),     QStringLiteral("4.77"),  QStringLiteral("5.39"),
            QStringLiteral("5.4"),   QStringLiteral("5.41"),  QStringLiteral("5.73"),
            QStringLiteral("6.37"),  QStringLiteral("7.16"),  QStringLiteral("8.28"),
            QStringLiteral("9.55"),  QStringLiteral("11.46"), QStringLiteral("11.5"),
            QStringLiteral("12.7"),  QStringLiteral("14.3"),  QStringLiteral("15"),
            QStringLiteral("15.2"),  QStringLiteral("15.9"),  QStringLiteral("18.6"),
            QStringLiteral("19.1"),  QStringLiteral("23.9"),  QStringLiteral("28.4"),
            QStringLiteral("35"),    QStringLiteral("47.8")};
}

QStringList powerPresets()
{
    return {QStringLiteral("50"),   QStringLiteral("100"),  QStringLiteral("150"),
            QStringLiteral("200"),  QStringLiteral("320"),  QStringLiteral("400"),
            QStringLiteral("600"),  QStringLiteral("750"),  QStringLiteral("850"),
            QStringLiteral("900"),  QStringLiteral("1000"), QStringLiteral("1200"),
            QStringLiteral("1300"), QStringLiteral("1500"), QStringLiteral("1800"),
            QStringLiteral("2000"), QStringLiteral("2300"), QStringLiteral("2400"),
            QStringLiteral("2900"), QStringLiteral("3000"), QStringLiteral("4000"),
            QStringLiteral("4400"), QStringLiteral("5000"), QStringLiteral("5500"),
            QStringLiteral("7500")};
}

Condition textCondition(Field field, const QString &text)
{
    return Condition{field, false, text, QString()};
}

Condition rangeCondition(Field field, const QString &low, const QString &high)
{
    return Condition{field, true, low, high};
}

bool passes(const ServoMotorRecord &record, const Condition &condition)
{
    // Tested before the kind of condition, so a range with an empty low bound lets every record
    // through even when its high bound is filled.
    if (condition.low.isEmpty())
        return true;
    const QString text = record.value(condition.field);
    if (!condition.range)
        return text == condition.low;
    // A text that is no number, NaN and infinities too, reads as 0.
    const double value = catalogueNumber(text);
    // Numbers are compared here, not texts: bounds "0.64" and "1.27" let "1" and both ends through
    // and stop "1.91".
    return catalogueNumber(condition.low) <= value && value <= catalogueNumber(condition.high);
}

bool passesAll(const ServoMotorRecord &record, const QList<Condition> &conditions)
{
    // An empty list of conditions fails nothing, so screen then returns the whole catalogue.
    for (const Condition &condition : conditions) {
        if (!passes(record, condition))
            return false;
    }
    return true;
}

QList<ServoMotorRecord> screen(const QList<ServoMotorRecord> &catalogue,
                               const QList<Condition> &conditions)
{
    QList<ServoMotorRecord> found;
    for (const ServoMotorRecord &record : catalogue) {
        if (passesAll(record, conditions))
            found.append(record);
    }
    return found;
}

QList<ServoMotorRecord> searchModels(const QList<ServoMotorRecord> &catalogue, const QString &text)
{
    QList<ServoMotorRecord> found;
    for (const ServoMotorRecord &record : catalogue) {
        if (record.value(0).contains(text, Qt::CaseInsensitive))
            found.append(record);
    }
    return found;
}

PairIndexes afterLowPick(PairIndexes pair, int index)
{
    pair.low = index;
    // From 3/5, picking 7 gives 7/7 and picking 0 gives 0/0.
    if (index == 0)
        pair.high = 0;
    if (pair.high < index)
        pair.high = index;
    return pair;
}

PairIndexes afterHighPick(PairIndexes pair, int index)
{
    pair.high = index;
    // From 0/0, picking 4 gives 1/4, so that a high bound does not stand without a low one. From
    // 3/5, picking 0 gives 3/3: the pair is switched off through the low box.
    if (pair.low == 0 && index > 0)
        pair.low = 1;
    if (pair.high < pair.low)
        pair.high = pair.low;
    return pair;
}

} // namespace ConditionScreening
