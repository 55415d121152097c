/*
 * Thins a long curve in one forward pass. Neighbouring points that fall in the same pixel column
 * are collected as indices, sorted, and copied out without repeats. The corner cursor advances
 * alongside the points, so both x lists must ascend.
 */
#include "toolkit/curvethinning.h"

#include <algorithm>
#include <cmath>

QVector<QPointF> thinCurve(const QVector<QPointF>& points, double x0, double x1, int columns,
                           const QVector<double>& cornerXs)
{
    const int n = points.size();
    if (columns < 1 || !(x1 > x0) || !std::isfinite(x1 - x0) || n <= 2 * columns)
        return points;

    const double perColumn = columns / (x1 - x0);
    auto columnOf = [&](double x) {
        // With 100 columns over 0 to 10, x = 2.57 gives 25.7, so column 25. The bounds are
        // compared as double before the cast, because a huge value would not fit an int.
        const double c = std::floor((x - x0) * perColumn);
        // Points outside the span (and a NaN x) share the border columns.
        return c >= columns ? columns - 1 : c >= 0 ? int(c) : 0;
    };
    const double* corner = cornerXs.constData();
    const double* cornerEnd = corner + cornerXs.size();

    QVector<QPointF> out;
    out.reserve(std::min(n, 4 * columns + 2 * int(cornerXs.size()) + 16));
    const QPointF* p = points.constData();
    // One column at a time: its first, lowest, highest and last point, plus
    // the points that must stay whatever the column holds.
    QVector<int> keep;
    int i = 0;
    int column = columnOf(p[0].x());
    while (i < n) {
        const int first = i;
        int low = -1, high = -1;
        double lowY = 0, highY = 0;
        keep.clear();
        int next = column;
        for (; i < n; ++i) {
            const double x = p[i].x(), y = p[i].y();
            if (i > first) {
                next = columnOf(x);
                if (next != column)
                    break;
            }
            if (!std::isfinite(x) || !std::isfinite(y)) {
                keep.append(i);
                continue;
            }
            while (corner != cornerEnd && *corner < x)
                ++corner;
            // The cursor stays on a matched corner, so several points at that x, such as both ends
            // of a vertical step, are kept.
            if (corner != cornerEnd && *corner == x)
                keep.append(i);
            if (low < 0 || y < lowY) {
                low = i;
                lowY = y;
            }
            if (high < 0 || y > highY) {
                high = i;
                highY = y;
            }
        }
        keep << first << i - 1;
        if (low >= 0)
            keep << low << high;
        // With y values 3, 1, 2, 5, 4 at indices 10 to 14, keep holds 10, 14, 11, 13, and only 12
        // is dropped. A rising run lists its end indices twice, which the loop below skips.
        std::sort(keep.begin(), keep.end());
        int last = -1;
        for (int k : qAsConst(keep)) {
            if (k != last)
                out.append(p[k]);
            last = k;
        }
        column = next;
    }
    return out;
}
