#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "driver/arguments.hpp"
#include "engine/scene/errors.hpp"

namespace {

constexpr std::string_view kName = "tilebelt-bench";
constexpr int kUsageStatus = 2;

struct Choices {
  std::string_view flag;
  std::vector<std::string_view> values;
};

// The benchmark library answers a value outside these with its help and status 0.
const Choices kChoices[] = {{"--benchmark_format=", {"console", "json", "csv"}},
                            {"--benchmark_out_format=", {"console", "json", "csv"}},
                            {"--benchmark_time_unit=", {"ns", "us", "ms", "s"}}};

std::vector<std::string> given;
// The standard error, kept while the library's own warnings are silenced.
int errors = -1;

bool IsHelp(std::string_view argument) { return argument == "--help" || argument.starts_with("--help="); }

void RestoreErrors() {
  if (errors >= 0) dup2(errors, STDERR_FILENO);
}

// Called by the library for --help and for a value that it cannot take, both of which it ends with status 0.
void HelpOrRefuse() {
  RestoreErrors();
  if (std::ranges::any_of(given, IsHelp)) {
    fmt::print(
        "usage: {} [--benchmark_filter=REGEX] [--benchmark_...]\n"
        "Measures the game's speed; run one case to a process on a release build.\n\n",
        kName);
    benchmark::PrintDefaultHelp();
    return;
  }
  // The last of a flag is the one that counts; an empty --benchmark_color is the only other cause.
  std::string wrong = "--benchmark_color=";
  for (const auto& [flag, values] : kChoices) {
    const auto last = std::ranges::find_if(given.rbegin(), given.rend(),
                                           [&](const std::string& argument) { return argument.starts_with(flag); });
    if (last != given.rend() && std::ranges::find(values, last->substr(flag.size())) == values.end()) wrong = *last;
  }
  engine::WriteErrorLine("{}: \"{}\" has a value that it does not know (try --help)", kName, wrong);
  std::exit(kUsageStatus);
}

}  // namespace

int main(int count, char** arguments) {
  engine::GuardStandardStreams();
  given.assign(arguments, arguments + count);
  // The library would write its figures into a file named like an option.
  for (const std::string_view argument : given) {
    if (argument.starts_with("--benchmark_out=-")) {
      engine::WriteErrorLine("{}: --benchmark_out needs a file, not the option \"{}\"", kName,
                             argument.substr(argument.find('=') + 1));
      return kUsageStatus;
    }
  }
  // Its warning on a value that it cannot read comes on a line of its own; the one line is ours, below.
  errors = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0 && errors >= 0) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  benchmark::Initialize(&count, arguments, HelpOrRefuse);
  RestoreErrors();
  // What the library did not take: a flag of its own whose value it could not read, or one of no one's.
  if (const std::string_view left = count > 1 ? arguments[1] : "";
      left.starts_with("--benchmark_") || left.starts_with("--v=")) {
    engine::WriteErrorLine("{}: \"{}\" is unknown or has a value that it cannot read (try --help)", kName, left);
    return kUsageStatus;
  }
  return driver::RunProgram(kName, "", {arguments, arguments + count}, [](driver::Arguments&) {
    return driver::Work([] {
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
      return 0;
    });
  });
}
