#ifndef MOTORSELFORM_H
#define MOTORSELFORM_H

#include <QWidget>

#include "toolkit/projectmap.h"
#include "axis/axistypes.h"
#include "motordb/motorrecords.h"

class MotorDatabase;
class QLabel;

// Stand-in for the motor selection page until the real page lands: it keeps
// the requirements it was handed and the chosen motor, and shows both.
class MotorSelForm : public QWidget
{
    Q_OBJECT
public:
    MotorSelForm(MotorDatabase *motorDb, QWidget *parent = nullptr);

    void setRequirements(double loadTorque, double loadInertia, double angularAccel,
                         double totalRatio, double totalEfficiency, double maxSpeed,
                         double mechanismEfficiency);
    // sourcePage is another axis page; its motor page is found among its children.
    void copyFrom(QWidget *sourcePage, int axis);
    void loadSettings(ProjectMap map, int axis);
    void saveSettings(ProjectMap *map, int axis);
    void resetSelection();
    void emitMotorSelection();

    MotorRequirements requirements; // as last handed over; all 0 until then
    bool motorChosen = false;
    ServoMotorRecord chosenMotor;

signals:
    void selmotorok(bool isok);
    void ProjectChanged();

private:
    void showState();

    MotorDatabase *motorDb;
    QLabel *info;
};

#endif // MOTORSELFORM_H
