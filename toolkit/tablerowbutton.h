#ifndef TABLEROWBUTTON_H
#define TABLEROWBUTTON_H

#include <QSize>

class QIcon;
class QObject;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// A borderless icon button inside a plain holder widget without margins, for
// a cell of a view; returns the holder.
QWidget* makeRowButton(QWidget* parent, const QIcon& icon, QPushButton** button,
                       QSize buttonSize = QSize(32, 32), QSize iconSize = QSize(32, 32));

// A borderless icon button in a table cell (inside a plain holder widget
// without margins). It carries an item of its row in the property "item", so
// its slot can find the row after rows above it were removed; a stored row
// number would not.
QPushButton* addRowButton(QTableWidget* table, int row, int column, QTableWidgetItem* rowItem,
                          const QIcon& icon, QSize buttonSize = QSize(32, 32),
                          QSize iconSize = QSize(32, 32));

// The row that the button's item stands in now, -1 when the item is no longer
// in the table. The item is only compared, never followed.
int rowOfButton(const QObject* button, const QTableWidget* table);

#endif // TABLEROWBUTTON_H
