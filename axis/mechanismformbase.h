#ifndef MECHANISMFORMBASE_H
#define MECHANISMFORMBASE_H

#include <QList>
#include <QVector>
#include <QWidget>

#include "toolkit/fieldset.h"

class JCalculateDialog;
class QLineEdit;

// One numeric input of a load-mechanism form. Bounds are in the stored unit and
// inclusive: a typed value outside the commit bounds is not taken, a stored value
// outside the check bounds marks the field and makes the form invalid.
struct MechanismField
{
    int index;               // entry of the load input store, edited by lineEdit_<index>
    const char* unitBox;     // object name of the field's unit combo, nullptr when none
    UnitFactorFn unitFactor; // factor table of that combo, nullptr when none
    double commitMin;
    double commitMax;
    double checkMin;
    double checkMax;
    const char* toolTip; // range in the stored unit, "最小：…\n最大：…"
};

// What the six mechanism forms share: each edits its own slice of the load
// page's store (values, display factors and commit guards, owned by the page)
// through a table of its fields. The derived form builds its widgets, binds its
// table and relays its by-name slots to commitField, changeUnit and runCalculator.
class MechanismFormBase : public QWidget
{
    Q_OBJECT
public:
    ~MechanismFormBase() override;

    // Checks every field of the slice against its check bounds (every one, so each
    // shows its own state), emits loaddataok with the result and returns it.
    bool checkInputs();

    // Every field shows formatNumber3 of its stored value, without a unit
    // factor; then checkInputs.
    void showStoredValues();

    const QVector<MechanismField>& fields() const { return fieldTable; }
    QLineEdit* fieldEdit(int index) const;

    // Object name of the line edit of a store entry ("lineEdit" for entry 0).
    static QString editName(int index);

signals:
    void loaddataok(bool isok);

protected:
    MechanismFormBase(char* editGuards, double* values, double* unitFactors, QWidget* parent);

    // Takes the form's field table once its widgets exist: finds each line edit,
    // gives it its tooltip and sets the field's display factor to 1, the factor of
    // the unit box's initial item.
    void bindFields(const MechanismField* table, int count);

    // The shared commit of the typed text of a field, then checkInputs.
    void commitField(int index);
    // A unit combo of a field moved to item: the field shows its stored value in
    // the new unit ('g', 6); the stored value, the style and validity stay.
    void changeUnit(int index, int item);
    // Runs the inertia calculator of a field (created on first use, kept for the
    // form's life) and takes its total when the user confirmed it with OK.
    void runCalculator(int index, JCalculateDialog*& dialog, bool childOfForm);
    // The field shows its stored value x factor in the format 'g', 6.
    void showGeneral(int index);

    char* editGuards;
    double* values;
    double* unitFactors;

private:
    QVector<MechanismField> fieldTable;
    FieldSet fieldSet;
    QList<JCalculateDialog*> ownDialogs; // the parentless calculators, released with the form
};

#endif // MECHANISMFORMBASE_H
