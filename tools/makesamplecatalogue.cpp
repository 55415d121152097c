// Writes the sample motor catalogue of data/: the servo, linear and
// direct-drive workbooks and the version text, then rebuilds
// allMotorData.xml from them with the program's own rebuild.
//
//   makesamplecatalogue [folder]            (default: data)
//   makesamplecatalogue --rebuild [folder]  (rebuild only)
//
// Every model code is our own invention. Values are kept physically
// consistent: rated power = rated torque x rated speed x 2 pi / 60, maximum
// torque 2.5 to 3.5 times rated, rotor inertia growing with flange size and
// torque, currents from force or torque constants, drives sized by current.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QtMath>

#include <cstdio>

#include <xlsxwriter.h>

#include "motordb/rebuildpaths.h"
#include "motordb/drivecodes.h"
#include "motordb/motordatabase.h"

namespace {

using Row = QList<QVariant>;

// Data rows of the rebuild's ranges (A2:M368, A3:V33, A3:M14); a workbook
// with fewer would give blank motors.
constexpr int servoRangeRows = 367;
// The linear and direct-drive sheets carry a title row above the header row, so their data starts
// at row 3. The servo sheet has a header row alone and starts at row 2.
constexpr int linearRangeRows = 31;
constexpr int ddrRangeRows = 12;

// Rounds to three significant digits by printing and parsing back: 0.63662 becomes 0.637, while
// 1500 prints as 1.5e+03 and still parses to 1500. Formulas fed with a rounded value carry the
// rounding on.
double sig3(double x)
{
    return QString::number(x, 'g', 3).toDouble();
}

// Rounds to two decimals through an int, so x * 100 has to stay within int range; the linear
// speeds passed here are far below that.
double round2(double x)
{
    return qRound(x * 100.0) / 100.0;
}

// Puts headRows at the top and rows straight below, so the number of head rows decides where the
// data starts. It must agree with the first row of the range the rebuild reads.
bool writeWorkbook(const QString &path, const QList<Row> &headRows, const QList<Row> &rows)
{
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *book = workbook_new(name.constData());
    if (!book)
        return false;
    // A fixed creation time keeps regenerated workbooks byte for byte the same.
    lxw_doc_properties properties = {};
    properties.created = 1796083200; // 2026-12-01
    workbook_set_properties(book, &properties);
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    QList<Row> all = headRows + rows;
    for (int r = 0; r < all.size(); ++r) {
        for (int c = 0; c < all.at(r).size(); ++c) {
            const QVariant &v = all.at(r).at(c);
            // Double and Int cells become numbers, other valid values become text, and an invalid
            // QVariant leaves its cell blank. Put numbers into a Row as double or int: a float or
            // qint64 would end up as text.
            if (v.type() == QVariant::Double || v.type() == QVariant::Int)
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), v.toDouble(), nullptr);
            else if (v.isValid())
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                       v.toString().toUtf8().constData(), nullptr);
        }
    }
    // The library collects the cells in memory and writes the file on closing, so a bad path or a
    // full disk shows up here. Closing also frees book, which must not be touched afterwards.
    return workbook_close(book) == LXW_NO_ERROR;
}

// The model column comes first, then fields in their given order, then extra if there is one. The
// data rows are built by position, so their cells must follow the same order.
Row headerRow(const QStringList &fields, const QString &extra = QString())
{
    Row row{QStringLiteral("型号")};
    for (const QString &f : fields)
        row << f;
    if (!extra.isEmpty())
        row << extra;
    return row;
}

// --- servo motors ---------------------------------------------------------

struct ServoSeries
{
    const char *letter;
    const char *voltage;
    // Goes into the model code and the series name, while voltage is the text of its own cell. The
    // two must be changed together.
    const char *voltageCode;
    const char *inertiaClass;
    int ratedSpeed;
    int maxSpeed;
    double maxTorqueFactor;
    double inertiaFactor;
    // Rated power in watts first, flange size second. Both are int, so a swapped pair would
    // compile and give wrong torque, inertia and model code.
    QList<QPair<int, int>> powerAndFlange;
};

