// Board space: tiles lie flat, x to the right and z up the screen; y is height and the camera looks straight down.
#pragma once

#include "core/prelude.hpp"

namespace game::board_space {

// Node layers.
inline constexpr int kBoardLayer = 6;
inline constexpr int kBeltLayer = 10;
inline constexpr int kFingerLayer = 11;

// Sorting orders. Within one order, what lies higher is drawn later.
inline constexpr int kPileOrder = 0;
inline constexpr int kTileOrder = 1;
inline constexpr int kFlyingOrder = 2;
inline constexpr int kFlyingItemOrder = 3;
inline constexpr int kFlyingModOrder = 4;
inline constexpr int kEffectOrder = 10;

inline constexpr float kBeltHeight = 999;
// Of a tile under the finger or on its way back to the board.
inline constexpr float kLiftedHeight = 1000;
inline constexpr float kCameraHeight = 1010;

// Up the screen, in world units: the belt above the booster bar, and the stash above the belt.
inline constexpr float kBeltAboveBar = 2.15f;
inline constexpr float kStashAboveBelt = 3.05f;

inline constexpr Vec3 kDown{0, -1, 0};
// The Euler angles that lay a picture flat: its x to the right, its y up the screen, its z down into the board.
inline constexpr Vec3 kFlat{90, 0, 0};

}  // namespace game::board_space
