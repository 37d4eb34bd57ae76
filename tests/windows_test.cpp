/*
 * Checks the Windows build from outside, by running child processes and comparing what they print:
 * objdump for the headers, the executables themselves for the trace and the console.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/target.h"

namespace {

using testing::HasSubstr;

TEST(Windows, ProgramIsA32BitConsoleExecutableNeedingOnlySystemDlls) {
  const std::string headers = RunChild({{"objdump", "--private-headers", PathOf(kProgram)}}).out;
  EXPECT_THAT(headers, HasSubstr("file format pei-i386"));
  EXPECT_THAT(headers, HasSubstr("(Windows CUI)"));
  // The list must match in full but in any order, so one more imported DLL fails the test.
  EXPECT_THAT(FindAll(headers, "DLL Name: (.+)"),
              testing::UnorderedElementsAre("KERNEL32.dll", "msvcrt.dll"));
}

TEST(Windows, TraceIsTheSameWhereverTheExecutableIsLoaded) {
  EXPECT_EQ(RunChild({CommandFor("tests/faulting-relocated")}), RunChild({CommandFor(kFaulting)}));
}

// cmd reads a forward slash as the start of a switch, so the path needs backslashes.
std::string PathForCmd(const std::string& executable) {
  std::string path = PathOf(executable);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// Under a terminal Wine makes a console in code page 437, which has no Cyrillic.
TEST(Windows, ConsoleShowsCyrillicAndKeepsItsCodePage) {
  // One cmd runs both programs, so the second sees the console as the first left it; `&` goes on
  // even when the first fails.
  const Outcome outcome = RunChild({.command = {"wine", "cmd", "/c", "call", PathForCmd(kFaulting),
                                                "&", "call", PathForCmd("tests/code-pages")},
                                    .environment = {{"LC_ALL", "C.UTF-8"}},
                                    .err = Sink::kTerminal});
  for (const char* word : {"выходит", "за", "пределы", "диапазона"}) {
    EXPECT_THAT(outcome.err, HasSubstr(word));
  }
  EXPECT_THAT(outcome.out, HasSubstr("code pages 437 437"));
}

}  // namespace
