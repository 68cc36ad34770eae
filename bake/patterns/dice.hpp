// Seeded draws that come out the same with every standard library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace patterns {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : _engine(seed) {}

  // In [0, count).
  int Below(int count) { return static_cast<int>(_engine() % static_cast<std::uint32_t>(count)); }
  // Both ends included.
  int Between(int min, int max) { return min + Below(max - min + 1); }
  bool Chance(int percent) { return Below(100) < percent; }

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(static_cast<int>(choices.size()))];
  }

 private:
  std::mt19937 _engine;
};

}  // namespace patterns
