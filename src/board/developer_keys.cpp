/*
 * Lets a key press through only when the remote debug setting equals 1.
 */
#include "board/developer_keys.hpp"

#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "engine/scene/input.hpp"

namespace game {

bool DeveloperKeyPressed(std::string_view key) {
  // The settings are reached only once the game is ready.
  return input::KeyPressed(key) && Game::IsReady() && Game::Instance()->Settings().Remote().Debug_isEnabled() == 1;
}

}  // namespace game
