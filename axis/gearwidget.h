#ifndef GEARWIDGET_H
#define GEARWIDGET_H

#include "axis/stagewidget.h"

namespace Ui {
class GearWidget;
}

// An external reducer stage: motor-side / load-side speed (f0 / f1) is the
// ratio; f2 its inertia J1, f3 a load-side inertia J2 (row hidden), f4 the
// efficiency, f5 the loss torque. Negative numbers are refused on commit.
class GearWidget : public RatioStageWidget
{
    Q_OBJECT
public:
    GearWidget(int stageIndex, QWidget* parent = nullptr);
    ~GearWidget() override;

private slots:
    void on_JOMBox_1_currentIndexChanged(int index);
    void on_JOMBox_2_currentIndexChanged(int index);
    void on_TFBox_3_currentIndexChanged(int index);

private:
    Ui::GearWidget* ui;
};

#endif // GEARWIDGET_H
