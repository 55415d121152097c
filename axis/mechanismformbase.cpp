/*
 * Carries the editing that the mechanism forms share: table rows become NumericField records in
 * one field set, and typed text, unit changes and calculator totals pass through that set to the
 * arrays handed to the constructor. The form keeps bare pointers to these arrays, so they must
 * outlive it. bindFields has to run after the derived form has built its widgets and before values
 * are shown. Commits and calculator runs end in checkInputs, which emits loaddataok; a unit change
 * does not.
 */
#include "axis/mechanismformbase.h"

#include "toolkit/jcalculatedialog.h"
#include "toolkit/numberdisplay.h"

#include <QLineEdit>

MechanismFormBase::MechanismFormBase(char* editGuards, double* values, double* unitFactors,
                                     QWidget* parent)
    : QWidget(parent)
    , editGuards(editGuards)
    , values(values)
    , unitFactors(unitFactors)
    , fieldSet(values, unitFactors, editGuards)
{
}

MechanismFormBase::~MechanismFormBase()
{
    // Calculators created with the form as parent are not in this list; Qt deletes those with
    // their parent.
    qDeleteAll(ownDialogs);
}

QString MechanismFormBase::editName(int index)
{
    return index == 0 ? QStringLiteral("lineEdit") : QStringLiteral("lineEdit_%1").arg(index);
}

void MechanismFormBase::bindFields(const MechanismField* table, int count)
{
    fieldTable.clear();
    fieldSet.clear();
    for (int k = 0; k < count; ++k) {
        QLineEdit* edit = findChild<QLineEdit*>(editName(table[k].index));
        // A table row needs a line edit with the matching object name; debug builds stop here when
        // it is missing.
        Q_ASSERT(edit);
        edit->setToolTip(QString::fromUtf8(table[k].toolTip));
        NumericField f;
        f.index = table[k].index;
        f.edit = edit;
        f.unitFactor = table[k].unitFactor;
        f.commitMin = table[k].commitMin;
        f.commitMax = table[k].commitMax;
        f.checkMin = table[k].checkMin;
        f.checkMax = table[k].checkMax;
        fieldSet.add(f);
        fieldTable.append(table[k]);
    }
}

QLineEdit* MechanismFormBase::fieldEdit(int index) const
{
    return fieldSet.edit(index);
}

bool MechanismFormBase::checkInputs()
{
    const bool ok = fieldSet.checkAll();
    emit loaddataok(ok);
    return ok;
}

void MechanismFormBase::showStoredValues()
{
    for (const NumericField& f : fieldSet.fields())
        f.edit->setText(formatNumber3(values[f.index]));
    checkInputs();
}

void MechanismFormBase::commitField(int index)
{
    // An index outside the bound table is ignored, without a check or a signal.
    if (!fieldSet.find(index))
        return;
    fieldSet.commit(index);
    checkInputs();
}

void MechanismFormBase::showGeneral(int index)
{
    fieldSet.showValue(index);
}

void MechanismFormBase::changeUnit(int index, int item)
{
    fieldSet.changeUnit(index, item);
}

void MechanismFormBase::runCalculator(int index, JCalculateDialog*& dialog, bool childOfForm)
{
    // The reference is the derived form's own member, so the dialog created here is found again on
    // the next click.
    if (!dialog) {
        dialog = new JCalculateDialog(childOfForm ? this : nullptr);
        if (!childOfForm)
            ownDialogs.append(dialog);
    }
    fieldSet.runCalculator(index, *dialog);
    checkInputs();
}
