#ifndef MOTORDATABASE_H
#define MOTORDATABASE_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "motordb/motorrecords.h"

// The one motor catalogue of a run: three tables of text rows loaded from
// allMotorData.xml in the current directory.
class MotorDatabase
{
public:
    explicit MotorDatabase(const QString &path);

    QList<QList<QVariant>> excelRows;
    QList<ServoMotorRecord> servoMotors;
    QList<LinearMotorRecord> linearMotors;
    QList<DdrMotorRecord> ddrMotors;
    QString versionText;
    QStringList servoFields;
    QStringList linearFields;
    QStringList ddrFields;

    void importMotorData(const QString &workbookPath);
};

#endif // MOTORDATABASE_H
