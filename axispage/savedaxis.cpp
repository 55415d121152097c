#include "axispage/savedaxis.h"

#include <algorithm>

#include "axis/dividform.h"
#include "axis/gearform.h"
#include "axis/genlineform.h"
#include "axis/linkform.h"
#include "axis/loadform.h"
#include "axis/loadphysics.h"
#include "axis/loadstore.h"
#include "axis/pulleyform.h"
#include "axis/siganform.h"
#include "axis/spinform.h"
#include "axis/stagewidget.h"
#include "motion/motionkeys.h"
#include "servo/motorselform.h"
#include "toolkit/projectkeys.h"
#include "toolkit/projectnumber.h"

namespace {

struct FieldTable
{
    const MechanismField *fields;
    const int *count;
};

// The field tables of the mechanism forms, in MechanismType order: the
// bounds their check applies to the store.
const FieldTable mechanismFields[] = {
    {siganForm::fieldTable, &siganForm::fieldCount},
    {pulleyForm::fieldTable, &pulleyForm::fieldCount},
    {dividForm::fieldTable, &dividForm::fieldCount},
    {GearForm::fieldTable, &GearForm::fieldCount},
    {SpinForm::fieldTable, &SpinForm::fieldCount},
    {GenLineForm::fieldTable, &GenLineForm::fieldCount},
};

// The load page's reading: the whole store from the keys, then the check of
// the fields of the mechanism's form.
bool readLoad(const ProjectMap &keys, int axis, int *type, double *values)
{
    *type = loadForm::savedMechanism(keys, axis);
    if (*type < 0) // opened as a fresh ball screw, which has no size
        return false;
    // Each "load<axis>/Box<i>" as the page looks it up, missing ones 0; found
    // in one walk of the group. A form's fields are the whole slice of the
    // store its mechanism reads, so the other entries need no reading.
    const FieldTable &table = mechanismFields[*type];
    const int first = table.fields[0].index;
    const int last = table.fields[*table.count - 1].index;
    std::fill(values, values + LoadStoreSize, 0.0);
    forEachKeyOfGroup(keys, QLatin1String("load") + QString::number(axis),
                      [&](const QString &key, int from, const QString &text) {
                          if (!nameStartsWith(key, from, QLatin1String("Box")))
                              return;
                          const int i = numberIn(key, from + 3, key.size());
                          if (i >= first && i <= last)
                              values[i] = projectNumberFromText(text);
                      });
    bool ok = true;
    for (int k = 0; k < *table.count; ++k) {
        const MechanismField &f = table.fields[k];
        const double v = values[f.index];
        ok = ok && v >= f.checkMin && v <= f.checkMax;
    }
    return ok;
}

// The chain page's reading: the stage kinds in order up to four, a kind it
// does not know skipped; stage j takes the values saved under stage number j.
bool readChain(const ProjectMap &keys, int axis, QVector<TransmissionStage> *stages)
{
    const QString axisText = QString::number(axis);
    bool ok = false;
    int n = GroupKeys(keys, QLatin1String("linkNum") + axisText)
                .name(QLatin1String("num"))
                .text()
                .toInt(&ok);
    if (!ok)
        n = 0;
    // "link<axis>-<stage>/model" and ".../f<i>", as StageWidget names them.
    const auto stageGroup = [&](int stage) {
        return GroupKeys(keys, QLatin1String("link") + axisText + QLatin1Char('-') +
                                   QString::number(stage));
    };
    static const char *const valueNames[StageWidget::MaxValues] = {"f0", "f1", "f2",
                                                                   "f3", "f4", "f5"};
    bool valid = true;
    for (int s = 1; s <= qMin(n, int(LinkForm::MaxStages)); ++s) {
        const int kind = stageGroup(s).name(QLatin1String("model")).text().toInt();
        if (kind < int(StageKind::Coupling) || kind > int(StageKind::Belt))
            continue;
        const int j = stages->size() + 1;
        const int count = kind == int(StageKind::Coupling) ? 1 : StageWidget::MaxValues;
        GroupKeys stage = stageGroup(j);
        double values[StageWidget::MaxValues] = {};
        for (int i = 0; i < count; ++i)
            values[i] = projectNumberFromText(stage.name(QLatin1String(valueNames[i])).text());
        valid = StageWidget::valuesInRange(StageKind(kind), values) && valid;
        stages->append(stageFromValues(StageKind(kind), values));
    }
    return valid;
}

} // namespace

std::optional<SavedRequirements> axisRequirements(const AxisPhysics &physics)
{
    const std::optional<MotorRequirements> q = motorRequirements(physics);
    if (!q)
        return std::nullopt;
    return SavedRequirements{*q, {physics.motorAccelMean, physics.motorAccelMeanSquare}};
}

std::optional<SavedRequirements> savedRequirements(const ProjectMap &keys, int axis)
{
    int type = -1;
    double values[LoadStoreSize];
    if (!readLoad(keys, axis, &type, values))
        return std::nullopt;
    QVector<TransmissionStage> stages;
    if (!readChain(keys, axis, &stages))
        return std::nullopt;
    const SavedMotionState motion = savedMotionState(keys, axis);
    if (!motion.valid)
        return std::nullopt;
    LoadResult load;
    fillLoadResultFromStore(type, values, load);
    return axisRequirements(calculateAxis(MechanismType(type), load, stages, motion.result));
}

bool savedMotorFits(const ProjectMap &keys, int axis, const ServoMotorRecord &motor)
{
    if (motor.isEmpty())
        return false;
    const std::optional<SavedRequirements> saved = savedRequirements(keys, axis);
    if (!saved)
        return false;
    const MotorRequirements &q = saved->requirements;
    const double maxTorque = requiredMaxTorque(q);
    // Each test is of one row alone: a row of the table is among its
    // screened motors exactly when it passes them itself.
    const MotorList found = findCandidates({motor}, q, maxTorque, saved->cycle);
    // A new motor page shows the first torque level.
    const ScreenRules rules = rulesAsShown(readScreenRules(keys, axis), ScreenRules().Tclass);
    return !screenCandidates(found.motors, rules, q, maxTorque).motors.isEmpty();
}

SavedMotor savedMotorOf(const ProjectMap &keys, int axis, const QList<ServoMotorRecord> &catalogue)
{
    SavedMotor saved;
    saved.keys = keysOfGroup(keys, QStringLiteral("selScr%1").arg(axis));
    const QString model = saved.keys.value(MotorSelForm::modelKey(axis));
    if (model.isEmpty())
        return saved;
    saved.motor = catalogueMotor(catalogue, model);
    saved.fits = savedMotorFits(keys, axis, saved.motor);
    return saved;
}
