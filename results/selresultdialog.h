#ifndef SELRESULTDIALOG_H
#define SELRESULTDIALOG_H

#include <QDialog>
#include <QList>

#include "motordb/motorrecords.h"
#include "results/selectiondialog.h"

// The calculators whose drive-and-cable selections the list shows. Their
// dialogs share one base type here, so the mode says which layout a row has.
enum class SelectionMode { LinearMotor, DirectDrive, LinearModule };

// Placeholder of the selection-result list: keeps its own copy of the list
// and names itself. The real list, its export and its reports replace it.
class SelResultDialog : public QDialog
{
    Q_OBJECT
public:
    // The general list of servo motors (condition screening, chosen motors).
    SelResultDialog(const QList<ServoMotorRecord> *list, QWidget *parent = nullptr);
    // The kept selections of a calculator with their data-sheet pictures.
    SelResultDialog(SelectionMode mode, const ReportPictures &pictures,
                    const SelectionDialogs &selections, QWidget *parent = nullptr);

    QList<ServoMotorRecord> getGeneralRows() const { return generalList; }

    QList<ServoMotorRecord> generalList;
    SelectionDialogs linearSelections;
    SelectionDialogs ddrSelections;
    ReportPictures reportPictures;
    bool exported = false;
};

#endif // SELRESULTDIALOG_H
