/*
 * Keeps a calculator's selections and their data-sheet pictures paired by index, and fills the
 * drive and braking fields. A dialog has to be among the selections before its picture is stored,
 * because the picture's index is looked up from it. After the list has run, the pairs are rebuilt
 * by pointer.
 */
#include "results/selectionkeeping.h"

#include "results/pdfdia.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>

QString selectionName(int n)
{
    return QStringLiteral("选型%1").arg(n);
}

int lowestFreeSelectionNumber(const QStringList& heldNames)
{
    // Counting starts at 0, so held names 选型0 and 选型2 give 1.
    int n = 0;
    while (heldNames.contains(selectionName(n)))
        ++n;
    return n;
}

void insertPicture(ReportPictures& pictures, const SelectionDialogs& selections,
                   const SelectionDialog* dialog, const QPixmap& picture)
{
    const int at = selections.indexOf(const_cast<SelectionDialog*>(dialog));
    // Capped at the end: a dialog at index 3 with only 2 pictures held puts its picture at 2.
    pictures.insert(at < 0 ? pictures.size() : qMin(at, pictures.size()), picture);
}

ReportPictures adoptedPictures(const SelectionDialogs& before, const ReportPictures& picturesBefore,
                               const SelectionDialogs& after)
{
    ReportPictures kept;
    for (SelectionDialog* d : after) {
        const int i = before.indexOf(d);
        // A selection that had no picture gets a null one, so the later pictures keep their index.
        kept << (i >= 0 && i < picturesBefore.size() ? picturesBefore.at(i) : QPixmap());
    }
    return kept;
}

bool runNewSelection(SelectionDialogs& kept, SelectionDialog* dialog)
{
    dialog->exec();
    if (dialog->accepted)
        return true;
    // Taken out before the delete, so no dangling pointer stays in the list; after false the
    // caller must not use the dialog.
    kept.removeAll(dialog);
    delete dialog;
    return false;
}

void showAndKeepSheetPicture(QWidget* form, QStackedWidget* stack, QWidget* sheetPage,
                             const SelectionDialogs& selections, const SelectionDialog* dialog,
                             ReportPictures& pictures)
{
    stack->setCurrentWidget(sheetPage);
    // A page the stack has never shown may not have its size yet.
    sheetPage->resize(stack->size());
    // The chart lays out its axes and labels from posted events: let them
    // run, or the picture shows a chart without its labels.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Grabbed while the sheet page is still current, before the stack goes back.
    const QPixmap picture = form->grab(QRect(QPoint(0, 0), sheetPage->size()));
    stack->setCurrentIndex(1);

    PDFDia report(picture, nullptr);
    report.exec();
    insertPicture(pictures, selections, dialog, picture);
}

QStringList showChosenDrive(const QList<QStringList>& driveTable, const QString& driveModel,
                            QLineEdit* model, QLineEdit* ratedCurrent, QLineEdit* peakCurrent)
{
    const QStringList row = DriveCodes::chosenDriveRow(driveTable, driveModel);
    model->setText(row.isEmpty() ? QStringLiteral("N/A") : driveModel);
    ratedCurrent->setText(DriveCodes::driveCurrentText(row, 1, QStringLiteral("Arms")));
    peakCurrent->setText(DriveCodes::driveCurrentText(row, 2, QStringLiteral("Arms")));
    return row;
}

void showBraking(const DriveCodes::Braking& braking, QLineEdit* needed, QLineEdit* resistance,
                 QLineEdit* power)
{
    needed->setText(braking.needed() ? QStringLiteral("ok") : QStringLiteral("N/A"));
    // Both texts are shown as they come, even when braking is not needed.
    resistance->setText(braking.resistance);
    power->setText(braking.power);
}
