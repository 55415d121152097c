#include "toolkit/toolbox.h"
#include "ui_toolbox.h"

#include "toolkit/toolpage.h"

#include <QVBoxLayout>

ToolBox::ToolBox(QWidget* parent)
    : QWidget(parent)
    , boxWidth(0)
    , boxHeight(0)
    , ui(new Ui::ToolBox)
    , pageLayout(nullptr)
{
    ui->setupUi(this);

    auto* content = new QWidget(this);
    pageLayout = new QVBoxLayout;
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(2);

    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(pageLayout);
    // keeps the pages packed at the top when one folds
    contentLayout->addStretch(1);

    ui->scrollArea->setWidget(content);
}

ToolBox::~ToolBox()
{
    delete ui;
}

void ToolBox::addWidget(const QString& title, QWidget* widget)
{
    // Made where the layout keeps it: a filled page that moves is restyled whole.
    auto* page = new ToolPage(pageLayout->parentWidget());
    page->addWidget(title, widget);

    boxWidth = qMax(widget->width(), 500);
    boxHeight += widget->height();
    pageLayout->addWidget(page);
    boxHeight = qMax(boxHeight, 500);

    ui->scrollArea->setFixedSize(boxWidth, boxHeight + 50);
    setFixedSize(boxWidth + 20, boxHeight + 70);
}
