#pragma once

#include <string_view>

namespace probe {

// Delivers "ctrl-c", "ctrl-break" or "close" to this process, and returns if that survives it.
void Deliver(std::string_view event);

// Makes sure that allocating in a loop comes to an end without filling the machine's memory.
void LimitMemory();

}  // namespace probe
