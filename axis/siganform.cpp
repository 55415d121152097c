/*
 * Edits the ball screw's slice of the load store and adds a material menu for the density entry.
 * The constructor builds the widgets, binds the field table, styles the form, attaches the menu
 * and then shows the stored values. Slots hand typed text, unit changes and inertia calculations
 * to the base class by entry number. A material pick takes a shorter path: it writes the store and
 * the line edit directly and then runs the same check.
 */
#include "axis/siganform.h"
#include "ui_siganform.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {
const double Max = 999999.9;
// The item "kg/dm³" of the density unit box, the unit the material list is in.
const int kgPerDm3Item = 1;

// One entry of the density menu. The figure stands both in the visible text and in the separate
// density string; the second is the one stored, so the two must be changed together.
struct Material
{
    const char* text;
    const char* density; // kg/dm³
};

const Material materials[] = {
    {" 铝\n 2.70kg/dm³", "2.70"},       {" 铁\n 7.87kg/dm³", "7.87"},
    {" 铜\n 8.96kg/dm³", "8.96"},       {" 铅\n 11.36kg/dm³", "11.36"},
    {" 钢\n 7.85kg/dm³", "7.85"},       {" 铜锌合金\n 8.55kg/dm³", "8.55"},
    {" 铜锡合金\n 8.15kg/dm³", "8.15"}, {" PVC\n 1.39kg/dm³", "1.39"},
    {" 聚乙烯\n 0.92kg/dm³", "0.92"},
};
} // namespace

