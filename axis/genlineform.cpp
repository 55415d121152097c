/*
 * Handles the generic linear load, entries 52 to 60, through the field table and the entry-based
 * calls of MechanismFormBase. Line edits, unit boxes and calculator buttons each have a slot that
 * does nothing but forward its entry number. These slots are found by object name in setupUi, so
 * the names in the form are part of the code. The constructor ends with a check of the inputs,
 * which has to come after the stored values are shown.
 */
#include "axis/genlineform.h"
#include "ui_genlineform.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

namespace {
const double Max = 999999.9;
}

// Only entries 56 and 57 have a second range narrower than the first: it starts at 0.001, as their
// hints say, because a travel per revolution or an efficiency of 0 is outside it. Entries 54 and
// 57 are plain factors without a unit, hence the null box and factor function.
const MechanismField GenLineForm::fieldTable[] = {
    {52, "TCMBOX_6", torqueUnitFactor, 0, Max, 0, Max, "最小：0.00Nm\n最大：999999.90Nm"},
    {53, "FCBOX_6", forceUnitFactor, 0, Max, 0, Max, "最小：0.00N\n最大：999999.90N"},
    {54, nullptr, nullptr, 0, 1, 0, 1, "最小：0.00\n最大：1.00"},
    {55, "MLBOX_6", massUnitFactor, 0, Max, 0, Max, "最小：0.00kg\n最大：999999.90kg"},
    {56, "SLBOX_6", linearTravelUnitFactor, 0, Max, 0.001, Max,
     "最小：0.001mm/rev\n最大：999999.90mm/rev"},
    {57, nullptr, nullptr, 0, 1, 0.001, 1, "最小：0.001\n最大：1.00"},
    {58, "FFBox_6", forceUnitFactor, 0, Max, 0, Max, "最小：0.00N\n最大：999999.90N"},
    {59, "JOMBox_6", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
    {60, "JOLBox_6", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
};
const int GenLineForm::fieldCount = int(sizeof(fieldTable) / sizeof(fieldTable[0]));

GenLineForm::GenLineForm(char* editGuards, double* values, double* unitFactors, QWidget* parent)
    : MechanismFormBase(editGuards, values, unitFactors, parent)
    , ui(new Ui::GenLineForm)
{
    ui->setupUi(this);
    setSharedIcons(this);
    bindFields(fieldTable, fieldCount);
    // Comes before the style of the spacer button, because the last style sheet set on a widget
    // replaces the earlier one.
    applyFormStyleSheetsOptionalButtons(this, false);
    // the blank spacer button keeps its borderless look
    ui->pushButton->setStyleSheet(QStringLiteral("border:0px;"));
    showStoredValues();
    // Checks the inputs once at construction, before the user has edited anything.
    checkInputs();
}

GenLineForm::~GenLineForm()
{
    // Frees the pointer structure only; the widgets go with their parent.
    delete ui;
}

void GenLineForm::on_lineEdit_52_editingFinished()
{
    commitField(52);
}
void GenLineForm::on_lineEdit_53_editingFinished()
{
    commitField(53);
}
void GenLineForm::on_lineEdit_54_editingFinished()
{
    commitField(54);
}
void GenLineForm::on_lineEdit_55_editingFinished()
{
    commitField(55);
}
void GenLineForm::on_lineEdit_56_editingFinished()
{
    commitField(56);
}
void GenLineForm::on_lineEdit_57_editingFinished()
{
    commitField(57);
}
void GenLineForm::on_lineEdit_58_editingFinished()
{
    commitField(58);
}
void GenLineForm::on_lineEdit_59_editingFinished()
{
    commitField(59);
}
void GenLineForm::on_lineEdit_60_editingFinished()
{
    commitField(60);
}

void GenLineForm::on_TCMBOX_6_currentIndexChanged(int index)
{
    changeUnit(52, index);
}
void GenLineForm::on_FCBOX_6_currentIndexChanged(int index)
{
    changeUnit(53, index);
}
void GenLineForm::on_MLBOX_6_currentIndexChanged(int index)
{
    changeUnit(55, index);
}
void GenLineForm::on_SLBOX_6_currentIndexChanged(int index)
{
    changeUnit(56, index);
}
void GenLineForm::on_FFBox_6_currentIndexChanged(int index)
{
    changeUnit(58, index);
}
void GenLineForm::on_JOMBox_6_currentIndexChanged(int index)
{
    changeUnit(59, index);
}
void GenLineForm::on_JOLBox_6_currentIndexChanged(int index)
{
    changeUnit(60, index);
}

void GenLineForm::on_motorCulBtn_11_clicked()
{
    runCalculator(59, motorSideInertiaDialog, false);
}
void GenLineForm::on_motorCulBtn_12_clicked()
{
    runCalculator(60, loadSideInertiaDialog, false);
}
