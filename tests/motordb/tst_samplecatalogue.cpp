/*
 * Loads the sample motor records once and checks them as plain rows of text, by column number. The
 * servo, linear and direct-drive lists each get a test of their own for physical sense, and the
 * linear and direct-drive rows are also matched against the drive table through checkDrive.
 * Further tests pin the drive size codes and the exact filter texts. The record counts are fixed
 * numbers, so adding or removing a sample motor means changing them here.
 */
#include <QtTest>
#include <QDir>
#include <QMap>
#include <QSet>
#include <QtMath>

#include "motordb/drivecodes.h"
#include "motordb/motordatabase.h"

// The sample catalogue in data/ is physically consistent and offers every
// text the screening forms filter by.
class TestSampleCatalogue : public QObject
{
    Q_OBJECT
private:
    // Built in initTestCase, shared by the tests, which only read it, and deleted in
    // cleanupTestCase. Starting as null keeps that delete harmless if the set-up never got as far
    // as building it.
    MotorDatabase *db = nullptr;

    static double num(const QString &text) { return text.toDouble(); }

    // Drive table currents of the drive-and-cable dialogs, by size code.
    static QMap<QString, QPair<double, double>> driveCurrents()
    {
        QMap<QString, QPair<double, double>> map;
        // A repeated code would silently replace the earlier row here;
        // sizeCodesFollowTheDriveTableRules checks that the codes are distinct and match the
        // table's rows.
        for (const QStringList &row : DriveCodes::driveTableRows())
            map.insert(row.at(0), {row.at(1).toDouble(), row.at(2).toDouble()});
        return map;
    }

    // Layout of a drive model and a drive row that carries the motor's currents.
    static void checkDrive(const QString &model, QChar interfaceLetter, double ic, double ip)
    {
        // Eleven characters split as in VXD60-B075S: the prefix, the interface letter at 6, three
        // digits from 7 and the voltage letter at 10. A failed check leaves this helper only, so
        // the calling loop goes on, but the test still counts as failed.
        QCOMPARE(model.size(), 11);
        QVERIFY(model.startsWith(DriveCodes::seriesPrefix));
        QCOMPARE(model.at(6), interfaceLetter);
        QCOMPARE(model.at(10), DriveCodes::lowVoltage);
        const auto currents = driveCurrents();
        QString matched;
        // The first code found anywhere in the model wins, whatever its case.
        for (const QString &code : DriveCodes::sizeCodes) {
            if (model.contains(code, Qt::CaseInsensitive)) {
                matched = code;
                break;
            }
        }
        QVERIFY2(!matched.isEmpty(), qPrintable(model));
        // The code found must be the one at position 7, which rules out a chance match elsewhere
        // in the model or with a code that comes earlier in the list.
        QCOMPARE(matched, model.mid(7, 4));
        // The map is const, so an unknown code would read as zero currents and fail for a motor
        // with positive ones.
        QVERIFY2(ic <= currents[matched].first && ip <= currents[matched].second,
                 qPrintable(model));
    }

private slots:
    void initTestCase()
    {
        // The working directory is the data folder only while the database is being built. It is
        // put back before the first check, since a failing check returns at once and would leave
        // the directory changed.
        const QString old = QDir::currentPath();
        QDir::setCurrent(QString::fromLocal8Bit(qgetenv("SELVANTRA_DATA_DIR")));
        db = new MotorDatabase(QString());
        QDir::setCurrent(old);
        QCOMPARE(db->servoMotors.size(), 367);
    }
    void cleanupTestCase() { delete db; }

