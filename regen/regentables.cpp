/*
 * Holds the drive catalogue as constant text rows, one array per series, and turns them into
 * DriveRecord lists on request. appendDriveTables fills the caller's tables through the append
 * template, which adds a size code and the series name to each row. tableOfSeries then leads from
 * a series text back to its table, so it finds rows only once the tables have been filled. The
 * same name constants feed the records, the series list and the lookup, which keeps the exact text
 * comparisons in agreement.
 */
#include "regen/regentables.h"

namespace RegenDrives {

namespace {

// The arrays below are filled by position, so the order of these fields and of the texts in each
// row must change together. Since each field is a plain text, a swapped pair would still compile.
// The order also differs from that of DriveRecord; append does the mapping.
struct Row
{
    const char* voltage;
    const char* power;
    const char* rated;
    const char* peak;
    // Ends up in the ResistorFigure column, which matchDriveRow does not read.
    const char* figure;
    const char* minPower;
    const char* resistance;
    const char* capacitance;
};

const char* const t6 = "T6/T6S";
const char* const r4 = "R4";
const char* const r23 = "R2/R3";
const char* const r1 = "R1";
const char* const r0 = "R0";

// The minimum resistor power is "0" in each row here, so for this series regenResult shows the
// computed power unraised. The AC380V rows start at 1000 W, so a power text of "750" matches at
// AC220V only.
const Row t6Rows[] = {
    {"AC220V", "400", "2.8", "9.3", "0", "0", "40", "660"},
    {"AC220V", "750", "5.5", "16.9", "50", "0", "40", "1170"},
    {"AC220V", "1000", "7.6", "17", "50", "0", "35", "1410"},
    {"AC220V", "1500", "11.6", "28", "50", "0", "20", "1680"},
    {"AC220V", "2000", "15.6", "39", "20", "0", "20", "2240"},
    {"AC380V", "1000", "4.7", "16.9", "50", "0", "35", "440"},
    {"AC380V", "1500", "5.4", "17", "50", "0", "20", "660"},
    {"AC380V", "2000", "8.4", "24", "20", "0", "20", "940"},
    {"AC380V", "3000", "11.9", "31", "50", "0", "35", "1120"},
    {"AC380V", "5000", "16.5", "44", "25", "0", "25", "1640"},
    {"AC380V", "6000", "20.8", "52", "20", "0", "15", "2460"},
    {"AC380V", "7500", "25.7", "65", "20", "0", "15", "3000"},
    {"AC380V", "11000", "28.1", "70", "0", "0", "15", "4000"},
    {"AC380V", "15000", "37.2", "88", "0", "0", "10", "5000"},
    {"AC380V", "22000", "52", "105", "0", "0", "10", "7000"},
};

const Row r23Rows[] = {
    {"AC220V", "100", "1.2", "3.6", "0", "50", "45", "660"},
    {"AC220V", "200", "2", "6", "0", "50", "45", "660"},
    {"AC220V", "400", "3", "9", "0", "50", "45", "660"},
    {"AC220V", "750", "4.5", "13.5", "0", "80", "40", "1360"},
    {"AC220V", "1000", "6", "18", "0", "80", "40", "1360"},
    {"AC220V", "1500", "10", "30", "0", "100", "30", "2000"},
    {"AC220V", "2000", "12.5", "37.5", "0", "100", "30", "2400"},
    {"AC220V", "2500", "15.6", "37.5", "0", "100", "30", "2400"},
};

const Row r4Rows[] = {
    {"AC220V", "100", "1.2", "3.6", "0", "75", "30", "780"},
    {"AC220V", "200", "2", "6", "0", "75", "30", "780"},
    {"AC220V", "400", "3", "9", "0", "75", "30", "780"},
    {"AC220V", "750", "4.5", "13.5", "0", "75", "30", "1360"},
    {"AC220V", "1000", "6", "18", "0", "75", "30", "1360"},
    {"AC220V", "1500", "10", "30", "0", "120", "20", "2000"},
    {"AC220V", "2000", "12.5", "37.5", "0", "120", "20", "2000"},
    {"AC220V", "2500", "15.6", "37.5", "0", "120", "20", "2400"},
    {"AC380V", "2000", "6", "18", "0", "120", "60", "2000"},
    {"AC380V", "3000", "9", "27", "0", "120", "50", "1640"},
    {"AC380V", "5000", "13.5", "40.5", "0", "180", "30", "3280"},
    {"AC380V", "7500", "21", "52.5", "0", "180", "30", "4800"},
};

const Row r1Rows[] = {
    {"AC220V", "100", "1.2", "3.6", "0", "40", "40", "660"},
    {"AC220V", "200", "2", "6", "0", "40", "40", "880"},
    {"AC220V", "400", "3", "9", "0", "40", "40", "880"},
    {"AC220V", "750", "4.5", "13.5", "0", "40", "40", "1100"},
    {"AC220V", "1000", "6", "18", "0", "50", "40", "1420"},
    {"AC220V", "1500", "10", "30", "0", "60", "40", "1650"},
    {"AC220V", "2000", "12.5", "37.5", "0", "80", "30", "1980"},
    {"AC220V", "2500", "15.6", "37.5", "0", "120", "20", "2340"},
};

const Row r0Rows[] = {
    {"AC220V", "100", "1.2", "3.6", "0", "40", "40", "330"},
    {"AC220V", "200", "2", "6", "0", "40", "40", "470"},
    {"AC220V", "400", "3", "9", "0", "40", "40", "680"},
    {"AC220V", "750", "4.5", "13.5", "0", "40", "40", "990"},
    {"AC220V", "1000", "6", "18", "0", "50", "40", "1320"},
    {"AC220V", "1500", "10", "30", "0", "60", "40", "1600"},
    {"AC220V", "2000", "12.5", "37.5", "0", "80", "30", "1880"},
    {"AC220V", "2500", "15.6", "37.5", "0", "120", "20", "2060"},
};

// A short code of our own: series letters, power in tens of watts, voltage letter.
QString sizeCode(const char* series, const Row& r)
{
    QString prefix = QString::fromLatin1(series);
    prefix.remove(QLatin1Char('/'));
    // Dividing by ten loses nothing because the catalogue powers are multiples of ten. A new row
    // has to keep to that, or two drives could end up with the same code.
    const int tens = QString::fromLatin1(r.power).toInt() / 10;
    const QChar voltage =
        QLatin1String(r.voltage) == QLatin1String("AC380V") ? QLatin1Char('T') : QLatin1Char('S');
    // The T6/T6S drive of 750 W at AC220V becomes "T6T6S-075S". Three digits are a minimum width,
    // not a limit: 22000 W at AC380V gives "T6T6S-2200T".
    return QStringLiteral("%1-%2%3").arg(prefix).arg(tens, 3, 10, QLatin1Char('0')).arg(voltage);
}

// Taking the array by reference lets the compiler deduce N, so a row added to an array is picked
// up without a count to maintain.
template <int N>
void append(QList<DriveRecord>& table, const char* series, const Row (&rows)[N])
{
    for (const Row& r : rows) {
        // The texts must stand in the order of the Column enum, since readers address a record by
        // those indexes: the voltage, first in Row, goes to index 7 and the power to index 9.
        table.append(DriveRecord{sizeCode(series, r), QString::fromLatin1(r.rated),
                                 QString::fromLatin1(r.peak), QString::fromLatin1(r.figure),
                                 QString::fromLatin1(r.minPower), QString::fromLatin1(r.resistance),
                                 QString::fromLatin1(r.capacitance), QString::fromLatin1(r.voltage),
                                 QString::fromLatin1(series), QString::fromLatin1(r.power)});
    }
}

} // namespace

// T6/T6S has to stay first: linearDriveChoice and ddrDriveChoice take the first name as the series
// for their motors.
QStringList seriesNames()
{
    return {QString::fromLatin1(t6), QString::fromLatin1(r4), QString::fromLatin1(r23),
            QString::fromLatin1(r1), QString::fromLatin1(r0)};
}

void appendDriveTables(DriveTables& tables)
{
    // The index comes from the Table enum, whose order differs from that of seriesNames, so a
    // position in the series list must not be used as a table index.
    append(tables[T6], t6, t6Rows);
    append(tables[R23], r23, r23Rows);
    append(tables[R4], r4, r4Rows);
    append(tables[R1], r1, r1Rows);
    append(tables[R0], r0, r0Rows);
}

const QList<DriveRecord>* tableOfSeries(const DriveTables& tables, const QString& series)
{
    // Pairs each name with its enum value, which bridges the two orders. The pointer returned
    // leads into the caller's tables and is good only as long as they live.
    const struct
    {
        const char* name;
        Table table;
    } order[] = {{t6, T6}, {r4, R4}, {r23, R23}, {r1, R1}, {r0, R0}};
    for (const auto& entry : order) {
        if (series == QLatin1String(entry.name))
            return &tables[entry.table];
    }
    return nullptr;
}

} // namespace RegenDrives
