#include "driver/arguments.hpp"
#include "engine/scene/errors.hpp"

int main(int count, char** arguments) {
  engine::GuardStandardStreams();
  testing::InitGoogleMock(&count, arguments);
  // GoogleTest takes its own flags and leaves the rest: --help, whose text it has printed, and an unknown flag of its
  // own, for which it has printed the same.
  std::vector<char*> left;
  for (char* const argument : std::span(arguments, count)) {
    if (std::string_view(argument) != "--help") left.push_back(argument);
  }
  return driver::RunProgram("tilebelt-tests", "", left,
                            [](driver::Arguments&) { return driver::Work([] { return RUN_ALL_TESTS(); }); });
}
