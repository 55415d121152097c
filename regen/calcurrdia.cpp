#include "regen/calcurrdia.h"

#include "toolkit/placeholderpage.h"

CalcuRRDia::CalcuRRDia(MotorDatabase *motorDb, QWidget *parent)
    : QDialog(parent), motorDb(motorDb)
{
    setWindowTitle(QStringLiteral("再生电阻计算"));
    addPlaceholderLabel(this, QStringLiteral("再生电阻计算"));
    resize(600, 400);
}
