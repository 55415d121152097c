#include "axis/linkform.h"

LinkForm::LinkForm(QWidget *parent) : QWidget(parent) {}

QVector<TransmissionStage> LinkForm::transmissionStages()
{
    return {TransmissionStage{1.0, 0.0, 0.0, 1.0, 0.0}};
}

bool LinkForm::checkStages()
{
    emit linkdataok(true);
    return true;
}

void LinkForm::saveSettings(ProjectMap *map, int axis)
{
    map->insert(QStringLiteral("linkNum%1/num").arg(axis), QStringLiteral("1"));
}

void LinkForm::loadSettings(ProjectMap map, int axis)
{
    Q_UNUSED(map);
    Q_UNUSED(axis);
    checkStages();
}
