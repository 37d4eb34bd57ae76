#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

struct LineResult {
  std::size_t bytes_written;
  bool failed;  // Standard output took less than the whole line.
};

// Writes `label`, a blank, `value` in decimal and a line feed to standard output, in one
// unbuffered write. A write that fails or falls short is not repeated; only the result tells of it.
LineResult PrintLine(std::string_view label, std::int32_t value);

}  // namespace platform
