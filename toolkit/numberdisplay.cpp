#include "toolkit/numberdisplay.h"

#include <QLineEdit>

#include <cmath>

namespace {

// Truncation toward zero. Inside the 32-bit range this is exactly the integer
// conversion the decimal search is defined with; outside it (and for NaN or
// infinity) the integer conversion would be undefined, std::trunc is not.
double truncate(double v)
{
    return std::trunc(v);
}

bool isTiny(double x)
{
    return x > 0 && x < 0.001;
}

} // namespace

int decimalsNeeded(double x, int maxDecimals)
{
    if (x == truncate(x))
        return 0;
    if (truncate(x + 1) - x < 0.001)
        return 0;
    // Repeated multiplication, not a power of ten: the texts of stored
    // projects depend on its rounding (0.57 needs 3 decimals, 0.58 only 2).
    double y = x * 10;
    int i = 1;
    if (y == truncate(y))
        return 1;
    for (;;) {
        if (y - truncate(y) < 0.001)
            return i;
        if (i >= maxDecimals)
            return i;
        y = y * 10;
        ++i;
        if (y == truncate(y))
            return i;
    }
}

QString formatNumber(double x, int maxDecimals)
{
    if (isTiny(x))
        return QString::number(x, 'e', 1);
    if (x == 0)
        return QStringLiteral("0");
    return QString::number(x, 'f', decimalsNeeded(x, maxDecimals));
}

QString formatNumber3(double x)
{
    if (isTiny(x))
        return QString::number(x, 'e', 1);
    if (x == 0)
        return QStringLiteral("0");
    return QString::number(x, 'f', 3);
}

double roundForDisplay(double x, int maxDecimals)
{
    return formatNumber(x, maxDecimals).toDouble();
}

void setEditNumber(double x, QLineEdit* edit)
{
    edit->setText(formatNumber(x, 3));
}

double maxOf(double a, double b)
{
    return a >= b ? a : b;
}
