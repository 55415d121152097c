/*
 * Keeps one ScreenRules in step with the dialog's widgets: each change slot writes its widget's
 * value straight into rules, so OK collects nothing. setupUi() connects the slots by their
 * on_<object>_<signal> names, so renaming a widget or slot cuts the link. After a cancelled run
 * rules still holds the edits, so accepted has to be tested before they are used.
 */
#include "servo/screenruledialog.h"
#include "ui_screenruledialog.h"

#include "toolkit/formstyle.h"

ScreenRuleDialog::ScreenRuleDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ScreenRuleDialog)
{
    ui->setupUi(this);
    applyFormStyleSheets(this);
}

ScreenRuleDialog::~ScreenRuleDialog()
{
    delete ui;
}

void ScreenRuleDialog::on_VBox_currentIndexChanged(const QString &text)
{
    rules.vstr = text;
}
void ScreenRuleDialog::on_flangBox_currentIndexChanged(const QString &text)
{
    rules.flstr = text;
}
void ScreenRuleDialog::on_encoBox_currentIndexChanged(const QString &text)
{
    rules.encostr = text;
}
void ScreenRuleDialog::on_bandBox_currentIndexChanged(const QString &text)
{
    rules.bandstr = text;
}

void ScreenRuleDialog::on_TBox_currentIndexChanged(int index)
{
    rules.Tclass = torqueClassForIndex(index, rules.Tclass);
}

// Bounds are taken as entered; the page's own boxes are the ones that guard
// against crossing.
void ScreenRuleDialog::on_minJR_valueChanged(double v)
{
    rules.minjr = v;
}
void ScreenRuleDialog::on_maxJR_valueChanged(double v)
{
    rules.maxjr = v;
}
void ScreenRuleDialog::on_doubleSpinBox_4_valueChanged(double v)
{
    // The box is in kW, the rule in W: 0.05 becomes 50.
    rules.minp = v * 1000.0;
}
void ScreenRuleDialog::on_doubleSpinBox_3_valueChanged(double v)
{
    rules.maxp = v * 1000.0;
}

void ScreenRuleDialog::on_okBtn_clicked()
{
    // close() alone ends the dialog as rejected, so this flag is what tells OK from a dismissal.
    accepted = true;
    close();
}

void ScreenRuleDialog::on_InitBtn_clicked()
{
    ui->VBox->setCurrentIndex(0);
    ui->TBox->setCurrentIndex(0);
    ui->bandBox->setCurrentIndex(0);
    ui->encoBox->setCurrentIndex(0);
    ui->flangBox->setCurrentIndex(0);
    // These four values equal the ScreenRules defaults (0.05 kW is 50 W, 7.5 kW is 7500 W). They
    // reach rules through the change signals; a widget already at its value sends none.
    ui->minJR->setValue(0.0);
    ui->maxJR->setValue(10.0);
    ui->doubleSpinBox_4->setValue(0.05);
    ui->doubleSpinBox_3->setValue(7.5);
}
