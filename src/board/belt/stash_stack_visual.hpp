// The stash above the belt, where the move booster piles tiles: its points, and the piles drawn under them.
#pragma once

#include "core/prelude.hpp"

namespace game {

class TilesBelt;
struct GraphicsCollection;

class StashPoints final : public Component {
 public:
  // Indexed like the belt's points.
  Refs<Node> points;
};

class StashStackVisual {
 public:
  static constexpr float stackHeight = 0.22f;
  static constexpr float verticalStackOffset = 0.22f;
  static constexpr float verticalGapForSpriteOrdering = 0.02f;

  StashStackVisual(StashPoints& stashPoints, const GraphicsCollection& graphics, TilesBelt& belt);

  // `amount` is the number of tiles under the top one; -1 leaves no pile at all.
  void SetStackHeight(int pointIndex, int amount);

 private:
  SpriteRenderer& AddPiece(Node& parent, Picture picture) const;

  Ref<StashPoints> _stashPoints;
  Picture _pile;
  Picture _shadow;
  Template _piece;
};

}  // namespace game
