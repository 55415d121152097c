#include "axis/spinform.h"

SpinForm::SpinForm(char *editGuards, double *values, double *unitFactors, QWidget *parent)
    : QWidget(parent), editGuards(editGuards), values(values), unitFactors(unitFactors)
{
    checkInputs();
}

// Only the entries that cannot stand at zero are required.
bool SpinForm::checkInputs()
{
    const bool isok = values[47] > 0 && values[48] > 0;
    emit loaddataok(isok);
    return isok;
}
