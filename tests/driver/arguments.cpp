/*
 * Reads a program's words in order and turns each failed check into a UsageError, which RunProgram
 * catches and prints. RunProgram hands an Arguments to the caller's read function, refuses what is
 * left over, and only then runs the work that came back. The functions for library values stand
 * beside this: they find and parse what is meant for a library's own flags and leave ranges to
 * their caller.
 */
#include "driver/arguments.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>

#include "engine/scene/errors.hpp"

namespace driver {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

bool IsHelp(std::string_view word) { return word == "--help"; }

// A minus before a digit may still begin a number.
bool IsOption(std::string_view word) {
  // A lone "-" counts as an option, "-5" does not. The size test comes first so that word[1]
  // exists when it is read.
  return word.starts_with('-') && (word.size() == 1 || word[1] < '0' || word[1] > '9');
}

std::string Shown(std::string_view word) { return fmt::format("\"{}\"", word); }

[[noreturn]] void RefuseOption(std::string_view word) {
  throw UsageError(fmt::format("unknown option {} (try --help)", Shown(word)));
}

}  // namespace

// The views point into the caller's strings, which must outlive this object.
Arguments::Arguments(std::span<char* const> words) : _words(words.begin(), words.end()) {}

std::optional<std::string> Arguments::OptionalWord(std::string_view name) {
  if (AtEnd()) return std::nullopt;
  const std::string_view word = _words[_next];
  // Stricter than IsOption: a name or a file may not even look like "-1".
  if (word.starts_with('-')) RefuseOption(word);
  if (word.empty()) throw UsageError(fmt::format("{} cannot be empty", name));
  ++_next;
  return std::string(word);
}

std::string Arguments::Word(std::string_view name) {
  auto word = OptionalWord(name);
  if (!word) throw UsageError(fmt::format("{} is missing (try --help)", name));
  return std::move(*word);
}

std::string Arguments::Choice(std::string_view name, std::span<const std::string_view> choices) {
  // Word has already moved past it, so the refusal below quotes this copy.
  std::string word = Word(name);
  if (std::ranges::find(choices, word) != choices.end()) return word;
  throw UsageError(fmt::format("{} must be one of {}, not {}", name, fmt::join(choices, ", "), Shown(word)));
}

int Arguments::OptionalNumber(std::string_view name, int least, int most, int fallback) {
  // The fallback is returned as it is, without a check against the range.
  return AtEnd() ? fallback : Number(name, least, most);
}

int Arguments::Number(std::string_view name, int least, int most) {
  if (AtEnd()) throw UsageError(fmt::format("{} is missing (try --help)", name));
  const std::string_view word = _words[_next];
  if (IsOption(word)) RefuseOption(word);
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // from_chars takes no leading space or plus, and stops at the x of "12x", which the end test
  // catches. The minus has its own test because "-0" would parse to 0 and pass a range that starts
  // there.
  const bool sound = !word.empty() && (least < 0 || word.front() != '-') && error == std::errc() &&
                     end == word.data() + word.size() && number >= least && number <= most;
  if (!sound) {
    throw UsageError(fmt::format("{} must be a whole number from {} to {}, not {}", name, least, most, Shown(word)));
  }
  ++_next;
  return number;
}

void Arguments::End() const {
  if (AtEnd()) return;
  const std::string_view word = _words[_next];
  if (IsOption(word)) RefuseOption(word);
  throw UsageError(fmt::format("unexpected argument {} (try --help)", Shown(word)));
}

std::vector<LibraryValue> LibraryValues(std::span<const std::string> words, std::string_view flag,
                                        const char* variable) {
  std::vector<LibraryValue> values;
  // With the equals sign in the prefix, neither a bare flag nor a longer flag that begins alike
  // matches.
  const std::string prefix = fmt::format("{}=", flag);
  for (const std::string& word : words) {
    if (word.starts_with(prefix)) values.push_back({std::string(flag), word.substr(prefix.size())});
  }
  // An environment variable set to nothing still counts as a value, with an empty text.
  if (const char* const value = std::getenv(variable); values.empty() && value) values.push_back({variable, value});
  return values;
}

std::optional<int> LibraryWholeNumber(const std::string& text) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would refuse
  // a good number. Where long is wider than int, 2147483648 raises no ERANGE and is stopped by the
  // limits below.
  errno = 0;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

std::optional<double> LibraryNumber(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // strtod also reads "nan", "inf" and hexadecimal such as "0x1p-3", so the caller has to check
  // the range.
  if (*end != '\0') return std::nullopt;
  return number;
}

int RunProgram(std::string_view name, std::string_view usage, std::span<char* const> arguments,
               const std::function<Work(Arguments&)>& read) {
  engine::GuardStandardStreams();
  // An empty argument list has no program name to skip, and subspan(1) would then be out of
  // bounds.
  const auto words = arguments.subspan(std::min<std::size_t>(1, arguments.size()));
  if (std::ranges::any_of(words, IsHelp)) {
    fmt::print("{}\n", usage);
    return 0;
  }
  // The work runs inside this block too, so a UsageError it throws still ends with status 2. That
  // handler must come first, because UsageError is itself a std::exception.
  try {
    Arguments reading(words);
    const Work work = read(reading);
    reading.End();
    return work();
  } catch (const UsageError& error) {
    // It shows the arguments back as they came, whatever bytes they hold: the line is written escaped.
    engine::WriteErrorLine("{}: {}", name, error.what());
    return kUsageStatus;
  } catch (const std::exception& error) {
    engine::WriteErrorLine("{}: {}", name, error.what());
    return kFailureStatus;
  }
}

}  // namespace driver
