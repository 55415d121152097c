#include <QtTest>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "motordb/motordatabase.h"

// Load times and memory of the motor database: the sample catalogue and
// generated catalogues of 10,000 and 100,000 servo motors, each beside the
// least a reader of the file must do, measured in the same run.
class BenchMotorDb : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir big;  // 10,000 servo rows
    QTemporaryDir huge; // 100,000 servo rows

    static void writeCatalogue(const QString &folder, int rows)
    {
        const QString old = QDir::currentPath();
        QDir::setCurrent(folder);
        MotorDatabase db{QString(), MotorDatabase::LoadLater};
        MotorDatabase::CellRows servo;
        for (int i = 0; i < rows; ++i) {
            const double torque = 0.16 * (1 + i % 300);
            servo << QList<QVariant>{QStringLiteral("GEN-%1").arg(i, 6, 10, QLatin1Char('0')),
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

    static double median(QVector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

    // The least any reader of the file must do: one streaming pass that
    // visits every element and reads nothing out.
    static int plainPass(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QXmlStreamReader xml(&file);
        int elements = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                ++elements;
        }
        return xml.hasError() ? -1 : elements;
    }

    // The least a reader that keeps the catalogue must do: the same pass,
    // keeping each row's model code and field texts, each a string of its own,
    // in a list per row, without a check of what the file holds.
    static QList<QStringList> keepingPass(const QString &path)
    {
        QList<QStringList> rows;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return rows;
        QXmlStreamReader xml(&file);
        int depth = 0;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth == 3) {
                    const QStringRef model = xml.attributes().value(QLatin1String("model"));
                    rows.append(QStringList{QString(model.unicode(), model.size())});
                } else if (depth == 4) {
                    rows.last().append(QString());
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (depth == 4) {
                    const QStringRef text = xml.text();
                    rows.last().last().append(text.unicode(), text.size());
                }
                break;
            default:
                break;
            }
        }
        return rows;
    }

    // Resident memory in KiB from /proc/self/status: "VmRSS" or the peak "VmHWM".
    static qint64 residentKiB(const char *field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong();
        }
        return -1;
    }

    // The peak resident memory work() adds, in MiB, measured in a child
    // process of its own so that neither run inherits the other's heap.
    static double peakMiB(const std::function<void()> &work)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            malloc_trim(0); // the parent's freed heap would otherwise be counted as room
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (clear.open(QIODevice::WriteOnly))
                clear.write("5"); // the peak starts again from here
            clear.close();
            const qint64 before = residentKiB("VmRSS:");
            work();
            const double added = (residentKiB("VmHWM:") - before) / 1024.0;
            const ssize_t written = write(pipeFds[1], &added, sizeof added);
            _exit(written == sizeof added ? 0 : 1);
        }
        close(pipeFds[1]);
        double added = -1;
        if (read(pipeFds[0], &added, sizeof added) != sizeof added)
            added = -1;
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return added;
    }

    static void report(const char *what, double value, const char *floorName, double floor,
                       double limit)
    {
        const double ratio = value / floor;
        qInfo("%-26s %9.2f   %-26s %9.2f   ratio %5.2f (at most %.1f) %s", what, value, floorName,
              floor, ratio, limit, ratio <= limit ? "ok" : "OVER");
    }

private slots:
    void initTestCase()
    {
        writeCatalogue(big.path(), 10000);
        writeCatalogue(huge.path(), 100000);
    }

    void loadSampleCatalogue()
    {
        const QByteArray data = qgetenv("SELVANTRA_DATA_DIR");
        loadIn(data.isEmpty() ? QStringLiteral(SELVANTRA_SOURCE_DIR "/data")
                              : QString::fromLocal8Bit(data),
               367);
    }

    void loadTenThousandServoRows() { loadIn(big.path(), 10000); }

    // The catalogue load beside a plain streaming pass over the same file.
    void tenThousandRowsBesidePlainStreamingRead()
    {
        const QString old = QDir::currentPath();
        QDir::setCurrent(big.path());
        const QString path = MotorDatabase::motorDataFilePath();
        QVector<double> plain;
        QVector<double> load;
        for (int r = 0; r < 15; ++r) {
            QElapsedTimer t;
            t.start();
            QVERIFY(plainPass(path) > 10000);
            plain << t.nsecsElapsed() / 1e6;

            t.restart();
            MotorDatabase db{QString()};
            QCOMPARE(db.servoMotors.size(), 10000);
            load << t.nsecsElapsed() / 1e6;
        }
        QDir::setCurrent(old);
        report("10,000 rows: load ms", median(load), "plain streaming pass ms", median(plain), 1.3);
    }

    // 100,000 rows: time and peak memory beside the pass that keeps every
    // row's texts.
    void hundredThousandRowsBesideTextKeepingRead()
    {
        const QString old = QDir::currentPath();
        QDir::setCurrent(huge.path());
        const QString path = MotorDatabase::motorDataFilePath();
        qInfo("file %.1f MiB", QFileInfo(path).size() / 1048576.0);
        QVector<double> keep;
        QVector<double> load;
        for (int r = 0; r < 5; ++r) {
            QElapsedTimer t;
            t.start();
            {
                const QList<QStringList> rows = keepingPass(path);
                QCOMPARE(rows.size(), 100000);
                keep << t.nsecsElapsed() / 1e6;
            }
            t.restart();
            {
                MotorDatabase db{QString()};
                QCOMPARE(db.servoMotors.size(), 100000);
                QVERIFY(db.loadedCleanly);
                load << t.nsecsElapsed() / 1e6;
            }
        }
        QVector<double> keepMemory;
        QVector<double> loadMemory;
        for (int r = 0; r < 3; ++r) {
            keepMemory << peakMiB([&path] { QVERIFY(keepingPass(path).size() == 100000); });
            loadMemory << peakMiB([] {
                MotorDatabase db{QString()};
                QVERIFY(db.servoMotors.size() == 100000);
            });
        }
        QDir::setCurrent(old);
        QVERIFY(median(keepMemory) > 0 && median(loadMemory) > 0);
        report("100,000 rows: load ms", median(load), "text-keeping pass ms", median(keep), 1.3);
        report("100,000 rows: load MiB", median(loadMemory), "text-keeping pass MiB",
               median(keepMemory), 1.5);
    }
};

QTEST_MAIN(BenchMotorDb)
#include "bench_motordb.moc"
