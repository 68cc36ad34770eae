/*
 * Appends the board's entries to the shared graphics collection: the tile's face and sides, the
 * erase stack's sprites and prefab, and a pair of pictures for each rope and mouse colour. Nothing
 * is replaced or checked for duplicates, so a second run on the same collection would add every
 * entry again.
 */
#include "board/board_graphics.hpp"

#include "board/belt/stash_stack_visual.hpp"
#include "board/board_space.hpp"
#include "board/board_sprites.hpp"
#include "board/tiles/tile_layout.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/catalogues/catalogues.hpp"

namespace game {
namespace {

// Hung so that the first piece of a pile lies exactly under its top tile.
Node& BuildPilePiece(Node& parent) {
  const auto piece = AddSprite(parent, "pile", {}, tile_layout::kSideSize);
  // Both offsets are lengths, while the pivot is a fraction of the picture, hence the division by
  // the side's height.
  piece->pivot.y -= (StashStackVisual::verticalStackOffset + tile_layout::kSideCentre) / tile_layout::kSideSize.y;
  piece->sortingOrder = board_space::kPileOrder;
  return piece->node();
}

}  // namespace

void AddBoardGraphics(GraphicsCollection& graphics) {
  const Picture stackedSide("board/tile/side_stacked");
  graphics.Collection_Tiles.push_back({Picture("board/tile/face"), Picture("board/tile/side"), stackedSide});
  graphics.CollectionSprites.push_back({{"erase-stack-sprite"}, stackedSide});
  graphics.CollectionSprites.push_back({{"erase-stack-shadow-sprite"}, Picture("board/tile/shadow")});
  graphics.CollectionPrefabs.push_back({{"erase-stack"}, BuildPilePiece});

  // The colour ends both paths, so "red" gives knot_red and rope_red. Entries keep this order, so
  // a colour added at the end moves no others.
  for (const std::string colour : {"red", "blue", "green", "violet"}) {
    graphics.CollectionRopes.push_back({Picture("board/mods/knot_" + colour), Picture("board/mods/rope_" + colour)});
  }
  for (const std::string colour : {"grey", "pink", "blue", "orange", "green"}) {
    graphics.Collection_Mice.push_back({Picture("board/mods/ear_" + colour), Picture("board/mods/mouse_" + colour)});
  }
}

}  // namespace game
