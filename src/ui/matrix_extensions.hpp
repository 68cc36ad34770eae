// The seeded shuffle on which every reproducible level draw rests, and a few matrix utilities.
#pragma once

#include <chrono>
#include <random>

#include "core/prelude.hpp"

namespace game::MatrixExtensions {

// In [0, 1]: rounding to single precision can reach 1.
float RandomExclusive(std::mt19937& generator);

// Saved progress relies on this exact arithmetic, so no standard distribution may stand in for it.
template <class T>
std::vector<T>& ShuffleSeeded(std::vector<T>& list, std::mt19937& generator) {
  for (int left = static_cast<int>(list.size()); left > 0; --left) {
    const int drawn = static_cast<int>(RandomExclusive(generator) * static_cast<float>(left));
    std::swap(list[left - 1], list[std::min(drawn, left - 1)]);
  }
  return list;
}

std::int64_t ToUnixSeconds(std::chrono::system_clock::time_point time);
Vec3 ExtractPosition(const Mat4& matrix);
Quat ExtractRotation(const Mat4& matrix);
Vec3 ExtractScale(const Mat4& matrix);
bool CheckLayer(const Component& collider, int layer);

}  // namespace game::MatrixExtensions
