#ifndef RULESCREENFORM_H
#define RULESCREENFORM_H

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "motordb/motorrecords.h"
#include "servo/conditionscreening.h"

class MotorDatabase;
class QComboBox;
class QModelIndex;
class ServoTableModel;
class VisibleRowWidgets;

namespace Ui {
class RuleScreenForm;
}

// The page of the condition-screening mode: conditions on the left, the
// motors found on the right with an add button per row, and the selection
// list the user collects, viewed and exported in the selection-result list.
class RuleScreenForm : public QWidget
{
    Q_OBJECT
public:
    explicit RuleScreenForm(MotorDatabase *motorDb, QWidget *parent = nullptr);
    ~RuleScreenForm() override;

    QList<ServoMotorRecord> selectionRows;
    // The quantity and remark typed in the list beside selection row i; rows
    // without one show "1" and no remark.
    QList<MotorListNote> selectionNotes;
    // Whether the list was exported at its last viewing; every add clears it.
    bool selectionSaved = false;
    // Kept selections that no list wrote to a file since they last changed:
    // the main window asks before it drops the page.
    bool hasUnexportedSelections() const { return !selectionRows.isEmpty() && !selectionSaved; }

    // Runs the selection-result list and returns whether it was exported.
    bool showSelectionResult();

    // The selection-result list lives above this page: whoever makes the page
    // hands in how to run it (rows and notes in and back, whether they were
    // written to a file already; true when they are in one).
    using ListRunner = std::function<bool(QList<ServoMotorRecord> *rows,
                                          QList<MotorListNote> *notes, bool exportedBefore)>;
    void setListRunner(ListRunner runner) { listRunner = std::move(runner); }

    // Replaces the result list by the motors of the database that pass the
    // conditions the boxes show.
    void screenByRules(MotorDatabase *database);
    // The conditions as the boxes show them, in the order a record is tested.
    QList<ConditionScreening::Condition> currentConditions() const;
    const QList<ServoMotorRecord> &foundRows() const { return screenedRows; }

public slots:
    void on_lookSelResBtn_clicked();
    void on_searchBtn_clicked();
    void on_tableWidget_clicked(const QModelIndex &index);
    void on_ModelSearchBtn_clicked();
    void addSevro();
    void on_resetConditionBtn_clicked();
    void on_pBox_currentIndexChanged(int index);
    void on_flangBox_currentIndexChanged(int index);
    void on_TBox_currentIndexChanged(int index);
    void on_SpeedBox_currentIndexChanged(int index);
    void on_maxVBox_currentIndexChanged(int index);
    void on_pBox_2_currentIndexChanged(int index);
    void on_flangBox_2_currentIndexChanged(int index);
    void on_TBox_2_currentIndexChanged(int index);
    void on_SpeedBox_2_currentIndexChanged(int index);
    void on_maxVBox_2_currentIndexChanged(int index);

private:
    void initResultTable();
    void fillResultTable();
    void guardLow(QComboBox *low, QComboBox *high, int index);
    void guardHigh(QComboBox *low, QComboBox *high, int index);

    Ui::RuleScreenForm *ui;
    QList<ServoMotorRecord> screenedRows;
    QStringList torquePresets;
    QStringList powerPresets;
    MotorDatabase *motorDb;
    ListRunner listRunner;
    ServoTableModel *tableModel = nullptr;
    // The add buttons of the rows in sight.
    VisibleRowWidgets *addButtons = nullptr;
};

#endif // RULESCREENFORM_H
