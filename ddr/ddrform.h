#ifndef DDRFORM_H
#define DDRFORM_H

#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QWidget>

#include "ddr/ddrcalculation.h"
#include "motordb/motorrecords.h"
#include "results/selectiondialog.h"
#include "toolkit/fieldset.h"

class JCalculateDialog;
class MotorDatabase;
class ProfileCharts;
class QTableWidgetItem;
class ddrSevDia;

namespace Ui {
class DDRForm;
}

// The 直驱马达选型 page: a rotary move and its load give the profile and the
// load torque, the catalogue's direct-drive motors that carry them are listed
// with their margin, and a motor's drive and cables become a kept selection
// with a data-sheet picture.
class DDRForm : public QWidget
{
    Q_OBJECT
public:
    explicit DDRForm(MotorDatabase* motorDb, QWidget* parent = nullptr);
    ~DDRForm() override;

    static constexpr int inputCount = 15; // index = line-edit number, 0 unused

    char commitGuards[inputCount] = {};
    double inputValues[inputCount] = {};
    double unitFactors[inputCount] = {};
    QString normalEditStyle;

    DdrCalc::Profile profile;
    DdrCalc::Samples samples;
    QList<DdrMotorRecord> candidates;
    SelectionDialogs ddrSelections; // ddrSevDia objects, owned
    ReportPictures reportPictures;  // picture i belongs to selection i
    double peakTorque = 0;
    double rmsTorque = 0;
    bool selectionsSaved = false; // the last selection list wrote a file
    JCalculateDialog* inertiaDialog = nullptr;
    ProfileCharts* charts = nullptr;

    bool checkInputs();
    // Kept selections that no list wrote to a file since they last changed:
    // the main window asks before it drops the page.
    bool hasUnexportedSelections() const { return !ddrSelections.isEmpty() && !selectionsSaved; }
    // The selection list, as the leave prompt's "保存工程" opens it; true when
    // it was exported.
    bool showSelectionResult();

public slots:
    void on_lookSelBtn_clicked();

private slots:
    void on_v_RBox_currentIndexChanged(int index);
    void on_a_RBox_currentIndexChanged(int index);
    void on_lineEdit_1_editingFinished();
    void on_lineEdit_2_editingFinished();
    void on_lineEdit_3_editingFinished();
    void on_lineEdit_4_editingFinished();
    void on_lineEdit_5_editingFinished();
    void on_lineEdit_6_editingFinished();
    void on_lineEdit_7_editingFinished();
    void on_lineEdit_8_editingFinished();
    void on_lineEdit_9_editingFinished();
    void on_lineEdit_10_editingFinished();
    void on_lineEdit_11_editingFinished();
    void on_lineEdit_12_editingFinished();
    void on_lineEdit_13_editingFinished();
    void addSevro();
    void on_movemBox_currentIndexChanged(int index);
    void on_vaBtn_clicked();
    void on_stBtn_clicked();
    void on_NextBtn_clicked();
    void on_calcuBtn_clicked();
    void on_resBtn_clicked();
    void on_motorCulBtn_2_clicked();
    void on_tableWidget_itemClicked(QTableWidgetItem* item);
    void on_lastBtn_clicked();
    void on_lineEdit_14_editingFinished();
    void on_vcheckBox_stateChanged(int state);
    void on_FcheckBox_stateChanged(int state);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildFields();
    void commitField(int index);
    void calculateProfile();
    // Empties the result fields and both charts.
    void clearResults();
    void initMotorTable();
    void screenMotors();
    void fillMotorTable();
    void showMotorTorques(int row);
    void initDataSheet();
    void fillDataSheet(ddrSevDia* dialog, const DdrMotorRecord& motor);
    void setSheetText(int row, int column, const QString& text);
    void warnInputs();

    Ui::DDRForm* ui;
    MotorDatabase* motorDb;
    FieldSet fields; // the fourteen inputs
};

#endif // DDRFORM_H
