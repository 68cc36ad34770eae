#include <cstdlib>
#include <fmt/format.h>
#include <limits>

#include "driver/arguments.hpp"
#include "engine/scene/errors.hpp"

namespace {

using driver::UsageError;

constexpr int kMost = std::numeric_limits<int>::max();
// The seeds that GoogleTest names; it folds any other into them, and shows the run under a seed that it was not given.
constexpr int kMostSeed = 99999;
// Where GoogleTest reads a shard's variable as unset.
constexpr int kUnset = -1;

// A count of 0 repeats nothing, and the run passes having run no test. A negative one repeats for ever, as GoogleTest
// says.
void CheckNumbers(std::span<const std::string> given) {
  for (const auto& [name, text] : driver::LibraryValues(given, "--gtest_repeat", "GTEST_REPEAT")) {
    if (text.empty() || driver::LibraryWholeNumber(text) == 0) {
      throw UsageError(fmt::format("{} must be a whole number from 1 to {}, or below 0 to repeat for ever, not \"{}\"",
                                   name, kMost, text));
    }
  }
  for (const auto& [name, text] : driver::LibraryValues(given, "--gtest_random_seed", "GTEST_RANDOM_SEED")) {
    const std::optional<int> seed = driver::LibraryWholeNumber(text);
    if (text.empty() || (seed && (*seed < 0 || *seed > kMostSeed))) {
      throw UsageError(fmt::format("{} must be a whole number from 0 to {}, not \"{}\"", name, kMostSeed, text));
    }
  }
}

int ReadShardVariable(const char* variable, int least, int most) {
  const char* const text = std::getenv(variable);
  if (text == nullptr) return kUnset;
  const std::optional<int> number = *text == '\0' ? std::nullopt : driver::LibraryWholeNumber(text);
  if (number == kUnset) return kUnset;
  if (!number || *number < least || *number > most) {
    throw UsageError(fmt::format("{} must be a whole number from {} to {}, not \"{}\"", variable, least, most, text));
  }
  return *number;
}

// GoogleTest stops on these only once the run begins, and with status 1.
void CheckShards() {
  const int total = ReadShardVariable("GTEST_TOTAL_SHARDS", 1, kMost);
  const int index = ReadShardVariable("GTEST_SHARD_INDEX", 0, total == kUnset ? kMost : total - 1);
  if (total == kUnset && index != kUnset) throw UsageError("GTEST_SHARD_INDEX is set, but GTEST_TOTAL_SHARDS is not");
  if (total != kUnset && index == kUnset) throw UsageError("GTEST_TOTAL_SHARDS is set, but GTEST_SHARD_INDEX is not");
}

}  // namespace

int main(int count, char** arguments) {
  engine::GuardStandardStreams();
  const std::vector<std::string> given(arguments, arguments + count);
  testing::InitGoogleMock(&count, arguments);
  // GoogleTest takes its own flags and leaves the rest: --help, whose text it has printed, and an unknown flag of its
  // own, for which it has printed the same.
  std::vector<char*> left;
  for (char* const argument : std::span(arguments, count)) {
    if (std::string_view(argument) != "--help") left.push_back(argument);
  }
  return driver::RunProgram("tilebelt-tests", "", left, [&given](driver::Arguments&) {
    if (std::ranges::find(given, "--help") == given.end()) {
      CheckNumbers(given);
      CheckShards();
    }
    return driver::Work([] { return RUN_ALL_TESTS(); });
  });
}
