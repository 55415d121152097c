#ifndef MOTORRECORDS_H
#define MOTORRECORDS_H

#include <QStringList>

// Motor rows keep every value as text: position 0 the model code, position k
// the value of field k-1 of the kind's field list.
using ServoMotorRecord = QStringList;
using LinearMotorRecord = QStringList;
using DdrMotorRecord = QStringList;

// A row's number at position i; a missing or non-numeric text is 0.
inline double recordNumber(const QStringList &row, int i)
{
    return row.value(i).toDouble();
}

#endif // MOTORRECORDS_H
