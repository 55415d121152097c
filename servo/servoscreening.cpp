/*
 * Sizes servo motors against a load and filters the catalogue in two passes. findCandidates()
 * keeps the rows that can physically drive the axis, using the torque, inertia and RMS formulas;
 * screenCandidates() then narrows those by the user's ScreenRules. The rest moves the rules
 * between the rule widgets, which hold indexes and rounded numbers, and the project map, which
 * holds texts under one key prefix per axis. The functions share no state, so results depend on
 * the arguments alone.
 */
#include "servo/servoscreening.h"

#include <cmath>

#include "toolkit/projectkeys.h"
#include "toolkit/projectnumber.h"

namespace {

constexpr double twoPi = 6.2831852;

QString ruleKey(int axis, const char *name)
{
    // Axis 2 and "minp" give "selScr2/minp". Saved projects are read back by these names, so a
    // changed name loses the stored rule.
    return QStringLiteral("selScr%1/%2").arg(axis).arg(QLatin1String(name));
}

bool textRulePasses(const QString &rule, const ServoMotorRecord &row, int column)
{
    // The match is exact, including case and spaces, so rules should be texts taken from the
    // records, as distinctValues() lists them.
    return rule.isEmpty() || rule == row.value(column);
}

} // namespace

bool ScreenRules::operator==(const ScreenRules &o) const
{
    // Numbers are compared exactly, without tolerance; a NaN in either set makes them unequal.
    return vstr == o.vstr && flstr == o.flstr && encostr == o.encostr && bandstr == o.bandstr &&
           Tclass == o.Tclass && minp == o.minp && maxp == o.maxp && minjr == o.minjr &&
           maxjr == o.maxjr;
}

ServoMotorRecord catalogueMotor(const QList<ServoMotorRecord> &motors, const QString &model)
{
    // Searching from the back makes the last of several rows with the same code win.
    for (auto it = motors.crbegin(); it != motors.crend(); ++it) {
        if (it->value(ServoColumn::Model) == model)
            return *it;
    }
    return {};
}

double requiredMaxTorque(const MotorRequirements &q)
{
    // With T = 1, J = 0.001, α = 900 and an efficiency of 0.9 the result is 1 + 0.9 / 0.9 = 2. The
    // efficiency divides the acceleration part only, not T.
    return q.loadTorque + q.loadInertia * q.angularAccel / q.totalEfficiency;
}

double requiredPower(const MotorRequirements &q, double maxTorque)
{
    // At 3000 rpm, 1 N·m and an efficiency of 0.9: 314.16 rad/s · 1.5 / 0.9, about 524 W.
    return q.maxSpeed * twoPi / 60.0 * (maxTorque * 1.5) / q.mechanismEfficiency;
}

double inertiaRatio(double loadInertia, const ServoMotorRecord &row)
{
    // The factor turns kg·cm² into kg·m²: a load of 0.0002 over a rotor of 0.5 gives 0.0002 /
    // 0.00005 = 4.
    return loadInertia / (recordNumber(row, ServoColumn::RotorInertia) * 0.0001);
}

QString inertiaRatioText(double ratio)
{
    return QString::number(ratio, 'f', 3);
}

double motorTorqueNeed(double maxTorque, double angularAccel, const ServoMotorRecord &row)
{
    // The rotor is converted to kg·m² here too: 0.5 kg·cm² at 1000 rad/s² adds 0.05 to maxTorque.
    // The need therefore differs from row to row and cannot be computed once for the table.
    return maxTorque + recordNumber(row, ServoColumn::RotorInertia) * 1e-4 * angularAccel;
}

double rmsTorque(double torque, double k, const CycleFigures &cycle)
{
    // The expanded mean of (T + k·α)², which needs just the two cycle means and not the profile. T
    // = 3, k = 0.001, <α> = 0 and <α²> = 16000000 give 9 + 0 + 16 = 25, so 5.
    double square =
        torque * torque + 2.0 * torque * k * cycle.meanAccel + k * k * cycle.meanSquareAccel;
    // The mean of a square: below 0 only by rounding (NaN stays NaN).
    if (square < 0.0)
        square = 0.0;
    return std::sqrt(square);
}

