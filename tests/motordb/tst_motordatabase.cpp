#include <QtTest>
#include <QDir>
#include <QTemporaryDir>

#include "motordb/motordatabase.h"

class TestMotorDatabase : public QObject
{
    Q_OBJECT
private slots:
    void missingFileGivesEmptyTables()
    {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        MotorDatabase db{QString()};
        QDir::setCurrent(old);
        QVERIFY(db.servoMotors.isEmpty());
        QVERIFY(db.linearMotors.isEmpty());
        QVERIFY(db.ddrMotors.isEmpty());
        QVERIFY(db.versionText.isEmpty());
    }
};

QTEST_MAIN(TestMotorDatabase)
#include "tst_motordatabase.moc"
