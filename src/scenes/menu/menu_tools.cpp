/*
 * Builds the menu's debug tools only if IsDebugEnabledInRemote says so at that moment.
 */
#include "scenes/menu/menu_areas.hpp"
#include "tools/debug/debug_layouts.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"

namespace game {

void AddMenuTools(const MenuScene& /*scene*/) {
  if (DebugPuzzleScene::IsDebugEnabledInRemote()) BuildMenuDebugTools();
}

}  // namespace game
