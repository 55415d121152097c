#ifndef NEWMODECALAULATEFORM_H
#define NEWMODECALAULATEFORM_H

#include <QWidget>

#include "app/projectmap.h"
#include "motordb/motorrecords.h"

class MotorDatabase;
class QSettings;

// Placeholder of the axis page of a model-calculation project. It offers what
// the main window calls on an axis page; its load, chain, motion and motor
// pages replace it.
class NewModeCalaulateForm : public QWidget
{
    Q_OBJECT
public:
    explicit NewModeCalaulateForm(MotorDatabase *motorDb, QWidget *parent = nullptr);

    void setAxisId(int id);
    int axisId() const;

    // The motor page states its chosen motor again (arrives as motorselok).
    void reemitMotorSelection();
    // The chosen motor; meaningful while motorSelOk is true.
    ServoMotorRecord chosenMotor() const;

    // Writes this axis's keys for the given index into projectMap.
    void collectAxisData(int axis);
    void writeAxisData(QSettings *settings, int axis);
    void readAxisData(ProjectMap map, int axis);
    void copyAxisData(ProjectMap map, int sourceAxis, NewModeCalaulateForm *sourcePage);

    ProjectMap projectMap;
    bool motorSelOk = false;

signals:
    void ProjectChanged();
    void motorselok(bool isok);

private:
    MotorDatabase *motorDb;
    int id = -1;
};

#endif // NEWMODECALAULATEFORM_H
