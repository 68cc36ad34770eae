#include "monetisation/layouts.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {

void AddShopArea(PuzzleScene& scene) { BuildShop(*scene.frame.dialogs, ShopPlace::Puzzle); }

}  // namespace game