// Crosses each size with three encoders and two brakes, giving six rows per size, and cuts the
// list to the length of the range.
QList<Row> servoRows()
{
    // The order matters: rows are cut from the end, so the last size of the last series is the one
    // that loses variants. A series appended here takes over that place.
    const QList<ServoSeries> series = {
        {"L", "DC24V", "D2", "低惯量", 3000, 4000, 3.0, 1.0, {{50, 40}, {100, 40}, {200, 60}}},
        {"L", "DC48V", "D4", "低惯量", 3000, 5000, 3.0, 1.0, {{100, 40}, {200, 60}, {400, 60}}},
        {"M", "DC48V", "D4", "中惯量", 3000, 4500, 3.0, 2.5, {{200, 60}, {400, 60}, {750, 80}}},
        {"L",
         "AC220V",
         "A2",
         "低惯量",
         3000,
         6000,
         3.0,
         1.0,
         {{50, 40}, {100, 40}, {200, 60}, {400, 60}, {750, 80}, {1000, 80}}},
        {"M",
         "AC220V",
         "A2",
         "中惯量",
         3000,
         5000,
         3.0,
         2.5,
         {{400, 80}, {750, 80}, {1000, 100}, {1500, 100}}},
        {"M",
         "AC220V",
         "A2",
         "中惯量",
         3000,
         5000,
         3.0,
         2.5,
         {{1000, 110}, {1500, 110}, {1800, 110}}},
        {"M",
         "AC220V",
         "A2",
         "中惯量",
         2000,
         3000,
         3.0,
         2.5,
         {{1000, 130}, {1500, 130}, {2000, 130}}},
        {"H",
         "AC220V",
         "A2",
         "中惯量高速",
         3000,
         6500,
         3.0,
         1.8,
         {{750, 80}, {1000, 100}, {1500, 100}}},
        {"G", "AC220V", "A2", "高惯量", 3000, 6000, 3.2, 4.0, {{200, 60}, {400, 60}, {750, 80}}},
        {"U", "AC220V", "A2", "超高惯量", 1500, 2500, 2.6, 8.0, {{850, 130}, {1300, 130}}},
        {"T", "AC220V", "A2", "低速大转矩", 1000, 1500, 2.6, 3.0, {{600, 130}, {900, 130}}},
        {"C",
         "AC220V",
         "A2",
         "低齿槽切削",
         3000,
         6000,
         3.0,
         1.2,
         {{100, 40}, {200, 60}, {400, 60}, {750, 80}}},
        {"L", "AC380V", "A4", "低惯量", 3000, 6000, 3.0, 1.0, {{750, 80}, {1000, 80}, {1500, 100}}},
        {"M",
         "AC380V",
         "A4",
         "中惯量",
         1500,
         3000,
         3.0,
         2.5,
         {{850, 130},
          {1300, 130},
          {1800, 130},
          {2900, 180},
          {4400, 180},
          {5500, 180},
          {7500, 180}}},
        {"M",
         "AC380V",
         "A4",
         "中惯量",
         2000,
         3000,
         3.0,
         2.5,
         {{1000, 130}, {1500, 130}, {2000, 130}, {3000, 130}}},
        {"G", "AC380V", "A4", "高惯量", 1500, 3000, 3.2, 4.0, {{2900, 180}, {4400, 180}}},
        {"U", "AC380V", "A4", "超高惯量", 1500, 2500, 2.6, 8.0, {{1300, 180}, {1800, 180}}},
        {"T",
         "AC380V",
         "A4",
         "低速大转矩",
         1000,
         2000,
         2.6,
         3.0,
         {{1200, 180}, {2000, 180}, {3000, 180}}},
        {"C", "AC380V", "A4", "低齿槽切削", 3000, 6000, 3.0, 1.2, {{1000, 100}, {1500, 100}}},
    };
    // The first text fills the encoder cell, the second is the letter in the model code. The
    // letters must differ, or two variants would share a model code.
    const QList<QPair<QString, QString>> encoders = {
        {QStringLiteral("17Bit绝对值"), QStringLiteral("A")},
        {QStringLiteral("17Bit增量式"), QStringLiteral("I")},
        {QStringLiteral("多圈23Bit绝对值"), QStringLiteral("M")}};
    const QList<QPair<QString, QString>> brakes = {{QStringLiteral("无抱闸"), QStringLiteral("N")},
                                                   {QStringLiteral("带抱闸"), QStringLiteral("B")}};

    QList<Row> rows;
    for (const ServoSeries &s : series) {
        for (const auto &pf : s.powerAndFlange) {
            const int power = pf.first;
            const int flange = pf.second;
            // Torque follows from power and speed: 200 W at 3000 rpm gives 0.637. Inertia and
            // maximum torque are computed from this rounded value, so the maximum at factor 3.0 is
            // 1.91.
            const double torque = sig3(power * 60.0 / (2.0 * M_PI * s.ratedSpeed));
            for (const auto &enc : encoders) {
                for (const auto &brake : brakes) {
                    // The brake is recognised by its code letter, so a new letter in the brakes
                    // list has to be changed here too, or braked motors lose their added inertia.
                    const bool braked = brake.second == QLatin1String("B");
                    // Inertia grows with torque and with flange size to the power 1.5, scaled so
                    // that a 60 flange gives a factor of 1. The 200 W, 60 flange low-inertia motor
                    // gets 0.3 * 0.637 = 0.191, and 0.21 with the brake's extra tenth.
                    const double inertia = sig3(0.3 * torque * qPow(flange / 60.0, 1.5) *
                                                s.inertiaFactor * (braked ? 1.1 : 1.0));
                    // Flange and power are divided by 10 and zero-padded, speed is divided by 100.
                    // Series L at D2 with flange 40, 50 W, 3000 rpm, encoder A and no brake
                    // becomes MVLD2-04005-30AN. Sizes that differ only in the dropped digits would
                    // collide.
                    const QString model =
                        QStringLiteral("MV%1%2-%3%4-%5%6%7")
                            .arg(QLatin1String(s.letter), QLatin1String(s.voltageCode))
                            .arg(flange / 10, 2, 10, QLatin1Char('0'))
                            .arg(power / 10, 3, 10, QLatin1Char('0'))
                            .arg(s.ratedSpeed / 100)
                            .arg(enc.second, brake.second);
                    // Thirteen cells, columns A to M of the servo range; inserting one shifts all
                    // the cells after it.
                    rows << Row{model,
                                QString::fromUtf8(s.voltage),
                                QString::fromUtf8(s.inertiaClass),
                                inertia,
                                double(flange),
                                torque,
                                sig3(torque * s.maxTorqueFactor),
                                double(s.ratedSpeed),
                                double(s.maxSpeed),
                                double(power),
                                enc.first,
                                brake.first,
                                QStringLiteral("MV%1-%2系列")
                                    .arg(QLatin1String(s.letter), QLatin1String(s.voltageCode))};
                }
            }
        }
    }
    // The series give 62 sizes of six variants; the rebuild's range reads 367
    // rows, so the last size keeps its first variant only. Every voltage and
    // inertia class still has every encoder and brake.
    return rows.mid(0, servoRangeRows);
}

