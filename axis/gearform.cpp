#include "axis/gearform.h"

GearForm::GearForm(char *editGuards, double *values, double *unitFactors, QWidget *parent)
    : QWidget(parent), editGuards(editGuards), values(values), unitFactors(unitFactors)
{
    checkInputs();
}

// Only the entries that cannot stand at zero are required.
bool GearForm::checkInputs()
{
    const bool isok = values[35] > 0 && values[38] > 0;
    emit loaddataok(isok);
    return isok;
}
