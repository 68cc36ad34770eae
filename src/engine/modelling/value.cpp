/*
 * Works out the value of a word or an option, which is a small expression over numbers, colours,
 * quoted texts, variables and functions. An Evaluator reads it from left to right, with looser
 * rules calling tighter ones and `_rest` shrinking as they go. Reader's methods run it against
 * their scope and then insist on the count and kind of values that the caller asked for. Failures
 * go through the line's Fail, so the message begins with the place in the file.
 */
#include "engine/modelling/value.hpp"

#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace engine::modelling {
namespace {

bool IsNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Below 1 darkens; above 1 goes toward white, which it reaches at 2.
Color Shade(Color color, float factor) {
  // A factor of 1.5 lands halfway to white.
  return factor <= 1 ? (color * factor).WithAlpha(1) : Lerp(color, kWhite, factor - 1);
}

float Apply(char operation, float a, float b) {
  switch (operation) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    case '/':
      return a / b;
    case '%':
      // Takes the sign of `b`, so -1 % 3 is 2 and counting down wraps round.
      return a - b * std::floor(a / b);
    default:
      return (operation == '<' ? a < b : a > b) ? 1 : 0;
  }
}

// From the loosest binding to the tightest: | ; , <> +- */% and a sign.
class Evaluator {
 public:
  Evaluator(const Reader& reader, std::string_view source) : _reader(reader), _source(source), _rest(source) {}

