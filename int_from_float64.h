#pragma once

#include <cstdint>

// Converts `x` to an integer: its integral part, plus one if its fractional part is +0.5 or more.
// So a non-negative value rounds half up (2.5 gives 3) and a negative one is truncated toward zero
// (-1.7 gives -1).
//
// Accepts -2147483648.0 to 2147483647.0 inclusive, judged before rounding. For any other value,
// NaN included, it does not return: it raises a fault that names the value (platform/fault.h).
std::int32_t IntFromFloat64(double x);

namespace program {

// Converts 0.999 and 1.099 and prints each result on a labelled line of standard output. A failed
// write changes nothing. The platform's start-up calls this once.
void main();

}  // namespace program
