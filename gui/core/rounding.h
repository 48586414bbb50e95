#pragma once
#include <cmath>

// Rounds to the nearest integer, exact halves to the even neighbour, as
// every size and colour computation of the program does. Written out rather
// than left to the floating-point rounding mode, which a library may change.
inline int RoundHalfEven(double value)
{
    // Truncation and one step down make the floor without a call into the
    // maths library, and the step up is worked out without branches: the
    // circles round three channels of every pixel this way.
    int down = static_cast<int>(value);
    down -= down > value;
    const double fraction = value - down;
    return down + ((fraction > 0.5) | ((fraction == 0.5) & (down & 1)));
}
