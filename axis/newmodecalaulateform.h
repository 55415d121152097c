#ifndef NEWMODECALAULATEFORM_H
#define NEWMODECALAULATEFORM_H

#include <QWidget>

#include "toolkit/projectmap.h"
#include "axis/loadphysics.h"

class LinkForm;
class MotorDatabase;
class MotorSelForm;
class PixWidget;
class QLabel;
class QSettings;
class loadForm;
class moveForm;

namespace Ui {
class NewModeCalaulateForm;
}

// The page of one axis in the model-calculation mode: side bar, the load, chain,
// motion and motor pages, their status icons, and the torque and inertia at the
// motor shaft under a picture of the mechanism.
class NewModeCalaulateForm : public QWidget
{
    Q_OBJECT
public:
    NewModeCalaulateForm(MotorDatabase *motorDb, QWidget *parent = nullptr);
    ~NewModeCalaulateForm() override;

    void setAxisId(int id) { axisIndex = id; }
    int axisId() const { return axisIndex; }
    // The motor page reports its present state again, which arrives as motorselok.
    void reemitMotorSelection();

    // Project relay: every page writes or reads this axis's keys, in the order
    // load, chain, motion, motor.
    void collectAxisData(int axis);
    void writeAxisData(QSettings *settings, int axis);
    void readAxisData(ProjectMap map, int axis);
    // A paste: the first three pages read the keys of sourceAxis, the motor page
    // copies sourcePage's motor page (left unchanged without a source page).
    void copyAxisData(ProjectMap map, int sourceAxis, NewModeCalaulateForm *sourcePage);

    loadForm *loadPage() const { return loadFormPage; }
    LinkForm *linkPage() const { return linkFormPage; }
    moveForm *movePage() const { return moveFormPage; }
    MotorSelForm *motorPage() const { return motorSelPage; }

    // Runs the model of the mechanism on the load page's load result (filled
    // just before), the chain and the motion, and keeps its figures.
    void calculateBallScrew();
    void calculateBeltPulley();
    void calculateRotaryTable();
    void calculateRackPinion();
    void calculateGenericRotary();
    void calculateGenericLinear();

    bool loadOk = false;
    bool linkOk = true;
    bool moveOk = false;
    bool motorSelOk = false;

    ProjectMap projectMap;

    // Figures of the last calculation (kept at 0 when one would be inf or NaN;
    // physics.loadValid and physics.motionValid then say so). The named figures
    // are views of physics, so one assignment of it updates them all.
    AxisPhysics physics;
    double &FAX = physics.FAX;
    double &TL = physics.TL;
    double &JM = physics.JM;
    double &JB = physics.JB;
    double &NI = physics.NI;
    double &ETA = physics.ETA;
    double &J = physics.J;
    double &TM = physics.TM;
    double &motorSpeed = physics.motorSpeed;
    double &motorSpeedChange = physics.motorSpeedChange;
    double &motorAccel = physics.motorAccel;
    double &travelPerRev = physics.travelPerRev;
    LoadResult &usedLoad = physics.load;
    MotionResult &usedMotion = physics.motion;

signals:
    void ProjectChanged();
    void motorselok(bool isok);

public slots:
    void loadIconChange(bool isok);
    void linkIconChange(bool isok);
    void moveIconChange(bool isok);
    void changePixw(int index);

private slots:
    void on_loadSelBtn_clicked();
    void on_transferSelBtn_clicked();
    void on_moveCurveBtn_clicked();
    void on_electricalMotorSelBtn_clicked();
    void on_servoSelBtn_clicked();
    void forwardMotorSelection(bool isok);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void createSubForms();
    void recalculateLoad();
    // NI = ETA = 1, fill the load result and run the model of its type; false
    // when the type names no model.
    bool runCurrentModel();
    void runModel(MechanismType type);
    void showReadout();

    Ui::NewModeCalaulateForm *ui;
    MotorDatabase *motorDb;
    int axisIndex = -1;
    PixWidget *pictureWidget = nullptr;
    QLabel *loadStatusIcon = nullptr;
    QLabel *linkStatusIcon = nullptr;
    QLabel *moveStatusIcon = nullptr;
    loadForm *loadFormPage = nullptr;
    LinkForm *linkFormPage = nullptr;
    moveForm *moveFormPage = nullptr;
    MotorSelForm *motorSelPage = nullptr;
};

#endif // NEWMODECALAULATEFORM_H
