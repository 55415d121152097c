#ifndef SELECTIONEXPORT_H
#define SELECTIONEXPORT_H

#include <QList>

#include "results/exportrows.h"
#include "results/selectiondialog.h"

class QPushButton;
class QWidget;

// The whole export of the list's 导出 button: "没有可导出数据！" when there are
// no rows, the button shows "导出中..." while it runs, the save dialog, then a
// csv text or a workbook in the layout, and the closing message. The dialog is
// the parent of the save dialog, the message boxes and the automation objects.
// True only when a file was really written: a cancel, an empty list, a
// refused target (one of the program's own files) or any failure gives
// false, and a failure shows "警告" with the reason and the path.
bool exportRows(QWidget* dialog, QPushButton* outBtn, ExportLayout layout,
                const QList<ExportRow>& rows);

#endif // SELECTIONEXPORT_H
