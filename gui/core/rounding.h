#pragma once
#include <cmath>

// Rounds to the nearest integer, exact halves to the even neighbour, as
// every size and colour computation of the program does. Written out rather
// than left to the floating-point rounding mode, which a library may change.
inline int RoundHalfEven(double value)
{
    const double floor = std::floor(value), fraction = value - floor;
    const int down = static_cast<int>(floor);
    if (fraction < 0.5) return down;
    if (fraction > 0.5) return down + 1;
    return down % 2 == 0 ? down : down + 1;
}
