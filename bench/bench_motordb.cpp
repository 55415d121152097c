#include <QtTest>
#include <QDir>
#include <QTemporaryDir>

#include "motordb/motordatabase.h"

// Load times of the motor database: the sample catalogue and a generated
// catalogue of 10,000 servo motors.
class BenchMotorDb : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir big;

    static void loadIn(const QString &folder, int expectedServo)
    {
        const QString old = QDir::currentPath();
        QDir::setCurrent(folder);
        QBENCHMARK {
            MotorDatabase db{QString()};
            QCOMPARE(db.servoMotors.size(), expectedServo);
        }
        QDir::setCurrent(old);
    }

private slots:
    void initTestCase()
    {
        const QString old = QDir::currentPath();
        QDir::setCurrent(big.path());
        MotorDatabase db{QString()};
        MotorDatabase::CellRows servo;
        for (int i = 0; i < 10000; ++i) {
            const double torque = 0.16 * (1 + i % 300);
            servo << QList<QVariant>{QStringLiteral("GEN-%1").arg(i, 5, 10, QLatin1Char('0')),
                                     "AC220V", "中惯量", 0.3 * torque, 130.0, torque, 3 * torque,
                                     3000.0, 5000.0, qRound(torque * 314.159), "17Bit绝对值", "无抱闸"};
        }
        QVERIFY(MotorDatabase::writeMotorDocument(MotorDatabase::motorDataFilePath(),
                                                  db.buildMotorDocument(servo, {}, {})));
        QDir::setCurrent(old);
    }

    void loadSampleCatalogue()
    {
        const QByteArray data = qgetenv("SELVANTRA_DATA_DIR");
        loadIn(data.isEmpty() ? QStringLiteral(SELVANTRA_SOURCE_DIR "/data") : QString::fromLocal8Bit(data), 367);
    }

    void loadTenThousandServoRows()
    {
        loadIn(big.path(), 10000);
    }
};

QTEST_MAIN(BenchMotorDb)
#include "bench_motordb.moc"
