#ifndef SELECTIONKEEPING_H
#define SELECTIONKEEPING_H

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "motordb/drivecodes.h"
#include "results/selectiondialog.h"

class QLineEdit;
class QStackedWidget;
class QWidget;

// How a calculator keeps its selections and their data-sheet pictures in
// step (new names, where a new picture goes, what it adopts from the list),
// and the drive fields its drive-and-cable dialog shows.

// "选型%1" with n.
QString selectionName(int n);
// The lowest n whose name "选型n" none of the held names is.
int lowestFreeSelectionNumber(const QStringList& heldNames);

// Puts the picture of the kept dialog at the dialog's index; at the end when
// the dialog is not among the selections.
void insertPicture(ReportPictures& pictures, const SelectionDialogs& selections,
                   const SelectionDialog* dialog, const QPixmap& picture);

// The pictures to keep after the selection list closed: each remaining
// selection keeps its picture from before, so a delete anywhere leaves picture
// i with selection i (pointers are compared, never followed).
ReportPictures adoptedPictures(const SelectionDialogs& before, const ReportPictures& picturesBefore,
                               const SelectionDialogs& after);

// Numbers a new selection and puts it after the kept ones: the lowest free
// "选型n". The list and the workbook show the selections in the order they
// were made, whatever the user renamed; placing by number put a new "选型0"
// before a renamed first one. D has the selectionNumber and setSelectionIndex
// of the drive-and-cable dialogs; a kept selection without a name entry
// counts under its own number.
template <class D>
void placeNewSelection(SelectionDialogs& kept, D* dialog, int nameIndex)
{
    QStringList names;
    for (SelectionDialog* d : kept) {
        const auto* k = static_cast<const D*>(d);
        names << k->selectionResult.value(nameIndex, selectionName(k->selectionNumber));
    }
    dialog->setSelectionIndex(lowestFreeSelectionNumber(names));
    kept.append(dialog);
}

// Runs a new selection's dialog modally. An accepted dialog stays among the
// kept selections and true is returned; a cancelled one leaves them and is
// deleted.
bool runNewSelection(SelectionDialogs& kept, SelectionDialog* dialog);

// The data sheet's picture: shows the sheet page of the stack, grabs the
// form's area of that page, goes back to the candidate table (page 1), shows
// the picture in the report dialog and keeps it at the dialog's place among
// the selections.
void showAndKeepSheetPicture(QWidget* form, QStackedWidget* stack, QWidget* sheetPage,
                             const SelectionDialogs& selections, const SelectionDialog* dialog,
                             ReportPictures& pictures);

// The drive-and-cable dialogs' drive fields: the row of the drive table the
// model is chosen by (empty when none fits) and its currents, "N/A" in all
// three without a row, so no blank reads as a chosen drive. Returns the row.
QStringList showChosenDrive(const QList<QStringList>& driveTable, const QString& driveModel,
                            QLineEdit* model, QLineEdit* ratedCurrent, QLineEdit* peakCurrent);

// The braking check in the dialogs' three fields: "ok" or "N/A", the
// resistance and the power.
void showBraking(const DriveCodes::Braking& braking, QLineEdit* needed, QLineEdit* resistance,
                 QLineEdit* power);

#endif // SELECTIONKEEPING_H
