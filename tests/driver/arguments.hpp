// How the programs around the game read their arguments: all of them before any work, each wrong one refused in one
// line that names it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// A wrong argument, found while reading or later: one line on stderr and status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after the program's name, taken in order. No word that begins with '-' is ever taken for a name, a
// folder or a file; only a number whose range goes below zero takes one like "-1".
class Arguments {
 public:
  explicit Arguments(std::span<char* const> words);

  bool AtEnd() const { return _next == _words.size(); }
  // The next word, which must be there, not be empty and not read as an option.
  std::string Word(std::string_view name);
  // Nothing at the end.
  std::optional<std::string> OptionalWord(std::string_view name);
  // One of `choices`.
  std::string Choice(std::string_view name, std::span<const std::string_view> choices);
  // Digits only, with a minus only where `least` is below zero.
  int Number(std::string_view name, int least, int most);
  // `fallback` at the end.
  int OptionalNumber(std::string_view name, int least, int most, int fallback);
  // Refuses whatever is left.
  void End() const;

 private:
  std::vector<std::string_view> _words;
  std::size_t _next = 0;
};

// A value that a library takes for one of its own flags: from an argument "FLAG=VALUE", or from the variable of the
// environment that it reads where no argument gives one.
struct LibraryValue {
  // The flag or the variable, as a line names it.
  std::string name;
  std::string text;
};
// Every value that the words give the flag, or else the variable's.
std::vector<LibraryValue> LibraryValues(std::span<const std::string> words, std::string_view flag,
                                        const char* variable);
// A number as Google Benchmark and GoogleTest both read one, with strtol or strtod over the whole text: a sign and
// leading spaces are taken, and an empty text reads as 0. Nothing for a text that they cannot read, which they
// leave over as an unknown argument or, in a variable, pass over.
std::optional<int> LibraryWholeNumber(const std::string& text);
std::optional<double> LibraryNumber(const std::string& text);

// What a program does once its arguments are read.
using Work = std::function<int()>;

// Runs a program: `read` takes in the arguments and returns the work, which starts only once every argument is read
// and none is left over. "--help" anywhere prints `usage` on stdout and ends with 0. A UsageError ends with one line
// and 2, any other exception with one line and 1.
int RunProgram(std::string_view name, std::string_view usage, std::span<char* const> arguments,
               const std::function<Work(Arguments&)>& read);

}  // namespace driver