// --- drives ---------------------------------------------------------------

// The smallest 220 V drive of the dialogs' table whose currents cover the
// motor's; the largest when none does.
int drivePowerFor(double continuousA, double peakA)
{
    // Holds the last 220 V drive seen, which is how the largest is returned when no drive fits. It
    // stays 0 if the table has no 220 V row.
    int power = 0;
    // The first fit is the smallest drive only while the table lists its 220 V rows in ascending
    // size. Both currents must fit, so a high peak alone can force a larger drive.
    for (const QStringList &drive : DriveCodes::driveTableRows()) {
        if (drive.at(7) != QLatin1String("220"))
            continue;
        power = DriveCodes::drivePower(drive.at(0));
        if (continuousA <= drive.at(1).toDouble() && peakA <= drive.at(2).toDouble())
            break;
    }
    return power;
}

// --- linear motors --------------------------------------------------------

struct LinearSeries
{
    // The third character becomes the first letter of the motor code, so a name needs at least
    // three characters.
    const char *name;
    bool ironCore;
    int width;
    int height;
    double massPerNewton;
    double speedFactor; // ironless and high-speed windings run faster
    // Written to its cell as it stands, including the comma-separated lists and the N/A text.
    const char *bases;
    QList<QPair<int, double>> forceAndConstant; // continuous force N, force constant N/Arms
};

