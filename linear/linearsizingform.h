#ifndef LINEARSIZINGFORM_H
#define LINEARSIZINGFORM_H

#include <QList>
#include <QString>
#include <QWidget>

#include <initializer_list>

#include "linear/linearcalculation.h"
#include "motordb/motorrecords.h"
#include "results/selectiondialog.h"
#include "toolkit/fieldset.h"

namespace Ui {
class LinearSizingForm;
}
class MotorDatabase;
class ProfileCharts;
class QLineEdit;
class addSevDialog;

// The page the linear-motor and the linear-module calculators share: inputs,
// profile and thrust, charts, candidate table, drive-and-cable selections and
// the data sheet. The two differ in the base test of the screening, the form
// of the dialog, where a new selection goes and the module block of the sheet.
class LinearSizingForm : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Motor, Module };
    ~LinearSizingForm() override;

    Kind kind() const { return formKind; }

    // Input store, by line-edit number minus 1.
    char commitGuards[LinearInput::Count] = {};
    double inputValues[LinearInput::Count] = {};
    double unitFactors[LinearInput::Count] = {};
    QString normalEditStyle;
    Ui::LinearSizingForm* ui;
    ProfileCharts* charts = nullptr;
    LinearProfile profile; // the last calculation
    QList<LinearMotorRecord> candidates;
    SelectionDialogs linearSelections; // owned
    ReportPictures reportPictures;     // picture i belongs to selection i
    bool saved = false;                // the selection list was exported

    // Kept selections that no list wrote to a file since they last changed:
    // the main window asks before it drops the page.
    bool hasUnexportedSelections() const { return !linearSelections.isEmpty() && !saved; }
    // The selection list, as the leave prompt's "保存工程" opens it; true when
    // it was exported.
    bool showSelectionResult();

    void applyFormStyleSheets();
    void commitLineEdit(int index);
    bool checkInputs();
    void showSpeedModeInputs();
    void showDistanceModeInputs();
    void calculateProfile();
    // Empties the result fields of both pages and the charts.
    void clearResults();
    void initMotorTable();
    void screenMotors();
    void fillMotorTable();
    void initDataSheet();
    void fillDataSheet(addSevDialog* dialog, const LinearMotorRecord& row);

public slots:
    void on_lookSelBtn_clicked();
    void on_vaBtn_clicked();
    void on_stBtn_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void addSevro();
    void on_movemBox_currentIndexChanged(int index);
    void on_lineEdit_1_editingFinished() { commitAndCheck(0); }
    void on_lineEdit_2_editingFinished() { commitAndCheck(1); }
    void on_lineEdit_3_editingFinished() { commitAndCheck(2); }
    void on_lineEdit_4_editingFinished() { commitAndCheck(3); }
    void on_lineEdit_5_editingFinished() { commitAndCheck(4); }
    void on_lineEdit_6_editingFinished() { commitAndCheck(5); }
    void on_lineEdit_7_editingFinished() { commitAndCheck(6); }
    void on_lineEdit_8_editingFinished() { commitAndCheck(7); }
    void on_lineEdit_9_editingFinished() { commitAndCheck(8); }
    void on_lineEdit_10_editingFinished() { commitAndCheck(9); }
    void on_lineEdit_11_editingFinished() { commitAndCheck(10); }
    void on_lineEdit_12_editingFinished() { commitAndCheck(11); }
    void on_lineEdit_13_editingFinished() { commitAndCheck(12); }
    void on_lineEdit_14_editingFinished() { commitAndCheck(13); }
    void on_vcheckBox_stateChanged(int state);
    void on_FcheckBox_stateChanged(int state);
    void on_resBtn_clicked();
    void on_calcuBtn_clicked();

protected:
    LinearSizingForm(Kind kind, MotorDatabase* motorDb, QWidget* parent);
    void mousePressEvent(QMouseEvent* event) override;

    MotorDatabase* motorDb;

private:
    void commitAndCheck(int index);
    void showModeRows(bool speedMode);
    void resetInputs();
    void setCell(int row, int column, const QString& text);
    // Texts or numbers (3 decimals) down the column from the row on.
    void setCells(int row, int column, const QStringList& texts);
    void setNumbers(int row, int column, std::initializer_list<double> values);
    // The first row of the braking block: below the module's base block.
    int regenRow() const;
    void layOutModeLabels(bool speedMode);

    Kind formKind;
    FieldSet fields;
};

#endif // LINEARSIZINGFORM_H