    void sizeCodesFollowTheDriveTableRules()
    {
        QCOMPARE(DriveCodes::sizeCodes.size(), 8);
        QCOMPARE(QSet<QString>(DriveCodes::sizeCodes.begin(), DriveCodes::sizeCodes.end()).size(),
                 8);
        // Codes 2, 3 and 4 pair with 5, 6 and 7 and differ from them in the last letter alone,
        // which becomes T.
        for (int i = 0; i < 3; ++i) {
            QString code = DriveCodes::sizeCodes.at(2 + i);
            code[code.size() - 1] = QLatin1Char('T');
            QCOMPARE(DriveCodes::sizeCodes.at(5 + i), code);
        }
        // The digits of the model are tens of watts: 750 becomes 075.
        QCOMPARE(DriveCodes::driveModel(DriveCodes::busInterface, 750),
                 QStringLiteral("VXD60-B075S"));

        const QList<QStringList> table = DriveCodes::driveTableRows();
        QCOMPARE(table.size(), 8);
        for (int i = 0; i < table.size(); ++i) {
            QCOMPARE(table.at(i).size(), 8);
            QCOMPARE(table.at(i).at(0), DriveCodes::sizeCodes.at(i));
        }
        // row 3 and its 380 V twin, row 6: own currents, same braking figures
        QCOMPARE(table.at(2).mid(1), (QStringList{"7.6", "17", "50", "80", "35", "1410", "220"}));
        QCOMPARE(table.at(5).mid(1), (QStringList{"4.7", "16.9", "50", "80", "35", "1410", "380"}));
        // Columns 3 to 6 are compared and column 7 is left out, because the twins differ there, as
        // 220 and 380 do in the rows above.
        QCOMPARE(table.at(7).mid(3, 4), table.at(4).mid(3, 4));
        QCOMPARE(DriveCodes::drivePower(table.at(6).at(0)), 1500);
    }

    // A screening by voltage and inertia class can be narrowed further by
    // any encoder and either brake and still find motors.
    void everyClassHasEveryEncoderAndBrake()
    {
        // Maps voltage and inertia class to the encoder and brake pairs found with it. Three
        // encoders times two brakes make the 6 pairs asked for below; servoTextsCoverTheFilters
        // makes sure that there are no other texts to reach 6 with.
        QMap<QString, QSet<QString>> variants;
        for (const QStringList &m : qAsConst(db->servoMotors))
            variants[m.at(1) + QLatin1Char('/') + m.at(2)]
                << m.at(10) + QLatin1Char('/') + m.at(11);
        QCOMPARE(variants.size(), 16);
        for (auto it = variants.cbegin(); it != variants.cend(); ++it)
            QVERIFY2(it.value().size() == 6, qPrintable(it.key()));
    }

    void servoMotorsAreConsistent()
    {
        QSet<QString> models;
        QMap<QString, QMap<int, QList<double>>> inertiaByClassAndFlange;
        for (const QStringList &m : qAsConst(db->servoMotors)) {
            QCOMPARE(m.size(), 12);
            QVERIFY2(!models.contains(m.at(0)), qPrintable(m.at(0)));
            models << m.at(0);
            const double torque = num(m.at(5)), maxTorque = num(m.at(6));
            const double speed = num(m.at(7)), maxSpeed = num(m.at(8)), power = num(m.at(9));
            // Power is torque times angular speed. A motor of 4.77 Nm at 2000 r/min gives 4.77 *
            // 2000 * 2π / 60 = 999 W, well within 3 % of a stated 1000 W.
            QVERIFY2(qAbs(torque * speed * 2 * M_PI / 60 - power) <= 0.03 * power,
                     qPrintable(m.at(0)));
            // The tiny slack keeps a ratio of exactly 2.5 or 3.5 from failing through rounding.
            QVERIFY2(maxTorque >= 2.5 * torque - 1e-9 && maxTorque <= 3.5 * torque + 1e-9,
                     qPrintable(m.at(0)));
            QVERIFY(maxSpeed > speed);
            QVERIFY(num(m.at(3)) > 0);
            QCOMPARE(QString::number(m.at(4).toInt()), m.at(4)); // flange as a plain integer text
            // The flange is keyed as a number so that the inner map runs from 40 up to 180; as
            // texts, "100" would sort before "40".
            inertiaByClassAndFlange[m.at(1) + m.at(2)][m.at(4).toInt()] << num(m.at(3));
        }
        // Within one voltage and inertia class, a larger flange has a larger mean inertia.
        for (const auto &byFlange : qAsConst(inertiaByClassAndFlange)) {
            // Starts again for each class, so means are compared within one class and never across
            // two.
            double previous = 0;
            for (const QList<double> &values : byFlange) {
                double mean = 0;
                for (double v : values)
                    mean += v / values.size();
                QVERIFY(mean > previous);
                previous = mean;
            }
        }
    }

