#include "platform/os.h"

#include <windows.h>

#include <array>

#include "platform/exit.h"

namespace platform::os {
namespace {

// Must match --image-base in CMakeLists.txt. The loaded header cannot tell it: Windows overwrites
// that field when it relocates the executable.
constexpr std::uintptr_t kLinkedImageBase = 0x400000;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    ExitAbnormally();
  }
  return FALSE;
}

std::size_t WriteBytes(HANDLE stream, std::string_view bytes) {
  DWORD written = 0;
  WriteFile(stream, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  return written;
}

// A console reads bytes in its code page, but UTF-16 as it is. Returns false for any other stream.
bool WriteToConsole(HANDLE stream, std::string_view text) {
  // GetConsoleMode would be a sharper test, but it fails on a console opened for writing only.
  if (GetFileType(stream) != FILE_TYPE_CHAR) {
    return false;
  }
  std::array<wchar_t, kMaxConsoleText> wide{};
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         wide.data(), static_cast<int>(wide.size()));
  DWORD written = 0;
  return length > 0 &&
         WriteConsoleW(stream, wide.data(), static_cast<DWORD>(length), &written, nullptr) != FALSE;
}

}  // namespace

void PrepareProcess() {
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

std::size_t WriteOutput(std::string_view bytes) {
  return WriteBytes(GetStdHandle(STD_OUTPUT_HANDLE), bytes);
}

void WriteError(std::string_view text) {
  HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
  if (!WriteToConsole(stream, text)) {
    WriteBytes(stream, text);
  }
}

std::optional<CodeLocation> Locate(std::uintptr_t address) {
  HMODULE executable = GetModuleHandleW(nullptr);
  MEMORY_BASIC_INFORMATION region{};
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the unwinder gives addresses as integers.
  VirtualQuery(reinterpret_cast<const void*>(address), &region, sizeof region);
  if (region.AllocationBase != executable) {
    return std::nullopt;
  }
  const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(executable);
  return CodeLocation{.address = kLinkedImageBase + offset, .symbol = nullptr};
}

}  // namespace platform::os
