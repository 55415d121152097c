#include "axis/dividform.h"

dividForm::dividForm(char *editGuards, double *values, double *unitFactors, QWidget *parent)
    : QWidget(parent), editGuards(editGuards), values(values), unitFactors(unitFactors)
{
    checkInputs();
}

// Only the entries that cannot stand at zero are required.
bool dividForm::checkInputs()
{
    const bool isok = values[27] > 0;
    emit loaddataok(isok);
    return isok;
}
