#include "toolkit/columnfit.h"

#include <algorithm>
#include <numeric>

QVector<int> fitColumnWidths(const QVector<int>& wanted, const QVector<bool>& fixed, int available,
                             int minimum)
{
    if (std::accumulate(wanted.begin(), wanted.end(), 0) <= available)
        return wanted;
    int room = available;
    QVector<int> flexible;
    for (int c = 0; c < wanted.size(); ++c) {
        if (fixed.value(c))
            room -= wanted.at(c);
        else
            flexible << wanted.at(c);
    }
    if (flexible.isEmpty())
        return wanted;
    // Fill from the narrowest: each column that fits under an even share of
    // what is left stays whole, the rest share the remainder equally.
    std::sort(flexible.begin(), flexible.end());
    int cap = flexible.last();
    int used = 0;
    for (int i = 0; i < flexible.size(); ++i) {
        const int share = (room - used) / (flexible.size() - i);
        if (flexible.at(i) > share) {
            cap = share;
            break;
        }
        used += flexible.at(i);
    }
    cap = std::max(cap, minimum);
    QVector<int> widths = wanted;
    for (int c = 0; c < widths.size(); ++c) {
        if (!fixed.value(c))
            widths[c] = std::min(widths.at(c), cap);
    }
    return widths;
}
