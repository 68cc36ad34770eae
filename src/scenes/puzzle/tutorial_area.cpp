#include "engine/widgets/rect.hpp"
#include "level/start/loader_puzzle_scene.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"

namespace game {

void AddTutorialArea(PuzzleScene& scene) { scene.loader->tutorialSpot = AddRect(*scene.frame.panels, "tutorial_spot"); }

}  // namespace game
