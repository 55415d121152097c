#include "axis/gearwidget.h"
#include "ui_gearwidget.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

GearWidget::GearWidget(int index, QWidget* parent)
    : RatioStageWidget(StageKind::Reducer, 6, index, parent)
    , ui(new Ui::GearWidget)
{
    ui->setupUi(this);
    setSharedIcons(this);
    applyInputStyleSheets(this);
    // The load-side inertia row is not offered for a reducer; f3 stays in the
    // keys and the check all the same.
    ui->label_2->hide();
    ui->JT->hide();
    ui->lineEdit_4->hide();
    ui->JOMBox_2->hide();
    ui->loadCulBtn->hide();
    setupRatioStage({ui->lineEdit, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4, ui->lineEdit_5,
                     ui->lineEdit_6},
                    0.0, QSize(380, 186));
}

GearWidget::~GearWidget()
{
    delete ui;
}

void GearWidget::on_JOMBox_1_currentIndexChanged(int index)
{
    changeUnit(2, inertiaUnitFactor(index), false);
}

void GearWidget::on_JOMBox_2_currentIndexChanged(int index)
{
    changeUnit(3, inertiaUnitFactor(index), false);
}

void GearWidget::on_TFBox_3_currentIndexChanged(int index)
{
    changeUnit(5, torqueUnitFactor(index), false);
}
