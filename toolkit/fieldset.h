#ifndef FIELDSET_H
#define FIELDSET_H

#include <QString>
#include <QVector>

class JCalculateDialog;
class QLineEdit;

// Factor table of a unit combo: combo index -> display units per stored unit.
using UnitFactorFn = double (*)(int);

// One numeric input of a form. The form keeps its values, display factors and
// re-entrancy guards in parallel arrays; index is the field's entry in them.
// Bounds are in the stored unit and inclusive: a typed value outside the commit
// bounds is not taken, a stored value outside the check bounds marks the field
// red and makes the form invalid.
struct NumericField
{
    int index = 0;
    QLineEdit* edit = nullptr;
    UnitFactorFn unitFactor = nullptr; // table of the field's unit box, none for a fixed unit
    double commitMin = 0;
    double commitMax = 0;
    double checkMin = 0;
    double checkMax = 0;
};

// The one field machinery of the input forms: commit, range check with the red
// border, unit change and the inertia calculator, over a table of fields. The
// form owns the arrays and the widgets; it connects its own slots (by name, as
// its designer form has them) and hands each event to the set.
class FieldSet
{
public:
    FieldSet() = default;
    FieldSet(double* values, double* unitFactors, char* guards);

    void bind(double* values, double* unitFactors, char* guards);
    // Appends a field. Its display factor becomes 1, the factor of a unit box's
    // first item: a factor left behind by an earlier table on the same arrays
    // would make a typed value land in the wrong unit.
    void add(const NumericField& field);
    void clear();

    int size() const { return list.size(); }
    const NumericField& at(int k) const { return list.at(k); }
    const QVector<NumericField>& fields() const { return list; }
    const NumericField* find(int index) const;
    QLineEdit* edit(int index) const;

    // The normal look a field gets back when its error style is lifted (the
    // form's own copy, possibly empty); until set, the text of ":/rec/Edit.qss".
    void setNormalStyle(const QString& sheet)
    {
        normal = sheet;
        ownNormal = true;
    }

    // The shared commit of the field's typed text (commitLineEdit): a text that
    // is no number or leaves the commit bounds keeps the stored value, and the
    // field shows it again. Checks nothing.
    void commit(int index);
    // After a commit, a unit change or a calculator run the field shows its
    // value with only the decimals it needs (setEditNumber), as the calculators
    // do, instead of three fixed ones or 'g'.
    void showCommitsAsNeeded() { asNeeded = true; }
    // Every field against its check bounds (each shows its own state; NaN is
    // outside). True when all are inside.
    bool checkAll() const;
    bool checkOne(int index) const;
    // The field's unit box moved to item: its factor follows, the field shows the
    // stored value in the new unit; value, style and validity stay.
    void changeUnit(int index, int item);
    // The field shows stored value x factor in the given number format.
    void showValue(int index, char format = 'g', int precision = 6) const;
    // Runs the inertia calculator for the field and takes its inertia (or its
    // mass) only when the run ended with OK and gave a total other than 0; a
    // run closed any other way leaves the value as it was. The field shows its
    // value ('g', 6, or as needed) afterwards. Returns whether the value changed.
    bool runCalculator(int index, JCalculateDialog& dialog, bool takeMass = false);

private:
    bool checkField(const NumericField& f) const;
    // The field shows its value after a change: as needed, or ('g', 6).
    void showChangedValue(int index) const;

    double* values = nullptr;
    double* factors = nullptr;
    char* guards = nullptr;
    QString normal;
    bool ownNormal = false;
    QVector<NumericField> list;
    bool asNeeded = false;
};

#endif // FIELDSET_H
