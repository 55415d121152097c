#ifndef XLSXREADER_H
#define XLSXREADER_H

#include <QString>

#include "platform/sheetdata.h"

// Reads an .xlsx workbook (a zip of SpreadsheetML parts) into memory: every
// sheet the workbook lists, in workbook order, with its cell values, merges
// and column widths. Shared strings, inline strings, numbers, booleans and
// formula results are read; styles are not. False, with a reason in *error, when the file is not a
// readable workbook or any part it holds is damaged (bad CRC, cut short, not well-formed,
// too big, a sheet part listed twice): a damaged workbook is never read in part.
bool readXlsxWorkbook(const QString &path, WorkbookData *workbook, QString *error = nullptr);

#endif // XLSXREADER_H
