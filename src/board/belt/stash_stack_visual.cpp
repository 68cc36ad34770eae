/*
 * Draws the pile under a stash point as a column of pieces with one shadow at its foot. Pieces are
 * added when the pile outgrows them and otherwise switched on or off, so a point keeps its tallest
 * pile for reuse.
 */
#include "board/belt/stash_stack_visual.hpp"

#include "board/tiles/tile_layout.hpp"
#include "core/utilities/collection_utilities.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

StashStackVisual::StashStackVisual(StashPoints& stashPoints, const GraphicsCollection& graphics, TilesBelt& /*belt*/)
    : _stashPoints(stashPoints),
      _pile(CollectionUtilities::GetSprite(graphics, "erase-stack-sprite")),
      _shadow(CollectionUtilities::GetSprite(graphics, "erase-stack-shadow-sprite")),
      _piece(CollectionUtilities::GetPrefab(graphics, "erase-stack")) {}

SpriteRenderer& StashStackVisual::AddPiece(Node& parent, Picture picture) const {
  SpriteRenderer& sprite = *Instantiate(_piece, parent).Get<SpriteRenderer>();
  sprite.picture = picture;
  return sprite;
}

void StashStackVisual::SetStackHeight(int pointIndex, int amount) {
  constexpr float kShadowAlpha = 0.2f;

  Node& point = *_stashPoints->points.at(pointIndex);
  // Amount 2 on an empty point adds three pieces, at heights -0.22, -0.44 and -0.66.
  while (point.childCount() <= amount) {
    const auto depth = static_cast<float>(point.childCount());
    AddPiece(point, _pile)
        .node()
        .SetLocalPosition({0, -verticalStackOffset - stackHeight * depth, verticalGapForSpriteOrdering * depth});
  }
  // With -1 no index passes the test, so the whole pile is hidden.
  for (int piece = 0; piece < point.childCount(); ++piece) point.child(piece).SetActive(piece <= amount);
  if (amount < 0) return;

  Ref<Node> shadow = point.Find("shadow");
  if (!shadow) {
    SpriteRenderer& sprite = AddPiece(point.child(amount), _shadow);
    sprite.size = tile_layout::kShadowSize;
    sprite.color.a = kShadowAlpha;
    shadow = sprite.node();
    shadow->name = "shadow";
  }
  // The shadow hangs under the lowest visible piece, not under the point, where it would be
  // counted as a piece.
  shadow->SetParent(point.child(amount), KeepWorld::No);
  shadow->SetLocalPosition({0, -stackHeight, verticalGapForSpriteOrdering});
}

}  // namespace game
