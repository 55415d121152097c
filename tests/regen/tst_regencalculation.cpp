/*
 * Checks the regenerative braking arithmetic and the drive catalogue it reads from. The catalogue
 * is filled once and shared, and the tests only read it. Its contents are checked first, then the
 * lookup that turns series, voltage and power into a drive row, then the choice of a drive from a
 * motor row and speed. The braking tests chain these pieces: a braking energy and a matched row go
 * in, and the need, resistance and power come out as display text.
 */
#include <QtTest>

#include "regen/regencalculation.h"
#include "regen/regentables.h"

using namespace RegenDrives;

namespace {
// Gives a row of n cells that already exist, so a test can overwrite single columns by index; the
// cells left alone still read as the number 0.
QStringList zeros(int n)
{
    QStringList row;
    for (int i = 0; i < n; ++i)
        row << QStringLiteral("0");
    return row;
}
} // namespace

class TestRegenCalculation : public QObject
{
    Q_OBJECT

private:
    // Shared catalogue for the tests. Data functions and tests call this many times, so the fill
    // runs only while the T6 table is still empty; the expected total of 51 rows relies on a
    // single fill.
    static const DriveTables& tables()
    {
        static DriveTables t;
        if (t[T6].isEmpty())
            appendDriveTables(t);
        return t;
    }

private slots:
    // Qt Test pairs each slot with the one of the same name plus _data and runs it once per data
    // row. Renaming one without the other breaks the pairing.
    void catalogue_data();
    void catalogue();
    void catalogueRowsAreWhole();
    void rowMatch_data();
    void rowMatch();
    void driveChoice_data();
    void driveChoice();
    void braking_data();
    void braking();
};

// The row count equals the two power lists together, as a table holds one row per voltage and
// power: T6/T6S has 5 + 10 = 15 and R4 has 8 + 4 = 12. An empty high list means the series has no
// 380 V drives.
void TestRegenCalculation::catalogue_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("low");
    QTest::addColumn<QStringList>("high");
    const QStringList eight{"100", "200", "400", "750", "1000", "1500", "2000", "2500"};
    QTest::newRow("T6/T6S") << "T6/T6S" << 15 << QStringList{"400", "750", "1000", "1500", "2000"}
                            << QStringList{"1000", "1500", "2000",  "3000",  "5000",
                                           "6000", "7500", "11000", "15000", "22000"};
    QTest::newRow("R4") << "R4" << 12 << eight << QStringList{"2000", "3000", "5000", "7500"};
    QTest::newRow("R2/R3") << "R2/R3" << 8 << eight << QStringList{};
    QTest::newRow("R1") << "R1" << 8 << eight << QStringList{};
    QTest::newRow("R0") << "R0" << 8 << eight << QStringList{};
}

void TestRegenCalculation::catalogue()
{
    QFETCH(QString, series);
    QFETCH(int, rows);
    QFETCH(QStringList, low);
    QFETCH(QStringList, high);

    int total = 0;
    // Summed over the whole catalogue, not just the series under test, so a row landing in an
    // unexpected table shows up too: 15 + 12 + 8 + 8 + 8 = 51.
    for (const auto& table : tables())
        total += table.size();
    QCOMPARE(total, 51);
    QVERIFY(seriesNames().contains(series));

    const QList<DriveRecord>* table = tableOfSeries(tables(), series);
    // An unknown series gives a null pointer. QVERIFY returns from the test on failure, so the
    // dereferences below are not reached.
    QVERIFY(table);
    QCOMPARE(table->size(), rows);
    for (const DriveRecord& row : *table)
        QCOMPARE(row.at(Series), series);
    // List comparison is ordered, so this fixes the order of the powers as well as their values.
    QCOMPARE(Regen::powerList(*table, series, lowVoltage), low);
    QCOMPARE(Regen::powerList(*table, series, highVoltage), high);
    // The series text must match exactly: another series' table lists nothing.
    QVERIFY(Regen::powerList(*table, series.toLower(), lowVoltage).isEmpty());
    // Part of a series name is not enough: "T6" must not find "T6/T6S".
    QVERIFY(!tableOfSeries(tables(), "T6"));
}

