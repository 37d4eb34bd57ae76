/*
 * Starts child processes and picks their output apart with regular expressions.
 */
#include "tests/target.h"

#include <regex>

std::vector<std::string> ResolveTrace(const std::string& report, const std::string& executable) {
  // addr2line's own --demangle fails on the names in a 32-bit Windows executable.
  Child addr2line{{"sh", "-c", R"(addr2line -fp -e "$@" | c++filt)", "sh", PathOf(executable)}};
  // Each address becomes one more argument in "$@"; the second "sh" only fills $0.
  for (const std::string& address : FindAll(report, "\n  (0x[0-9a-f]+)")) {
    addr2line.command.push_back(address);
  }
  // The group stops at the first space or parenthesis, so `Foo(double) at a.cpp:5` gives `Foo`.
  return FindAll(RunChild(addr2line).out, "([^ (]+).*\n");
}

std::string PanicLine(const std::string& rendering) {
  return "panic: " + rendering + " выходит за пределы диапазона int32\n";
}

Child Probe(const std::string& action, const std::string& operand) {
  return {CommandFor(kProbe),
          {{"PROBE_ACTION", action}, {"PROBE_OPERAND", operand}, {"INT_FROM_FLOAT64_TRACE", "0"}}};
}

std::vector<std::string> FindAll(const std::string& text, const std::string& pattern) {
  const std::regex expression(pattern);
  // Index 1 selects the group, so `pattern` needs one; without it each match gives an empty
  // string.
  return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}