  Value Whole() {
    Value value = Alternatives();
    // What no rule could read is still in `_rest`, such as the bracket in `2)`.
    if (!_rest.empty()) Fail("cannot be read");
    // Catches what a division by zero or the root of a negative number leaves in the result, so
    // Apply and Call need no checks of their own.
    if (!std::ranges::all_of(value.numbers, [](float each) { return std::isfinite(each); })) Fail("is not finite");
    return value;
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const { _reader.line.Fail(fmt::format("{} {}", _source, problem)); }

  // Gives 0 and leaves `_rest` alone when the next character is not in `any`, so it serves as a
  // condition.
  char Take(std::string_view any) {
    if (_rest.empty() || any.find(_rest.front()) == std::string_view::npos) return 0;
    return Cut(1).front();
  }
  std::string_view Cut(std::size_t length) {
    const std::string_view front = _rest.substr(0, length);
    _rest.remove_prefix(front.size());
    return front;
  }
  std::string_view Name() { return Cut(std::ranges::find_if_not(_rest, IsNameLetter) - _rest.begin()); }

  Value Alternatives() {
    Value chosen = List();
    // Look 0 takes the first list, and a look beyond the last keeps the last: `1|2|5` is 2 in look
    // 1 and 5 in look 3. The lists that are passed over are evaluated as well, so their `rand`
    // calls still draw and their mistakes still fail.
    for (int look = 1; Take("|"); ++look) {
      Value next = List();
      if (look <= _reader.scope.look) chosen = std::move(next);
    }
    return chosen;
  }

  Value List() {
    Value list = Sum(0);
    while (const char separator = Take(",;")) {
      const Value next = Sum(0);
      // Numbers and colours gather apart, which is how `mix` gets two colours and a number from
      // one list.
      list.numbers.insert(list.numbers.end(), next.numbers.begin(), next.numbers.end());
      list.colors.insert(list.colors.end(), next.colors.begin(), next.colors.end());
      if (separator == ';') list.rows += next.rows;
    }
    return list;
  }

  Value Sum(std::size_t level) {
    static constexpr std::array<std::string_view, 3> kLevels{"<>", "+-", "*/%"};
    // Past the last level a minus is a sign, so `2*-3` works.
    if (level == kLevels.size()) return Take("-") ? Combine('*', Sum(level), {{-1}}) : Atom();
    // Reading the tighter level first makes `1+2*3` 7, and folding to the left makes `7-2-1` 4.
    Value left = Sum(level + 1);
    while (const char operation = Take(kLevels[level])) left = Combine(operation, std::move(left), Sum(level + 1));
    return left;
  }

  Value Combine(char operation, Value left, const Value& right) const {
    // The number on the right applies to all on the left: `(1,2)*3` gives 3 and 6, while `1,2*3`
    // gives 1 and 6. Colours take just `*`, as a shade.
    if (right.numbers.size() != 1 || !left.text.empty() || (!left.colors.empty() && operation != '*')) {
      Fail("needs a single number on the right of each sign");
    }
    for (Color& color : left.colors) color = Shade(color, right.numbers.front());
    for (float& number : left.numbers) number = Apply(operation, number, right.numbers.front());
    return left;
  }

  Value Bracketed() {
    Value inner = Alternatives();
    if (!Take(")")) Fail("lacks a closing bracket");
    return inner;
  }

  Value Atom() {
    if (Take("(")) return Bracketed();
    if (Take("\"")) {
      Value value{.text = std::string(Cut(_rest.find('"')))};
      if (!Take("\"")) Fail("lacks a closing quote");
      return value;
    }
    if (Take("#")) {
      const auto color = Color::Parse(fmt::format("#{}", Name()));
      if (!color) Fail("is not a colour");
      return {.colors = {*color}};
    }
    if (!_rest.empty() && (_rest.front() == '.' || std::isdigit(static_cast<unsigned char>(_rest.front())) != 0)) {
      float number = 0;
      // A lone dot moves nothing forward and so is left over for a later check to refuse.
      Cut(std::from_chars(_rest.data(), _rest.data() + _rest.size(), number).ptr - _rest.data());
      return {{number}};
    }
    const std::string_view name = Name();
    if (Take("(")) return Call(name, Bracketed());
    // Checked before the scope, so a variable called `look` would stay hidden.
    if (name == "look") return {{static_cast<float>(_reader.scope.look)}};
    const Value* variable = _reader.scope.Find(name);
    if (!variable) Fail(fmt::format("has the unknown name \"{}\"", name));
    return *variable;
  }

  Value Call(std::string_view name, const Value& given) const {
    const auto& x = given.numbers;
    const auto& colors = given.colors;
    if (name == "any" && !colors.empty()) {
      // Random stays below its upper bound here, so the index is in range.
      return {.colors = {colors[static_cast<std::size_t>(_reader.scope.Random(0, static_cast<float>(colors.size())))]}};
    }
    if (name == "mix" && colors.size() == 2 && x.size() == 1) return {.colors = {Lerp(colors[0], colors[1], x[0])}};
    if (x.size() == 1) {
      if (name == "sin") return {{std::sin(glm::radians(x[0]))}};
      if (name == "cos") return {{std::cos(glm::radians(x[0]))}};
      if (name == "abs") return {{std::abs(x[0])}};
      if (name == "sqrt") return {{std::sqrt(x[0])}};
      if (name == "floor") return {{std::floor(x[0])}};
    } else if (x.size() == 2) {
      if (name == "rand") return {{_reader.scope.Random(x[0], x[1])}};
      if (name == "min") return {{std::min(x[0], x[1])}};
      if (name == "max") return {{std::max(x[0], x[1])}};
      if (name == "atan") return {{glm::degrees(std::atan2(x[0], x[1]))}};
    }
    Fail(fmt::format("calls \"{}\" with values it does not take", name));
  }

  const Reader& _reader;
  std::string_view _source;
  std::string_view _rest;
};

}  // namespace

void Scope::Set(std::string_view name, Value value) {
  // Replaces a value in this scope; one of the same name further out is hidden but not changed.
  std::erase_if(_variables, [name](const auto& each) { return each.first == name; });
  _variables.emplace_back(name, std::move(value));
}

const Value* Scope::Find(std::string_view name) const {
  for (const auto& [each, value] : _variables) {
    if (each == name) return &value;
  }
  return _outer ? _outer->Find(name) : nullptr;
}

float Scope::Random(float low, float high) const {
  // Moves the seed on although the method is const, so a result depends on how many draws came
  // before; the same seed and order give the same numbers.
  std::uint32_t bits = seed += 0x9E3779B9U;
  bits = (bits ^ bits >> 16U) * 0x85EBCA6BU;
  bits = (bits ^ bits >> 13U) * 0xC2B2AE35U;
  return low + (high - low) * static_cast<float>(bits >> 16U) / 65536;
}

