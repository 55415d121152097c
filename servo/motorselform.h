#ifndef MOTORSELFORM_H
#define MOTORSELFORM_H

#include <QList>
#include <QStringList>
#include <QWidget>

#include "motordb/motorrequirements.h"
#include "motordb/motorrecords.h"
#include "servo/servoscreening.h"
#include "toolkit/projectmap.h"

class MotorDatabase;
class QComboBox;
class QDoubleSpinBox;
class QModelIndex;
class ServoTableModel;

namespace Ui {
class MotorSelForm;
}

// Page 4 of an axis: screens the servo table against the axis's requirements
// and the user's rules, and keeps the motor the user chose.
class MotorSelForm : public QWidget
{
    Q_OBJECT
public:
    MotorSelForm(MotorDatabase *motorDb, QWidget *parent = nullptr);
    ~MotorSelForm() override;

    void setRequirements(double loadTorque, double loadInertia, double angularAccel,
                         double totalRatio, double totalEfficiency, double maxSpeed,
                         double mechanismEfficiency);
    // The cycle means of the motor's angular acceleration (rad/s², rad²/s⁴),
    // for the continuous torque; kept for the next setRequirements, which
    // shows and screens with them.
    void setCycleFigures(double meanAccel, double meanSquareAccel);
    // The axis's load, chain or motion is not valid: no requirement stands,
    // the fields show "--", no motor is listed and the chosen one no longer
    // counts as chosen (it stays the saved one).
    void markRequirementsInvalid();
    // Requirements for a page that has just read its keys: as setRequirements,
    // but the rules and the ratio text read stay, so that the chosen state is
    // the one the saved keys give (their text rules included).
    void restoreRequirements(const MotorRequirements &q, const CycleFigures &figures);
    void collectDistinctValues(QList<ServoMotorRecord> rows, int column, QStringList &options);
    void screenMotors();
    void fillMotorTable(QList<ServoMotorRecord> rows, QList<double> ratios);
    void initMotorTable();
    void selectMotorByModel(ServoMotorRecord record);

    // sourcePage is another axis page; its motor page is found among its children.
    void copyFrom(QWidget *sourcePage, int axis);
    void loadSettings(ProjectMap map, int axis);
    void saveSettings(ProjectMap *map, int axis);
    // The keys saveSettings writes, from the state they are written from.
    static void writeKeys(ProjectMap *map, int axis, const ScreenRules &rules,
                          const ServoMotorRecord &motor, const QString &ratioText);
    static QString modelKey(int axis);
    // The text rules go with the candidates they were chosen from.
    static void clearTextRules(ScreenRules &rules);
    static QString ratioKey(int axis);
    void resetSelection();
    void emitMotorSelection();
    void applyStyleSheets();

    // Sets the rules and shows them in the rule widgets, so both always agree.
    void setRules(const ScreenRules &newRules);

    MotorRequirements requirements; // as last handed over; all 0 until then
    CycleFigures cycle;             // as last handed over; 0 until then
    // Whether the axis has handed requirements over, or said its inputs give
    // none; until then a chosen motor (a reopened file's) is taken as saved.
    enum class Handover { None, Valid, Invalid };
    Handover handover = Handover::None;
    ScreenRules rules;
    QStringList voltageOptions, flangeOptions, encoderOptions, brakeOptions;
    // The motor the user chose, as saved; motorChosen (and selmotorok) say
    // whether it is chosen and, once requirements are given, among the
    // screened motors.
    ServoMotorRecord chosenMotor;
    bool motorChosen = false;

signals:
    void selmotorok(bool isok);
    void ProjectChanged();

public slots:
    void filterBtn_clicked();

private slots:
    void on_tableWidget_clicked(const QModelIndex &index);
    void on_VBox_currentIndexChanged(const QString &text);
    void on_flangBox_currentIndexChanged(const QString &text);
    void on_encoBox_currentIndexChanged(const QString &text);
    void on_bandBox_currentIndexChanged(const QString &text);
    void on_TBox_currentIndexChanged(int index);
    void on_minJR_valueChanged(double v);
    void on_maxJR_valueChanged(double v);
    void on_minpp_valueChanged(double v);
    void on_maxpp_valueChanged(double v);
    void on_backBtn_clicked();

private:
    void showRequirements();
    // Back to no requirements given, as on a new page: initial field texts,
    // no candidates, an empty table and option lists.
    void forgetRequirements();
    // motorChosen from chosenMotor and the screened motors; reports a change.
    void updateChosenState();
    void refillTextBoxes();
    void showChosenMotor(const QString &ratioText, const ServoMotorRecord &motor);
    void clearChosenMotor();
    void takeBound(QDoubleSpinBox *box, double value, double partner, bool lower, double &bound,
                   double scale);

    Ui::MotorSelForm *ui;
    MotorDatabase *motorDb;
    ServoTableModel *tableModel = nullptr;

public:
    QList<ServoMotorRecord> candidates;
    QList<double> candidateRatios;
    double requiredPower = 0.0;
    double requiredMaxTorque = 0.0;
    QList<ServoMotorRecord> screenedMotors;
    QList<double> screenedRatios;
};

#endif // MOTORSELFORM_H