// Ten cells a row, numbers where numbers are read, one row per voltage and power.
void TestRegenCalculation::catalogueRowsAreWhole()
{
    // Column indexes whose text must parse as a number.
    const QList<int> numeric{RatedCurrent, PeakCurrent, ResistorFigure, MinResistorPower,
                             Resistance,   Capacitance, Power};
    for (const auto& table : tables()) {
        // Starts afresh for each table, because different series may offer the same voltage and
        // power.
        QSet<QString> keys;
        for (const DriveRecord& row : table) {
            // Must come before the column reads, since at() requires an index inside the row.
            QCOMPARE(row.size(), 10);
            for (int c : numeric) {
                bool ok = false;
                row.at(c).toDouble(&ok);
                QVERIFY2(ok, qPrintable(row.join(',')));
            }
            QVERIFY(row.at(MainsVoltage) == lowVoltage || row.at(MainsVoltage) == highVoltage);
            // Voltage and power joined identify a row, for example AC220V400. A duplicate would
            // make the lookup by these two values ambiguous.
            const QString key = row.at(MainsVoltage) + row.at(Power);
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
        }
    }
    // A few figures the calculation depends on, straight from the catalogue.
    const auto r1 = Regen::matchDriveRow(*tableOfSeries(tables(), "R1"), "R1", lowVoltage, "750");
    QCOMPARE(r1.capacitance, QString("1100"));
    QCOMPARE(r1.minResistorPower, QString("40"));
    const auto r4 = Regen::matchDriveRow(tables()[R4], "R4", highVoltage, "7500");
    QCOMPARE(r4.capacitance + "/" + r4.resistance + "/" + r4.minResistorPower,
             QString("4800/30/180"));
}

// The three figures are joined with slashes, so a failed lookup, which leaves them empty, is
// expected as "//".
void TestRegenCalculation::rowMatch_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("power");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("figures"); // capacitance/resistance/minimum power
    QTest::newRow("T6 400 W") << "T6/T6S"
                              << "AC220V"
                              << "400" << true << "660/40/0";
    QTest::newRow("T6 380 V 22 kW") << "T6/T6S"
                                    << "AC380V"
                                    << "22000" << true << "7000/10/0";
    QTest::newRow("R2/R3 2500 W") << "R2/R3"
                                  << "AC220V"
                                  << "2500" << true << "2400/30/100";
    QTest::newRow("R0 100 W") << "R0"
                              << "AC220V"
                              << "100" << true << "330/40/40";
    // 400 W exists in this series, but only at 220 V, so the voltage has to take part in the
    // match.
    QTest::newRow("T6 380 V 400 W") << "T6/T6S"
                                    << "AC380V"
                                    << "400" << false << "//";
    QTest::newRow("R1 380 V") << "R1"
                              << "AC380V"
                              << "750" << false << "//";
    // Power is matched as exact text without a unit; "750" is in the R1 table while "750W" is not.
    QTest::newRow("power with unit") << "R1"
                                     << "AC220V"
                                     << "750W" << false << "//";
    QTest::newRow("empty power") << "R1"
                                 << "AC220V"
                                 << "" << false << "//";
}

// The table pointer is dereferenced without a check, so each series named in the data must exist
// in the catalogue.
void TestRegenCalculation::rowMatch()
{
    QFETCH(QString, series);
    QFETCH(QString, voltage);
    QFETCH(QString, power);
    QFETCH(bool, found);
    QFETCH(QString, figures);
    const auto row = Regen::matchDriveRow(*tableOfSeries(tables(), series), series, voltage, power);
    QCOMPARE(row.found, found);
    QCOMPARE(row.capacitance + "/" + row.resistance + "/" + row.minResistorPower, figures);
}

// The expected power is ten times the digits after the B in the drive model: B075S gives 750 and
// B150S gives 1500. The speed decides between 220 V and 380 V.
void TestRegenCalculation::driveChoice_data()
{
    QTest::addColumn<bool>("linear");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("power");

    QStringList lin = zeros(22);
    lin[16] = "VXD60-B075S";
    // The speed limit for 220 V. At 3.0 the choice stays at 220 V and at 3.001 it moves to 380 V,
    // so the comparison must be strict.
    lin[20] = "3";
    QTest::newRow("linear below") << true << lin << 2.0 << "AC220V"
                                  << "750";
    QTest::newRow("linear equal keeps 220 V") << true << lin << 3.0 << "AC220V"
                                              << "750";
    QTest::newRow("linear above") << true << lin << 3.001 << "AC380V"
                                  << "750";
    QStringList ddr = zeros(13);
    ddr[11] = "VXD60-B150S";
    // Factor of the back-EMF: 2 x 1000 x 0.1047 = 209.4 V stays at 220 V, while 2 x 1300 x 0.1047
    // = 272.2 V needs 380 V.
    ddr[12] = "2";
    // back-EMF 2 x n x 0.1047
    QTest::newRow("ddr 209 V") << false << ddr << 1000.0 << "AC220V"
                               << "1500";
    QTest::newRow("ddr 272 V") << false << ddr << 1300.0 << "AC380V"
                               << "1500";
    QStringList oddModel = ddr;
    oddModel[11] = "VXD60-Bxx";
    QTest::newRow("power no number") << false << oddModel << 10.0 << "AC220V"
                                     << "0";
    // A damaged row with no such columns reads them as empty.
    QTest::newRow("short linear row") << true << QStringList{"LM-1", "1"} << 1.0 << "AC380V"
                                      << "0";
    // With the factor missing the back-EMF counts as 0, so the choice stays at 220 V. The linear
    // row above goes the other way: its missing limit counts as 0 and a speed of 1.0 exceeds it.
    QTest::newRow("short ddr row") << false << QStringList{"DD-1"} << 1000.0 << "AC220V"
                                   << "0";
    QStringList shortModel = lin;
    // Two digits and no trailing letter: 04 is read as 4 and gives 40.
    shortModel[16] = "VXD60-B04";
    QTest::newRow("short drive model") << true << shortModel << 1.0 << "AC220V"
                                       << "40";
}

