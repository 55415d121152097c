#include "toolkit/numberdisplay.h"

#include <cmath>

namespace {

// The tiny and zero cases every field and cell shows alike.
QString formatFixed(double x, int decimals)
{
    if (x > 0 && x < 0.001)
        return QString::number(x, 'e', 1);
    if (x == 0)
        return QStringLiteral("0");
    return QString::number(x, 'f', decimals);
}

} // namespace

// std::trunc, not an integer conversion: inside the 32-bit range both agree,
// outside it (and for NaN or infinity) the conversion would be undefined.
int decimalsNeeded(double x, int maxDecimals)
{
    if (x == std::trunc(x))
        return 0;
    if (std::trunc(x + 1) - x < 0.001)
        return 0;
    // Repeated multiplication, not a power of ten: the texts of stored
    // projects depend on its rounding (0.57 needs 3 decimals, 0.58 only 2).
    double y = x * 10;
    int i = 1;
    if (y == std::trunc(y))
        return 1;
    for (;;) {
        if (y - std::trunc(y) < 0.001)
            return i;
        if (i >= maxDecimals)
            return i;
        y = y * 10;
        ++i;
        if (y == std::trunc(y))
            return i;
    }
}

QString formatNumber(double x, int maxDecimals)
{
    return formatFixed(x, decimalsNeeded(x, maxDecimals));
}

QString formatNumber3(double x)
{
    return formatFixed(x, 3);
}

double roundForDisplay(double x, int maxDecimals)
{
    return formatNumber(x, maxDecimals).toDouble();
}

double maxOf(double a, double b)
{
    return a >= b ? a : b;
}
