#ifndef SERVOSCREENING_H
#define SERVOSCREENING_H

#include <QList>
#include <QString>
#include <QStringList>

#include "motordb/motorrequirements.h"
#include "motordb/motorrecords.h"
#include "toolkit/projectmap.h"

// The user's screening rules of the motor page. Empty texts mean any.
struct ScreenRules
{
    QString vstr;        // voltage, record [1]
    QString flstr;       // flange, record [4]
    QString encostr;     // encoder, record [10]
    QString bandstr;     // brake, record [11]
    double Tclass = 0.6; // share of the maximum torque that may be used
    double minp = 50.0;  // rated power bounds in W, record [9]
    double maxp = 7500.0;
    double minjr = 0.0; // inertia ratio bounds
    double maxjr = 10.0;

    bool operator==(const ScreenRules &o) const;
    bool operator!=(const ScreenRules &o) const { return !(*this == o); }
};

// Servo record columns the screening reads.
namespace ServoColumn {
enum {
    Model = 0,
    Voltage = 1,
    InertiaClass = 2,
    RotorInertia = 3,
    Flange = 4,
    RatedTorque = 5,
    MaxTorque = 6,
    RatedSpeed = 7,
    MaxSpeed = 8,
    RatedPower = 9,
    Encoder = 10,
    Brake = 11
};
}

// The catalogue row of a saved model code: the last row of that code, as a
// reopened project has always taken it; empty when there is none.
ServoMotorRecord catalogueMotor(const QList<ServoMotorRecord> &motors, const QString &model);

// Peak torque the load needs at the motor shaft: T + J·α / ETA. J arrives
// already referred to the motor shaft, so the ratio does not enter again.
double requiredMaxTorque(const MotorRequirements &q);
// n·2π/60 · 1.5·Tmax / η, in W.
double requiredPower(const MotorRequirements &q, double maxTorque);

// J over the rotor inertia (record [3] in kg·cm²).
double inertiaRatio(double loadInertia, const ServoMotorRecord &row);
// A ratio as the motor page and its table show it, three decimals.
QString inertiaRatioText(double ratio);
// The torque a motor must give: the load's peak plus accelerating its own rotor.
double motorTorqueNeed(double maxTorque, double angularAccel, const ServoMotorRecord &row);

// The cycle means of the motor's angular acceleration the axis hands over:
// <α> in rad/s², <α²> in rad²/s⁴. Both 0 without a profile.
struct CycleFigures
{
    double meanAccel = 0.0;
    double meanSquareAccel = 0.0;
};

// Continuous (RMS) torque of a cycle at torque T plus k·α:
// √(T² + 2·T·k·<α> + k²·<α²>).
double rmsTorque(double torque, double k, const CycleFigures &cycle);
// The load's, with k = J / ETA, as the page shows it.
double loadRmsTorque(const MotorRequirements &q, const CycleFigures &cycle);
// A motor's own, with its rotor inertia added to k.
double motorRmsTorque(const MotorRequirements &q, const CycleFigures &cycle,
                      const ServoMotorRecord &row);

struct MotorList
{
    QList<ServoMotorRecord> motors;
    QList<double> ratios; // inertia ratio of each motor, same index
};

// Rows, in table order from the first, whose maximum torque covers their need,
// whose rated torque covers their own RMS torque over the cycle and whose
// maximum speed reaches n.
MotorList findCandidates(const QList<ServoMotorRecord> &table, const MotorRequirements &q,
                         double maxTorque, const CycleFigures &cycle = CycleFigures());

// The ten rule tests in order; bounds inclusive, NaN fails.
bool passesRules(const ServoMotorRecord &row, double ratio, const ScreenRules &rules,
                 const MotorRequirements &q, double maxTorque);
// The candidates that pass, ratios computed afresh from q's J.
MotorList screenCandidates(const QList<ServoMotorRecord> &candidates, const ScreenRules &rules,
                           const MotorRequirements &q, double maxTorque);

// An empty entry, then the column's texts in order of first appearance.
QStringList distinctValues(const QList<ServoMotorRecord> &rows, int column);

// Torque level box index to Tclass; an unknown index keeps the current value.
double torqueClassForIndex(int index, double current);
// Tclass back to its box index, -1 when it is none of the three levels.
int torqueIndexForClass(double tclass);

// The rules the motor page holds after showing `saved` in its rule widgets:
// a torque level that is none of the three keeps the box's (shownTclass);
// the ratio bounds and the power bounds in kW are rounded to the boxes' two
// decimals and held within their ranges (a power bound the box shows
// unchanged keeps its exact watts). The texts stay as they are.
ScreenRules rulesAsShown(const ScreenRules &saved, double shownTclass);

// The nine rule keys of "selScr<axis>/...". Reading keeps the default of any
// key that is absent or not a number.
void writeScreenRules(ProjectMap *map, int axis, const ScreenRules &rules);
ScreenRules readScreenRules(const ProjectMap &map, int axis);
// Every number of the saved rules missing, blank or a finite number, as a
// save writes them: a damaged rule would otherwise open as the default.
bool screenRuleKeysWhole(const ProjectMap &map, int axis);

#endif // SERVOSCREENING_H
