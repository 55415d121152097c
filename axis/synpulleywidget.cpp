/*
 * Builds the belt stage's form and turns unit box choices into display factors; editing, checking
 * and the calculator run in the base classes.
 */
#include "axis/synpulleywidget.h"
#include "ui_synpulleywidget.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

#include <limits>

SynPulleyWidget::SynPulleyWidget(int index, QWidget* parent)
    : RatioStageWidget(StageKind::Belt, 6, index, parent)
    , ui(new Ui::SynPulleyWidget)
{
    // Also connects the slots by name, inherited ones included, so a renamed widget or slot loses
    // its connection without a compile error.
    ui->setupUi(this);
    applyInputStyleSheets(this);
    setupRatioStage({ui->lineEdit, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4, ui->lineEdit_5,
                     ui->lineEdit_6},
                    -std::numeric_limits<double>::infinity(), QSize(400, 186));
}

SynPulleyWidget::~SynPulleyWidget()
{
    delete ui;
}

void SynPulleyWidget::on_JOMBox_2_currentIndexChanged(int index)
{
    changeUnit(2, inertiaUnitFactor(index), false);
}

void SynPulleyWidget::on_JOMBox_3_currentIndexChanged(int index)
{
    changeUnit(3, inertiaUnitFactor(index), false);
}

// The 3 in the box's name is no field index: this one rescales f5.
void SynPulleyWidget::on_TFBox_3_currentIndexChanged(int index)
{
    changeUnit(5, torqueUnitFactor(index), false);
}
