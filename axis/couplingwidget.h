#ifndef COUPLINGWIDGET_H
#define COUPLINGWIDGET_H

#include "axis/stagewidget.h"

namespace Ui {
class CouplingWidget;
}

// A coupling stage: its inertia J_T (f0, kg·m²) on the motor side, ratio 1.
class CouplingWidget : public StageWidget
{
    Q_OBJECT
public:
    CouplingWidget(int stageIndex, QWidget* parent = nullptr);
    ~CouplingWidget() override;

public slots:
    // Also the (hidden) title "传输结构%1：联轴器".
    void setIndex(int index) override;

private slots:
    void on_JOMBox_1_currentIndexChanged(int index);
    void on_pushButton_clicked();
    void on_lineEdit_editingFinished();

private:
    Ui::CouplingWidget* ui;
};

#endif // COUPLINGWIDGET_H