// A value can be stored and still be invalid. A typed 0.5 mm for entry 2 passes the commit minimum
// 0 but fails the check minimum 1, and a density of 1000 kg/cm³ in entry 4 passes Max but exceeds
// the check limit 999.9999.
const MechanismField siganForm::fieldTable[] = {
    {0, "MLBox_3", massUnitFactor, 0, Max, 0, Max, "最小：0.00kg\n最大：999999.90kg"},
    {1, "MTBox_3", massUnitFactor, 0, Max, 0, Max, "最小：0.00kg\n最大：999999.90kg"},
    {2, "LBBox_4", lengthUnitFactor, 0, Max, 1, Max, "最小：1.00mm\n最大：999999.90mm"},
    {3, "LBBox_3", lengthUnitFactor, 0, Max, 1, Max, "最小：1.00mm\n最大：999999.90mm"},
    {4, "sgmdBox_3", densityUnitFactor, 0, Max, 0, 999.9999,
     "最小：0.00kg/cm³\n最大：999.9999kg/cm³"},
    {5, "PBBox_3", lengthUnitFactor, 0, Max, 1, Max, "最小：1.00mm\n最大：999999.90mm"},
    {6, nullptr, nullptr, 0, 1, 0, 1, "最小：0.00\n最大：1.00"},
    {7, nullptr, nullptr, 0, 1, 0.001, 1, "最小：0.001\n最大：1.00"},
    {8, "FBox_3", forceUnitFactor, 0, Max, 0, Max, "最小：0.00N\n最大：999999.90N"},
    {9, "AngleBox_3", angleUnitFactor, -90, 90, -90, 90, "最小：-90°\n最大：90°"},
    {10, "FFBox_3", forceUnitFactor, 0, Max, 0, Max, "最小：0.00N\n最大：999999.90N"},
    {11, "JOMBox_3", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
    {12, "JOLBox_3", inertiaUnitFactor, 0, Max, 0, Max, "最小：0.00kg·m²\n最大：999999.90kg·m²"},
};
// Evaluates to 13, the entries 0 … 12.
const int siganForm::fieldCount = int(sizeof(fieldTable) / sizeof(fieldTable[0]));

siganForm::siganForm(char* editGuards, double* values, double* unitFactors, QWidget* parent)
    : MechanismFormBase(editGuards, values, unitFactors, parent)
    , ui(new Ui::siganForm)
{
    ui->setupUi(this);
    setSharedIcons(this);
    bindFields(fieldTable, fieldCount);
    applyFormStyleSheets(this);
    // Comes after the shared styling, so the menu button's own style sheet is the one set last.
    buildDensityMenu(4, ui->lineEdit_4, ui->desBtn);
    showStoredValues();
    checkInputs();
}

siganForm::~siganForm()
{
    delete ui;
}

// The first entry's widget has no number in its name; from entry 1 on, the suffix equals the
// entry.
void siganForm::on_lineEdit_editingFinished()
{
    commitField(0);
}
void siganForm::on_lineEdit_1_editingFinished()
{
    commitField(1);
}
void siganForm::on_lineEdit_2_editingFinished()
{
    commitField(2);
}
void siganForm::on_lineEdit_3_editingFinished()
{
    commitField(3);
}
void siganForm::on_lineEdit_4_editingFinished()
{
    commitField(4);
}
void siganForm::on_lineEdit_5_editingFinished()
{
    commitField(5);
}
void siganForm::on_lineEdit_6_editingFinished()
{
    commitField(6);
}
void siganForm::on_lineEdit_7_editingFinished()
{
    commitField(7);
}
void siganForm::on_lineEdit_8_editingFinished()
{
    commitField(8);
}
void siganForm::on_lineEdit_9_editingFinished()
{
    commitField(9);
}
void siganForm::on_lineEdit_10_editingFinished()
{
    commitField(10);
}
void siganForm::on_lineEdit_11_editingFinished()
{
    commitField(11);
}
void siganForm::on_lineEdit_12_editingFinished()
{
    commitField(12);
}

void siganForm::on_MLBox_3_currentIndexChanged(int index)
{
    changeUnit(0, index);
}
void siganForm::on_MTBox_3_currentIndexChanged(int index)
{
    changeUnit(1, index);
}
// The length boxes do not follow the order of the entries: LBBox_3 serves entry 3 and LBBox_4
// serves entry 2, as in the table.
void siganForm::on_LBBox_3_currentIndexChanged(int index)
{
    changeUnit(3, index);
}
void siganForm::on_sgmdBox_3_currentIndexChanged(int index)
{
    changeUnit(4, index);
}
void siganForm::on_PBBox_3_currentIndexChanged(int index)
{
    changeUnit(5, index);
}
void siganForm::on_FBox_3_currentIndexChanged(int index)
{
    changeUnit(8, index);
}
void siganForm::on_AngleBox_3_currentIndexChanged(int index)
{
    changeUnit(9, index);
}
void siganForm::on_FFBox_3_currentIndexChanged(int index)
{
    changeUnit(10, index);
}
void siganForm::on_JOMBox_3_currentIndexChanged(int index)
{
    changeUnit(11, index);
}
void siganForm::on_JOLBox_3_currentIndexChanged(int index)
{
    changeUnit(12, index);
}
void siganForm::on_LBBox_4_currentIndexChanged(int index)
{
    changeUnit(2, index);
}

void siganForm::on_motorCulBtn_3_clicked()
{
    // Passing true makes the form the dialog's parent, so Qt deletes it with the form and the base
    // class does not list it.
    runCalculator(11, motorSideInertiaDialog, true);
}
void siganForm::on_motorCulBtn_4_clicked()
{
    runCalculator(12, loadSideInertiaDialog, true);
}

void siganForm::buildDensityMenu(int index, QLineEdit* edit, QPushButton* button)
{
    // The button is the menu's parent and so releases it; setMenu alone does not take ownership.
    auto* menu = new QMenu(button);
    for (const Material& m : materials) {
        QAction* action = menu->addAction(QString::fromUtf8(m.text));
        action->setObjectName(QString::fromLatin1(m.density));
        connect(action, &QAction::triggered, this, [this, action, index, edit] {
            // A listed density is taken as it is: it needs no pattern or bounds.
            const double d = action->objectName().toDouble() / densityUnitFactor(kgPerDm3Item);
            // The text is in the unit now selected and rounded to four decimals. Iron at 7.87
            // kg/dm³ is 0.00787 kg/cm³ and reads 0.0079 when the display factor is 1.
            edit->setText(QString::number(d * unitFactors[index], 'f', 4));
            // Stores the unrounded density. setText does not raise editingFinished, so without
            // this line the pick would change the text alone.
            values[index] = d;
            checkInputs();
        });
    }
    button->setMenu(menu);
    button->setStyleSheet(menuButtonStyleSheet());
}
