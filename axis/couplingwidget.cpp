/*
 * Edits the one value of a coupling stage, an inertia at value index 0, and passes unit changes,
 * finished edits and calculator requests for it to StageWidget. setupUi connects the slots by
 * object name, so both must be renamed together.
 */
#include "axis/couplingwidget.h"
#include "ui_couplingwidget.h"

#include "toolkit/formstyle.h"
#include "toolkit/unitfactors.h"

#include <QDebug>

CouplingWidget::CouplingWidget(int index, QWidget* parent)
    : StageWidget(StageKind::Coupling, 1, index, parent)
    , ui(new Ui::CouplingWidget)
{
    ui->setupUi(this);
    setSharedIcons(this);
    applyInputStyleSheets(this);
    ui->label->hide();
    // Read after applyInputStyleSheets, so it holds the style just applied.
    normalStyle = ui->lineEdit->styleSheet();
    setFields({{ui->lineEdit, checkMin(StageKind::Coupling, 0), checkMax(StageKind::Coupling, 0)}},
              0.0);
    // Needs ui->label, so it has to follow setupUi.
    setIndex(index);
    if (!calculatorIconLoads()) {
        qDebug() << "图片加载错误";
        return;
    }
    setFixedSize(360, 68);
    setStageFont();
}

CouplingWidget::~CouplingWidget()
{
    delete ui;
}

void CouplingWidget::setIndex(int index)
{
    StageWidget::setIndex(index);
    ui->label->setText(QStringLiteral("传输结构%1：联轴器").arg(index));
}

void CouplingWidget::on_JOMBox_1_currentIndexChanged(int index)
{
    changeUnit(0, inertiaUnitFactor(index), true);
}

void CouplingWidget::on_pushButton_clicked()
{
    runCalculator(0);
}

void CouplingWidget::on_lineEdit_editingFinished()
{
    finishEdit(0);
}
