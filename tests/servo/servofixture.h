#ifndef SERVOFIXTURE_H
#define SERVOFIXTURE_H

#include <QList>

#include "motordb/motorrequirements.h"
#include "motordb/motorrecords.h"

// Six servo rows for the screening tests; row 0 is a motor like the others.
// Under fixtureRequirements() the peak load torque is 1.5 N·m and a motor's
// own rotor adds rotor[kg·cm²] × 0.1 N·m to its need.
inline QList<ServoMotorRecord> fixtureMotors()
{
    // model, voltage, class, rotor, flange, rated T, max T, rated n, max n, power, encoder, brake
    return {
        // need 1.6, ratio 5: passes every torque level
        {"SV-A060-07", "AC220V", "低惯量", "1.0", "60", "2.4", "8.0", "3000", "5000", "750",
         "17Bit绝对值", "无抱闸"},
        // need 1.7, ratio 2.5, max speed = n: passes at 100% only
        {"SV-A060-04", "AC220V", "低惯量", "2.0", "60", "1.27", "2.0", "3000", "3000", "400",
         "17Bit增量式", "带抱闸"},
        // 1.55 N·m covers the load's 1.5 but not its own rotor (need 1.6)
        {"SV-A040-02", "AC220V", "低惯量", "1.0", "40", "0.64", "1.55", "3000", "6000", "200",
         "17Bit增量式", "无抱闸"},
        // 1.0 N·m: too weak for the load's torque
        {"SV-A040-01", "DC48V", "低惯量", "0.5", "40", "0.32", "1.0", "3000", "6000", "100",
         "17Bit增量式", "无抱闸"},
        // need 2.5, ratio 0.5, 7500 W: passes from 80% on
        {"SV-H130-75", "AC380V", "中惯量", "10.0", "130", "1.5", "3.2", "2000", "3000", "7500",
         "多圈23Bit绝对值", "带抱闸"},
        // no rotor inertia: need exactly 1.5 = max torque, ratio infinite
        {"SV-Z000-00", "AC220V", "低惯量", "0", "", "0.5", "1.5", "3000", "3000", "50",
         "17Bit增量式", "无抱闸"},
    };
}

// T 1 N·m, J 0.0005 kg·m², α 1000 rad/s², no chain, n 3000 r/min, η 0.9.
inline MotorRequirements fixtureRequirements()
{
    return {1.0, 0.0005, 1000.0, 1.0, 1.0, 3000.0, 0.9};
}

// n rows like the first fixture motor, all passing fixtureRequirements() at
// the default rules, models SV-L00000 on. Odd rows are AC380V, even AC220V;
// the rotor inertia is 1.0 + 0.1 × (i mod 10) kg·cm², so the inertia ratio
// 0.0005 kg·m² / rotor runs from 5.000 down to 2.632 within each ten rows.
inline QList<ServoMotorRecord> manyMotors(int n)
{
    QList<ServoMotorRecord> rows;
    for (int i = 0; i < n; ++i)
        rows << ServoMotorRecord{QStringLiteral("SV-L%1").arg(i, 5, 10, QLatin1Char('0')),
                                 i % 2 ? QStringLiteral("AC380V") : QStringLiteral("AC220V"),
                                 QStringLiteral("低惯量"),
                                 QString::number(1.0 + 0.1 * (i % 10)),
                                 QStringLiteral("60"),
                                 QStringLiteral("2.4"),
                                 QStringLiteral("8.0"),
                                 QStringLiteral("3000"),
                                 QStringLiteral("5000"),
                                 QStringLiteral("750"),
                                 QStringLiteral("17Bit绝对值"),
                                 QStringLiteral("无抱闸")};
    return rows;
}

#endif // SERVOFIXTURE_H