    // The column is the index in a servo record and the texts are the full set expected there. A
    // new text in the sample data must be added here as well.
    void servoTextsCoverTheFilters_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("voltage") << 1 << QStringList{"DC24V", "DC48V", "AC220V", "AC380V"};
        QTest::newRow("inertia class")
            << 2 << QStringList{"低惯量",   "中惯量",     "中惯量高速", "高惯量",
                                "超高惯量", "低速大转矩", "低齿槽切削"};
        QTest::newRow("flange") << 4 << QStringList{"40", "60", "80", "100", "110", "130", "180"};
        QTest::newRow("encoder") << 10
                                 << QStringList{"17Bit绝对值", "17Bit增量式", "多圈23Bit绝对值"};
        QTest::newRow("brake") << 11 << QStringList{"带抱闸", "无抱闸"};
    }
    void servoTextsCoverTheFilters()
    {
        QFETCH(int, column);
        QFETCH(QStringList, texts);
        QSet<QString> present;
        for (const QStringList &m : qAsConst(db->servoMotors))
            present << m.at(column);
        // Comparing sets ignores order and repeats, and fails for a missing text as well as for an
        // unexpected one.
        QCOMPARE(present,
                 QSet<QString>(texts.begin(), texts.end())); // every filter text, and no other
    }

    void linearMotorsAreConsistent()
    {
        QCOMPARE(db->linearMotors.size(), 31);
        for (const QStringList &m : qAsConst(db->linearMotors)) {
            QCOMPARE(m.size(), 22);
            const double fc = num(m.at(1)), fp = num(m.at(2)), ic = num(m.at(3)), ip = num(m.at(4));
            QVERIFY(fp >= 2.5 * fc && fp <= 3.5 * fc);
            // Force per ampere must agree within 2 % between the two pairs: 100 N at 2 A and 300 N
            // at 6 A both give 50.
            QVERIFY(qAbs(fc / ic - fp / ip) <= 0.02 * fc / ic); // one force constant
            // These three lines chain the speeds: column 8 below 7 below 20, column 10 below 9
            // below 21, and column 20 below 21.
            QVERIFY(num(m.at(7)) < num(m.at(20)) && num(m.at(8)) < num(m.at(7)));  // low voltage
            QVERIFY(num(m.at(9)) < num(m.at(21)) && num(m.at(10)) < num(m.at(9))); // high voltage
            QVERIFY(num(m.at(21)) > num(m.at(20)));
            QCOMPARE(m.at(14), QStringLiteral("%1×%2×%3").arg(m.at(11), m.at(12), m.at(13)));
            checkDrive(m.at(15), DriveCodes::pulseInterface, ic, ip);
            checkDrive(m.at(16), DriveCodes::busInterface, ic, ip);
            // Otherwise the column is a comma-separated list of six-character names. The pieces
            // are not trimmed, so a space after a comma would make seven characters and fail.
            if (m.at(18) != QLatin1String("N/A")) {
                for (const QString &base : m.at(18).split(QLatin1Char(',')))
                    QCOMPARE(base.size(), 6);
            }
        }
    }

    void ddrMotorsAreConsistent()
    {
        QCOMPARE(db->ddrMotors.size(), 12);
        double previousInertia = 0;
        int previousDiameter = 0;
        for (const QStringList &m : qAsConst(db->ddrMotors)) {
            QCOMPARE(m.size(), 13);
            const double tc = num(m.at(1)), tp = num(m.at(2)), ic = num(m.at(3)), ip = num(m.at(4));
            QVERIFY(tp >= 2.5 * tc && tp <= 3.5 * tc);
            QCOMPARE(m.at(9), QStringLiteral("%1×%2").arg(m.at(7), m.at(8)));
            // Rows are compared in catalogue order, and only where the diameter grows; an equal or
            // smaller diameter just becomes the new reference. The first row is compared with 0,
            // so its inertia must be positive.
            if (m.at(7).toInt() > previousDiameter)
                QVERIFY(num(m.at(6)) > previousInertia);
            previousDiameter = m.at(7).toInt();
            previousInertia = num(m.at(6));
            checkDrive(m.at(10), DriveCodes::pulseInterface, ic, ip);
            checkDrive(m.at(11), DriveCodes::busInterface, ic, ip);
        }
    }
};

QTEST_MAIN(TestSampleCatalogue)
#include "tst_samplecatalogue.moc"
