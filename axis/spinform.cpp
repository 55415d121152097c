/*
 * Edits the generic rotary load's slice of the store: torques, inertias, travel per revolution and
 * a factor limited to 1. The constructor builds the widgets before binding the table to them, and
 * styles them before showing the values. The slots then forward entry numbers to the base class,
 * which does the commits, unit changes and calculator runs.
 */
#include "axis/spinform.h"
#include "ui_spinform.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

namespace {
const double Max = 999999.9;
}

// Entries 47 and 48 accept a typed 0 but need at least 0.001 to be valid, so a 0 is stored and
// marks the form invalid. Travel is held in deg/rev, not in radians.
const MechanismField SpinForm::fieldTable[] = {
    {44, "TCMBOX_5", torqueUnitFactor, 0, Max, 0, Max, "最小：0.00Nm\n最大：999999.90Nm"},
    {45, "TCBOX_5", torqueUnitFactor, 0, Max, 0, Max, "最小：0.00Nm\n最大：999999.90Nm"},
    {46, "JLBox_5", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
    {47, "LBBox_5", rotaryTravelUnitFactor, 0, Max, 0.001, Max,
     "最小：0.001deg/rev\n最大：999999.90deg/rev"},
    {48, nullptr, nullptr, 0, 1, 0.001, 1, "最小：0.001\n最大：1.00"},
    {49, "TCBOX_6", torqueUnitFactor, 0, Max, 0, Max, "最小：0.00Nm\n最大：999999.90Nm"},
    {50, "JOMBox_5", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
    {51, "JOLBox_5", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
};
// Evaluates to 8, the entries 44 … 51.
const int SpinForm::fieldCount = int(sizeof(fieldTable) / sizeof(fieldTable[0]));

SpinForm::SpinForm(char* editGuards, double* values, double* unitFactors, QWidget* parent)
    : MechanismFormBase(editGuards, values, unitFactors, parent)
    , ui(new Ui::SpinForm)
{
    ui->setupUi(this);
    setSharedIcons(this);
    bindFields(fieldTable, fieldCount);
    applyFormStyleSheetsOptionalButtons(this, false);
    // The edits show stored units here, which fits the display factor of 1 that bindFields has
    // just set.
    showStoredValues();
    checkInputs();
}

SpinForm::~SpinForm()
{
    delete ui;
}

// The numeric suffix is the store entry, so slot name, widget name and argument must change
// together.
void SpinForm::on_lineEdit_44_editingFinished()
{
    commitField(44);
}
void SpinForm::on_lineEdit_45_editingFinished()
{
    commitField(45);
}
void SpinForm::on_lineEdit_46_editingFinished()
{
    commitField(46);
}
void SpinForm::on_lineEdit_47_editingFinished()
{
    commitField(47);
}
void SpinForm::on_lineEdit_48_editingFinished()
{
    commitField(48);
}
void SpinForm::on_lineEdit_49_editingFinished()
{
    commitField(49);
}
void SpinForm::on_lineEdit_50_editingFinished()
{
    commitField(50);
}
void SpinForm::on_lineEdit_51_editingFinished()
{
    commitField(51);
}

// The capital BOX is part of the widget's object name; Qt matches slot names case-sensitively.
void SpinForm::on_TCMBOX_5_currentIndexChanged(int index)
{
    changeUnit(44, index);
}
void SpinForm::on_TCBOX_5_currentIndexChanged(int index)
{
    changeUnit(45, index);
}
void SpinForm::on_JLBox_5_currentIndexChanged(int index)
{
    changeUnit(46, index);
}
void SpinForm::on_LBBox_5_currentIndexChanged(int index)
{
    changeUnit(47, index);
}
void SpinForm::on_JOMBox_5_currentIndexChanged(int index)
{
    changeUnit(50, index);
}
void SpinForm::on_JOLBox_5_currentIndexChanged(int index)
{
    changeUnit(51, index);
}
// Serves entry 49, while the similarly named TCBOX_5 serves entry 45.
void SpinForm::on_TCBOX_6_currentIndexChanged(int index)
{
    changeUnit(49, index);
}

// This form has a third calculator, for the load inertia in entry 46. Here the button numbers
// equal the entries.
void SpinForm::on_motorCulBtn_46_clicked()
{
    runCalculator(46, loadInertiaDialog, false);
}
void SpinForm::on_motorCulBtn_50_clicked()
{
    runCalculator(50, motorSideInertiaDialog, false);
}
void SpinForm::on_motorCulBtn_51_clicked()
{
    runCalculator(51, loadSideInertiaDialog, false);
}
