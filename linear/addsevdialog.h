#ifndef ADDSEVDIALOG_H
#define ADDSEVDIALOG_H

#include <QStringList>

#include "linear/linearcalculation.h"
#include "motordb/motorrecords.h"
#include "results/selectiondialog.h"

namespace Ui {
class addSevDialog;
}
class PixWidget;

// The drive-and-cable dialog of one linear-motor or linear-module selection.
// An accepted dialog is the stored form of its selection: the calculator
// keeps it, and the selection list can run it again to change the choices.
class addSevDialog : public SelectionDialog
{
    Q_OBJECT
public:
    // A linear motor; numbered is 1 when the dialog takes a selection number.
    addSevDialog(const LinearMotionData& motion, int numbered, const LinearMotorRecord& row,
                 QWidget* parent = nullptr);
    // A linear module: base, stroke, movers and encoder make its order code.
    addSevDialog(const LinearMotionData& motion, const LinearMotorRecord& row,
                 QWidget* parent = nullptr);
    ~addSevDialog() override;

    // Numbered dialogs only: the number and the name "选型n".
    void setSelectionIndex(int n);

    // The drive's rated and peak current, "N/A" when no drive row matched.
    QString driveCurrent(int column) const;

    int selectionNumber = 0;
    QString limitSwitch = QStringLiteral("NPN.NC");
    QString appearance = QStringLiteral("铝原色");
    QString driveModel;
    LinearMotorRecord motorRow;
    QList<QStringList> driveTable;
    QStringList chosenDrive;
    Ui::addSevDialog* ui;
    PixWidget* basePicture = nullptr;
    bool isModule = false;
    QStringList baseModels;
    QStringList encoderCablePieces;
    QStringList powerCablePieces;
    QStringList moduleCodePieces;
    QString regenResistance = QStringLiteral("N/A");
    QString regenPower = QStringLiteral("N/A");
    int numbered = 0;

private slots:
    void on_okBtn_clicked();
    void on_noBtn_clicked();
    void on_servoMode_currentIndexChanged(int index);
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_2_currentIndexChanged(int index);
    void on_comboBox_3_currentIndexChanged(int index);
    void on_comboBox_4_currentIndexChanged(int index);
    void on_comboBox_5_currentIndexChanged(int index);
    void on_comboBox_6_currentIndexChanged(int index);
    void on_comboBox_7_currentIndexChanged(int index);
    void on_comboBox_8_currentIndexChanged(int index);
    void on_name_editingFinished() {}
    void on_mozukuanBox_currentIndexChanged(const QString& base);
    void on_spinBox_valueChanged(const QString& text);
    void on_encoBox_currentIndexChanged(const QString& item);
    void on_dioBox_currentIndexChanged(const QString& item);
    void on_motornumBox_currentIndexChanged(const QString& text);
    void on_pnBox_currentIndexChanged(int index);
    void on_pnBox_currentIndexChanged(const QString& text);
    void on_pnEdit_editingFinished();
    void on_appearanceBox_currentIndexChanged(int index);
    void on_appearanceBox_currentIndexChanged(const QString& text);
    void on_apEdit_editingFinished();

private:
    void buildCommon(const LinearMotorRecord& row);
    void showMotorAndDrive();
    void startCablesAndBraking();
    void setEncoderPiece(int position, int item);
    void setPowerPiece(int position, int item);
    void setModulePiece(int position, const QString& piece);
    void showBraking();

    LinearMotionData motion;
};

#endif // ADDSEVDIALOG_H
