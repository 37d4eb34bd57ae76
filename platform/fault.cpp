#include "platform/fault.h"

#include "platform/exit.h"
#include "platform/os.h"
#include "platform/trace.h"

namespace platform {
namespace {

// Only this much is shared, so that a trace starts at the raise and not in a helper.
void WriteFirstLine(std::string_view prefix, std::string_view message) {
  os::WriteError(prefix);
  os::WriteError(message);
  os::WriteError("\n");
}

}  // namespace

void RaiseFault(std::string_view message) {
  WriteFirstLine("panic: ", message);
  WriteTrace();
  ExitAbnormally();
}

void RaiseFatalError(std::string_view message) {
  WriteFirstLine("fatal error: ", message);
  WriteTrace();
  ExitAbnormally();
}

}  // namespace platform
