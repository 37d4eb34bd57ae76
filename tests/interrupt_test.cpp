/*
 * Checks how the process ends when an event reaches it between two printed lines.
 */
#include <gtest/gtest.h>

#include "tests/target.h"

namespace {

TEST(Interrupt, EndsTheProcessSilentlyWithStatusTwo) {
  for (const char* event : {"ctrl-c", "ctrl-break"}) {
    // A surviving process would also print "after 2".
    EXPECT_EQ(RunChild(Probe("interrupt", event)), (Outcome{2, "before 1\n", ""})) << event;
  }
}

TEST(Interrupt, ClosingTheConsoleIsLeftToTheSystem) {
  const Outcome outcome = RunChild(Probe("interrupt", "close"));
  EXPECT_EQ(outcome.out, "before 1\n");
  EXPECT_NE(outcome.status, 2);
}

}  // namespace
