#include "toolkit/projectnumber.h"

#include <QLocale>
#include <cmath>

QString projectNumberText(double value, NumberStyle style)
{
    switch (style) {
    case NumberStyle::Fixed3:
        return QString::number(value, 'f', 3);
    case NumberStyle::Fixed4: {
        const QString fixed4 = QString::number(value, 'f', 4);
        if (fixed4.toDouble() == value)
            return fixed4;
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    }
    case NumberStyle::General6: {
        const QString text = QString::number(value, 'g', 6);
        if (text.toDouble() == value)
            return text;
        // A value typed in a finer unit can need more digits; cutting it to 6
        // would reopen the project with a different figure.
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    }
    case NumberStyle::Shortest:
        break;
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double projectNumberFromText(const QString& text, double fallback)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

double projectNumber(const ProjectMap& map, const QString& key, double fallback)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return fallback;
    return projectNumberFromText(it.value(), fallback);
}