// Both kinds of motor are expected to lead to the T6/T6S series, whatever the row holds.
void TestRegenCalculation::driveChoice()
{
    QFETCH(bool, linear);
    QFETCH(QStringList, row);
    QFETCH(double, speed);
    QFETCH(QString, voltage);
    QFETCH(QString, power);
    const Regen::DriveChoice c =
        linear ? Regen::linearDriveChoice(row, speed) : Regen::ddrDriveChoice(row, speed);
    QCOMPARE(c.series, QString("T6/T6S"));
    QCOMPARE(c.voltage, voltage);
    QCOMPARE(c.power, power);
}

// Expected power is the energy the capacitors cannot take, divided by the time: (49.4505 - 21.087)
// / 0.1 = 283.635 W. It is raised to the drive's minimum if lower, and the result is N/A when
// nothing is left over.
void TestRegenCalculation::braking_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QStringList>("result");

    // J n² / 182: 0.001 x 3000² / 182 = 49.4505 J; 660 uF x 63900 / 2 = 21.087 J.
    QTest::newRow("servo 400 W") << Regen::rotaryEnergy(0.001, 3000) << 0.1 << "T6/T6S"
                                 << "AC220V"
                                 << "400" << QStringList{"ok", "40Ω", "283.635W"};
    // P = (37.0879 - 35.145) / 0.2 = 9.71 W, below the drive's minimum of 40 W.
    QTest::newRow("below minimum power") << Regen::rotaryEnergy(0.003, 1500) << 0.2 << "R1"
                                         << "AC220V"
                                         << "750" << QStringList{"ok", "40Ω", "40W"};
    // 0.001 x 1000² / 182 = 5.49 J, well under the 35.145 J this drive's capacitors absorb.
    QTest::newRow("capacitors take it all") << Regen::rotaryEnergy(0.001, 1000) << 0.5 << "R1"
                                            << "AC220V"
                                            << "750" << QStringList{"N/A", "N/A", "N/A"};
    // 380 V: 1120 uF x 348400 / 2 = 195.104 J against 2472.53 J.
    QTest::newRow("380 V drive") << Regen::rotaryEnergy(0.05, 3000) << 0.2 << "T6/T6S"
                                 << "AC380V"
                                 << "3000" << QStringList{"ok", "35Ω", "11387.1W"};
    // 989.011 J less 348.4 J over 0.5 s gives 1281.22 W.
    QTest::newRow("380 V above minimum") << Regen::rotaryEnergy(0.02, 3000) << 0.5 << "R4"
                                         << "AC380V"
                                         << "2000" << QStringList{"ok", "60Ω", "1281.22W"};
    // Same drive with a quarter of the inertia: 247.25 J stays below 348.4 J, so no resistor is
    // needed.
    QTest::newRow("380 V absorbed") << Regen::rotaryEnergy(0.005, 3000) << 0.5 << "R4"
                                    << "AC380V"
                                    << "2000" << QStringList{"N/A", "N/A", "N/A"};
    // (2 + 10) kg x 0.5 x (2 m/s)² = 24 J.
    QTest::newRow("linear 400 W") << Regen::linearEnergy(12, 2) << 0.05 << "T6/T6S"
                                  << "AC220V"
                                  << "400" << QStringList{"ok", "40Ω", "58.26W"};
    // NaN compares false with any number, so it must end as N/A and not slip through as a power.
    QTest::newRow("not a number") << qQNaN() << 0.1 << "T6/T6S"
                                  << "AC220V"
                                  << "400" << QStringList{"N/A", "N/A", "N/A"};
}

void TestRegenCalculation::braking()
{
    QFETCH(double, energy);
    QFETCH(double, time);
    QFETCH(QString, series);
    QFETCH(QString, voltage);
    QFETCH(QString, power);
    QFETCH(QStringList, result);
    const auto drive =
        Regen::matchDriveRow(*tableOfSeries(tables(), series), series, voltage, power);
    // Stops here if the drive is not in the catalogue; otherwise empty figures would look like a
    // fault in the calculation.
    QVERIFY(drive.found);
    const Regen::RegenResult r = Regen::regenResult(energy, time, voltage, drive);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    QCOMPARE((QStringList{r.need, r.resistance, r.power}), result);
}

// No application object is created, which is enough because nothing here uses widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestRegenCalculation)
#include "tst_regencalculation.moc"
