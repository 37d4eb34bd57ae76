#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/target.h"

namespace {

TEST(Linux, TraceNamesTheCalls) {
  auto names = FindAll(RunChild({CommandFor(kFaulting)}).err, "\n  0x[0-9a-f]+ ([^(\n]+)");
  names.resize(3);
  EXPECT_THAT(names,
              testing::ElementsAre("platform::RaiseFault", "IntFromFloat64", "program::main"));
}

// The limit cuts one write short, and makes the next raise SIGXFSZ.
TEST(Linux, FileSizeLimitChangesNoStatus) {
  EXPECT_EQ(RunChild({.command = CommandFor(kProgram), .out = Sink::kShortFile}),
            (Outcome{0, kFirstLine.substr(0, kShortFileSize), ""}));
  EXPECT_EQ(
      RunChild({.command = CommandFor(kFaulting), .out = Sink::kFull, .err = Sink::kShortFile}),
      (Outcome{2, "", PanicLine("3e+09").substr(0, kShortFileSize)}));
}

TEST(Linux, PrintLineTellsOfAShortWrite) {
  Child child = Probe("print", "a longer label");
  child.out = Sink::kShortFile;
  child.err = Sink::kPacketPipe;
  EXPECT_EQ(RunChild(child), (Outcome{0, "a longer l", "10 failed|"}));
}

// A retry leaves no mark on the sink, but the kernel adds a child's writes to its parent's count.
TEST(Linux, ShortAndFailedWritesAreNotRepeated) {
  const Outcome outcome =
      RunChild({.command = {"sh", "-c", R"("$0"; grep syscw /proc/$$/io >&2)", PathOf(kProgram)},
                .out = Sink::kShortFile,
                .err = Sink::kPacketPipe});
  EXPECT_EQ(outcome.err, "syscw: 2\n|");
}

}  // namespace
