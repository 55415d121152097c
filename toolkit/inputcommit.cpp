/*
 * Turns typed text into stored values and back. A commit tests the text against the numeric
 * pattern, divides it by the display factor, holds the result to bounds in the stored unit and
 * writes the value that stands back to the edit. Factors must not be 0. The range check is a
 * separate step that changes only the field's style.
 */
#include "toolkit/inputcommit.h"

#include "toolkit/formstyle.h"
#include "toolkit/numberdisplay.h"

#include <QLineEdit>
#include <QRegularExpression>

QString numericPatternText()
{
    // The alternatives are a whole number of two or more digits, a single digit, and each of these
    // with decimals, so 10, 0, -2.5 and 0.05 match.
    return QStringLiteral("(-?[1-9][0-9]+)|(-?[0-9])|(-?[1-9]\\d+\\.\\d+)|(-?[0-9]\\.\\d+)");
}

bool isNumericText(const QString& text)
{
    // Anchored around the whole alternation: anchoring only its ends would
    // let "1.", "05", "+1" or "1e3" through. \d stays ASCII (no Unicode
    // property option), so full-width digits are refused rather than read as 0.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(numericPatternText()));
    return re.match(text).hasMatch();
}

void setFieldStyleSheet(QWidget* field, const QString& sheet)
{
    // Setting a sheet makes Qt restyle the widget, so repeated checks with the same result skip
    // it.
    if (field->styleSheet() != sheet)
        field->setStyleSheet(sheet);
}

QString errorStyleSheet()
{
    return QStringLiteral(
        " border: 2px solid red;border-radius: 3px;padding: 1px 2px 1px 3px;color: #000;"
        "font: normal normal 12px \"Microsoft YaHei\";background: transparent;"
        "background-color:  rgb(255,255,255);");
}

QString commitText(double shown)
{
    // Three fixed decimals would show 0.0004 as 0.000.
    if (shown < 0.001)
        return QString::number(shown, 'g', 6);
    return QString::number(shown, 'f', 3);
}

void setEditNumber(double x, QLineEdit* edit)
{
    edit->setText(formatNumber(x, 3));
}

namespace {

template <typename Guard>
void commitImpl(Guard* guards, double* values, double* factors, int i, const QString& text,
                QLineEdit* edit, double min, double max)
{
    // setText below emits textChanged, and a slot on it may commit the same field again; the guard
    // makes that inner call return at once.
    if (guards[i])
        return;
    guards[i] = 1;
    const double old = values[i];
    // The edit shows rounded text: without this test, leaving an untouched field that reads 1.235
    // would overwrite a stored 1.23456. setText clears the modified flag, so the next commit
    // starts afresh.
    const bool edited = !edit || edit->isModified() || text != edit->text();
    double shown;
    if (edited && isNumericText(text)) {
        double v = text.toDouble() / factors[i];
        values[i] = v;
        // Typed 250 with factor 1000 is tested as 0.25.
        if (v < min || v > max) {
            values[i] = old;
            v = old;
        }
        shown = v * factors[i];
    } else {
        shown = factors[i] * values[i];
    }
    if (edit)
        edit->setText(commitText(shown));
    guards[i] = 0;
}

} // namespace

void commitLineEdit(char* guards, double* values, double* factors, int index, const QString& text,
                    QLineEdit* edit, double min, double max)
{
    commitImpl(guards, values, factors, index, text, edit, min, max);
}

void commitLineEdit(bool* guards, double* values, double* factors, int index, const QString& text,
                    QLineEdit* edit, double min, double max)
{
    commitImpl(guards, values, factors, index, text, edit, min, max);
}

bool checkRange(const double* values, int index, QWidget* field, double min, double max)
{
    // Both bounds are inclusive and in the stored unit.
    if (values[index] < min || values[index] > max) {
        setFieldStyleSheet(field, errorStyleSheet());
        return false;
    }
    setFieldStyleSheet(field, readStyleSheet(QStringLiteral(":/rec/Edit.qss")));
    return true;
}
