/*
 * Checks the text and order of fault and fatal error reports, and that nothing else runs or prints
 * once one begins. The trace is first matched by its shape, then its addresses are resolved to
 * names and compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/target.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(FaultReport, FollowsTheLineAlreadyWrittenAndTracesTheCalls) {
  const Outcome outcome = RunChild({CommandFor(kFaulting)});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, kFirstLine);
  EXPECT_THAT(outcome.err, StartsWith(PanicLine("3e+09") + "\n"));
  EXPECT_THAT(outcome.err,
              MatchesRegex("[^\n]+\n\nmain task, innermost call first:\n(  0x[^\r\n]+\n)+"));

  auto calls = ResolveTrace(outcome.err, kFaulting);
  // Frames beyond program::main belong to start-up. A shorter trace is padded with empty entries,
  // which fail the match.
  calls.resize(3);
  EXPECT_THAT(calls, ElementsAre("platform::RaiseFault", "IntFromFloat64", "program::main"));
}

TEST(FaultReport, OnTheFirstValueLeavesStandardOutputEmpty) {
  EXPECT_EQ(RunChild({CommandFor("tests/faulting-first"), {{"INT_FROM_FLOAT64_TRACE", "0"}}}),
            (Outcome{2, "", PanicLine("3e+09")}));
}

TEST(FaultReport, OnlyTheSettingZeroTurnsTheTraceOff) {
  const auto report_at = [](const char* level) {
    return RunChild({CommandFor(kFaulting), {{"INT_FROM_FLOAT64_TRACE", level}}});
  };
  EXPECT_EQ(report_at("0"), (Outcome{2, kFirstLine, PanicLine("3e+09")}));

  // The setting is compared as text, so "00" and an empty value keep the trace on.
  for (const char* level : {"", "1", "00", "off"}) {
    EXPECT_THAT(report_at(level).err, HasSubstr("\n  0x")) << "level \"" << level << '"';
  }
}

TEST(FaultReport, NothingRunsAfterTheRaise) {
  EXPECT_EQ(RunChild(Probe("fault-with-clean-up-pending")), (Outcome{2, "", PanicLine("3e+09")}));
}

// The exception's own text, "uncaught", is not part of the report.
TEST(FatalError, ReportsAnUncaughtException) {
  EXPECT_EQ(RunChild(Probe("throw")),
            (Outcome{2, "", "fatal error: the C++ runtime cannot continue\n"}));
}

}  // namespace