Value Reader::Evaluate(std::string_view source) const { return Evaluator(*this, source).Whole(); }

std::vector<float> Reader::Numbers(std::string_view source, int least, int most) const {
  Value value = Evaluate(source);
  if (std::ssize(value.numbers) < least || std::ssize(value.numbers) > most || !value.colors.empty()) {
    line.Fail(least == most ? fmt::format("{} should be {} number(s)", source, least)
                            : fmt::format("{} should be {} to {} numbers", source, least, most));
  }
  // A member of a local is not moved on return by itself, so without std::move this would copy.
  return std::move(value.numbers);
}

Vec3 Reader::Triple(std::string_view source) const {
  const auto numbers = Numbers(source, 1, 3);
  if (numbers.size() == 2) line.Fail(fmt::format("{} should be one number or three", source));
  return numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

std::vector<Vec3> Reader::Places(std::string_view source, int least) const {
  const Value value = Evaluate(source);
  const auto& x = value.numbers;
  // Three rows with six numbers are places on the ground, x and z with a y of 0; with nine they
  // are full x, y and z.
  const bool onGround = std::ssize(x) == 2L * value.rows;
  if (value.rows < least || !(onGround || std::ssize(x) == 3L * value.rows)) {
    line.Fail(fmt::format("{} should be {} or more points, all x,z or all x,y,z", source, least));
  }
  std::vector<Vec3> places;
  for (std::size_t i = 0; i < x.size(); i += onGround ? 2 : 3) {
    places.push_back(onGround ? Vec3(x[i], 0, x[i + 1]) : Vec3(x[i], x[i + 1], x[i + 2]));
  }
  return places;
}

std::vector<Vec2> Reader::Pairs(std::string_view source, int least) const {
  std::vector<Vec2> pairs;
  // Goes through Places, so the second number of a pair comes back as z.
  for (const Vec3 place : Places(source, least)) {
    if (place.y != 0) line.Fail(fmt::format("{} should be pairs of numbers", source));
    pairs.emplace_back(place.x, place.z);
  }
  return pairs;
}

std::vector<Color> Reader::Colors(std::string_view source) const {
  Value value = Evaluate(source);
  // Callers may take the front or a remainder by the size, since an empty list does not get
  // through.
  if (value.colors.empty() || !value.numbers.empty()) line.Fail(fmt::format("{} should be a colour", source));
  return std::move(value.colors);
}

std::string Reader::Text(std::string_view source) const {
  Value value = Evaluate(source);
  if (!value.colors.empty() || !value.numbers.empty()) line.Fail(fmt::format("{} should be a quoted text", source));
  return std::move(value.text);
}

float Reader::NumberOr(std::string_view option, float fallback) const {
  // The fallback is for a missing option; one that is there but wrong fails. The three methods
  // after this one work alike.
  const std::string* source = line.Find(option);
  return source ? Number(*source) : fallback;
}

Vec3 Reader::TripleOr(std::string_view option, Vec3 fallback) const {
  const std::string* source = line.Find(option);
  return source ? Triple(*source) : fallback;
}

Vec3 Reader::PlaceOr(std::string_view option, Vec3 fallback) const {
  const std::string* source = line.Find(option);
  return source ? Places(*source).front() : fallback;
}

Color Reader::ColorOr(std::string_view option, Color fallback) const {
  const std::string* source = line.Find(option);
  return source ? Colors(*source).front() : fallback;
}

void Reader::Allow(std::string_view options, std::string_view more) const {
  // Stops at the first option that neither list holds, so a misspelt one is reported rather than
  // ignored.
  for (const Option& option : line.options) {
    if (IsAmong(option.name, options) || IsAmong(option.name, more)) continue;
    line.Fail(fmt::format("\"{}\" has no option \"{}\"", line.verb, option.name));
  }
}

}  // namespace engine::modelling
