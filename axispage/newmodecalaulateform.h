#ifndef NEWMODECALAULATEFORM_H
#define NEWMODECALAULATEFORM_H

#include <QWidget>
#include <optional>

#include "toolkit/projectmap.h"
#include "axis/linkform.h"
#include "axis/loadphysics.h"
#include "axispage/savedaxis.h"
#include "motordb/motorrecords.h"

class MotorDatabase;
class MotorSelForm;
class PixWidget;
class QLabel;
class QSettings;
struct SavedRequirements;
class loadForm;
class moveForm;

namespace Ui {
class NewModeCalaulateForm;
}

// The page of one axis in the model-calculation mode: side bar, the load, chain,
// motion and motor pages, their status icons, and the torque and inertia at the
// motor shaft under a picture of the mechanism.
//
// A page made with WhenShown builds its widgets and pages when it is first
// shown or a page of it is asked for. Until then it holds the keys it was
// given to read, renumbered with the axis, and answers from them: the keys it
// writes, its chosen motor and the report of it.
class NewModeCalaulateForm : public QWidget
{
    Q_OBJECT
public:
    enum Build { Now, WhenShown };
    NewModeCalaulateForm(MotorDatabase *motorDb, QWidget *parent = nullptr, Build build = Now);
    ~NewModeCalaulateForm() override;

    void setAxisId(int id);
    int axisId() const { return axisIndex; }
    bool isBuilt() const { return built; }
    // The motor page reports its present state again, which arrives as motorselok.
    void reemitMotorSelection();
    // The chosen motor, or an empty record when none is chosen.
    ServoMotorRecord chosenMotor() const;
    void setVisible(bool visible) override;

    // Project relay: every page writes or reads this axis's keys, in the order
    // load, chain, motion, motor.
    void collectAxisData(int axis);
    void writeAxisData(QSettings *settings, int axis);
    void readAxisData(ProjectMap map, int axis);
    // The same for a map that holds only this axis's keys, as the main window
    // sorts them out of a file in one pass; saved, when given, is what
    // savedMotorOf gives for them.
    void readOwnAxisKeys(ProjectMap keys, int axis, std::optional<SavedMotor> saved = std::nullopt);
    // A paste: the first three pages read the keys of sourceAxis, the motor page
    // copies sourcePage's motor page (left unchanged without a source page).
    void copyAxisData(ProjectMap map, int sourceAxis, NewModeCalaulateForm *sourcePage);

    // Each builds the page first when it has not been built yet.
    loadForm *loadPage() const;
    LinkForm *linkPage() const;
    moveForm *movePage() const;
    MotorSelForm *motorPage() const;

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
    void relayProjectChanged();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void build();
    void ensureBuilt() const;
    void readPages(const ProjectMap &map, int axis);
    void takePlace(int index, QWidget *page);
    void ensureLinkPage(LinkForm::Start start);
    void ensureMovePage();
    void holdMoveKeys(const ProjectMap &map, int axis);
    MotionResult motionForModel() const;
    void ensureMotorPage();
    void holdMotorKeys(const SavedMotor &saved, int axis);
    SavedMotor savedMotorOf(const ProjectMap &inputs, int axis) const;
    // The load, chain and motion pages, the motor page left as it is.
    void readFirstPages(const ProjectMap &map, int axis);
    void createSubForms();
    void recalculateLoad();
    // The motor page's requirements from the present load, chain and motion
    // (with the cycle figures), or word that there are none.
    void handOverRequirements();
    // After an input page's report: a motor page in view or a chosen motor
    // follows the inputs at once, so that neither its figures nor the
    // chosen motor's ✓ stand beside changed ones.
    void refreshMotorRequirements();
    // After the motor page read keys: the requirements of the present inputs,
    // the rules read kept; or word that there are none.
    void restoreMotorRequirements();
    // The requirements of the present load, chain and motion; none while an
    // input page is invalid or a figure is inf or NaN.
    std::optional<SavedRequirements> presentRequirements();
    // NI = ETA = 1, fill the load result and run the model of its type; false
    // when the type names no model.
    bool runCurrentModel();
    // Runs the model of the mechanism on the load page's load result (filled
    // just before), the chain and the motion, and keeps its figures.
    void runModel(MechanismType type);
    void showReadout();

    Ui::NewModeCalaulateForm *ui = nullptr;
    MotorDatabase *motorDb;
    int axisIndex = -1;
    bool built = false;
    // Keys read before the page was built, under axis number savedAxis.
    bool holdsSavedKeys = false;
    int savedAxis = -1;
    ProjectMap savedKeys;
    // The chosen motor of held keys (the whole axis's or the motor page's).
    ServoMotorRecord savedMotor;
    // The motor page's keys while it is not made, under axis number motorKeysAxis.
    ProjectMap motorKeys;
    int motorKeysAxis = 0;
    // Replayed on the page when it is made: a reset of the chosen motor, keys read.
    bool motorResetPending = false;
    bool motorKeysRead = false;
    // An input page reported since the keys were read: the page, when made,
    // is handed the requirements of the inputs then.
    bool motorRefreshPending = false;
    // The motion page's keys while it is not made, under axis moveKeysAxis.
    ProjectMap moveKeys;
    int moveKeysAxis = 0;
    bool moveKeysHeld = false;
    // Keep the places of the pages not made yet, by page-stack index.
    QWidget *placeholders[5] = {};
    // Reading saved keys into new pages changes nothing of the project.
    bool restoring = false;
    // Keys being read or copied into the load, chain and motion pages: they
    // report states half read.
    bool readingKeys = false;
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
