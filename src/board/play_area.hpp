// Where a pattern ends up on screen: the rectangle it has to stay in, and the centring and scale it is given.
#pragma once

#include <algorithm>

#include "engine/math/math.hpp"

namespace game {

// In world units, as (x, z), around the centre of the pattern. Clear of the header, the stash and the belt.
inline constexpr engine::Box2 kPlayArea{{-9, -9}, {9, 9}};

// A tile is a square of this many pattern units around its (x, z).
inline constexpr float kTileSize = 2;

// `centres` is the box around the centres of the pattern's tiles, as (x, z); side stacks do not count.
inline float BoardScale(const engine::Box2& centres) {
  constexpr float kFullWidth = 14;
  constexpr float kLargestFit = 1.35f;
  constexpr float kZoom = 1.1f;
  const float width = centres.size().x;
  return (width > 0 ? std::clamp(kFullWidth / width, 1.0f, kLargestFit) : kLargestFit) * kZoom;
}

// The pattern position (x, z) of a side stack's tile; `level` 0 is the bottom one.
inline engine::Vec2 StackTilePosition(const engine::Box2& centres, int stackCount, int stack, int level) {
  constexpr float kDistanceBelow = 4.5f;
  constexpr float kRisePerLevel = 0.25f;
  const float step = stackCount > 1 ? centres.size().x / static_cast<float>(stackCount - 1) : 0;
  return {centres.min.x + step * static_cast<float>(stack),
          centres.min.y - kDistanceBelow + kRisePerLevel * static_cast<float>(level)};
}

// Side stacks hang down from the pattern's top layer, so the result may be negative.
constexpr int StackTileLayer(int topLayer, int stackSize, int level) { return topLayer - stackSize + level + 1; }

// The world rectangle that the pattern and its side stacks cover.
inline engine::Box2 BoardFootprint(const engine::Box2& centres, int stackCount) {
  engine::Box2 covered = centres;
  if (stackCount > 0) covered.min.y = StackTilePosition(centres, stackCount, 0, 0).y;
  covered = covered.Grown(kTileSize / 2).Moved(-centres.centre());
  const float scale = BoardScale(centres);
  return {covered.min * scale, covered.max * scale};
}

inline bool FitsPlayArea(const engine::Box2& centres, int stackCount) {
  const engine::Box2 footprint = BoardFootprint(centres, stackCount);
  return kPlayArea.Contains(footprint.min) && kPlayArea.Contains(footprint.max);
}

}  // namespace game
