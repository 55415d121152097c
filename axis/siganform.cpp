#include "axis/siganform.h"

siganForm::siganForm(char *editGuards, double *values, double *unitFactors, QWidget *parent)
    : QWidget(parent), editGuards(editGuards), values(values), unitFactors(unitFactors)
{
    checkInputs();
}

// Only the entries that cannot stand at zero are required.
bool siganForm::checkInputs()
{
    const bool isok = values[2] > 0 && values[3] > 0 && values[5] > 0 && values[7] > 0;
    emit loaddataok(isok);
    return isok;
}
