#include "toolkit/unitfactors.h"

#include <cstddef>

namespace {

template <std::size_t N>
double pick(const double (&table)[N], int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return 1.0;
    return table[index];
}

} // namespace

double angleUnitFactor(int index)
{
    // The short constants are what stored projects were computed with.
    static const double t[] = {0.00278, 0.0175, 1, 60, 3600};
    return pick(t, index);
}

double forceUnitFactor(int index)
{
    static const double t[] = {0.000001, 0.001, 1};
    return pick(t, index);
}

double inertiaUnitFactor(int index)
{
    static const double t[] = {1, 100, 10000, 1000000};
    return pick(t, index);
}

double torqueUnitFactor(int index)
{
    static const double t[] = {0.001, 1};
    return pick(t, index);
}

double massUnitFactor(int index)
{
    static const double t[] = {0.000001, 0.001, 1, 1000};
    return pick(t, index);
}

double densityUnitFactor(int index)
{
    static const double t[] = {1000000, 1000, 1, 1000000000, 1000000, 1000};
    return pick(t, index);
}

double rotaryTravelUnitFactor(int index)
{
    // pi to ten decimals, as the rotary forms have always used
    static const double t[] = {3.1415926535 / 180, 1};
    return pick(t, index);
}

double linearTravelUnitFactor(int index)
{
    static const double t[] = {0.001, 0.1, 1};
    return pick(t, index);
}

double lengthUnitFactor(int index)
{
    static const double t[] = {0.000001, 0.001, 0.1, 1, 1000};
    return pick(t, index);
}
