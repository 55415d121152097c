#ifndef MOTORRECORDS_H
#define MOTORRECORDS_H

#include <QStringList>

#include <charconv>
#include <cmath>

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

// A catalogue text as a number: one that is no number, NaN or infinite
// ("nan", "inf", "1e400") is 0, so that it passes no rule it should fail.
inline double catalogueNumber(const QString &text)
{
    // Plain decimals, nearly every catalogue text, skip the locale's
    // conversion: a screening reads several per row of ten thousand. Both
    // round correctly, so the number is the same; anything else goes the
    // long way.
    const int n = text.size();
    if (n > 0 && n < 32) {
        char digits[32];
        const QChar *c = text.constData();
        bool plain = true;
        for (int i = 0; i < n && plain; ++i) {
            const ushort u = c[i].unicode();
            plain = (u >= '0' && u <= '9') || u == '.' || (u == '-' && i == 0);
            digits[i] = char(u);
        }
        double value = 0.0;
        if (plain) {
            const auto read = std::from_chars(digits, digits + n, value);
            if (read.ec == std::errc() && read.ptr == digits + n)
                return value;
        }
    }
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
