#include "scenes/puzzle/puzzle_scene.hpp"

#include "board/tiles/tile_touch.hpp"
#include "level/start/loader_puzzle_scene.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"
#include "ui/panels/panel.hpp"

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

  // A drop-in or a booster that ends behind an open panel switches board input back on.
  for (const auto& panel : FindAll<Panel>()) scene.field.touch->panelObjects.emplace_back(panel->node());
}

}  // namespace game
