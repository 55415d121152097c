#ifndef MOTORRECORDS_H
#define MOTORRECORDS_H

#include <QStringList>

// Motor rows keep every value as text: position 0 the model code, position k
// the value of field k-1 of the kind's field list.
using ServoMotorRecord = QStringList;
using LinearMotorRecord = QStringList;
using DdrMotorRecord = QStringList;

// What the user typed beside a motor in a selection list: the quantity, a
// whole number from 1 to 99999 as text, and a remark.
struct MotorListNote
{
    QString quantity = QStringLiteral("1");
    QString remark;
    bool operator==(const MotorListNote &o) const
    {
        return quantity == o.quantity && remark == o.remark;
    }
};

// The quantity a typed text gives: a whole number from 1 to 99999 (spaces
// around it and leading zeros allowed), written plainly; empty when the text
// is no such number.
inline QString listQuantity(const QString &typed)
{
    bool ok = false;
    const int n = typed.trimmed().toInt(&ok, 10);
    return ok && n >= 1 && n <= 99999 ? QString::number(n) : QString();
}

// A row's number at position i; a missing or non-numeric text is 0.
inline double recordNumber(const QStringList &row, int i)
{
    return row.value(i).toDouble();
}

#endif // MOTORRECORDS_H
