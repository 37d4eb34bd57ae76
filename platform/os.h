#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// All that differs between operating systems. The build picks os_linux.cpp or os_windows.cpp.
// Every function here still works when memory is exhausted.
namespace platform::os {

// From here on, Ctrl-C and Ctrl-Break (SIGINT and SIGQUIT on Linux) end the process silently with
// status 2, and no failed write ends it.
void PrepareProcess();

// Hands `bytes` unchanged to standard output in one write. Returns how many it took: 0 on an error.
std::size_t WriteOutput(std::string_view bytes);

// Hands `text`, in UTF-8, to standard error in one write, and ignores failure. A file or pipe gets
// the bytes unchanged; a console shows up to kMaxConsoleText bytes as letters in any code page.
void WriteError(std::string_view text);
inline constexpr std::size_t kMaxConsoleText = 256;

struct CodeLocation {
  std::uintptr_t address;  // As in the executable file, wherever that was loaded.
  const char* symbol;      // The function's mangled name, or null if it cannot be had.
};

// Describes an address of running code. May return nothing for code outside the executable.
std::optional<CodeLocation> Locate(std::uintptr_t address);

}  // namespace platform::os