double loadRmsTorque(const MotorRequirements &q, const CycleFigures &cycle)
{
    return rmsTorque(q.loadTorque, q.loadInertia / q.totalEfficiency, cycle);
}

double motorRmsTorque(const MotorRequirements &q, const CycleFigures &cycle,
                      const ServoMotorRecord &row)
{
    // The efficiency applies to the load's inertia alone; the rotor sits on the motor's own shaft
    // and is added undivided.
    const double k =
        q.loadInertia / q.totalEfficiency + recordNumber(row, ServoColumn::RotorInertia) * 1e-4;
    return rmsTorque(q.loadTorque, k, cycle);
}

MotorList findCandidates(const QList<ServoMotorRecord> &table, const MotorRequirements &q,
                         double maxTorque, const CycleFigures &cycle)
{
    MotorList out;
    for (const ServoMotorRecord &row : table) {
        // written as >= so that NaN fails; the RMS test last, as it costs most
        if (recordNumber(row, ServoColumn::MaxTorque) >=
                motorTorqueNeed(maxTorque, q.angularAccel, row) &&
            recordNumber(row, ServoColumn::MaxSpeed) >= q.maxSpeed &&
            recordNumber(row, ServoColumn::RatedTorque) >= motorRmsTorque(q, cycle, row)) {
            // Both lists grow together, which keeps motors and ratios on the same index.
            out.motors.append(row);
            out.ratios.append(inertiaRatio(q.loadInertia, row));
        }
    }
    return out;
}

bool passesRules(const ServoMotorRecord &row, double ratio, const ScreenRules &rules,
                 const MotorRequirements &q, double maxTorque)
{
    const double power = recordNumber(row, ServoColumn::RatedPower);
    // Tclass cuts the usable peak torque: a motor of 3.8 at 0.6 counts as 2.28, so a row that
    // findCandidates() took at its full torque can fail here.
    return ratio >= rules.minjr && ratio <= rules.maxjr &&
           recordNumber(row, ServoColumn::MaxTorque) * rules.Tclass >=
               motorTorqueNeed(maxTorque, q.angularAccel, row) &&
           power >= rules.minp && power <= rules.maxp &&
           textRulePasses(rules.vstr, row, ServoColumn::Voltage) &&
           textRulePasses(rules.flstr, row, ServoColumn::Flange) &&
           textRulePasses(rules.encostr, row, ServoColumn::Encoder) &&
           textRulePasses(rules.bandstr, row, ServoColumn::Brake) &&
           recordNumber(row, ServoColumn::MaxSpeed) >= q.maxSpeed;
}

MotorList screenCandidates(const QList<ServoMotorRecord> &candidates, const ScreenRules &rules,
                           const MotorRequirements &q, double maxTorque)
{
    MotorList out;
    // The RMS torque is not tested in this pass, so the rows should come from findCandidates().
    for (const ServoMotorRecord &row : candidates) {
        const double ratio = inertiaRatio(q.loadInertia, row);
        if (passesRules(row, ratio, rules, q, maxTorque)) {
            out.motors.append(row);
            out.ratios.append(ratio);
        }
    }
    return out;
}

QStringList distinctValues(const QList<ServoMotorRecord> &rows, int column)
{
    // The leading empty entry stands for "any" in the rules. It also absorbs blank or missing
    // cells, since contains() finds them already listed.
    QStringList out{QString()};
    for (const ServoMotorRecord &row : rows) {
        const QString text = row.value(column);
        if (!out.contains(text))
            out.append(text);
    }
    return out;
}

double torqueClassForIndex(int index, double current)
{
    switch (index) {
    case 0:
        return 0.6;
    case 1:
        return 0.8;
    case 2:
        return 1.0;
    default:
        return current;
    }
}

