#ifndef SYNPULLEYWIDGET_H
#define SYNPULLEYWIDGET_H

#include "axis/stagewidget.h"

namespace Ui {
class SynPulleyWidget;
}

// A synchronous belt stage: load-side / motor-side pulley diameter (f0 / f1)
// is the ratio; f2 and f3 the motor-side and load-side inertias J1, J2, f4
// the efficiency, f5 the loss torque. Its commit takes negative numbers too,
// which the range check then marks.
class SynPulleyWidget : public RatioStageWidget
{
    Q_OBJECT
public:
    SynPulleyWidget(int stageIndex, QWidget* parent = nullptr);
    ~SynPulleyWidget() override;

private slots:
    void on_JOMBox_2_currentIndexChanged(int index);
    void on_JOMBox_3_currentIndexChanged(int index);
    void on_TFBox_3_currentIndexChanged(int index);

private:
    Ui::SynPulleyWidget* ui;
};

#endif // SYNPULLEYWIDGET_H
