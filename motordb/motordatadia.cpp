#include "motordb/motordatadia.h"

#include "ui_motordatadia.h"

MotordataDia::MotordataDia(QStringList row, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::MotordataDia)
{
    ui->setupUi(this);
    showMotorRow(row);
    setWindowTitle(QStringLiteral("电机详情"));
}

MotordataDia::~MotordataDia()
{
    delete ui;
}

// Texts as stored; the power label says W because the record holds watts.
// Index 2, the inertia class, is not shown. Missing indexes leave fields empty.
void MotordataDia::showMotorRow(const QStringList &row)
{
    ui->motorModel->setText(row.value(0));
    ui->voltageEdit->setText(row.value(1));
    ui->maxInertiaEdit->setText(row.value(3));
    ui->flangeEdit->setText(row.value(4));
    ui->ratedTorqueEdit->setText(row.value(5));
    ui->maxTorqueEdit->setText(row.value(6));
    ui->ratedSpeedEdit->setText(row.value(7));
    ui->maxSpeedEdit->setText(row.value(8));
    ui->motorPowerEdit->setText(row.value(9));
    ui->encoderEdit->setText(row.value(10));
    ui->otherSpecificationEdit->setText(row.value(11));
}
