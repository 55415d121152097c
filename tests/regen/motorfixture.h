#ifndef REGEN_MOTORFIXTURE_H
#define REGEN_MOTORFIXTURE_H

#include <QStringList>
#include <QtTest>
#include <initializer_list>
#include <utility>

#include "motordb/motordatabase.h"

namespace MotorFixture {

// A catalogue row of the given length, empty but for the listed cells.
inline QStringList row(int size, std::initializer_list<std::pair<int, QString>> cells)
{
    QStringList r;
    for (int i = 0; i < size; ++i)
        r << QString();
    for (const auto& c : cells)
        r[c.first] = c.second;
    return r;
}

// A database without a motor data file (the test fills its tables); its three
// failed reads are expected.
inline MotorDatabase* emptyDatabase()
{
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtDebugMsg, "readonly error");
    return new MotorDatabase(QString());
}

} // namespace MotorFixture

#endif // REGEN_MOTORFIXTURE_H
