/*
 * Shows a placeholder label on a fixed-size page and remembers the axis number it is given.
 * Writing goes through projectMap, which is emptied and then copied to the settings, while reading
 * and pasting leave the page unchanged.
 */
#include "axis/newmodecalaulateform.h"

#include <QSettings>

#include "app/placeholderpage.h"

NewModeCalaulateForm::NewModeCalaulateForm(MotorDatabase *motorDb, QWidget *parent)
    : QWidget(parent), motorDb(motorDb)
{
    addPlaceholderLabel(this, QStringLiteral("轴页面"));
    setFixedSize(1000, 750);
}

void NewModeCalaulateForm::setAxisId(int axis)
{
    id = axis;
}

int NewModeCalaulateForm::axisId() const
{
    return id;
}

void NewModeCalaulateForm::reemitMotorSelection()
{
    // Repeats the current flag, so a receiver connected after the last change can still learn it.
    emit motorselok(motorSelOk);
}

ServoMotorRecord NewModeCalaulateForm::chosenMotor() const
{
    return ServoMotorRecord();
}

void NewModeCalaulateForm::collectAxisData(int axis)
{
    Q_UNUSED(axis);
    projectMap.clear();
}

void NewModeCalaulateForm::writeAxisData(QSettings *settings, int axis)
{
    // Refreshing the map first keeps keys from an earlier call out of the settings.
    collectAxisData(axis);
    for (auto it = projectMap.cbegin(); it != projectMap.cend(); ++it)
        settings->setValue(it.key(), it.value());
}

void NewModeCalaulateForm::readAxisData(ProjectMap map, int axis)
{
    Q_UNUSED(map);
    Q_UNUSED(axis);
}

void NewModeCalaulateForm::copyAxisData(ProjectMap map, int sourceAxis, NewModeCalaulateForm *sourcePage)
{
    Q_UNUSED(map);
    Q_UNUSED(sourceAxis);
    Q_UNUSED(sourcePage);
}
