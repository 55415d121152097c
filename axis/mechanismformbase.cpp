#include "axis/mechanismformbase.h"

#include "toolkit/inputcommit.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/numberdisplay.h"

#include <QLineEdit>

MechanismFormBase::MechanismFormBase(char* editGuards, double* values, double* unitFactors,
                                     QWidget* parent)
    : QWidget(parent)
    , editGuards(editGuards)
    , values(values)
    , unitFactors(unitFactors)
{
}

MechanismFormBase::~MechanismFormBase()
{
    qDeleteAll(ownDialogs);
}

QString MechanismFormBase::editName(int index)
{
    return index == 0 ? QStringLiteral("lineEdit") : QStringLiteral("lineEdit_%1").arg(index);
}

void MechanismFormBase::bindFields(const MechanismField* table, int count)
{
    fieldTable.clear();
    fieldEdits.clear();
    for (int k = 0; k < count; ++k) {
        QLineEdit* edit = findChild<QLineEdit*>(editName(table[k].index));
        Q_ASSERT(edit);
        edit->setToolTip(QString::fromUtf8(table[k].toolTip));
        // The unit boxes start on their stored units: a factor left behind by an
        // earlier form on the same store would make a typed value land in the
        // wrong unit.
        unitFactors[table[k].index] = 1.0;
        fieldTable.append(table[k]);
        fieldEdits.append(edit);
    }
}

const MechanismField* MechanismFormBase::field(int index) const
{
    for (const MechanismField& f : fieldTable) {
        if (f.index == index)
            return &f;
    }
    return nullptr;
}

QLineEdit* MechanismFormBase::fieldEdit(int index) const
{
    for (int k = 0; k < fieldTable.size(); ++k) {
        if (fieldTable[k].index == index)
            return fieldEdits[k];
    }
    return nullptr;
}

bool MechanismFormBase::checkInputs()
{
    bool ok = true;
    for (int k = 0; k < fieldTable.size(); ++k) {
        const MechanismField& f = fieldTable[k];
        ok = checkRange(values, f.index, fieldEdits[k], f.checkMin, f.checkMax) && ok;
    }
    emit loaddataok(ok);
    return ok;
}

void MechanismFormBase::showStoredValues()
{
    for (int k = 0; k < fieldTable.size(); ++k)
        fieldEdits[k]->setText(formatNumber3(values[fieldTable[k].index]));
    checkInputs();
}

void MechanismFormBase::commitField(int index)
{
    const MechanismField* f = field(index);
    QLineEdit* edit = fieldEdit(index);
    if (!f || !edit)
        return;
    commitLineEdit(editGuards, values, unitFactors, index, edit->text(), edit, f->commitMin,
                   f->commitMax);
    checkInputs();
}

void MechanismFormBase::showGeneral(int index)
{
    if (QLineEdit* edit = fieldEdit(index))
        edit->setText(QString::number(values[index] * unitFactors[index], 'g', 6));
}

void MechanismFormBase::changeUnit(int index, int item)
{
    const MechanismField* f = field(index);
    if (!f || !f->unitFactor)
        return;
    unitFactors[index] = f->unitFactor(item);
    showGeneral(index);
}

void MechanismFormBase::runCalculator(int index, JCalculateDialog*& dialog, bool childOfForm)
{
    if (!dialog) {
        dialog = new JCalculateDialog(childOfForm ? this : nullptr);
        if (!childOfForm)
            ownDialogs.append(dialog);
    }
    // The dialog keeps its rows between runs, but only a run ended with OK sets a
    // total: a run closed without it must leave the field as it was, not bring
    // back the total of an earlier run over a value typed since.
    dialog->totalInertia = 0;
    dialog->exec();
    if (dialog->totalInertia != 0)
        values[index] = dialog->totalInertia;
    showGeneral(index);
    checkInputs();
}
