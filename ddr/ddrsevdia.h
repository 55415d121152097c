#ifndef DDRSEVDIA_H
#define DDRSEVDIA_H

#include <QList>
#include <QString>
#include <QStringList>

#include "ddr/ddrcalculation.h"
#include "motordb/motorrecords.h"
#include "results/selectiondialog.h"

namespace Ui {
class ddrSevDia;
}

// The motion a direct-drive selection is made for: the last calculation's
// values, and the load inertia that the braking energy needs.
struct DdrMotionData
{
    double deceleration = 0; // °/s²
    double cycleTime = 0;    // s
    double loadMass = 0;     // kg
    double maxSpeed = 0;     // °/s
    double loadInertia = 0;  // kg·m²
};

// "添加驱动器": drive, cables and braking check for one direct-drive motor.
// An accepted dialog is kept by its calculator as the stored selection and
// may run again to change it; selectionResult holds the 17 DdrSelection texts.
class ddrSevDia : public SelectionDialog
{
    Q_OBJECT
public:
    ddrSevDia(const DdrMotionData& motion, const DdrMotorRecord& motor, QWidget* parent = nullptr);
    ~ddrSevDia() override;

    // Numbers the selection and names it "选型n".
    void setSelectionIndex(int n);

    int selectionNumber = 0;
    DdrMotorRecord motorRow;
    QList<QStringList> driveTable;
    QStringList chosenDrive; // empty when no row of the table fits the drive model
    QStringList encoderCablePieces;
    QStringList powerCablePieces;
    QString regenResistance = QStringLiteral("N/A");
    QString regenPower = QStringLiteral("N/A");
    QString driveModel;

private slots:
    void on_okBtn_clicked();
    void on_noBtn_clicked();
    void on_comboBox_4_currentIndexChanged(int index);
    void on_comboBox_5_currentIndexChanged(int index);
    void on_comboBox_3_currentIndexChanged(int index);
    void on_comboBox_7_currentIndexChanged(int index);
    void on_comboBox_6_currentIndexChanged(int index);
    void on_comboBox_8_currentIndexChanged(int index);
    void on_servoMode_currentIndexChanged(int index);
    void on_name_editingFinished();
    void on_comboBox_9_currentIndexChanged(int index);
    void on_comboBox_10_currentIndexChanged(int index);

private:
    void initDriveTable();
    void chooseDrive();
    void updateRegenResult(const DdrMotionData& motion);
    void showEncoderCode();
    void showPowerCode();
    // An option box moved: its piece changes and its cable's code is rewritten.
    void changeCable(DdrCalc::CableOption option, int item);

    Ui::ddrSevDia* ui;
};

#endif // DDRSEVDIA_H
