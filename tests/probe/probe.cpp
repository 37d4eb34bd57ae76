// A program::main that reaches what the real one cannot. It gets no arguments, so the environment
// variables PROBE_ACTION and PROBE_OPERAND say what to do.

#include <bit>
#include <cstdlib>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "int_from_float64.h"
#include "platform/line_output.h"
#include "platform/os.h"
#include "tests/probe/os.h"

namespace {

void Convert(const char* bits) {
  platform::PrintLine("result", IntFromFloat64(std::bit_cast<double>(std::stoull(bits))));
}

void Print(const char* label) {
  const auto [count, failed] = platform::PrintLine(label, 1);
  // Goes to standard error because standard output is what the test may have made fail.
  platform::os::WriteError(std::to_string(count) + (failed ? " failed" : " written"));
}

void Interrupt(const char* event) {
  platform::PrintLine("before", 1);
  probe::Deliver(event);
  // Printed only if the event did not end the process.
  platform::PrintLine("after", 2);
}

// Leaves a destructor and an exit handler pending, each of which would print a line if the fault
// unwound or exited normally.
void FaultWithCleanUpPending(const char* /*operand*/) {
  struct Noisy {
    ~Noisy() { platform::PrintLine("destructor", 1); }
  } const noisy;
  std::atexit([] { platform::PrintLine("exit handler", 1); });
  IntFromFloat64(3e9);
}

void Throw(const char* /*operand*/) {
  // Nothing catches this, so it reaches the terminate handler set at start-up.
  throw std::runtime_error("uncaught");
}

void ExhaustMemory(const char* /*operand*/) {
  probe::LimitMemory();
  void* volatile block = nullptr;  // Volatile, or the optimiser drops the allocations.
  // Takes ever smaller blocks, halving from 2147483647 down to 1, until even one byte is refused,
  // so that the report finds nothing to allocate. It uses malloc because operator new would call
  // the new handler at the first refusal.
  for (std::size_t size = std::numeric_limits<std::int32_t>::max(); size > 0; size /= 2) {
    do {
      block = std::malloc(size);
    } while (block != nullptr);
  }
  block = operator new(1);
}

}  // namespace

void program::main() {
  const std::map<std::string_view, void (*)(const char*)> actions = {
      {"convert", Convert},     {"print", Print},
      {"interrupt", Interrupt}, {"fault-with-clean-up-pending", FaultWithCleanUpPending},
      {"throw", Throw},         {"exhaust-memory", ExhaustMemory},
  };
  const char* action = std::getenv("PROBE_ACTION");
  // An unknown action makes at throw, which ends in a fatal error.
  actions.at(action != nullptr ? action : "")(std::getenv("PROBE_OPERAND"));
}
