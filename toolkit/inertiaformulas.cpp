#include "toolkit/inertiaformulas.h"

QStringList inertiaShapeNames()
{
    return {QStringLiteral("实心圆柱体"), QStringLiteral("空心圆柱体"), QStringLiteral("长方体"),
            QStringLiteral("空心长方体"), QStringLiteral("横向实心圆柱体 "), QStringLiteral("薄条"),
            QStringLiteral("球")};
}

QString inertiaShapePicture(int shape)
{
    switch (shape) {
    case HollowCylinder: return QStringLiteral(":/rec/kongxinyuanzhu.png");
    case SolidBlock: return QStringLiteral(":/rec/changfangti.png");
    case HollowBlock: return QStringLiteral(":/rec/kongxinchangfangti.png");
    case CrossCylinder: return QStringLiteral(":/rec/hengxiangyuanzhu.png");
    case ThinBar: return QStringLiteral(":/rec/botiao.png");
    case Sphere: return QStringLiteral(":/rec/qiu.png");
    default: return QStringLiteral(":/rec/shixinyuanzhu.png");
    }
}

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
    const double offset = m * it.e * it.e;  // parallel-axis term
    switch (shape) {
    case SolidCylinder: return m * it.r1 * it.r1 * 0.5 + offset;
    case HollowCylinder: return (it.r1 * it.r1 + it.r2 * it.r2) * m * 0.5 + offset;
    case SolidBlock: return (it.a * it.a + it.b * it.b) * m / 12 + offset;
    case HollowBlock: return (it.b * it.b + it.a * it.a) * m / 12 - it.r1 * it.r1 * it.holeMass * 0.5;
    case CrossCylinder: return (it.r1 * it.r1 + it.a * it.a / 3) * m * 0.25 + offset;
    case ThinBar: return it.a * it.a * m / 12 + offset;
    case Sphere: return 2 * m * it.r1 * it.r1 / 5 + offset;
    default: return 0;
    }
}

double inertiaItemValue(const InertiaItem& it, int row)
{
    switch (row) {
    case RowMass: return it.mass;
    case RowHoleMass: return it.holeMass;
    case RowR1: return it.r1;
    case RowR2: return it.r2;
    case RowA: return it.a;
    case RowB: return it.b;
    case RowE: return it.e;
    case RowJ: return it.J;
    default: return 0;
    }
}

void setInertiaItemValue(InertiaItem& it, int row, double value)
{
    switch (row) {
    case RowMass: it.mass = value; break;
    case RowHoleMass: it.holeMass = value; break;
    case RowR1: it.r1 = value; break;
    case RowR2: it.r2 = value; break;
    case RowA: it.a = value; break;
    case RowB: it.b = value; break;
    case RowE: it.e = value; break;
    case RowJ: it.J = value; break;
    default: break;
    }
}

double inertiaRowFactor(int row, int index, double current)
{
    static const double massF[] = {1, 1000};
    static const double lengthF[] = {1, 100, 1000};
    static const double inertiaF[] = {1, 10000, 1000000};
    const double* table = nullptr;
    int n = 0;
    if (row == RowMass || row == RowHoleMass) {
        table = massF;
        n = 2;
    } else if (row >= RowR1 && row <= RowE) {
        table = lengthF;
        n = 3;
    } else if (row == RowJ) {
        table = inertiaF;
        n = 3;
    }
    if (!table || index < 0 || index >= n)
        return current;
    return table[index];
}

InertiaTotals inertiaTotals(const QList<InertiaItem>& items)
{
    InertiaTotals t;
    for (const InertiaItem& it : items) {
        t.inertia += it.J;
        t.mass += it.count * it.mass;
    }
    return t;
}
