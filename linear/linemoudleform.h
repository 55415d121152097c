#ifndef LINEMOUDLEFORM_H
#define LINEMOUDLEFORM_H

#include "linear/linearsizingform.h"

// The linear-module calculator (直线模组选型): only motors offered on a module
// base; each selection names itself by the module order code.
class LineMoudleForm : public LinearSizingForm
{
    Q_OBJECT
public:
    explicit LineMoudleForm(MotorDatabase* motorDb, QWidget* parent = nullptr);
};

#endif // LINEMOUDLEFORM_H
