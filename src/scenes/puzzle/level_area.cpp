/*
 * Creates the level's spawner and scenario runner on one node, hands both the belt of the playing
 * field, and adds the stage bar, progress view and hot keys. The board area must have run, since
 * the field is read here.
 */
#include "board/puzzle.hpp"
#include "board/tiles/tile_touch.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/stage_bar/puzzle_stages_progress_bar_view.hpp"
#include "level/stage_bar/staginator.hpp"
#include "level/start/start_puzzle.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"
#include "ui/panels/panel.hpp"
#include "ui/settings/settings_screen.hpp"

namespace game {

void AddLevelArea(PuzzleScene& scene) {
  Node& flow = Node::Create("scenario");
  scene.spawner = flow.Add<StartPuzzle>();
  // The function itself is stored, not a board; EquipBoosters later wraps it.
  scene.spawner->boardTemplate = BuildBoard;
  scene.spawner->belt = scene.field.belt;

  scene.runner = flow.Add<ScenarioRunner>();
  scene.runner->touchControls = scene.field.touch->node();
  scene.runner->defaultBelt = scene.field.belt;
  scene.runner->staginator = BuildStageBar(*scene.frame.panels);
  BuildStagesProgress(*scene.frame.hud);

  scene.hotKeys = BuildHotKeyList(*scene.frame.hud);
  scene.hotKeys.settings.OnPress(BuildSettingsPanel(*scene.frame.panels), &Panel::Show);
}

}  // namespace game
