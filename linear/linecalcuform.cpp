#include "linear/linecalcuform.h"

#include "toolkit/placeholderpage.h"
#include "results/selresultdialog.h"

LineCalcuForm::LineCalcuForm(MotorDatabase *motorDb, QWidget *parent)
    : QWidget(parent), motorDb(motorDb)
{
    addPlaceholderLabel(this, QStringLiteral("直线电机选型"));
    resize(1200, 710);
}

void LineCalcuForm::on_lookSelBtn_clicked()
{
    const QList<ServoMotorRecord> none;
    SelResultDialog dialog(&none, nullptr);
    dialog.exec();
}
