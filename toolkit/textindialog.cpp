#include "toolkit/textindialog.h"
#include "ui_textindialog.h"

#include "toolkit/formstyle.h"

TextInDialog::TextInDialog(QWidget *parent) : QDialog(parent), ui(new Ui::TextInDialog)
{
    ui->setupUi(this);
    applyFormStyleSheets(this);
    setWindowTitle(QStringLiteral("请输入电机型号"));
}

TextInDialog::~TextInDialog()
{
    delete ui;
}

void TextInDialog::on_okBtn_clicked()
{
    accepted = true;
    inputText = ui->lineEdit->text();
    close();
}

void TextInDialog::on_noBtn_clicked()
{
    accepted = false;
    close();
}
