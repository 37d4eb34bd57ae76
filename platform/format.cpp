/*
 * Renders a double as text and puts it where the placeholder stands in a message.
 */
#include "platform/format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr std::string_view kPlaceholder = "%g";
// Sets the buffer size: 24 characters hold a sign, 17 digits, a point and a three-digit exponent.
constexpr std::string_view kLongestRendering = "-1.7976931348623157e+308";

std::string Render(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value > 0 ? "+Inf" : "-Inf";
  }
  std::array<char, kLongestRendering.size()> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
  return {text.data(), result.ptr};
}

}  // namespace

std::string Format(std::string_view format, double value) {
  std::string text(format);
  // With no placeholder, find gives npos and replace throws std::out_of_range.
  text.replace(text.find(kPlaceholder), kPlaceholder.size(), Render(value));
  return text;
}

}  // namespace platform