// Derives a row from each force and force constant pair; the position of the pair in its series
// gives the model number, the length and the letter of the motor code.
QList<Row> linearRows()
{
    const QList<LinearSeries> series = {
        {"LMF050",
         true,
         50,
         36,
         1.0 / 120,
         1.0,
         "LMP120",
         {{60, 30}, {120, 30}, {180, 40}, {240, 40}}},
        {"LMF080",
         true,
         80,
         40,
         1.0 / 140,
         1.0,
         "LMP160,LMP200",
         {{150, 45}, {300, 60}, {450, 60}, {600, 75}}},
        {"LMF120",
         true,
         120,
         48,
         1.0 / 160,
         1.0,
         "N/A",
         {{300, 60}, {600, 75}, {900, 90}, {1200, 100}, {1500, 110}}},
        {"LMF160",
         true,
         160,
         56,
         1.0 / 180,
         1.0,
         "N/A",
         {{800, 100}, {1200, 110}, {1600, 120}, {2400, 160}}},
        {"LMU030", false, 30, 60, 1.0 / 80, 1.3, "N/A", {{20, 12}, {40, 15}, {60, 18}}},
        {"LMU050", false, 50, 80, 1.0 / 90, 1.3, "N/A", {{50, 20}, {100, 25}, {150, 30}}},
        {"LMU070", false, 70, 100, 1.0 / 100, 1.3, "N/A", {{120, 35}, {240, 45}, {360, 55}}},
        {"LMH080",
         true,
         80,
         40,
         1.0 / 140,
         1.6,
         "LMP160",
         {{100, 20}, {200, 25}, {300, 30}, {400, 35}, {500, 40}}},
    };
    QList<Row> rows;
    for (const LinearSeries &s : series) {
        int step = 0;
        for (const auto &fk : s.forceAndConstant) {
            ++step;
            const double fc = fk.first;
            const double fp = fc * (s.ironCore ? 3.0 : 3.5);
            // Raises the force constant where needed to hold the continuous current at 12 A. For
            // 1500 N the table's 110 would draw 13.6 A, so 125 is used instead; 60 N with 30 stays
            // at 2 A.
            const double kf = qMax(fk.second, fc / 12.0);
            const double ic = sig3(fc / kf);
            const double ip = sig3(fp / kf);
            // The speeds below divide by this, so a motor with more force per ampere runs slower.
            // LMF050-01 has kf 30 and ke 25, which gives vLow 9.6 and vHigh 16.6.
            const double ke = sig3(kf / 1.2);
            const double vLow = round2(240.0 / ke * s.speedFactor);
            const double vHigh = round2(415.0 / ke * s.speedFactor);
            const int length = 60 + 60 * step;
            const int power = drivePowerFor(ic, ip);
            // Built from the third letter of the name, the width and a letter for the step:
            // LMF050-01 becomes F05A. Series sharing that letter need widths that differ after
            // division by 10, and a series can have at most 26 steps.
            const QString motorCode = QStringLiteral("%1%2%3")
                                          .arg(QLatin1Char(s.name[2]))
                                          .arg(s.width / 10, 2, 10, QLatin1Char('0'))
                                          .arg(QChar('A' + step - 1));
            // Twenty-two cells, columns A to V of the linear range. The full speeds stand last,
            // while the earlier speed cells hold 0.9 and 0.6 of them: 8.64 and 5.76 for a vLow of
            // 9.6. Ironless motors get a numeric 0 in the sixth cell, not a blank one.
            rows << Row{QStringLiteral("%1-%2")
                            .arg(QLatin1String(s.name))
                            .arg(step, 2, 10, QLatin1Char('0')),
                        fc,
                        fp,
                        ic,
                        ip,
                        s.ironCore ? sig3(fc * 5.5) : 0.0,
                        sig3(fc * s.massPerNewton + 0.1),
                        round2(vLow * 0.9),
                        round2(vLow * 0.6),
                        round2(vHigh * 0.9),
                        round2(vHigh * 0.6),
                        double(length),
                        double(s.width),
                        double(s.height),
                        QStringLiteral("%1×%2×%3").arg(length).arg(s.width).arg(s.height),
                        DriveCodes::driveModel(DriveCodes::pulseInterface, power),
                        DriveCodes::driveModel(DriveCodes::busInterface, power),
                        ke,
                        QString::fromLatin1(s.bases),
                        motorCode,
                        vLow,
                        vHigh};
        }
    }
    return rows;
}

// --- direct-drive motors --------------------------------------------------

QList<Row> ddrRows()
{
    const struct
    {
        int diameter;
        int height;
        double torque;
        double kt;
        int maxSpeed;
    } motors[] = {
        {100, 45, 1.5, 0.8, 600}, {100, 60, 3, 1.2, 600},  {100, 80, 4.5, 1.5, 500},
        {135, 50, 4, 1.5, 500},   {135, 70, 8, 2.2, 450},  {135, 90, 12, 3.0, 400},
        {175, 60, 10, 2.5, 400},  {175, 80, 20, 4.0, 350}, {175, 100, 30, 5.0, 300},
        {230, 70, 25, 4.5, 300},  {230, 90, 45, 6.5, 250}, {230, 110, 65, 8.5, 200},
    };
    QList<Row> rows;
    for (const auto &m : motors) {
        // Halves the diameter and turns millimetres into metres in one division; the height below
        // is converted likewise.
        const double r = m.diameter / 2000.0;
        const double h = m.height / 1000.0;
        // The inertia of a cylinder, half its mass times the radius squared, with the mass scaled
        // by 0.3. The fourth power comes from the radius in both mass and inertia. Diameter 100
        // and height 45 give 0.00103.
        const double inertia = sig3(0.5 * 0.3 * 7800.0 * M_PI * qPow(r, 4) * h);
        // The 3 torque motor with constant 1.2 draws 2.5 A, and 7.5 A at three times the torque;
        // both figures choose the drive.
        const double ic = sig3(m.torque / m.kt);
        const double ip = sig3(3.0 * m.torque / m.kt);
        const int power = drivePowerFor(ic, ip);
        // Thirteen cells, columns A to M of the direct-drive range.
        rows << Row{QStringLiteral("DMR%1-%2")
                        .arg(m.diameter, 3, 10, QLatin1Char('0'))
                        .arg(m.height, 3, 10, QLatin1Char('0')),
                    m.torque,
                    sig3(3.0 * m.torque),
                    ic,
                    ip,
                    double(m.maxSpeed),
                    inertia,
                    double(m.diameter),
                    double(m.height),
                    QStringLiteral("%1×%2").arg(m.diameter).arg(m.height),
                    DriveCodes::driveModel(DriveCodes::pulseInterface, power),
                    DriveCodes::driveModel(DriveCodes::busInterface, power),
                    sig3(m.kt / 1.2)};
    }
    return rows;
}

