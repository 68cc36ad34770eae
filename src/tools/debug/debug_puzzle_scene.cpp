#include "tools/debug/debug_puzzle_scene.hpp"

#include "core/config/settings.hpp"
#include "core/game.hpp"

namespace game {

bool DebugPuzzleScene::IsDebugEnabledInRemote() {
  return Game::IsInstanceAlive() && Game::Instance()->HasSettings() &&
         Game::Instance()->Settings().Remote().Debug_isEnabled() == 1;
}

}  // namespace game
