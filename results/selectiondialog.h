#ifndef SELECTIONDIALOG_H
#define SELECTIONDIALOG_H

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QVector>

#include "results/selectiontypes.h"

// What the selection-result list needs of a calculator's drive-and-cable
// dialog (direct-drive ddrSevDia, linear addSevDialog): a kept dialog that can
// run again with its earlier choices, and the texts it left. The list deletes
// a removed selection through the virtual destructor.
class SelectionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SelectionDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~SelectionDialog() override = default;

    SelectionResult selectionResult; // rebuilt by the dialog's OK
    bool accepted = false;           // set by OK, cleared by Cancel
};

// A calculator's kept selections, in selection order.
using SelectionDialogs = QVector<SelectionDialog*>;

// The texts the kept dialogs left, in selection order; a null entry is skipped.
inline QList<SelectionResult> selectionResultsOf(const SelectionDialogs& selections)
{
    QList<SelectionResult> results;
    for (const SelectionDialog* dialog : selections) {
        if (dialog)
            results << dialog->selectionResult;
    }
    return results;
}

// The data-sheet pictures a calculator keeps: picture i belongs to selection i.
using ReportPictures = QList<QPixmap>;

#endif // SELECTIONDIALOG_H
