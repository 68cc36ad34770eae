// The lines of a model file, split into words and options but not yet given a meaning.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::modelling {

// Its text starts with the file and the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Option {
  std::string name;
  std::string value;
};

// `@23 verb word word name=value { body }`
struct Statement {
  std::string place;
  // A bit for each look in which the line counts.
  unsigned looks = ~0U;
  std::string verb;
  std::vector<std::string> words;
  std::vector<Option> options;
  std::vector<Statement> body;

  bool IsIn(int look) const { return (looks >> static_cast<unsigned>(look) & 1U) != 0; }
  // Null when the option is not given.
  const std::string* Find(std::string_view option) const;
  const std::string& Word(int index) const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

// Whether `word` is among the space-separated `words`.
bool IsAmong(std::string_view word, std::string_view words);

std::vector<Statement> ParseScript(std::string_view text, const std::string& fileName);

}  // namespace engine::modelling
