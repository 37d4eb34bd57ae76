/*
 * Builds the whole line before writing it, so that comparing one count with one length shows a
 * short write.
 */
#include "platform/line_output.h"

#include <string>

#include "platform/os.h"

namespace platform {

LineResult PrintLine(std::string_view label, std::int32_t value) {
  const std::string line = std::string(label) + ' ' + std::to_string(value) + '\n';
  const std::size_t written = os::WriteOutput(line);
  return {.bytes_written = written, .failed = written != line.size()};
}

}  // namespace platform
