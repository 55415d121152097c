#include "results/selectionexport.h"

// Stand-in until the export lands: builds nothing and writes nothing.
QList<ExportRow> buildDdrExportRows(const SelectionDialogs&) { return {}; }
QList<ExportRow> buildLinearExportRows(const SelectionDialogs&) { return {}; }
QList<ExportRow> buildModuleExportRows(const SelectionDialogs&) { return {}; }

bool exportRows(QWidget*, QPushButton*, ExportLayout, const QList<ExportRow>&)
{
    return false;
}
