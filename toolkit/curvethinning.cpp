#include "toolkit/curvethinning.h"

#include <algorithm>
#include <cmath>

QVector<QPointF> thinCurve(const QVector<QPointF>& points, double x0, double x1, int columns,
                           const QVector<double>& cornerXs)
{
    const int n = points.size();
    if (columns < 1 || !(x1 > x0) || !std::isfinite(x1 - x0) || n <= 2 * columns)
        return points;

    const double span = x1 - x0;
    auto columnOf = [&](double x) {
        const double c = std::floor((x - x0) * columns / span);
        // Points outside the span (and a NaN x) share the border columns.
        return c >= columns ? columns - 1 : c >= 0 ? int(c) : 0;
    };

    QVector<QPointF> out;
    out.reserve(std::min(n, 4 * columns + 2 * cornerXs.size() + 16));
    int corner = 0;
    auto isCorner = [&](double x) {
        while (corner < cornerXs.size() && cornerXs.at(corner) < x)
            ++corner;
        return corner < cornerXs.size() && cornerXs.at(corner) == x;
    };

    // One column at a time: its first, lowest, highest and last index, plus the
    // indices that must stay whatever the column holds.
    int i = 0;
    QVector<int> keep;
    while (i < n) {
        const int column = columnOf(points.at(i).x());
        int first = i, last = i, low = -1, high = -1;
        keep.clear();
        for (; i < n && columnOf(points.at(i).x()) == column; ++i) {
            const QPointF& p = points.at(i);
            last = i;
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
                keep.append(i);
                continue;
            }
            if (isCorner(p.x()))
                keep.append(i);
            if (low < 0 || p.y() < points.at(low).y())
                low = i;
            if (high < 0 || p.y() > points.at(high).y())
                high = i;
        }
        keep << first << last;
        if (low >= 0)
            keep << low << high;
        std::sort(keep.begin(), keep.end());
        keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
        for (int k : qAsConst(keep))
            out.append(points.at(k));
    }
    return out;
}
