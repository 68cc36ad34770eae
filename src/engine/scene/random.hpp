// The run's unseeded generator. The host picks its seed, so a test can replay a run.
#pragma once

#include <cstdint>

namespace engine::rng {

void Seed(std::uint64_t seed);
// In [0, 1).
float Value();
float Range(float min, float max);
// In [min, maxExclusive); `min` when the range is empty.
int Range(int min, int maxExclusive);

// An index into a list that is not empty.
template <class List>
int Index(const List& list) {
  return Range(0, static_cast<int>(list.size()));
}

}  // namespace engine::rng
