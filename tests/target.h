#pragma once

#include <string>
#include <vector>

#include "tests/child.h"

// The build under test. What depends on its system is in target_linux.cpp or target_windows.cpp.

// These take an executable by its place in the build folder, without any suffix.
std::string PathOf(const std::string& executable);
std::vector<std::string> CommandFor(const std::string& executable);

// The functions to which addr2line resolves the addresses in `report`, in their order.
std::vector<std::string> ResolveTrace(const std::string& report, const std::string& executable);

inline const std::string kProgram = "int-from-float64";
inline const std::string kFaulting = "tests/faulting";  // kProgram with 3e9 as its second value.
inline const std::string kProbe = "tests/probe";

inline const std::string kFirstLine = "IntFromFloat64(0.999)= 1\n";
inline const std::string kSecondLine = "IntFromFloat64(1.099)= 1\n";

// The first line of the report on a refused value.
std::string PanicLine(const std::string& rendering);

// One of the actions in probe/probe.cpp, with the trace turned off.
Child Probe(const std::string& action, const std::string& operand = "");

// The first group of each match of `pattern` in `text`.
std::vector<std::string> FindAll(const std::string& text, const std::string& pattern);
