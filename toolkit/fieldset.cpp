/*
 * Runs a table of numeric inputs over arrays that the form owns: stored values, display factors
 * and guards. bind must come before add, which already writes a factor. Typed text goes through
 * commit, unit changes through changeUnit and calculator totals through runCalculator. These
 * redisplay the value but do not check it, so the caller runs checkAll or checkOne afterwards.
 */
#include "toolkit/fieldset.h"

#include "toolkit/formstyle.h"
#include "toolkit/inputcommit.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/numberdisplay.h"

#include <QLineEdit>

FieldSet::FieldSet(double* values, double* unitFactors, char* guards)
{
    bind(values, unitFactors, guards);
}

void FieldSet::bind(double* v, double* f, char* g)
{
    values = v;
    factors = f;
    guards = g;
}

void FieldSet::add(const NumericField& field)
{
    Q_ASSERT(field.edit);
    factors[field.index] = 1.0;
    list.append(field);
}

void FieldSet::clear()
{
    list.clear();
}

// Returns a pointer into the list, good only until the next add or clear. If an index was added
// twice, the earlier field wins.
const NumericField* FieldSet::find(int index) const
{
    for (const NumericField& f : list) {
        if (f.index == index)
            return &f;
    }
    return nullptr;
}

QLineEdit* FieldSet::edit(int index) const
{
    const NumericField* f = find(index);
    return f ? f->edit : nullptr;
}

void FieldSet::commit(int index)
{
    const NumericField* f = find(index);
    if (!f)
        return;
    commitLineEdit(guards, values, factors, index, f->edit->text(), f->edit, f->commitMin,
                   f->commitMax);
    // The shared commit has just written the text in its own format; this replaces it with the
    // as-needed one.
    if (asNeeded)
        showChangedValue(index);
}

void FieldSet::showChangedValue(int index) const
{
    if (!asNeeded)
        showValue(index);
    else if (QLineEdit* e = edit(index))
        setEditNumber(values[index] * factors[index], e);
}

bool FieldSet::checkField(const NumericField& f) const
{
    const double v = values[f.index];
    // Written so that NaN is outside as well.
    const bool inRange = v >= f.checkMin && v <= f.checkMax;
    if (!inRange)
        setFieldStyleSheet(f.edit, errorStyleSheet());
    else
        setFieldStyleSheet(f.edit,
                           ownNormal ? normal : readStyleSheet(QStringLiteral(":/rec/Edit.qss")));
    return inRange;
}

bool FieldSet::checkAll() const
{
    bool ok = true;
    // checkField stands left of && so that it runs for each field; the other way round, one bad
    // field would leave the borders of later ones stale.
    for (const NumericField& f : list)
        ok = checkField(f) && ok;
    return ok;
}

bool FieldSet::checkOne(int index) const
{
    const NumericField* f = find(index);
    // An index with no field in the table counts as valid.
    return f ? checkField(*f) : true;
}

void FieldSet::changeUnit(int index, int item)
{
    const NumericField* f = find(index);
    if (!f || !f->unitFactor)
        return;
    // Only the factor moves: a stored 0.5 shown with factor 1 as 0.5 reads 500 with factor 1000.
    factors[index] = f->unitFactor(item);
    showChangedValue(index);
}

void FieldSet::showValue(int index, char format, int precision) const
{
    if (QLineEdit* e = edit(index))
        e->setText(QString::number(values[index] * factors[index], format, precision));
}

bool FieldSet::runCalculator(int index, JCalculateDialog& dialog, bool takeMass)
{
    // The dialog keeps its rows between runs, but only a run ended with OK sets
    // a total: a run closed without it must not bring back an earlier total
    // over a value typed since.
    dialog.totalInertia = 0;
    dialog.totalMass = 0;
    dialog.exec();
    const double total = takeMass ? dialog.totalMass : dialog.totalInertia;
    const double old = values[index];
    if (total != 0)
        values[index] = total;
    showChangedValue(index);
    // Compared with the old value, so a run that returns the same number reports no change.
    return values[index] != old;
}
