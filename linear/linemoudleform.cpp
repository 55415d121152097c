#include "linear/linemoudleform.h"

LineMoudleForm::LineMoudleForm(MotorDatabase* motorDb, QWidget* parent)
    : LinearSizingForm(Kind::Module, motorDb, parent)
{
}
