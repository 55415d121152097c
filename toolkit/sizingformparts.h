#ifndef SIZINGFORMPARTS_H
#define SIZINGFORMPARTS_H

#include <QStringList>
#include <QVector>

#include "toolkit/fieldset.h"
#include "toolkit/profilephases.h"

#include <initializer_list>

class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QTableWidget;
class QWidget;

// Pieces the profile-based sizing forms (direct drive, linear motor, linear
// module) share.

// The profile's figures in the form's result fields: top speed,
// acceleration, the accelerating, braking and constant phase times and the
// cycle time.
void showPhaseFigures(const ProfilePhases& p, QLineEdit* maxSpeed, QLineEdit* acceleration,
                      QLineEdit* accelTime, QLineEdit* decelTime, QLineEdit* constantTime,
                      QLineEdit* cycleTime);

// The largest value a calculator input takes.
constexpr double calculatorInputMax = 999999.99;

// One input of a calculator: a typed value is taken and a stored one is
// valid within the same bounds.
struct CalculatorField
{
    int index;
    QLineEdit* edit;
    double min;
    double max = calculatorInputMax;
    UnitFactorFn unit = nullptr; // for a field with a unit box
};

// Binds the field set to the form's stores, gives it the normal line-edit
// style and adds the fields; returns that style for the form's own use.
QString bindFieldStore(FieldSet& fields, double* values, double* factors, char* guards,
                       std::initializer_list<CalculatorField> table);

// A calculator's refusal: the information box "警告" with the text and a
// single Cancel button, run modally without parent.
void showRefusal(const QString& text);

// A left or right press on the form outside the focused line edit ends its
// edit, so the typed value is committed.
void endEditOnPress(QWidget* form, QMouseEvent* event);

// The candidate table look: light-blue row selection, wide scroll bars, per
// pixel scrolling, one row selected at a time, no editing, no row header.
void setUpCandidateTable(QTableWidget* table, const QStringList& headings,
                         const QVector<int>& widths);

// The pointer read-out's labels before their first reading: the force or
// torque text blue, the speed text green; the form's label style sheet would
// leave them black.
void styleReadoutLabels(QLabel* force, QLabel* speed);

// The data-sheet table: 22 rows by 8 columns of fixed widths, 1100 by 663
// pixels, no headers, no editing, with the chart over the upper right
// quarter (rows 0 to 9, columns 4 to 7).
void setUpDataSheet(QTableWidget* sheet, QWidget* chart);

// Fills the candidate table afresh: row i shows the texts of rows[i] from
// column 1 on, centred, and an add button in column 0 tied to its model item
// (column 1). Returns the buttons, for the form to connect.
QList<QPushButton*> fillCandidateRows(QTableWidget* table, const QList<QStringList>& rows);

// Centres the text of every item of the table.
void centreAllItems(QTableWidget* table);

#endif // SIZINGFORMPARTS_H
