#ifndef SELRESULTDIALOG_H
#define SELRESULTDIALOG_H

#include <QDialog>
#include <QList>

#include "motordb/motorrecords.h"
#include "results/selectiondialog.h"
#include "results/selectionexport.h"

class QTableWidget;
class QTableWidgetItem;
class RowActionDelegate;

namespace Ui {
class SelResultDialog;
}

// The calculators whose drive-and-cable selections the list shows. Their
// dialogs share one base type here, so the mode says which layout a row has.
enum class SelectionMode { LinearMotor, DirectDrive, LinearModule };

// The item texts of a selection's row, from the name to the resistor need:
// 10 columns for a linear motor or a direct drive, 12 for a linear module.
// A model-and-quantity pair whose tested entry is empty shows two empty cells.
QStringList selectionRowTexts(SelectionMode mode, const SelectionResult& result);
// "N/A" alone, otherwise resistance and power as "47Ω/12.500W".
QString brakeResistorText(const QString& resistance, const QString& power);
// The texts of the cells of each row that hold an item, in column order: what
// the user typed into the general list is what gets exported.
QList<ExportRow> tableExportRows(const QTableWidget& table);

// Runs the general list over the rows for one modal run; the rows become what
// the list leaves, and so do the notes (quantity and remark typed beside each
// row) when given. True when the list was written to a file. exportedBefore:
// what it holds was already written and not changed since; a look at the
// list that changes nothing then keeps it so.
bool runGeneralList(QList<ServoMotorRecord>* rows, QList<MotorListNote>* notes = nullptr,
                    bool exportedBefore = false);
// Runs the list over a calculator's kept selections and their pictures for
// one modal run; both become what the list leaves, each remaining selection
// with its own picture. True when the list was written to a file, or was so
// before (exportedBefore) and nothing changed that a file holds.
bool runSelectionList(SelectionMode mode, SelectionDialogs* selections, ReportPictures* pictures,
                      bool exportedBefore = false);

// "选型结果": the list a selection mode hands over, one row per servo motor
// (general list) or per drive-and-cable selection, with row actions and the
// export. Created without parent for one modal run; the caller reads the lists
// back afterwards. Removed selection dialogs are deleted here, the others are
// left to the caller.
class SelResultDialog : public QDialog
{
    Q_OBJECT
public:
    // The general list of servo motors (condition screening, chosen motors),
    // each with the quantity and remark typed earlier (none: "1" and empty).
    SelResultDialog(const QList<ServoMotorRecord>* list, QWidget* parent = nullptr);
    SelResultDialog(const QList<ServoMotorRecord>* list, const QList<MotorListNote>* notes,
                    QWidget* parent = nullptr);
    // The kept selections of a calculator with their data-sheet pictures.
    SelResultDialog(SelectionMode mode, const ReportPictures& pictures,
                    const SelectionDialogs& selections, QWidget* parent = nullptr);
    ~SelResultDialog() override;

    // The general rows left after the user's deletes, and beside each the
    // quantity and remark it shows.
    QList<ServoMotorRecord> getGeneralRows() const { return generalRows; }
    QList<MotorListNote> getGeneralNotes() const { return generalNotes; }
    // Where each remaining general row stood in the list handed in.
    QList<int> getGeneralOrigins() const { return generalOrigins; }

    bool exported = false;
    bool isModule = false;
    bool isLinearMotor = false;
    bool isDdr = false;
    SelectionDialogs linearSelections;
    SelectionDialogs ddrSelections;
    ReportPictures reportPictures; // picture i belongs to selection i

private slots:
    // The row actions, on the row whose icon was clicked.
    void motorData(int row);
    void deldata(int row);
    void delsevdia(int row);
    void changeData(int row);
    void on_outBtn_clicked();
    void on_clearBtn_clicked();
    void lookPdf(int row);
    void rowAction(int row, int column);
    void noteEdited(QTableWidgetItem* item);

private:
    void setUpTable(const QStringList& labels, int widenedColumns, bool styleScrollBars);
    void initGeneralResultTable();
    void initSelectionResultTable();
    void initModuleResultTable();
    void widenColumns();
    void fitColumnsToTable();

    void fillGeneralRows(const QList<ServoMotorRecord>& list);
    void fillLinearRows();
    void fillDdrRows();
    void fillModuleRows();
    void fillSelectionRows(SelectionMode mode, const SelectionDialogs& selections);
    void setActionColumns(const QStringList& icons);
    SelectionDialogs& modeSelections();

    void exportGeneralList();
    void exportSelections();
    void exportModuleSelections();

    Ui::SelResultDialog* ui;
    RowActionDelegate* actions;
    bool filling = false; // the table is being filled, not typed into
    QList<ServoMotorRecord> generalRows;
    QList<MotorListNote> generalNotes; // note i beside row i
    QList<int> generalOrigins;         // row i was row generalOrigins[i] when handed in
    QList<ExportRow> exportRows;
};

#endif // SELRESULTDIALOG_H
