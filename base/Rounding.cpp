/*
 * Rounds by floor and remainder: -2.5 has floor -3, fraction 0.5 and an odd whole, so it gives -2.
 */
#include "base/Rounding.h"

#include <cmath>

qint64 roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto whole = static_cast<qint64>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && (whole % 2 != 0)))
        ++whole;
    return whole;
}
