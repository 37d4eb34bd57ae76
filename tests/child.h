#pragma once

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Where a child's standard output or standard error goes.
enum class Sink {
  kFile,
  kShortFile,   // Takes kShortFileSize bytes in all. The limit holds for all the child's files.
  kPacketPipe,  // Captured with a '|' after each write.
  kTerminal,
  kClosed,
  kFull,
  kBrokenPipe,
};
inline constexpr std::size_t kShortFileSize = 10;

struct Child {
  std::vector<std::string> command;
  std::map<std::string, std::string> environment{};  // Added to ours, less the trace setting.
  Sink out = Sink::kFile;
  Sink err = Sink::kFile;
  int in = -1;  // A descriptor for standard input. By default that is empty.
};

struct Outcome {
  int status;  // The exit status, or minus the signal that ended the process.
  std::string out;
  std::string err;

  bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

// Runs `child` to its end. What it writes to a pipe or terminal must fit in that one's buffer.
Outcome RunChild(const Child& child);
