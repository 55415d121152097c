#ifndef INPUTCOMMIT_H
#define INPUTCOMMIT_H

#include <QString>

class QLineEdit;
class QWidget;

// The one numeric pattern every input is checked against (whole text, case-
// sensitive): optional minus, digits without a leading zero, optional point
// with at least one digit after it. No plus, exponent, comma or spaces.
QString numericPatternText();

// True when the whole text matches the numeric pattern.
bool isNumericText(const QString& text);

// The style a field with a value outside its check bounds gets.
QString errorStyleSheet();
// Gives field the sheet unless it has that sheet already: setting a sheet
// restyles the widget even when its text is the same, and fields are checked
// on every commit and whenever a page is read.
void setFieldStyleSheet(QWidget* field, const QString& sheet);

// The text a commit shows for a value in display units: below 0.001 (zero and
// negatives too) general format with 6 significant digits, else 3 decimals.
QString commitText(double shown);

// Sets the edit's text to formatNumber(x, 3); no unit factor is applied.
void setEditNumber(double x, QLineEdit* edit);

// Commit of input i of a form's store (guards, values, factors indexed alike):
// a matching text divided by factors[i] becomes values[i] unless it leaves
// [min, max] (stored unit); the edit then shows values[i] x factors[i] again.
// A text the user has not edited (edit not modified and text equal to the
// edit's text) is not parsed: what the field shows is already a rounding of
// the stored value, so committing it would change the value unasked.
// Re-entrant calls for an input whose guard is set return at once.
void commitLineEdit(char* guards, double* values, double* factors, int index, const QString& text,
                    QLineEdit* edit, double min, double max);
void commitLineEdit(bool* guards, double* values, double* factors, int index, const QString& text,
                    QLineEdit* edit, double min, double max);

// Range check of values[index] in [min, max] (NaN counts as inside): the field
// gets the error style or the normal line-edit style read from ":/rec/Edit.qss".
bool checkRange(const double* values, int index, QWidget* field, double min, double max);

#endif // INPUTCOMMIT_H
