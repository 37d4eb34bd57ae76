#include "int_from_float64.h"

#include <limits>
#include <string_view>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/line_output.h"
#include "platform/split.h"

namespace {

constexpr double kLowerBound = std::numeric_limits<std::int32_t>::min();
constexpr double kUpperBound = std::numeric_limits<std::int32_t>::max();
constexpr double kThreshold = 0.5;
constexpr double kIncrement = 1.0;
constexpr std::string_view kMessageFormat = "%g выходит за пределы диапазона int32";

}  // namespace

// noipa keeps the optimiser from folding this into its callers, where a trace would not show it.
[[gnu::noipa]] std::int32_t IntFromFloat64(double x) {
  // The lower test is written this way round so that NaN fails too.
  if (!(x >= kLowerBound) || x > kUpperBound) {
    platform::RaiseFault(platform::Format(kMessageFormat, x));
  }
  const auto [integral, fractional] = platform::Split(x);
  // Always adding something spares a branch that varied input would make unpredictable.
  const double rounded = integral + (fractional >= kThreshold ? kIncrement : 0.0);
  return static_cast<std::int32_t>(rounded);
}

namespace program {

void main() {
  constexpr double kFirstValue = 0.999;
  constexpr double kSecondValue = 1.099;
  platform::PrintLine("IntFromFloat64(0.999)=", IntFromFloat64(kFirstValue));
  platform::PrintLine("IntFromFloat64(1.099)=", IntFromFloat64(kSecondValue));
}

}  // namespace program
