// Amounts stop at the ends of their range instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatedSum(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatedProduct(int a, int b) { return Saturate(std::int64_t{a} * b); }

}  // namespace game
