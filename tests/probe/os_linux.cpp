/*
 * Raises an event's signal in the calling process, or stops its address space from growing.
 */
#include "tests/probe/os.h"

#include <sys/resource.h>

#include <csignal>
#include <map>

namespace probe {

void Deliver(std::string_view event) {
  const std::map<std::string_view, int> signals = {
      {"ctrl-c", SIGINT}, {"ctrl-break", SIGQUIT}, {"close", SIGHUP}};
  std::raise(signals.at(event));
}

void LimitMemory() {
  // Both limits are zero: existing mappings stay, new ones are refused.
  const rlimit nothing_more{};
  setrlimit(RLIMIT_AS, &nothing_more);
}

}  // namespace probe
