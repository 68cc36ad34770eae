/*
 * Starts a program through env with its input in a file, its output on a pipe and its errors in
 * another file, and collects what comes back. The constructor launches it, ReadLine takes output
 * as it arrives, and Finish drains the rest and reaps the process. A nonzero _id means that the
 * process is still to be reaped, which is what Signal and the destructor go by.
 */
#include "driver/process.hpp"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/folders.hpp"

namespace driver {

std::string BuiltProgram(std::string_view name) {
  // The link names the running executable itself, so the result does not depend on the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(const std::vector<std::string>& command, std::string_view input, Streams sinks) {
  const std::string inputFile = _files.path() / "input";
  const std::string errorFile = _files.path() / "errors";
  std::array<int, 2> ends{};
  std::array<int, 2> unread{-1, -1};
  const bool anyUnread = sinks.output == Sink::Unread || sinks.errors == Sink::Unread;
  // O_CLOEXEC keeps the original pipe ends out of the new program; the copies made by dup2 stay
  // open in it.
  if (!platform::WriteFile(inputFile, input) || pipe2(ends.data(), O_CLOEXEC) != 0 ||
      (anyUnread && pipe2(unread.data(), O_CLOEXEC) != 0)) {
    throw std::runtime_error("Cannot prepare the streams of a process");
  }
  // Its reader is gone before the process starts, so that every write to it fails.
  if (anyUnread) close(unread[0]);
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
  // A testEnd of -1 sends the stream to testFile instead of a pipe. Errors go that way, so a
  // program that writes many of them cannot block while the test reads only its output.
  const auto send = [&](int stream, Sink sink, int testEnd, const std::string& testFile) {
    if (sink == Sink::Test && testEnd >= 0) posix_spawn_file_actions_adddup2(&streams, testEnd, stream);
    if (sink == Sink::Test && testEnd < 0) {
      posix_spawn_file_actions_addopen(&streams, stream, testFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    }
    if (sink == Sink::Full) posix_spawn_file_actions_addopen(&streams, stream, "/dev/full", O_WRONLY, 0);
    if (sink == Sink::Closed) posix_spawn_file_actions_addclose(&streams, stream);
    if (sink == Sink::Unread) posix_spawn_file_actions_adddup2(&streams, unread[1], stream);
  };
  send(STDOUT_FILENO, sinks.output, ends[1], {});
  send(STDERR_FILENO, sinks.errors, -1, errorFile);

  std::vector<std::string> words{"env"};
  words.insert(words.end(), command.begin(), command.end());
  // The extra element stays null and ends the argument list. The pointers lead into `words`, which
  // must not change before the spawn.
  std::vector<char*> arguments(words.size() + 1);
  std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
  const int failure = posix_spawnp(&_id, "env", &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // While the test held this end open, ReadLine would never see the end of the output.
  close(ends[1]);
  if (anyUnread) close(unread[1]);
  _output = ends[0];
  // Only a failure to start env itself shows here. A command that env cannot find ends with status
  // 127 instead.
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "Cannot start a process");
}

Process::~Process() {
  if (_id != 0) {
    Signal(SIGTERM);
    waitpid(_id, nullptr, 0);
  }
  close(_output);
}

// Reads byte by byte, so nothing after the line is lost to a buffer. A blank line comes back as
// "\n"; an empty string means the end of the output.
std::string Process::ReadLine() {
  std::string line;
  for (char next = 0; next != '\n' && read(_output, &next, 1) == 1;) line += next;
  return line;
}

void Process::Signal(int number) const {
  // kill with 0 would signal the test's own process group.
  if (_id != 0) kill(_id, number);
}

Process::Result Process::Finish() {
  Result result;
  // Draining comes before waiting, since a program blocked on a full pipe would never end. Lines
  // already taken by ReadLine are not in the result.
  for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) result.output += line;
  int status = 0;
  waitpid(std::exchange(_id, 0), &status, 0);
  // A process ended by SIGTERM, signal 15, gives 143.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.errors = platform::ReadFile(_files.path() / "errors").value_or("");
  return result;
}

}  // namespace driver
