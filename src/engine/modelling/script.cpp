/*
 * Turns the text of a model file into nested statements in one pass. ParseScript runs a Parser,
 * whose Block takes tokens from Next and hands them to Add until a line end, a brace or the end of
 * the text completes a statement. For a nested body Block calls itself, and all levels share the
 * read position and the line count. Mistakes leave as a ScriptError through Statement::Fail.
 */
#include "engine/modelling/script.hpp"

#include <cctype>
#include <fmt/format.h>

namespace engine::modelling {
namespace {

// Written bare, they mean `name=1`.
constexpr std::string_view kFlags = "glow flat smooth";

class Parser {
 public:
  Parser(std::string_view text, const std::string& fileName) : _text(text), _fileName(fileName) {}

  std::vector<Statement> Block(const Statement* opener) {
    std::vector<Statement> block;
    Statement line;
    const auto finish = [&] {
      // A line with options or a look but no verb still counts, as does a "{" on a line of its
      // own; a blank line has no place and adds nothing.
      if (line.verb.empty() && !line.place.empty()) line.verb = "group";
      if (!line.verb.empty()) block.push_back(std::move(line));
      line = {};
    };
    // At the top level an empty token ends the loop, so the check below meets one only inside a
    // body, where `opener` is not null.
    for (std::string token = Next(); token != (opener ? "}" : ""); token = Next()) {
      if (token.empty()) opener->Fail("this block is never closed");
      if (token == "\n") {
        finish();
        continue;
      }
      if (line.place.empty()) line.place = fmt::format("{}:{}", _fileName, _line);
      if (token == "}") line.Fail("there is no block to close");
      if (token == "{") {
        line.body = Block(&line);
        finish();
      } else {
        Add(line, token);
      }
    }
    finish();
    return block;
  }

 private:
  static void Add(Statement& line, const std::string& token) {
    // Whichever sign comes first decides: `a="b=c"` is an option, while `"b=c"` stays a plain
    // word.
    const std::size_t equals = token.find_first_of("=\"");
    if (token.front() == '@') {
      if (token.find_first_not_of("0123", 1) != std::string::npos) line.Fail("looks go from @0 to @3");
      line.looks = 0;
      // `@23` sets bits 2 and 3, which gives 12.
      for (const char digit : token.substr(1)) line.looks |= 1U << static_cast<unsigned>(digit - '0');
    } else if (equals != std::string::npos && token[equals] == '=') {
      if (line.Find(token.substr(0, equals))) line.Fail(fmt::format("\"{}\" is given twice", token.substr(0, equals)));
      line.options.push_back({token.substr(0, equals), token.substr(equals + 1)});
    } else if (IsAmong(token, kFlags)) {
      line.options.push_back({token, "1"});
    } else if (line.verb.empty()) {
      line.verb = token;
    } else {
      line.words.push_back(token);
    }
  }

  // Past the end it gives a line break, which ends a token, a comment and a quoted part alike.
  char Peek(std::size_t ahead = 0) const { return _at + ahead < _text.size() ? _text[_at + ahead] : '\n'; }
  static bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
  char Take() {
    if (Peek() == '\n') ++_line;
    return _text[_at++];
  }

  // Empty at the end of the text.
  std::string Next() {
    while (Peek() != '\n' && IsSpace(Peek())) Take();
    // A `#` with something right after it can start a colour such as `#f00`, so a comment needs
    // the space or the line end.
    if (Peek() == '#' && IsSpace(Peek(1))) {
      while (Peek() != '\n') Take();
    }
    if (_at >= _text.size()) return {};
    if (Peek() == '\n') return {Take()};
    std::string token;
    bool quoted = false;
    while (!IsSpace(Peek()) || (quoted && Peek() != '\n')) {
      token += Take();
      if (token.back() == '"') quoted = !quoted;
      // A list of points may go on after a space or on the next line.
      while (!quoted && token.back() == ';' && _at < _text.size() && IsSpace(Peek())) Take();
    }
    return token;
  }

  std::string_view _text;
  const std::string& _fileName;
  std::size_t _at = 0;
  int _line = 1;
};

}  // namespace

const std::string* Statement::Find(std::string_view option) const {
  for (const Option& each : options) {
    if (each.name == option) return &each.value;
  }
  return nullptr;
}

const std::string& Statement::Word(int index) const {
  if (index >= std::ssize(words)) Fail(fmt::format("\"{}\" needs at least {} values", verb, index + 1));
  return words[index];
}

void Statement::Fail(std::string_view problem) const { throw ScriptError(fmt::format("{}: {}", place, problem)); }

bool IsAmong(std::string_view word, std::string_view words) {
  while (!words.empty()) {
    const std::size_t end = std::min(words.find(' '), words.size());
    if (words.substr(0, end) == word) return true;
    // The last word has no space after it, so the step is held to what is left.
    words.remove_prefix(std::min(end + 1, words.size()));
  }
  return false;
}

std::vector<Statement> ParseScript(std::string_view text, const std::string& fileName) {
  return Parser(text, fileName).Block(nullptr);
}

}  // namespace engine::modelling
