/*
 * Adds the camera overlay, spotlight, fingers and tooltips for the tutorial, and gives the loader
 * a spot among the panels.
 */
#include "engine/widgets/rect.hpp"
#include "level/start/loader_puzzle_scene.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {

void AddTutorialArea(PuzzleScene& scene) {
  BuildCameraOverlay(scene.field.camera);
  BuildSpotlight(SceneRoot());
  BuildFingers(SceneRoot());
  BuildTooltips(SceneRoot());
  // Only the builder is registered under this name; the tutorial itself is not built here.
  RegisterTemplate("Tutorial/Tutorial_Puzzle", BuildPuzzleTutorial);
  scene.loader->tutorialSpot = AddRect(*scene.frame.panels, "tutorial_spot");
}

}  // namespace game
