#include "platform/trace.h"

#include <cxxabi.h>
#include <unwind.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/os.h"

namespace platform {
namespace {

bool TraceIsWanted() {
  const char* level = std::getenv("INT_FROM_FLOAT64_TRACE");
  return level == nullptr || std::string_view(level) != "0";
}

void WriteAddress(std::uintptr_t address) {
  constexpr int kHexadecimal = 16;
  std::array<char, 2 * sizeof address> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), address, kHexadecimal);
  os::WriteError({text.data(), result.ptr});
}

void WriteName(const char* symbol) {
  char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr);
  os::WriteError(demangled != nullptr ? demangled : symbol);
  std::free(demangled);
}

void WriteCall(const os::CodeLocation& call) {
  os::WriteError("  0x");
  WriteAddress(call.address);
  if (call.symbol != nullptr) {
    os::WriteError(" ");
    WriteName(call.symbol);
  }
  os::WriteError("\n");
}

_Unwind_Reason_Code VisitFrame(_Unwind_Context* frame, void* frames_seen) {
  const bool is_own_frame = (*static_cast<int*>(frames_seen))++ == 0;
  const std::uintptr_t return_address = _Unwind_GetIP(frame);
  if (!is_own_frame && return_address != 0) {
    // One byte back lies in the call itself. After a call that never returns, the return address
    // may already belong to the next function.
    if (const auto call = os::Locate(return_address - 1)) {
      WriteCall(*call);
    }
  }
  return _URC_NO_REASON;
}

}  // namespace

// Never inlined, because the walk leaves out the first frame as this function's own.
[[gnu::noinline]] void WriteTrace() {
  if (!TraceIsWanted()) {
    return;
  }
  os::WriteError("\n");
  os::WriteError("main task, innermost call first:\n");
  int frames_seen = 0;
  _Unwind_Backtrace(VisitFrame, &frames_seen);
}

}  // namespace platform
