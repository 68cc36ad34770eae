/*
 * Copies the tile's current tag into the node's text at every late update.
 */
#include "tools/overlays/show_tag.hpp"

#include "board/tiles/puzzle_tile.hpp"
#include "engine/render/world_text.hpp"

namespace game {

void ShowTag::OnLateUpdate() { node().Get<WorldText>()->text = _puzzleTile->Tag(); }

}  // namespace game
