/*
 * Holds the random draw behind the seeded shuffle, and small helpers for time, matrices and
 * layers.
 */
#include "ui/matrix_extensions.hpp"

namespace game::MatrixExtensions {

float RandomExclusive(std::mt19937& generator) {
  // Scales 32 random bits by 2^-32 in double; the largest draw, 4294967295, becomes 1 only in the
  // cast to float.
  return static_cast<float>(static_cast<double>(generator()) * 0x1p-32);
}

// Rounds down, so half a second before the epoch gives -1, not 0.
std::int64_t ToUnixSeconds(std::chrono::system_clock::time_point time) {
  return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

Vec3 ExtractPosition(const Mat4& matrix) { return matrix[3]; }

Quat ExtractRotation(const Mat4& matrix) { return LookRotation(matrix[2], matrix[1]); }

Vec3 ExtractScale(const Mat4& matrix) {
  return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

bool CheckLayer(const Component& collider, int layer) { return collider.node().layer == layer; }

}  // namespace game::MatrixExtensions
