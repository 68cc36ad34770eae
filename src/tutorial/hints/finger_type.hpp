// How a hinting finger moves, and whether it points at a button or at a tile.
#pragma once

namespace game {

enum class AnimationType { NONE, TAP, MOVE, POINT_LEFT };
enum class FingerType { NONE, UI, WORLD };

// The finger's canvas keeps its own sorting order.
inline constexpr int kFingerKeepsLayer = -1;

}  // namespace game
