#ifndef COLUMNFIT_H
#define COLUMNFIT_H

#include <QVector>

// Widths that bring a table's columns inside `available` pixels: columns
// marked fixed keep their width, the widest of the others are cut to one
// common cap (never below `minimum`), the narrow ones stay whole. Widths that
// fit already come back unchanged; when even the minimum cannot fit, the
// result is as narrow as the minimum allows.
QVector<int> fitColumnWidths(const QVector<int>& wanted, const QVector<bool>& fixed, int available,
                             int minimum);

#endif // COLUMNFIT_H
