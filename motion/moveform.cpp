#include "motion/moveform.h"

moveForm::moveForm(QWidget *parent) : QWidget(parent) {}

void moveForm::saveSettings(ProjectMap *map, int axis)
{
    map->insert(QStringLiteral("move%1/mode").arg(axis), QStringLiteral("0"));
}

void moveForm::loadSettings(ProjectMap map, int axis)
{
    Q_UNUSED(map);
    Q_UNUSED(axis);
    emit movedataok(false);
    motionResult = MotionResult();
    emit movedataok(false);
    emit ProjectChanged();
}

void moveForm::changeLoadIndex(int index)
{
    Q_UNUSED(index);
    motionResult = MotionResult();
    emit movedataok(false);
}
