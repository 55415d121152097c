/*
 * Handles the rack and pinion inputs, entries 33 to 43, as a thin layer over MechanismFormBase.
 * The line edits carry the entry number in their names, while a unit box is tied to its entry
 * twice, in the table and in its changeUnit slot, so both places must change together. The
 * constructor creates the widgets, binds the table and only then shows the stored values. Three
 * buttons call runCalculator for the inertias of the pinion, the motor side and the load side.
 */
#include "axis/gearform.h"
#include "ui_gearform.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

namespace {
const double Max = 999999.9;
}

// The hint text states the second range of a row. It is narrower than the first for entries 35 and
// 38, which start at 0.001 there instead of 0. Entry 40 is the only one that may be negative, from
// -90 to 90.
const MechanismField GearForm::fieldTable[] = {
    {33, "MLBox_4", massUnitFactor, 0, Max, 0, Max, "最小：0.00kg\n最大：999999.90kg"},
    {34, "MRBox_4", massUnitFactor, 0, Max, 0, Max, "最小：0.00kg\n最大：999999.90kg"},
    {35, "DPBox_4", lengthUnitFactor, 0, Max, 0.001, Max, "最小：0.001mm\n最大：999999.90mm"},
    {36, "LPBox_4", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
    {37, nullptr, nullptr, 0, 1, 0, 1, "最小：0.00\n最大：1.00"},
    {38, nullptr, nullptr, 0, 1, 0.001, 1, "最小：0.001\n最大：1.00"},
    {39, "FBox_4", forceUnitFactor, 0, Max, 0, Max, "最小：0.00N\n最大：999999.90N"},
    {40, "AngleBox_4", angleUnitFactor, -90, 90, -90, 90, "最小：-90°\n最大：90°"},
    {41, "FFBox_4", forceUnitFactor, 0, Max, 0, Max, "最小：0.00N\n最大：999999.90N"},
    {42, "JOMBox_4", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
    {43, "JOLBox_4", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
};
const int GearForm::fieldCount = int(sizeof(fieldTable) / sizeof(fieldTable[0]));

GearForm::GearForm(char* editGuards, double* values, double* unitFactors, QWidget* parent)
    : MechanismFormBase(editGuards, values, unitFactors, parent)
    , ui(new Ui::GearForm)
{
    ui->setupUi(this);
    setSharedIcons(this);
    // The rows refer to unit boxes by object name, so the widgets must exist by now.
    bindFields(fieldTable, fieldCount);
    applyFormStyleSheets(this);
    showStoredValues();
}

GearForm::~GearForm()
{
    // ui only points to the widgets; as children of the form they are deleted by QWidget.
    delete ui;
}

void GearForm::on_lineEdit_33_editingFinished()
{
    commitField(33);
}
void GearForm::on_lineEdit_34_editingFinished()
{
    commitField(34);
}
void GearForm::on_lineEdit_35_editingFinished()
{
    commitField(35);
}
void GearForm::on_lineEdit_36_editingFinished()
{
    commitField(36);
}
void GearForm::on_lineEdit_37_editingFinished()
{
    commitField(37);
}
void GearForm::on_lineEdit_38_editingFinished()
{
    commitField(38);
}
void GearForm::on_lineEdit_39_editingFinished()
{
    commitField(39);
}
void GearForm::on_lineEdit_40_editingFinished()
{
    commitField(40);
}
void GearForm::on_lineEdit_41_editingFinished()
{
    commitField(41);
}
void GearForm::on_lineEdit_42_editingFinished()
{
    commitField(42);
}
void GearForm::on_lineEdit_43_editingFinished()
{
    commitField(43);
}

void GearForm::on_MLBox_4_currentIndexChanged(int index)
{
    changeUnit(33, index);
}
void GearForm::on_MRBox_4_currentIndexChanged(int index)
{
    changeUnit(34, index);
}
void GearForm::on_DPBox_4_currentIndexChanged(int index)
{
    changeUnit(35, index);
}
// Entry 36 is an inertia and its row names inertiaUnitFactor, so the items of LPBox_4 must keep
// the order of that function's indexes.
void GearForm::on_LPBox_4_currentIndexChanged(int index)
{
    changeUnit(36, index);
}
void GearForm::on_FBox_4_currentIndexChanged(int index)
{
    changeUnit(39, index);
}
void GearForm::on_AngleBox_4_currentIndexChanged(int index)
{
    changeUnit(40, index);
}
void GearForm::on_FFBox_4_currentIndexChanged(int index)
{
    changeUnit(41, index);
}
void GearForm::on_JOMBox_4_currentIndexChanged(int index)
{
    changeUnit(42, index);
}
void GearForm::on_JOLBox_4_currentIndexChanged(int index)
{
    changeUnit(43, index);
}

void GearForm::on_GearJCulBtn_clicked()
{
    runCalculator(36, pinionInertiaDialog, false);
}
void GearForm::on_motorCulBtn_7_clicked()
{
    runCalculator(42, motorSideInertiaDialog, false);
}
void GearForm::on_motorCulBtn_8_clicked()
{
    runCalculator(43, loadSideInertiaDialog, false);
}
