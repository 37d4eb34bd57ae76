/*
 * Checks that a process with its memory used up still reports a fatal error, traces it and ends
 * with status 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/target.h"

namespace {

TEST(FatalError, ReportsAndTracesWithNoMemoryLeft) {
  Child child = Probe("exhaust-memory");
  // Only "0" turns the trace off, so without the variable it is written.
  child.environment.erase("INT_FROM_FLOAT64_TRACE");
  const Outcome outcome = RunChild(child);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  EXPECT_THAT(outcome.err, testing::StartsWith("fatal error: out of memory\n\n"));
  EXPECT_THAT(ResolveTrace(outcome.err, kProbe),
              testing::IsSupersetOf({"platform::RaiseFatalError", "program::main"}));
}

}  // namespace
