/*
 * Fills a page with a one-cell grid and a centred label; the page must not have a layout yet.
 */
#include "toolkit/placeholderpage.h"

#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

void addPlaceholderLabel(QWidget *page, const QString &name)
{
    auto *layout = new QGridLayout(page);
    auto *label = new QLabel(name, page);
    label->setObjectName(QStringLiteral("placeholderLabel"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 0, 0);
}
