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

// The library takes these from its flags and then stops on them or spends days: a count of repetitions below one ends
// the run with an exception once it has begun, or runs nothing, and room for every repetition of every case is set
// aside before the first; a time that is no number, or is past a day, runs a case up to a billion times. A case of
// its own may not have a least time of 0 or below, nor a negative warm-up.
constexpr int kMostRepetitions = 100'000;
constexpr double kLongestTime = 86'400;

struct NumberRule {
  std::string_view flag;
  const char* variable;
  // As the line asks for it.
  std::string wanted;
  // Whether the library reads the text as a value that it must not be given. What it cannot read is its own to
  // refuse, and an empty text, which it reads as 0, is no number.
  bool (*wrong)(const std::string& text);
};

const NumberRule kNumbers[] = {
    {"--benchmark_repetitions", "BENCHMARK_REPETITIONS", fmt::format("a whole number from 1 to {}", kMostRepetitions),
     [](const std::string& text) {
       const std::optional<int> count = driver::LibraryWholeNumber(text);
       return text.empty() || (count && (*count < 1 || *count > kMostRepetitions));
     }},
    {"--benchmark_min_time", "BENCHMARK_MIN_TIME",
     fmt::format("a number of seconds above 0 and at most {}", kLongestTime),
     [](const std::string& text) {
       const std::optional<double> seconds = driver::LibraryNumber(text);
       return text.empty() || (seconds && !(*seconds > 0 && *seconds <= kLongestTime));
     }},
    {"--benchmark_min_warmup_time", "BENCHMARK_MIN_WARMUP_TIME",
     fmt::format("a number of seconds from 0 to {}", kLongestTime),
     [](const std::string& text) {
       const std::optional<double> seconds = driver::LibraryNumber(text);
       return text.empty() || (seconds && !(*seconds >= 0 && *seconds <= kLongestTime));
     }},
};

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
    for (const NumberRule& rule : kNumbers) {
      for (const auto& [name, text] : driver::LibraryValues(given, rule.flag, rule.variable)) {
        if (rule.wrong(text)) {
          throw driver::UsageError(fmt::format("{} must be {}, not \"{}\"", name, rule.wanted, text));
        }
      }
    }
    return driver::Work([] {
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
      return 0;
    });
  });
}
