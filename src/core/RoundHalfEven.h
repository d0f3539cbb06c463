// RoundHalfEven.h: counts and percentages shown as text round half to the even neighbour
// (2.5 gives 2, 3.5 gives 4), the default rounding mode of floating-point arithmetic.
#pragma once

#include <cmath>

namespace nibblewick {

inline int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace nibblewick
