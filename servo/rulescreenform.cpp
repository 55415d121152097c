#include "servo/rulescreenform.h"

#include "toolkit/placeholderpage.h"
#include "results/selresultdialog.h"

RuleScreenForm::RuleScreenForm(MotorDatabase *motorDb, QWidget *parent)
    : QWidget(parent), motorDb(motorDb)
{
    addPlaceholderLabel(this, QStringLiteral("伺服电机选型（条件筛选）"));
    resize(1200, 670);
}

bool RuleScreenForm::showSelectionResult()
{
    on_lookSelResBtn_clicked();
    return selectionSaved;
}

void RuleScreenForm::on_lookSelResBtn_clicked()
{
    SelResultDialog dialog(&selectionList, nullptr);
    dialog.exec();
    selectionList = dialog.getGeneralRows();
    selectionSaved = dialog.exported;
}
