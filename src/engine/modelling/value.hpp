// What the words of a model file stand for: numbers, points, colours and texts, and the sums written with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/modelling/script.hpp"

namespace engine::modelling {

// Holds one of the three kinds.
struct Value {
  std::vector<float> numbers;
  std::vector<Color> colors;
  std::string text;
  // How many points the numbers are split into.
  int rows = 1;
};

// Variables, with those of the scopes around it.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr)
      : look(outer ? outer->look : 0), seed(outer ? outer->seed : 0), _outer(outer) {}

  // Which of the alternatives in `a|b|c|d` counts.
  int look;
  // Every random draw moves it on, so a model comes out the same each time.
  mutable std::uint32_t seed;

  void Set(std::string_view name, Value value);
  const Value* Find(std::string_view name) const;
  float Random(float low, float high) const;

 private:
  const Scope* _outer;
  std::vector<std::pair<std::string, Value>> _variables;
};

// Evaluates the words and options of one line. Whatever does not fit throws a `ScriptError`.
class Reader {
 public:
  Reader(const Statement& statement, const Scope& variables) : line(statement), scope(variables) {}

  const Statement& line;
  const Scope& scope;

  Value Evaluate(std::string_view source) const;
  std::vector<float> Numbers(std::string_view source, int least, int most) const;
  float Number(std::string_view source) const { return Numbers(source, 1, 1).front(); }
  // One number stands for all three.
  Vec3 Triple(std::string_view source) const;
  // `x,y,z`, or `x,z` on the ground.
  std::vector<Vec3> Places(std::string_view source, int least = 1) const;
  std::vector<Vec2> Pairs(std::string_view source, int least) const;
  std::vector<Color> Colors(std::string_view source) const;
  std::string Text(std::string_view source) const;

  float NumberOr(std::string_view option, float fallback) const;
  Vec3 TripleOr(std::string_view option, Vec3 fallback) const;
  Vec3 PlaceOr(std::string_view option, Vec3 fallback) const;
  Color ColorOr(std::string_view option, Color fallback) const;
  // Fails for an option that is in neither space-separated list.
  void Allow(std::string_view options, std::string_view more = {}) const;
};

}  // namespace engine::modelling
