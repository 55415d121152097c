#include <QtTest>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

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
        QBENCHMARK
        {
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
                                     "AC220V",
                                     "中惯量",
                                     0.3 * torque,
                                     130.0,
                                     torque,
                                     3 * torque,
                                     3000.0,
                                     5000.0,
                                     qRound(torque * 314.159),
                                     "17Bit绝对值",
                                     "无抱闸"};
        }
        QVERIFY(MotorDatabase::writeMotorDocument(MotorDatabase::motorDataFilePath(),
                                                  db.buildMotorDocument(servo, {}, {})));
        QDir::setCurrent(old);
    }

    void loadSampleCatalogue()
    {
        const QByteArray data = qgetenv("SELVANTRA_DATA_DIR");
        loadIn(data.isEmpty() ? QStringLiteral(SELVANTRA_SOURCE_DIR "/data")
                              : QString::fromLocal8Bit(data),
               367);
    }

    void loadTenThousandServoRows() { loadIn(big.path(), 10000); }

    // The catalogue read beside the least any reader of the file must do: one
    // streaming pass that visits every element and reads nothing out.
    void tenThousandRowsBesidePlainStreamingRead()
    {
        const QString old = QDir::currentPath();
        QDir::setCurrent(big.path());
        const QString path = MotorDatabase::motorDataFilePath();
        auto median = [](QVector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        QVector<double> plain;
        QVector<double> load;
        for (int r = 0; r < 15; ++r) {
            QElapsedTimer t;
            t.start();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            int elements = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    ++elements;
            }
            QVERIFY(!xml.hasError());
            QVERIFY(elements > 10000);
            plain << t.nsecsElapsed() / 1e6;

            t.restart();
            MotorDatabase db{QString()};
            QCOMPARE(db.servoMotors.size(), 10000);
            load << t.nsecsElapsed() / 1e6;
        }
        QDir::setCurrent(old);
        qInfo("plain streaming read  median %7.2f ms", median(plain));
        qInfo("catalogue load        median %7.2f ms", median(load));
        qInfo("ratio                        %7.2f", median(load) / median(plain));
    }
};

QTEST_MAIN(BenchMotorDb)
#include "bench_motordb.moc"
