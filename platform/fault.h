#pragma once

#include <string_view>

// Errors that cannot be caught. Each is reported on standard error as a first line followed by the
// trace (platform/trace.h), and ends the process with status 2 whether or not the report could be
// written. Nothing is unwound, and neither needs free memory.
namespace platform {

// For an error of the program. The first line is "panic: " and `message`.
[[noreturn]] void RaiseFault(std::string_view message);

// For an error of the platform itself. The first line is "fatal error: " and `message`.
[[noreturn]] void RaiseFatalError(std::string_view message);

}  // namespace platform
