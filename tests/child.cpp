/*
 * Runs a program in a forked child and collects its exit status and what it wrote. RunChild opens
 * a channel for each stream, Become wires the writing ends to the child and replaces its image,
 * and once the child has ended Drain reads the channels. Nothing is read before that, so a child
 * that waited for a reader would hang the test.
 */
#include "tests/child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace {

constexpr int kNone = -1;

struct Channel {
  int reader = kNone;
  int writer = kNone;
};

int Checked(int result) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category());
  }
  return result;
}

Channel Open(Sink sink) {
  std::array ends = {kNone, kNone};
  auto& [reader, writer] = ends;
  switch (sink) {
    case Sink::kFile:
    case Sink::kShortFile:
      writer = Checked(memfd_create("sink", 0));
      // Opened anew rather than duplicated, since a duplicate would share the offset that the
      // child's writes move, and reading would start at the end.
      reader = Checked(open(("/proc/self/fd/" + std::to_string(writer)).c_str(), O_RDONLY));
      break;
    case Sink::kPacketPipe:
      // O_DIRECT keeps each write a packet of its own. O_NONBLOCK makes a write to a full pipe
      // fail instead of waiting.
      Checked(pipe2(ends.data(), O_DIRECT | O_NONBLOCK));
      break;
    case Sink::kTerminal:
      Checked(openpty(&reader, &writer, nullptr, nullptr, nullptr));
      break;
    case Sink::kClosed:
      break;
    case Sink::kFull:
      writer = Checked(open("/dev/full", O_WRONLY));
      break;
    case Sink::kBrokenPipe:
      Checked(pipe(ends.data()));
      close(std::exchange(reader, kNone));
      break;
  }
  return {reader, writer};
}

std::string Drain(Channel channel, Sink sink) {
  // While a writer stays open, reading a terminal would wait for more instead of ending.
  close(channel.writer);
  std::string text;
  // Holds the largest packet; read discards what does not fit.
  std::array<char, PIPE_BUF> buffer{};
  for (ssize_t size = 0; (size = read(channel.reader, buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), static_cast<std::size_t>(size));
    text += sink == Sink::kPacketPipe ? "|" : "";
  }
  close(channel.reader);
  return text;
}

void Attach(int stream, Sink sink, int writer) {
  if (sink == Sink::kClosed) {
    close(stream);
  } else {
    dup2(writer, stream);
  }
  if (sink == Sink::kShortFile) {
    const rlimit limit{kShortFileSize, kShortFileSize};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
}

[[noreturn]] void Become(Child child, int out, int err) {
  // Whatever our own launcher chose to ignore, the child starts from the defaults.
  for (int number = 1; number < NSIG; ++number) {
    std::signal(number, SIG_DFL);
  }
  unsetenv("INT_FROM_FLOAT64_TRACE");
  for (const auto& [name, value] : child.environment) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  dup2(child.in != kNone ? child.in : open("/dev/null", O_RDONLY), STDIN_FILENO);
  Attach(STDOUT_FILENO, child.out, out);
  Attach(STDERR_FILENO, child.err, err);
  // Comes last, because it closes the channel ends that were just duplicated.
  closefrom(STDERR_FILENO + 1);

  std::vector<char*> argv;
  for (std::string& word : child.command) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  execvp(argv.front(), argv.data());
  std::perror(argv.front());
  // Not exit, which would run the exit handlers copied from the test process.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << "status " << outcome.status << ", out " << testing::PrintToString(outcome.out)
                << ", err " << testing::PrintToString(outcome.err);
}

Outcome RunChild(const Child& child) {
  const Channel out = Open(child.out);
  const Channel err = Open(child.err);
  const pid_t pid = Checked(fork());
  if (pid == 0) {
    Become(child, out.writer, err.writer);
  }
  int status = 0;
  Checked(waitpid(pid, &status, 0));
  // A child killed by SIGHUP, signal 1, gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), Drain(out, child.out),
          Drain(err, child.err)};
}
