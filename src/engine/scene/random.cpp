/*
 * Draws every number from one shared generator, so equal seeds and calls give equal results.
 */
#include "engine/scene/random.hpp"

#include <random>

namespace engine::rng {
namespace {

std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

// Keeps 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24.
float Value() { return static_cast<float>(generator() >> 40U) * 0x1p-24f; }

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

}  // namespace engine::rng