// The motor counts are typed in by hand and must be changed along with the three range constants.
const char versionNotes[] = "Selvantra 示例电机数据\n"
                            "版本：V1.0.0（2026-12-01）\n"
                            "伺服电机 367 款，直线电机 31 款，直驱电机 12 款\n"
                            "型号与参数均为示例，不对应任何实际产品";

// Makes folder the current directory for the import, so relative paths resolve inside it. The
// result tells whether folder could be entered, and main words its message accordingly.
bool rebuild(const QString &folder)
{
    const QString old = QDir::currentPath();
    if (!QDir::setCurrent(folder))
        return false;
    {
        // The inner block destroys db while folder is still the current directory, before the old
        // one is restored.
        MotorDatabase db{QString()};
        db.importMotorData(QString());
    }
    QDir::setCurrent(old);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Drops the program name. The flag is then removed wherever it stands, so it may come before
    // or after the folder, and the first argument left is the folder.
    QStringList args = app.arguments().mid(1);
    const bool rebuildOnly = args.removeAll(QStringLiteral("--rebuild")) > 0;
    const QString folder = args.value(0, QStringLiteral("data"));
    // Creates missing parent folders too and does nothing to an existing one, so a first run needs
    // no preparation.
    QDir().mkpath(folder);
    const QDir dir(folder);

    if (!rebuildOnly) {
        // Used just for its field lists, so the header texts come from the same class that does
        // the import.
        MotorDatabase names{QString()};
        const QList<Row> servo = servoRows();
        const QList<Row> linear = linearRows();
        const QList<Row> ddr = ddrRows();
        // Checked before anything is written, so a mismatch leaves existing workbooks untouched.
        // The servo list is already cut to length and can only be too short; the other two also
        // fail when too long.
        if (servo.size() != servoRangeRows || linear.size() != linearRangeRows ||
            ddr.size() != ddrRangeRows) {
            std::fprintf(stderr, "the rows do not fill the rebuild's ranges\n");
            return 1;
        }
        const Row linearTitle{QStringLiteral("直线电机参数表")};
        const Row ddrTitle{QStringLiteral("直驱电机参数表")};
        // The chain stops at the first failure, and files written before it stay on disk. The
        // title row passed for the linear and direct-drive sheets moves their data down to row 3.
        bool ok = writeWorkbook(dir.filePath(RebuildPaths::servoWorkbookPath),
                                {headerRow(names.servoFields, QStringLiteral("备注"))}, servo) &&
                  writeWorkbook(dir.filePath(RebuildPaths::linearWorkbookPath),
                                {linearTitle, headerRow(names.linearFields)}, linear) &&
                  writeWorkbook(dir.filePath(RebuildPaths::ddrWorkbookPath),
                                {ddrTitle, headerRow(names.ddrFields)}, ddr);
        QFile version(dir.filePath(RebuildPaths::versionFilePath));
        ok = ok && version.open(QIODevice::WriteOnly) && version.write(versionNotes) > 0;
        // Closing flushes the text to disk before the rebuild starts; it does no harm if the file
        // was not opened.
        version.close();
        if (!ok) {
            std::fprintf(stderr, "cannot write the workbooks in %s\n", qPrintable(folder));
            return 1;
        }
        std::printf("%d servo, %d linear, %d direct-drive motors\n", int(servo.size()),
                    int(linear.size()), int(ddr.size()));
    }
    // Runs in both modes; with --rebuild it works on the workbooks already in the folder.
    if (!rebuild(folder)) {
        std::fprintf(stderr, "cannot enter %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
