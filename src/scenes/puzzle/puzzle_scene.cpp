#include "scenes/puzzle/puzzle_scene.hpp"

#include "level/start/loader_puzzle_scene.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {

void BuildPuzzleScene() {
  PuzzleScene scene;
  // First of all, since others ask it for the location as they are created.
  scene.loader = Node::Create("loader").Add<Loader_PuzzleScene>();
  scene.frame = BuildScreenFrame();
  scene.loader->safeAreaCanvas = scene.frame.dialogs;

  AddBoardArea(scene);
  AddLevelArea(scene);
  AddEconomyArea(scene);
  AddPerksArea(scene);
  AddTutorialArea(scene);
  AddShopArea(scene);
  AddToolsArea(scene);
}

}  // namespace game
