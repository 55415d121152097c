#ifndef SELRESULTDIALOG_H
#define SELRESULTDIALOG_H

#include <QDialog>
#include <QList>

#include "motordb/motorrecords.h"

// Placeholder of the selection-result list: keeps its own copy of the list
// and names itself. The real list, its export and its reports replace it.
class SelResultDialog : public QDialog
{
    Q_OBJECT
public:
    SelResultDialog(const QList<ServoMotorRecord> *list, QWidget *parent = nullptr);

    QList<ServoMotorRecord> generalList;
    bool exported = false;
};

#endif // SELRESULTDIALOG_H
