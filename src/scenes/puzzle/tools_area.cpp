/*
 * Builds the puzzle's debug tools if enabled remotely; the spawner and the full-table panel must
 * already be set.
 */
#include "economy/fail/panel_table_is_full.hpp"
#include "scenes/puzzle/puzzle_areas.hpp"
#include "tools/debug/debug_layouts.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"

namespace game {

void AddToolsArea(PuzzleScene& scene) {
  if (DebugPuzzleScene::IsDebugEnabledInRemote()) BuildPuzzleDebugTools(scene.spawner, scene.tableIsFull);
}

}  // namespace game
