#include "motordb/motordatabase.h"

MotorDatabase::MotorDatabase(const QString &path)
{
    Q_UNUSED(path);
}

void MotorDatabase::importMotorData(const QString &workbookPath)
{
    Q_UNUSED(workbookPath);
}
