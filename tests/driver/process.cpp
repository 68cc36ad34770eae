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
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(const std::vector<std::string>& command, std::string_view input) {
  const std::string inputFile = _files.path() / "input";
  const std::string errorFile = _files.path() / "errors";
  std::array<int, 2> ends{};
  if (!platform::WriteFile(inputFile, input) || pipe2(ends.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("Cannot prepare the streams of a process");
  }
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);

  std::vector<std::string> words{"env"};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments(words.size() + 1);
  std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
  const int failure = posix_spawnp(&_id, "env", &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  close(ends[1]);
  _output = ends[0];
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "Cannot start a process");
}

Process::~Process() {
  if (_id != 0) {
    Signal(SIGTERM);
    waitpid(_id, nullptr, 0);
  }
  close(_output);
}

std::string Process::ReadLine() {
  std::string line;
  for (char next = 0; next != '\n' && read(_output, &next, 1) == 1;) line += next;
  return line;
}

void Process::Signal(int number) const {
  if (_id != 0) kill(_id, number);
}

Process::Result Process::Finish() {
  Result result;
  for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) result.output += line;
  int status = 0;
  waitpid(std::exchange(_id, 0), &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.errors = platform::ReadFile(_files.path() / "errors").value_or("");
  return result;
}

}  // namespace driver
