#pragma once

namespace platform {

// Writes to standard error an empty line, a header and one line for each running call, innermost
// first, starting with the caller. Writes nothing if the environment variable
// INT_FROM_FLOAT64_TRACE is "0".
//
// Each line holds an address that addr2line resolves against the executable, then the function's
// name if it can be had. Only the names need free memory.
void WriteTrace();

}  // namespace platform
