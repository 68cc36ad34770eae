// Another program, run for real, for the few tests that need one.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

#include "driver/driver.hpp"

namespace driver {

// One of our own executables, which lie beside the running one.
std::string BuiltProgram(std::string_view name);

// Where an output stream of a process goes: to the test, onto a full disk, nowhere (closed), or into a pipe whose
// reader is gone.
enum class Sink { Test, Full, Closed, Unread };
struct Streams {
  Sink output = Sink::Test;
  Sink errors = Sink::Test;
};

class Process {
 public:
  struct Result {
    // 128 and the signal's number when one ended it.
    int status = 0;
    // Empty where the stream did not go to the test.
    std::string output;
    std::string errors;
  };

  // The command is run through env(1), so it may begin with `NAME=value` and `-u NAME`.
  explicit Process(const std::vector<std::string>& command, std::string_view input = {}, Streams streams = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  // Ends it, if it still runs.
  ~Process();

  // Blocks until it has written a line, or has ended.
  std::string ReadLine();
  void Signal(int number) const;
  Result Finish();

 private:
  ScratchFolder _files;
  pid_t _id = 0;
  int _output = -1;
};

}  // namespace driver
