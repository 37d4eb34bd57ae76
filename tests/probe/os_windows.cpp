#include "tests/probe/os.h"

#include <windows.h>

#include <bit>
#include <map>

namespace probe {

// Does as the console does, since Wine passes on no Ctrl-Break from outside.
void Deliver(std::string_view event) {
  const std::map<std::string_view, DWORD> codes = {
      {"ctrl-c", CTRL_C_EVENT}, {"ctrl-break", CTRL_BREAK_EVENT}, {"close", CTRL_CLOSE_EVENT}};
  const auto routine = std::bit_cast<LPTHREAD_START_ROUTINE>(
      GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine"));
  HANDLE thread =
      CreateThread(nullptr, 0, routine, std::bit_cast<void*>(codes.at(event)), 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
}

// The 32-bit address space is limit enough.
void LimitMemory() {}

}  // namespace probe
