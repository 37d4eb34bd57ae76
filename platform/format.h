#pragma once

#include <string>
#include <string_view>

namespace platform {

// Returns `format`, which must hold one "%g", with `value` in its place.
//
// A finite value is always written in exponent form, with the shortest digits that read back as
// the same double: "3e+09", "-2.1474836485e+09". The others are "NaN", "+Inf" and "-Inf".
std::string Format(std::string_view format, double value);

}  // namespace platform
