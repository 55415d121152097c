/*
 * Shows two texts in one dialog: the version text handed in by the caller and the fixed notes of
 * releaseNotes, which needs no dialog instance.
 */
#include "app/venderdia.h"
#include "ui_venderdia.h"

VenderDia::VenderDia(const QString &versionText, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::VenderDia)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("版本更新"));
    ui->textEdit->setPlainText(versionText);
    ui->textEdit_2->setPlainText(releaseNotes());
}

VenderDia::~VenderDia()
{
    // The form object has no QObject parent to free it; the widgets it points to belong to the
    // dialog.
    delete ui;
}

QString VenderDia::releaseNotes()
{
    return QStringLiteral(
        "V1.0.4软件BUG修复\n"
        "1.修改（模型计算）工程中曲线计算页面单位换算错误 时间8.15\n"
        "2.修改（制动电阻计算）中伺服参数取值以及电机惯量换算错误BUG 时间8.21\n"
        "3.修改速度曲线显示异常BUG 时间11.8\n"
        "4.修改速度曲线页面修改加减速表格数据不变更的问题 时间11.13\n"
        "5.完善筛选电机时数据计算 时间11.13\n"
        "6.增加CSV格式选型数据导出(没有office或者WPS可用) 时间11.13\n"
        "7.增加速度曲线页面切换计算方式按钮，切换后可以使用加减速时间进行曲线计算 时间11.13\n"
        "8.修复速度曲线清空时会崩溃的bug 时间11.20\n"
        "9.优化模型计算界面数据值显示 时间11.20\n");
}
