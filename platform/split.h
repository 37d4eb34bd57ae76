#pragma once

#include <cstdint>

namespace platform {

struct SplitDouble {
  double integral;    // Truncated toward zero.
  double fractional;  // The exact remainder: zero, or of the value's sign.
};

// Splits `x`, which must lie within the range of std::int32_t. The sign of a zero is not kept.
constexpr SplitDouble Split(double x) {
  // Within that range the cast is as exact as std::modf, and much cheaper.
  const double integral = static_cast<std::int32_t>(x);
  return {integral, x - integral};
}

}  // namespace platform
