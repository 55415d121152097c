#ifndef CALCURRDIA_H
#define CALCURRDIA_H

#include <QDialog>
#include <QString>
#include <QStringList>

#include "regen/regencalculation.h"
#include "regen/regentables.h"
#include "toolkit/fieldset.h"

class MotorDatabase;
class QMouseEvent;

namespace Ui {
class CalcuRRDia;
}

// "再生电阻计算": one deceleration of a servo, linear or direct-drive motor with
// its load, and a drive of the dialog's own catalogue; "计算" shows whether a
// braking resistor is needed, its resistance and its power. Nothing is kept
// after the dialog closes.
class CalcuRRDia : public QDialog
{
    Q_OBJECT
public:
    explicit CalcuRRDia(MotorDatabase* motorDb, QWidget* parent = nullptr);
    ~CalcuRRDia() override;

    enum { InputCount = 15 };

    char commitGuards[InputCount] = {};
    bool driveValid = true;
    // Index = number of the line edit that shows the value; 1-7 and 10-12 are used.
    double inputValues[InputCount] = {};
    double unitFactors[InputCount] = {};
    RegenDrives::DriveTables driveTables;
    QString seriesText = QStringLiteral("T6/T6S");
    QString voltageText = QStringLiteral("AC220V");
    QString drivePowerText;
    QString capacitanceText;
    QString resistanceText;
    QString minResistorPowerText;
    // The linear or direct-drive motor row picked on its page.
    QStringList motorRow;

    bool validateInputs();
    void buildDriveTables();
    void fillPowerCombo(QList<DriveRecord> table);
    // Takes the figures of the row of the current series, voltage and power;
    // false (and no figures) when the table has none.
    bool pickDriveRow(QList<DriveRecord> table);
    void calculateRegen();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void on_lineEdit_1_editingFinished();
    void on_lineEdit_4_editingFinished();
    void on_lineEdit_2_editingFinished();
    void on_lineEdit_3_editingFinished();
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_2_currentIndexChanged(int index);
    void on_motorCulBtn_3_clicked();
    void on_comboBox_3_currentIndexChanged(int index);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_motorCulBtn_2_clicked();
    void on_lineEdit_7_editingFinished();
    void on_lineEdit_5_editingFinished();
    void on_lineEdit_6_editingFinished();
    void on_motorCulBtn_5_clicked();
    void on_comboBox_4_currentIndexChanged(int index);
    void on_lineEdit_10_editingFinished();
    void on_lineEdit_11_editingFinished();
    void on_lineEdit_12_editingFinished();
    void on_motorCulBtn_6_clicked();
    void on_motorCulBtn_4_clicked();

private:
    void commitField(int index);
    // Empties the three results.
    void clearResults();
    bool checkFields(std::initializer_list<int> indexes);
    bool validateMotorPage();
    void chooseDrive(const Regen::DriveChoice& choice);
    void runInertiaCalculator(int index);
    void searchMotor(int kind);
    void refillPowers();
    void warn(const QString& text);

    Ui::CalcuRRDia* ui;
    MotorDatabase* motorDb;
    FieldSet fields;
    QString normalEditStyle;
};

#endif // CALCURRDIA_H
