/*
 * Gives the loader its three item collections, then builds the playing field that later areas wire
 * to.
 */
#include "level/start/loader_puzzle_scene.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {

void AddBoardArea(PuzzleScene& scene) {
  scene.loader->itemsSets = LocationItemSets();
  scene.loader->defaultItems = DefaultItems();
  scene.loader->specialItems = SpecialItems();
  scene.field = BuildPlayingField();
}

}  // namespace game
