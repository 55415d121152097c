#include "axis/synpulleywidget.h"
#include "ui_synpulleywidget.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

#include <limits>

SynPulleyWidget::SynPulleyWidget(int index, QWidget* parent)
    : StageWidget(StageKind::Belt, 6, index, parent), ui(new Ui::SynPulleyWidget)
{
    ui->setupUi(this);
    applyInputStyleSheets(this);
    setupRatioStage({ui->lineEdit, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4,
                     ui->lineEdit_5, ui->lineEdit_6},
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

void SynPulleyWidget::on_TFBox_3_currentIndexChanged(int index)
{
    changeUnit(5, torqueUnitFactor(index), false);
}

void SynPulleyWidget::on_lineEdit_editingFinished() { finishEdit(0); }
void SynPulleyWidget::on_lineEdit_2_editingFinished() { finishEdit(1); }
void SynPulleyWidget::on_lineEdit_3_editingFinished() { finishEdit(2); }
void SynPulleyWidget::on_lineEdit_4_editingFinished() { finishEdit(3); }
void SynPulleyWidget::on_lineEdit_5_editingFinished() { finishEdit(4); }
void SynPulleyWidget::on_lineEdit_6_editingFinished() { finishEdit(5); }

void SynPulleyWidget::on_motorCulBtn_clicked()
{
    runCalculator(2);
}

void SynPulleyWidget::on_loadCulBtn_clicked()
{
    runCalculator(3);
}
