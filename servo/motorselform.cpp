#include "servo/motorselform.h"

#include <QLabel>
#include <QVBoxLayout>

#include "motordb/motordatabase.h"

namespace {
QString modelKey(int axis)
{
    return QStringLiteral("selScr%1/model").arg(axis);
}
} // namespace

MotorSelForm::MotorSelForm(MotorDatabase *motorDb, QWidget *parent)
    : QWidget(parent), motorDb(motorDb), info(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("电机选择（占位页面）"), this);
    layout->addWidget(title);
    layout->addWidget(info);
    layout->addStretch();
    showState();
}

void MotorSelForm::setRequirements(double loadTorque, double loadInertia, double angularAccel,
                                   double totalRatio, double totalEfficiency, double maxSpeed,
                                   double mechanismEfficiency)
{
    requirements = {loadTorque, loadInertia, angularAccel, totalRatio, totalEfficiency,
                    maxSpeed, mechanismEfficiency};
    showState();
}

void MotorSelForm::copyFrom(QWidget *sourcePage, int axis)
{
    Q_UNUSED(axis);
    MotorSelForm *source = sourcePage ? sourcePage->findChild<MotorSelForm *>() : nullptr;
    if (!source || source == this || !source->motorChosen)
        return;
    requirements = source->requirements;
    chosenMotor = source->chosenMotor;
    motorChosen = true;
    showState();
    emit selmotorok(true);
}

void MotorSelForm::loadSettings(ProjectMap map, int axis)
{
    const QString model = map.value(modelKey(axis));
    if (!motorDb || model.isEmpty())
        return;
    for (const ServoMotorRecord &row : motorDb->servoMotors) {
        if (!row.isEmpty() && row.first() == model)
            chosenMotor = row;
    }
    if (chosenMotor.isEmpty())
        return;
    motorChosen = true;
    showState();
    emit selmotorok(true);
}

void MotorSelForm::saveSettings(ProjectMap *map, int axis)
{
    map->insert(modelKey(axis), chosenMotor.isEmpty() ? QString() : chosenMotor.first());
}

void MotorSelForm::resetSelection()
{
    motorChosen = false;
    chosenMotor.clear();
    showState();
    emit selmotorok(false);
}

void MotorSelForm::emitMotorSelection()
{
    emit selmotorok(motorChosen);
}

void MotorSelForm::showState()
{
    const MotorRequirements &q = requirements;
    info->setText(QStringLiteral("负载转矩 %1 N·m\n负载惯量 %2 kg·m²\n角加速度 %3 rad/s²\n"
                                 "总减速比 %4\n总效率 %5\n最高转速 %6 r/min\n机械效率 %7\n"
                                 "选择的电机：%8")
                      .arg(q.loadTorque).arg(q.loadInertia).arg(q.angularAccel)
                      .arg(q.totalRatio).arg(q.totalEfficiency).arg(q.maxSpeed)
                      .arg(q.mechanismEfficiency)
                      .arg(motorChosen ? chosenMotor.value(0) : QStringLiteral("无")));
}
