#ifndef SELECTIONEXPORT_H
#define SELECTIONEXPORT_H

#include <QList>
#include <QStringList>

#include "results/selectiondialog.h"

class QAxObject;
class QPushButton;
class QWidget;

// One exported row (general list, 4 texts) or one exported selection
// (direct drive and linear motor 13 texts, linear module 16).
using ExportRow = QStringList;

enum class ExportLayout {
    General,         // four columns, one row per motor
    Selections,      // linear-motor and direct-drive blocks, columns A to D
    ModuleSelections // linear-module blocks, columns A to F
};

// The export rows of the kept selections of each calculator.
QList<ExportRow> buildDdrExportRows(const SelectionDialogs& selections);
QList<ExportRow> buildLinearExportRows(const SelectionDialogs& selections);
QList<ExportRow> buildModuleExportRows(const SelectionDialogs& selections);

// The whole export of the list's 导出 button: "没有可导出数据！" when there are
// no rows, the button shows "导出中..." while it runs, the save dialog, then a
// csv text or a workbook in the layout, and the closing message. The dialog is
// the parent of the save dialog, the message boxes and the automation objects.
// True only when a file was really written: a cancel, an empty list, a
// refused target (one of the program's own files) or any failure gives
// false, and a failure shows "警告" with the reason and the path.
bool exportRows(QWidget* dialog, QPushButton* outBtn, ExportLayout layout,
                const QList<ExportRow>& rows);

// The name a chosen file is written under: a typed ".xlsx" or ".csv" (in any
// case) decides; any other name gets the suffix of the file type chosen in
// the save dialog (".xlsx" unless its filter is the csv one), so a file
// always says what it holds.
QString exportFileName(const QString& chosen, const QString& chosenFilter = QString());
bool isCsvFileName(const QString& fileName);

// The csv text of the rows in the layout (the file adds the UTF-8 byte-order
// mark before it): LF line ends, fields with a
// comma, a double quote, CR or LF quoted with inner quotes doubled.
QString exportCsvText(ExportLayout layout, const QList<ExportRow>& rows);

// Writes the rows in the layout on a sheet of the automation layer. False,
// with the member that gave no object in *failedMember, when a range could
// not be had.
bool writeExportSheet(QAxObject* sheet, ExportLayout layout, const QList<ExportRow>& rows,
                      QString* failedMember);

#endif // SELECTIONEXPORT_H
