/*
 * Checks the conversion's results and refusals at the edges where they change. Each table row
 * becomes one run of the probe, whose status, output and error text are compared whole: an
 * accepted value must give status 0 and a result line, a refused one status 2 and only the panic
 * line.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "tests/target.h"

namespace {

using Limits = std::numeric_limits<double>;

template <typename Expected>
struct Case {
  double x;
  Expected expected;
};

double Above(double x) {
  return std::nextafter(x, Limits::infinity());
}

double Below(double x) {
  return std::nextafter(x, -Limits::infinity());
}

// The value travels as its bits, so that the child gets exactly it.
void ExpectOutcome(double x, const Outcome& expected) {
  EXPECT_EQ(RunChild(Probe("convert", std::to_string(std::bit_cast<std::uint64_t>(x)))), expected)
      << "x = " << x;
}

void ExpectAccepted(std::initializer_list<Case<std::int32_t>> cases) {
  for (const auto& [x, result] : cases) {
    ExpectOutcome(x, {0, "result " + std::to_string(result) + "\n", ""});
  }
}

void ExpectRefused(std::initializer_list<Case<const char*>> cases) {
  for (const auto& [x, rendering] : cases) {
    ExpectOutcome(x, {2, "", PanicLine(rendering)});
  }
}

// Below(0.5) must give 0, though adding 0.5 to it and truncating would give 1, because that sum
// rounds to 1.0.
TEST(Conversion, RoundsUpFromExactlyOneHalf) {
  ExpectAccepted({
      {0.0, 0},
      {Limits::denorm_min(), 0},
      {Below(0.5), 0},
      {0.5, 1},
      {Below(1.5), 1},
      {1.5, 2},
      {2.5, 3},
  });
}

// Splitting -1.7 gives -1 and about -0.7; a negative remainder never reaches 0.5, so nothing is
// added.
TEST(Conversion, TruncatesNegativeValuesTowardZero) {
  ExpectAccepted({
      {-0.0, 0},
      {-Limits::denorm_min(), 0},
      {-0.5, 0},
      {-1.0, -1},
      {-1.7, -1},
      {-2.5, -2},
  });
}

TEST(Conversion, LowerBoundIsInclusiveAndTestedBeforeRounding) {
  ExpectAccepted({
      {-2147483647.5, -2147483647},
      {Above(-2147483648.0), -2147483647},
      {-2147483648.0, -2147483648},
  });
  // -2147483648.5 would truncate to a valid -2147483648, but the range test sees it first.
  ExpectRefused({
      {Below(-2147483648.0), "-2.1474836480000005e+09"},
      {-2147483648.5, "-2.1474836485e+09"},
      {-2147483649.0, "-2.147483649e+09"},
  });
}

TEST(Conversion, UpperBoundIsInclusiveAndTestedBeforeRounding) {
  // 2147483646.5 becomes 2147483646 + 1, exactly the largest result.
  ExpectAccepted({
      {Below(2147483646.5), 2147483646},
      {2147483646.5, 2147483647},
      {Below(2147483647.0), 2147483647},
      {2147483647.0, 2147483647},
  });
  ExpectRefused({
      {Above(2147483647.0), "2.1474836470000002e+09"},
      {2147483647.25, "2.14748364725e+09"},
      {2147483648.0, "2.147483648e+09"},
  });
}

TEST(Conversion, RefusesWhatIsNotFinite) {
  // Render tests for NaN before looking at a sign, so a negative NaN shows none.
  ExpectRefused({
      {Limits::quiet_NaN(), "NaN"},
      {-Limits::quiet_NaN(), "NaN"},
      {Limits::signaling_NaN(), "NaN"},
      {Limits::infinity(), "+Inf"},
      {-Limits::infinity(), "-Inf"},
  });
}

TEST(Conversion, NamesARefusedValueInItsShortestDigits) {
  // The double nearest to 1e23 is not exactly that, yet 1e+23 reads back as it.
  ExpectRefused({
      {3e9, "3e+09"},
      {-1e10, "-1e+10"},
      {1125899906842624.25, "1.1258999068426242e+15"},  // A tie, which goes to the even digit.
      {1e23, "1e+23"},
      {1e300, "1e+300"},
      {Limits::max(), "1.7976931348623157e+308"},
      {Limits::lowest(), "-1.7976931348623157e+308"},
  });
}

}  // namespace
