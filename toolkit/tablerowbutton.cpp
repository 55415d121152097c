#include "toolkit/tablerowbutton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTableWidget>
#include <QVariant>

namespace {
const char* const rowItemProperty = "item";
} // namespace

QWidget* makeRowButton(QWidget* parent, const QIcon& icon, QPushButton** button, QSize buttonSize,
                       QSize iconSize)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* b = new QPushButton(holder);
    b->setFixedSize(buttonSize);
    b->setStyleSheet(QStringLiteral("QPushButton{border:0px;}"));
    b->setIcon(icon);
    b->setIconSize(iconSize);
    layout->addWidget(b);
    if (button)
        *button = b;
    return holder;
}

QPushButton* addRowButton(QTableWidget* table, int row, int column, QTableWidgetItem* rowItem,
                          const QIcon& icon, QSize buttonSize, QSize iconSize)
{
    QPushButton* button = nullptr;
    QWidget* holder = makeRowButton(table, icon, &button, buttonSize, iconSize);
    button->setProperty(rowItemProperty, QVariant::fromValue(static_cast<void*>(rowItem)));
    table->setCellWidget(row, column, holder);
    return button;
}

int rowOfButton(const QObject* button, const QTableWidget* table)
{
    if (!button || !table)
        return -1;
    const QVariant v = button->property(rowItemProperty);
    if (!v.isValid())
        return -1;
    const void* wanted = v.value<void*>();
    if (!wanted)
        return -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (static_cast<const void*>(table->item(r, c)) == wanted)
                return r;
        }
    }
    return -1;
}
