#ifndef MOVEFORM_H
#define MOVEFORM_H

#include <QWidget>

#include "app/projectmap.h"
#include "motion/motionresult.h"

// Stand-in for the motion profile page until the real page lands: it holds a
// motion result and reports its validity as the real page does on loading.
class moveForm : public QWidget
{
    Q_OBJECT
public:
    explicit moveForm(QWidget *parent = nullptr);

    MotionResult motionResult;

    void saveSettings(ProjectMap *map, int axis);
    void loadSettings(ProjectMap map, int axis);

public slots:
    void changeLoadIndex(int index);

signals:
    void movedataok(bool isok);
    void ProjectChanged();
};

#endif // MOVEFORM_H