int torqueIndexForClass(double tclass)
{
    for (int i = 0; i < 3; ++i) {
        // The -1.0 is never returned for indexes 0 to 2. The comparison is exact: 0.8 gives 1,
        // 0.81 gives -1.
        if (torqueClassForIndex(i, -1.0) == tclass)
            return i;
    }
    return -1;
}

namespace {

// As a spin box of two decimals and that range takes a value: rounded to its
// text, then bounded.
double spinBoxValue(double v, double min, double max)
{
    // Rounding comes before bounding: 120.004 becomes 120.00, then 99.99 where that is the
    // maximum.
    return qBound(min, QString::number(v, 'f', 2).toDouble(), max);
}

double powerAsShown(double watts)
{
    const double kw = spinBoxValue(watts / 1000.0, 0.05, 7.5);
    // 750 W is 0.75 kW, which the box shows unchanged, so the watts return untouched by the
    // division and multiplication. 123 W shows as 0.12 and becomes 120 W; 20 W is raised to 0.05
    // and becomes 50 W.
    return qFuzzyCompare(kw, watts / 1000.0) ? watts : kw * 1000.0;
}

} // namespace

ScreenRules rulesAsShown(const ScreenRules &saved, double shownTclass)
{
    ScreenRules r = saved;
    r.Tclass = torqueIndexForClass(saved.Tclass) >= 0 ? saved.Tclass : shownTclass;
    r.minjr = spinBoxValue(saved.minjr, 0.0, 99.99);
    r.maxjr = spinBoxValue(saved.maxjr, 0.0, 100.0);
    r.minp = powerAsShown(saved.minp);
    r.maxp = powerAsShown(saved.maxp);
    return r;
}

void writeScreenRules(ProjectMap *map, int axis, const ScreenRules &rules)
{
    map->insert(ruleKey(axis, "vstr"), rules.vstr);
    map->insert(ruleKey(axis, "flstr"), rules.flstr);
    map->insert(ruleKey(axis, "encostr"), rules.encostr);
    map->insert(ruleKey(axis, "bandstr"), rules.bandstr);
    map->insert(ruleKey(axis, "Tclass"), projectNumberText(rules.Tclass, NumberStyle::Fixed3));
    map->insert(ruleKey(axis, "minp"), projectNumberText(rules.minp, NumberStyle::Fixed3));
    map->insert(ruleKey(axis, "maxp"), projectNumberText(rules.maxp, NumberStyle::Fixed3));
    map->insert(ruleKey(axis, "minjr"), projectNumberText(rules.minjr, NumberStyle::Fixed3));
    map->insert(ruleKey(axis, "maxjr"), projectNumberText(rules.maxjr, NumberStyle::Fixed3));
}

bool screenRuleKeysWhole(const ProjectMap &map, int axis)
{
    for (const char *name : {"Tclass", "minp", "maxp", "minjr", "maxjr"}) {
        // The text rules are not checked, as any text is a valid one.
        if (!isNumberOrBlank(map.value(ruleKey(axis, name))))
            return false;
    }
    return true;
}

ScreenRules readScreenRules(const ProjectMap &map, int axis)
{
    // Supplies the fallbacks, so the defaults stay defined in ScreenRules alone.
    const ScreenRules d;
    ScreenRules r;
    // An absent text key reads as empty, which means any.
    r.vstr = map.value(ruleKey(axis, "vstr"));
    r.flstr = map.value(ruleKey(axis, "flstr"));
    r.encostr = map.value(ruleKey(axis, "encostr"));
    r.bandstr = map.value(ruleKey(axis, "bandstr"));
    r.Tclass = projectNumber(map, ruleKey(axis, "Tclass"), d.Tclass);
    r.minp = projectNumber(map, ruleKey(axis, "minp"), d.minp);
    r.maxp = projectNumber(map, ruleKey(axis, "maxp"), d.maxp);
    r.minjr = projectNumber(map, ruleKey(axis, "minjr"), d.minjr);
    r.maxjr = projectNumber(map, ruleKey(axis, "maxjr"), d.maxjr);
    return r;
}
