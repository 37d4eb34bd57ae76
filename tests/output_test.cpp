/*
 * Runs whole programs and the print probe against sinks that work, fail or keep writes apart. The
 * tests show that a line goes out in one write and that lost output leaves the exit status as it
 * was. The print probe sends PrintLine's result to standard error, where it can still be read when
 * standard output fails.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>

#include "tests/target.h"

namespace {

TEST(Output, EachLineIsOneWrite) {
  EXPECT_EQ(RunChild({.command = CommandFor(kProgram), .out = Sink::kPacketPipe}),
            (Outcome{0, kFirstLine + "|" + kSecondLine + "|", ""}));
}

TEST(Output, ArgumentsAndStandardInputAreIgnored) {
  std::array<int, 2> input{};
  ASSERT_EQ(pipe(input.data()), 0);
  ASSERT_EQ(write(input[1], "7", 1), 1);
  // With our writing end closed, the read below would return 0 instead of waiting, had the child
  // taken the byte.
  close(input[1]);

  Child child{.command = CommandFor(kProgram), .in = input[0]};
  child.command.insert(child.command.end(), {"--help", "3e9"});
  EXPECT_EQ(RunChild(child), (Outcome{0, kFirstLine + kSecondLine, ""}));

  char unread = 0;
  EXPECT_EQ(read(input[0], &unread, 1), 1) << "standard input was read";
  close(input[0]);
}

TEST(Output, PrintLineTellsWhatWasWritten) {
  Child child = Probe("print", "label");
  // "label 1" and its line feed are 8 bytes.
  EXPECT_EQ(RunChild(child), (Outcome{0, "label 1\n", "8 written"}));
  child.out = Sink::kFull;
  EXPECT_EQ(RunChild(child), (Outcome{0, "", "0 failed"}));
}

struct DeadSink {
  const char* name;
  Sink sink;
};
constexpr std::array kDeadSinks = {
    DeadSink{"closed", Sink::kClosed},
    DeadSink{"full", Sink::kFull},
    DeadSink{"broken pipe", Sink::kBrokenPipe},
};

// Become resets SIGPIPE to its default, which kills, so the broken pipe passes only if start-up
// ignores it.
TEST(FailedWrite, ToStandardOutputIsSilentAndKeepsStatusZero) {
  for (const auto& [name, sink] : kDeadSinks) {
    EXPECT_EQ(RunChild({.command = CommandFor(kProgram), .out = sink}), (Outcome{0, "", ""}))
        << name;
  }
}

// The first line is lost, yet the panic over 3e9 shows that the program went on.
TEST(FailedWrite, OfTheFirstLineDoesNotStopTheSecondConversion) {
  for (const auto& [name, sink] : kDeadSinks) {
    EXPECT_EQ(RunChild({.command = CommandFor(kFaulting),
                        .environment = {{"INT_FROM_FLOAT64_TRACE", "0"}},
                        .out = sink}),
              (Outcome{2, "", PanicLine("3e+09")}))
        << name;
  }
}

TEST(FailedWrite, OfTheReportKeepsStatusTwo) {
  for (const auto& [name, sink] : kDeadSinks) {
    EXPECT_EQ(RunChild({.command = CommandFor(kFaulting), .err = sink}),
              (Outcome{2, kFirstLine, ""}))
        << name;
  }
}

}  // namespace
