// The finger on a board tile, as the matching and the move tutorials show it.
#pragma once

#include "core/prelude.hpp"

namespace game {

class FingerAnim;
class PuzzleTile;

// Taps on the tile until any tile is pressed, and then runs `pressed`.
void PointAtTile(FingerAnim& finger, const PuzzleTile& tile, Action pressed);

}  // namespace game
