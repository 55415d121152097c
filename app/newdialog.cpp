#include "app/newdialog.h"
#include "ui_newdialog.h"

#include "app/dialogstyle.h"

NewDialog::NewDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::NewDialog)
{
    ui->setupUi(this);
    applyStyleSheets();
    setWindowTitle(QStringLiteral("新建工程"));
}

NewDialog::~NewDialog()
{
    delete ui;
}

int NewDialog::choice() const
{
    return chosen;
}

void NewDialog::on_pushButton_clicked()
{
    chosen = 1;
    close();
}

void NewDialog::on_pushButton_2_clicked()
{
    chosen = 2;
    close();
}

void NewDialog::on_pushButton_3_clicked()
{
    chosen = 3;
    close();
}

// Labels and push buttons only: the prompt has no inputs.
void NewDialog::applyStyleSheets()
{
    QString sheet;
    applySheetToClass(this, QStringLiteral(":/rec/lable.qss"), "QLabel", &sheet);
    applySheetToClass(this, QStringLiteral(":/rec/pushBtn.qss"), "QPushButton", &sheet);
}
