#pragma once

#include <cstdlib>

namespace platform {

// Ends the process at once with status 2, running no destructor and no exit handler. Safe to call
// from a signal handler or from any thread.
[[noreturn]] inline void ExitAbnormally() {
  constexpr int kAbnormalStatus = 2;
  std::_Exit(kAbnormalStatus);
}

}  // namespace platform
