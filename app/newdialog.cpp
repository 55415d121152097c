#include "app/newdialog.h"
#include "ui_newdialog.h"

#include "toolkit/formstyle.h"

NewDialog::NewDialog(QWidget *parent) : QDialog(parent), ui(new Ui::NewDialog)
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

void NewDialog::askForClosing()
{
    setWindowTitle(QStringLiteral("关闭程序"));
    ui->pushButton->setText(QStringLiteral("保存并关闭"));
    ui->pushButton_2->setText(QStringLiteral("不保存并关闭"));
    ui->pushButton_3->setText(QStringLiteral("不关闭"));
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

// Labels and push buttons only: the prompt has no inputs. As in the forms'
// style pass, a button sheet that cannot be read leaves the label sheet on.
void NewDialog::applyStyleSheets()
{
    const QList<QObject *> widgets = allChildren(this);
    QString sheet = readStyleSheet(QStringLiteral(":/rec/lable.qss"));
    for (QObject *label : filterByClassName(widgets, QStringLiteral("QLabel")))
        static_cast<QWidget *>(label)->setStyleSheet(sheet);
    const QString buttonSheet = readStyleSheet(QStringLiteral(":/rec/pushBtn.qss"));
    if (!buttonSheet.isEmpty())
        sheet = buttonSheet;
    for (QObject *button : filterByClassName(widgets, QStringLiteral("QPushButton")))
        static_cast<QWidget *>(button)->setStyleSheet(sheet);
}
