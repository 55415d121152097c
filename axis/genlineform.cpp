#include "axis/genlineform.h"

GenLineForm::GenLineForm(char *editGuards, double *values, double *unitFactors, QWidget *parent)
    : QWidget(parent), editGuards(editGuards), values(values), unitFactors(unitFactors)
{
    checkInputs();
}

// Only the entries that cannot stand at zero are required.
bool GenLineForm::checkInputs()
{
    const bool isok = values[56] > 0 && values[57] > 0;
    emit loaddataok(isok);
    return isok;
}
