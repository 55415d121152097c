#include "linear/linecalcuform.h"

LineCalcuForm::LineCalcuForm(MotorDatabase* motorDb, QWidget* parent)
    : LinearSizingForm(Kind::Motor, motorDb, parent)
{
}
