/*
 * Edits the belt pulley's slice of the load store through a table that ties an entry to its unit
 * box, factor function and bounds. The constructor builds the widgets, binds the table to them,
 * styles them and then shows the stored values. Afterwards the slots do no work of their own: they
 * pass an entry number to the base class, which commits, converts or runs a calculator.
 */
#include "axis/pulleyform.h"
#include "ui_pulleyform.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

namespace {
const double Max = 999999.9;
}

// Commit bounds can be wider than check bounds. A typed 0 for entry 14 is within 0 … Max and is
// stored, but it is below the check minimum 0.001, so the form becomes invalid.
const MechanismField pulleyForm::fieldTable[] = {
    {13, "MLBox_1", massUnitFactor, 0, Max, 0.001, Max, "最小：0.001kg\n最大：999999.90kg"},
    {14, "DBBox_1", lengthUnitFactor, 0, Max, 0.001, Max, "最小：0.001mm\n最大：999999.90mm"},
    {15, "MBBox_1", massUnitFactor, 0, Max, 0, Max, "最小：0.00kg\n最大：999999.90kg"},
    {16, nullptr, nullptr, 0, 1, 0, 1, "最小：0.00\n最大：1.00"},
    {17, nullptr, nullptr, 0, 1, 0.001, 1, "最小：0.001\n最大：1.00"},
    {18, "FBox_1", forceUnitFactor, 0, Max, 0, Max, "最小：0.00N\n最大：999999.90N"},
    {19, "AngleBox_1", angleUnitFactor, -90, 90, -90, 90, "最小：-90°\n最大：90°"},
    {20, "FFBox_1", forceUnitFactor, 0, Max, 0, Max, "最小：0.00N\n最大：999999.90N"},
    {21, "JOMBox_1", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
    {22, "JOLBox_1", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
};
// The header declares the array without a size, so the count, 10 rows here, has to be computed
// after the definition.
const int pulleyForm::fieldCount = int(sizeof(fieldTable) / sizeof(fieldTable[0]));

pulleyForm::pulleyForm(char* editGuards, double* values, double* unitFactors, QWidget* parent)
    : MechanismFormBase(editGuards, values, unitFactors, parent)
    , ui(new Ui::pulleyForm)
{
    // Creates the named widgets and connects the on_… slots by object name; bindFields depends on
    // those names.
    ui->setupUi(this);
    setSharedIcons(this);
    bindFields(fieldTable, fieldCount);
    applyFormStyleSheets(this);
    // the blank spacer button keeps its borderless look
    ui->pushButton->setStyleSheet(QStringLiteral("border:0px;"));
    // No owner can be connected to loaddataok during construction, so it must call checkInputs
    // later to receive the state.
    showStoredValues();
    checkInputs();
}

pulleyForm::~pulleyForm()
{
    // Frees the struct of widget pointers; the widgets themselves are children of the form.
    delete ui;
}

// QLineEdit sends editingFinished on Enter or loss of focus, so half-typed text is not committed
// at each key.
void pulleyForm::on_lineEdit_13_editingFinished()
{
    commitField(13);
}
void pulleyForm::on_lineEdit_14_editingFinished()
{
    commitField(14);
}
void pulleyForm::on_lineEdit_15_editingFinished()
{
    commitField(15);
}
void pulleyForm::on_lineEdit_16_editingFinished()
{
    commitField(16);
}
void pulleyForm::on_lineEdit_17_editingFinished()
{
    commitField(17);
}
void pulleyForm::on_lineEdit_18_editingFinished()
{
    commitField(18);
}
void pulleyForm::on_lineEdit_19_editingFinished()
{
    commitField(19);
}
void pulleyForm::on_lineEdit_20_editingFinished()
{
    commitField(20);
}
void pulleyForm::on_lineEdit_21_editingFinished()
{
    commitField(21);
}
void pulleyForm::on_lineEdit_22_editingFinished()
{
    commitField(22);
}

// The argument is the item number in the unit box; the entry number must agree with the table row
// naming that box.
void pulleyForm::on_MLBox_1_currentIndexChanged(int index)
{
    changeUnit(13, index);
}
void pulleyForm::on_DBBox_1_currentIndexChanged(int index)
{
    changeUnit(14, index);
}
void pulleyForm::on_MBBox_1_currentIndexChanged(int index)
{
    changeUnit(15, index);
}
void pulleyForm::on_FBox_1_currentIndexChanged(int index)
{
    changeUnit(18, index);
}
void pulleyForm::on_AngleBox_1_currentIndexChanged(int index)
{
    changeUnit(19, index);
}
void pulleyForm::on_FFBox_1_currentIndexChanged(int index)
{
    changeUnit(20, index);
}
void pulleyForm::on_JOMBox_1_currentIndexChanged(int index)
{
    changeUnit(21, index);
}
void pulleyForm::on_JOLBox_1_currentIndexChanged(int index)
{
    changeUnit(22, index);
}

// Passing false makes the dialog a parentless window, which the base class then deletes.
void pulleyForm::on_motorCulBtn_5_clicked()
{
    runCalculator(21, motorSideInertiaDialog, false);
}
void pulleyForm::on_motorCulBtn_6_clicked()
{
    runCalculator(22, loadSideInertiaDialog, false);
}
