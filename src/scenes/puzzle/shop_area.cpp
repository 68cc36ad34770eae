/*
 * Builds the shop in its puzzle form, using nothing from the scene.
 */
#include "monetisation/layouts.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {

void AddShopArea(PuzzleScene& /*scene*/) { BuildShop(ShopPlace::Puzzle); }

}  // namespace game
