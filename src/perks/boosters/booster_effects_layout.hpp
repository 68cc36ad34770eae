// What the boosters show on the board. The belt and the board hold these as templates.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Puzzle;
class TilesBelt;

// Under a tile: a ring that flashes around it once.
Node& BuildTileMarker(Node& tile);
// Under a tile: the orb that carries it back. Its first child is the one to scale.
Node& BuildUndoEffect(Node& tile);
// Under the belt: a broom, which sweeps while its clip player is enabled.
Node& BuildSweepEffect(Node& belt);
// The whirlwind at the heart of a shuffle. Its first child is the one to move and scale.
Node& BuildSwarmEffect(Node& anchor);

// Gives a new belt or board its share of the above, and the vignettes.
void AddBoosterEffects(TilesBelt& belt);
void AddBoosterEffects(Puzzle& board);

}  // namespace game
