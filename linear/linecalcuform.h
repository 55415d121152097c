#ifndef LINECALCUFORM_H
#define LINECALCUFORM_H

#include "linear/linearsizingform.h"

// The linear-motor calculator (直线电机选型): every linear motor that delivers
// the thrust and speed, numbered selections "选型n".
class LineCalcuForm : public LinearSizingForm
{
    Q_OBJECT
public:
    explicit LineCalcuForm(MotorDatabase* motorDb, QWidget* parent = nullptr);
};

#endif // LINECALCUFORM_H
