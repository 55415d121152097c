/*
 * Converts between SI values and the texts shown in a chosen unit. A factor is the number of shown
 * units per SI unit: multiply to show, divide to read back.
 */
#include "motion/motionunits.h"

#include <QVector>

namespace {

// Parallel lists: the factor at an index belongs to the text at the same index.
struct UnitList
{
    QStringList texts;
    QVector<double> factors;
};

const UnitList &unitList(MotionUnitList list)
{
    // Built once on the first call, so the returned reference stays valid. The order must match
    // the values of MotionUnitList, which index it unchecked.
    static const UnitList lists[] = {
        {{QStringLiteral("km"), QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm"),
          QStringLiteral("μm")},
         {0.001, 1, 100, 1000, 1000000}},
        {{QStringLiteral("km/h"), QStringLiteral("m/s"), QStringLiteral("m/min"),
          QStringLiteral("cm/s"), QStringLiteral("mm/s")},
         {3.6, 1, 60, 100, 1000}},
        {{QStringLiteral("min"), QStringLiteral("s"), QStringLiteral("ms"), QStringLiteral("μs")},
         {0.0167, 1, 1000, 1000000}},
        {{QStringLiteral("g"), QStringLiteral("m/s²"), QStringLiteral("cm/s²"),
          QStringLiteral("mm/s²")},
         {0.102, 1, 100, 1000}},
        {{QStringLiteral("转"), QStringLiteral("rad"), QStringLiteral("°")}, {0.159, 1, 57.3}},
        {{QStringLiteral("rec/s"), QStringLiteral("rad/s"), QStringLiteral("°/s"),
          QStringLiteral("rpm")},
         {0.159, 1, 57.3, 9.55}},
        {{QStringLiteral("rec/s²"), QStringLiteral("rad/s²"), QStringLiteral("°/s²"),
          QStringLiteral("rpm/s")},
         {0.159, 1, 57.3, 9.55}},
    };
    return lists[int(list)];
}

} // namespace

QStringList motionUnitTexts(MotionUnitList list)
{
    return unitList(list).texts;
}

double motionUnitFactor(MotionUnitList list, int index)
{
    const QVector<double> &f = unitList(list).factors;
    // An index outside the list, such as -1, gives the factor of the SI unit.
    return index >= 0 && index < f.size() ? f.at(index) : 1.0;
}

bool isRotaryMechanism(int mechanismIndex)
{
    return mechanismIndex == 2 || mechanismIndex == 4;
}

QString segmentCellText(double shown)
{
    return QString::number(shown, 'f', 3);
}

double shownCellValue(const QString &text, double factor, double stored, bool edited)
{
    if (text == QLatin1String("-"))
        return 0.0;
    // Keeps an untouched cell from losing precision through its three decimals: 1 s at factor
    // 0.0167 shows as 0.017, which would read back as about 1.018.
    if (!edited && factor < 1 && text == segmentCellText(stored * factor))
        return stored;
    return text.toDouble() / factor;
}
