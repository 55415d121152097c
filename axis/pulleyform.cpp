#include "axis/pulleyform.h"

pulleyForm::pulleyForm(char *editGuards, double *values, double *unitFactors, QWidget *parent)
    : QWidget(parent), editGuards(editGuards), values(values), unitFactors(unitFactors)
{
    checkInputs();
}

// Only the entries that cannot stand at zero are required.
bool pulleyForm::checkInputs()
{
    const bool isok = values[13] > 0 && values[14] > 0 && values[17] > 0;
    emit loaddataok(isok);
    return isok;
}
