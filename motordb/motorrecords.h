#ifndef MOTORRECORDS_H
#define MOTORRECORDS_H

#include <QStringList>

#include <cmath>

// Motor rows keep every value as text: position 0 the model code, position k
// the value of field k-1 of the kind's field list.
using ServoMotorRecord = QStringList;
using LinearMotorRecord = QStringList;
using DdrMotorRecord = QStringList;

// A catalogue text as a number: one that is no number, NaN or infinite
// ("nan", "inf", "1e400") is 0, so that it passes no rule it should fail.
inline double catalogueNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// A row's number at position i; a missing text reads as 0 too.
inline double recordNumber(const QStringList &row, int i)
{
    return catalogueNumber(row.value(i));
}

#endif // MOTORRECORDS_H
