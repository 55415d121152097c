/*
 * Holds the inertia calculator's arithmetic and tables, free of widgets. A shape index selects the
 * picture, the input rows and the formula; a row number selects the item's field and its unit
 * factors. No function computes J for the item: it must already hold count times pieceInertia when
 * inertiaTotals sums it. A new shape needs its name, picture, rows and formula added together.
 */
#include "toolkit/inertiaformulas.h"

// A name's position is its shape index, so the order must match InertiaShape.
QStringList inertiaShapeNames()
{
    return {
        QStringLiteral("实心圆柱体"), QStringLiteral("空心圆柱体"),      QStringLiteral("长方体"),
        QStringLiteral("空心长方体"), QStringLiteral("横向实心圆柱体 "), QStringLiteral("薄条"),
        QStringLiteral("球")};
}

QString inertiaShapePicture(int shape)
{
    switch (shape) {
    case HollowCylinder:
        return QStringLiteral(":/rec/kongxinyuanzhu.png");
    case SolidBlock:
        return QStringLiteral(":/rec/changfangti.png");
    case HollowBlock:
        return QStringLiteral(":/rec/kongxinchangfangti.png");
    case CrossCylinder:
        return QStringLiteral(":/rec/hengxiangyuanzhu.png");
    case ThinBar:
        return QStringLiteral(":/rec/botiao.png");
    case Sphere:
        return QStringLiteral(":/rec/qiu.png");
    default:
        return QStringLiteral(":/rec/shixinyuanzhu.png");
    }
}

// The rows accepted for a shape are the fields its formula in pieceInertia uses. Change both
// together, or a value would count without being an input, or be asked for without effect.
bool inertiaShapeUsesRow(int shape, int row)
{
    switch (shape) {
    case SolidCylinder:
    case Sphere:
        return row == RowMass || row == RowR1 || row == RowE;
    case HollowCylinder:
        return row == RowMass || row == RowR1 || row == RowR2 || row == RowE;
    case SolidBlock:
        return row == RowMass || row == RowA || row == RowB || row == RowE;
    case HollowBlock:
        return row == RowMass || row == RowHoleMass || row == RowR1 || row == RowA || row == RowB;
    case CrossCylinder:
        return row == RowMass || row == RowR1 || row == RowA || row == RowE;
    case ThinBar:
        return row == RowMass || row == RowA || row == RowE;
    default:
        return false;
    }
}

double pieceInertia(int shape, const InertiaItem& it)
{
    const double m = it.mass;
    const double offset = m * it.e * it.e; // parallel-axis term
    switch (shape) {
    case SolidCylinder:
        // With m = 2, r1 = 0.1 and e = 0.5 this gives 0.01 + 0.5 = 0.51.
        return m * it.r1 * it.r1 * 0.5 + offset;
    case HollowCylinder:
        return (it.r1 * it.r1 + it.r2 * it.r2) * m * 0.5 + offset;
    case SolidBlock:
        return (it.a * it.a + it.b * it.b) * m / 12 + offset;
    case HollowBlock:
        // The full block about its centre, less a round hole of radius r1, so mass is that of the
        // block before the hole is taken out. Mass 12, a = b = 1, holeMass 2 and r1 = 0.5 give 2 -
        // 0.25 = 1.75. No offset is added, as this shape has no RowE input.
        return (it.b * it.b + it.a * it.a) * m / 12 - it.r1 * it.r1 * it.holeMass * 0.5;
    case CrossCylinder:
        // Expands to m·r1²/4 + m·a²/12, a cylinder of length a turning about a line across its
        // middle.
        return (it.r1 * it.r1 + it.a * it.a / 3) * m * 0.25 + offset;
    case ThinBar:
        return it.a * it.a * m / 12 + offset;
    case Sphere:
        return 2 * m * it.r1 * it.r1 / 5 + offset;
    default:
        return 0;
    }
}

namespace {

// The item field a value row (or the J row) holds; null for other rows.
double InertiaItem::*rowField(int row)
{
    // RowCount ends in the default because count is an int, which a pointer to a double member
    // cannot name.
    switch (row) {
    case RowMass:
        return &InertiaItem::mass;
    case RowHoleMass:
        return &InertiaItem::holeMass;
    case RowR1:
        return &InertiaItem::r1;
    case RowR2:
        return &InertiaItem::r2;
    case RowA:
        return &InertiaItem::a;
    case RowB:
        return &InertiaItem::b;
    case RowE:
        return &InertiaItem::e;
    case RowJ:
        return &InertiaItem::J;
    default:
        return nullptr;
    }
}

template <int N>
double pickFactor(const double (&table)[N], int index, double current)
{
    // N is the table's own length, so index -1, a combo box with no selection, keeps the current
    // factor.
    return index >= 0 && index < N ? table[index] : current;
}

} // namespace

double inertiaItemValue(const InertiaItem& it, int row)
{
    const auto field = rowField(row);
    return field ? it.*field : 0;
}

void setInertiaItemValue(InertiaItem& it, int row, double value)
{
    if (const auto field = rowField(row))
        it.*field = value;
}

double inertiaRowFactor(int row, int index, double current)
{
    static const double massF[] = {1, 1000};
    static const double lengthF[] = {1, 100, 1000};
    static const double inertiaF[] = {1, 10000, 1000000};
    if (row == RowMass || row == RowHoleMass)
        return pickFactor(massF, index, current);
    // Relies on RowR1 to RowE being consecutive numbers.
    if (row >= RowR1 && row <= RowE)
        return pickFactor(lengthF, index, current);
    if (row == RowJ)
        return pickFactor(inertiaF, index, current);
    return current;
}

InertiaTotals inertiaTotals(const QList<InertiaItem>& items)
{
    InertiaTotals t;
    for (const InertiaItem& it : items) {
        // J already includes the count while mass is per piece: count 3, mass 2 and J 1.5 add 1.5
        // and 6.
        t.inertia += it.J;
        t.mass += it.count * it.mass;
    }
    return t;
}
