#include "toolkit/toolpage.h"
#include "ui_toolpage.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

ToolPage::ToolPage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ToolPage)
    , expanded(true)
    , arrowLabel(nullptr)
{
    ui->setupUi(this);
    ui->widgetContent->setAttribute(Qt::WA_StyledBackground);

    arrowLabel = new QLabel(this);
    arrowLabel->setFixedSize(20, 20);
    showArrow(QStringLiteral(":/rec/down-arrow.png"));

    auto* layout = new QHBoxLayout(ui->pushButtonFold);
    layout->setContentsMargins(0, 0, 5, 0);
    layout->addStretch(1);
    layout->addWidget(arrowLabel);

    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(14);
    font.setWeight(75);
    ui->pushButtonFold->setFont(font);
    ui->pushButtonFold->setStyleSheet(QStringLiteral("text-align : left;"));

    connect(ui->pushButtonFold, &QPushButton::clicked, this, &ToolPage::onPushButtonFoldClicked);
}

ToolPage::~ToolPage()
{
    delete ui;
}

void ToolPage::showArrow(const QString& path)
{
    arrowLabel->setPixmap(
        QPixmap(path).scaled(arrowLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ToolPage::addWidget(const QString& title, QWidget* widget)
{
    ui->pushButtonFold->setText(title);
    ui->verticalLayoutContent->addWidget(widget);
}

void ToolPage::expand()
{
    ui->widgetContent->show();
    expanded = true;
    showArrow(QStringLiteral(":/rec/down-arrow.png"));
}

void ToolPage::collapse()
{
    ui->widgetContent->hide();
    expanded = false;
    showArrow(QStringLiteral(":/rec/left-arrow.png"));
}

void ToolPage::onPushButtonFoldClicked()
{
    if (expanded)
        collapse();
    else
        expand();
}
