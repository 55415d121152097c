#include "ddr/ddrform.h"

#include "toolkit/placeholderpage.h"
#include "results/selresultdialog.h"

DDRForm::DDRForm(MotorDatabase *motorDb, QWidget *parent)
    : QWidget(parent), motorDb(motorDb)
{
    addPlaceholderLabel(this, QStringLiteral("直驱马达选型"));
    resize(1200, 710);
}

void DDRForm::on_lookSelBtn_clicked()
{
    const QList<ServoMotorRecord> none;
    SelResultDialog dialog(&none, nullptr);
    dialog.exec();
}
