/*
 * Ties the ten rotary table inputs, entries 23 to 32, to the line edits and unit boxes of the form
 * and leaves the work on them to MechanismFormBase. The constructor binds the table and then shows
 * the stored values. After that each finished edit goes to commitField, each unit change to
 * changeUnit and each calculator button to runCalculator, with the entry number as the link
 * between them. setupUi connects the slots by object name, so a renamed widget loses its slot
 * without a compile error.
 */
#include "axis/dividform.h"
#include "ui_dividform.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

namespace {
const double Max = 999999.9;
}

// Each row has two ranges, and the hint text states the second. They differ only for entry 27,
// where the first starts at 0 and the second at 0.001. Entries 26 and 27 are plain factors, so
// they have no unit box and no changeUnit slot.
const MechanismField dividForm::fieldTable[] = {
    {23, "MTBox_2", massUnitFactor, 0, Max, 0, Max, "最小：0.00kg\n最大：999999.90kg"},
    {24, "DTBox_2", lengthUnitFactor, 0, Max, 0, Max, "最小：0.00mm\n最大：999999.90mm"},
    {25, "MLBox_2", massUnitFactor, 0, Max, 0, Max, "最小：0.00kg\n最大：999999.90kg"},
    {26, nullptr, nullptr, 0, 1, 0, 1, "最小：0.00\n最大：1.00"},
    {27, nullptr, nullptr, 0, 1, 0.001, 1, "最小：0.001\n最大：1.00"},
    {28, "RBox_3", lengthUnitFactor, 0, Max, 0, Max, "最小：0.00mm\n最大：999999.90mm"},
    {29, "RBox_2", lengthUnitFactor, 0, Max, 0, Max, "最小：0.00mm\n最大：999999.90mm"},
    {30, "TFBox_2", torqueUnitFactor, 0, Max, 0, Max, "最小：0.00Nm\n最大：999999.90Nm"},
    {31, "JOMBox_2", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
    {32, "JOLBox_2", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
};
// Computed here because only the initializer fixes the size of the table.
const int dividForm::fieldCount = int(sizeof(fieldTable) / sizeof(fieldTable[0]));

dividForm::dividForm(char* editGuards, double* values, double* unitFactors, QWidget* parent)
    : MechanismFormBase(editGuards, values, unitFactors, parent)
    , ui(new Ui::dividForm)
{
    ui->setupUi(this);
    setSharedIcons(this);
    bindFields(fieldTable, fieldCount);
    applyFormStyleSheetsOptionalButtons(this, false);
    // the blank spacer button keeps its borderless look
    ui->pushButton->setStyleSheet(QStringLiteral("border:0px;"));
    showStoredValues();
}

dividForm::~dividForm()
{
    delete ui;
}

void dividForm::on_lineEdit_23_editingFinished()
{
    commitField(23);
}
void dividForm::on_lineEdit_24_editingFinished()
{
    commitField(24);
}
void dividForm::on_lineEdit_25_editingFinished()
{
    commitField(25);
}
void dividForm::on_lineEdit_26_editingFinished()
{
    commitField(26);
}
void dividForm::on_lineEdit_27_editingFinished()
{
    commitField(27);
}
void dividForm::on_lineEdit_28_editingFinished()
{
    commitField(28);
}
void dividForm::on_lineEdit_29_editingFinished()
{
    commitField(29);
}
void dividForm::on_lineEdit_30_editingFinished()
{
    commitField(30);
}
void dividForm::on_lineEdit_31_editingFinished()
{
    commitField(31);
}
void dividForm::on_lineEdit_32_editingFinished()
{
    commitField(32);
}

void dividForm::on_MTBox_2_currentIndexChanged(int index)
{
    changeUnit(23, index);
}
void dividForm::on_DTBox_2_currentIndexChanged(int index)
{
    changeUnit(24, index);
}
void dividForm::on_MLBox_2_currentIndexChanged(int index)
{
    changeUnit(25, index);
}
void dividForm::on_RBox_2_currentIndexChanged(int index)
{
    changeUnit(29, index);
}
void dividForm::on_TFBox_2_currentIndexChanged(int index)
{
    changeUnit(30, index);
}
void dividForm::on_JOMBox_2_currentIndexChanged(int index)
{
    changeUnit(31, index);
}
void dividForm::on_JOLBox_2_currentIndexChanged(int index)
{
    changeUnit(32, index);
}
// RBox_3 belongs to entry 28 and RBox_2 to entry 29, against the order of their numbers; slot and
// table row have to agree on it.
void dividForm::on_RBox_3_currentIndexChanged(int index)
{
    changeUnit(28, index);
}

void dividForm::on_motorCulBtn_clicked()
{
    runCalculator(31, motorSideInertiaDialog, false);
}
void dividForm::on_motorCulBtn_2_clicked()
{
    runCalculator(32, loadSideInertiaDialog, false);
}
