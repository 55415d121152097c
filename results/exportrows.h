#ifndef EXPORTROWS_H
#define EXPORTROWS_H

#include <QList>
#include <QStringList>

#include "results/selectiontypes.h"

class QAxObject;

// One exported row (general list, 4 texts) or one exported selection
// (direct drive and linear motor 13 texts, linear module 16).
using ExportRow = QStringList;

enum class ExportLayout {
    General,         // four columns, one row per motor
    Selections,      // linear-motor and direct-drive blocks, columns A to D
    ModuleSelections // linear-module blocks, columns A to F
};

// The export rows of the kept selections of each calculator.
QList<ExportRow> buildDdrExportRows(const QList<SelectionResult>& selections);
QList<ExportRow> buildLinearExportRows(const QList<SelectionResult>& selections);
QList<ExportRow> buildModuleExportRows(const QList<SelectionResult>& selections);

// The name a chosen file is written under: a typed ".xlsx" or ".csv" (in any
// case) decides; any other name gets the suffix of the file type chosen in
// the save dialog (".xlsx" unless its filter is the csv one), so a file
// always says what it holds.
QString exportFileName(const QString& chosen, const QString& chosenFilter = QString());
bool isCsvFileName(const QString& fileName);

// The csv text of the rows in the layout (the file puts the UTF-8 byte-order
// mark before it): LF line ends, fields with a comma, a double quote, CR or
// LF quoted with inner quotes doubled.
QString exportCsvText(ExportLayout layout, const QList<ExportRow>& rows);

// Writes the rows in the layout on a sheet of the automation layer. False,
// with the member that gave no object in *failedMember, when a range could
// not be had.
bool writeExportSheet(QAxObject* sheet, ExportLayout layout, const QList<ExportRow>& rows,
                      QString* failedMember);

#endif // EXPORTROWS_H
