#include "results/selresultdialog.h"

#include "toolkit/placeholderpage.h"

SelResultDialog::SelResultDialog(const QList<ServoMotorRecord> *list, QWidget *parent)
    : QDialog(parent)
{
    if (list)
        generalList = *list;
    setWindowTitle(QStringLiteral("选型结果"));
    addPlaceholderLabel(this, QStringLiteral("选型结果（%1 行）").arg(generalList.size()));
    resize(600, 400);
}

SelResultDialog::SelResultDialog(SelectionMode mode, const ReportPictures &pictures,
                                 const SelectionDialogs &selections, QWidget *parent)
    : QDialog(parent), reportPictures(pictures)
{
    if (mode == SelectionMode::DirectDrive)
        ddrSelections = selections;
    else
        linearSelections = selections;
    setWindowTitle(QStringLiteral("选型结果"));
    addPlaceholderLabel(this, QStringLiteral("选型结果（%1 行）").arg(selections.size()));
    resize(600, 400);
}
