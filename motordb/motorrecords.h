#ifndef MOTORRECORDS_H
#define MOTORRECORDS_H

#include <QStringList>

// Motor rows keep every value as text: position 0 the model code, position k
// the value of field k-1 of the kind's field list.
using ServoMotorRecord = QStringList;
using LinearMotorRecord = QStringList;
using DdrMotorRecord = QStringList;

#endif // MOTORRECORDS_H
