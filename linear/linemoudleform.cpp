#include "linear/linemoudleform.h"

#include "toolkit/placeholderpage.h"
#include "results/selresultdialog.h"

LineMoudleForm::LineMoudleForm(MotorDatabase *motorDb, QWidget *parent)
    : QWidget(parent), motorDb(motorDb)
{
    addPlaceholderLabel(this, QStringLiteral("直线模组选型"));
    resize(1200, 710);
}

void LineMoudleForm::on_lookSelBtn_clicked()
{
    const QList<ServoMotorRecord> none;
    SelResultDialog dialog(&none, nullptr);
    dialog.exec();
}
