#include "platform/os.h"

#include <backtrace.h>
#include <unistd.h>

#include <csignal>

#include "platform/exit.h"

namespace platform::os {
namespace {

void OnInterrupt(int /*signal*/) {
  ExitAbnormally();
}

std::size_t Write(int descriptor, std::string_view bytes) {
  const ssize_t written = write(descriptor, bytes.data(), bytes.size());
  return written < 0 ? 0 : static_cast<std::size_t>(written);
}

void StoreSymbol(void* location, std::uintptr_t /*address*/, const char* symbol,
                 std::uintptr_t /*start*/, std::uintptr_t /*size*/) {
  static_cast<CodeLocation*>(location)->symbol = symbol;
}

void IgnoreLookupError(void* /*location*/, const char* /*message*/, int /*code*/) {}

}  // namespace

void PrepareProcess() {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGQUIT, OnInterrupt);
  // Raised by a write to a pipe with no reader, and by one past the file size limit.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::size_t WriteOutput(std::string_view bytes) {
  return Write(STDOUT_FILENO, bytes);
}

void WriteError(std::string_view text) {
  Write(STDERR_FILENO, text);
}

std::optional<CodeLocation> Locate(std::uintptr_t address) {
  static backtrace_state* const symbols =
      backtrace_create_state(/*filename=*/nullptr, /*threaded=*/0, IgnoreLookupError, nullptr);
  // The executable is linked at a fixed address, so there is no relocation to undo.
  CodeLocation location{.address = address, .symbol = nullptr};
  if (symbols != nullptr) {
    backtrace_syminfo(symbols, address, StoreSymbol, IgnoreLookupError, &location);
  }
  return location;
}

}  // namespace platform::os
