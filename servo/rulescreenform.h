#ifndef RULESCREENFORM_H
#define RULESCREENFORM_H

#include <QList>
#include <QWidget>

#include "motordb/motorrecords.h"

class MotorDatabase;

// Placeholder of the condition-screening page: holds the collected motors and
// runs the selection-result list over them; the screening itself replaces it.
class RuleScreenForm : public QWidget
{
    Q_OBJECT
public:
    explicit RuleScreenForm(MotorDatabase *motorDb, QWidget *parent = nullptr);

    QList<ServoMotorRecord> selectionList;
    bool selectionSaved = false;

    // Runs the selection-result list and returns whether it was exported.
    bool showSelectionResult();

public slots:
    void on_lookSelResBtn_clicked();

private:
    MotorDatabase *motorDb;
};

#endif // RULESCREENFORM_H
