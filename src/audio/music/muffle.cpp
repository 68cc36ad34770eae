/*
 * Ties effects on the music to a node's active time: enabling begins the effect and disabling
 * undoes it, and the end of a muffle also tries to stop the tooltip.
 */
#include "audio/music/muffle.hpp"

#include "audio/the.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"

namespace game {
namespace {

constexpr float kTapeStopSeconds = 1.25f;
constexpr float kTapeStartSeconds = 0.25f;

}  // namespace

void Muffle::OnEnable() { The::Switcher().UiOverlayMuffle(freq); }

void Muffle::OnDisable() {
  The::Switcher().UiOverlayUnmuffle();
  TooltipManager::TryStop();
}

void TapeStopEffect::OnEnable() { The::Switcher().MusicPause(kTapeStopSeconds); }

void TapeStopEffect::OnDisable() { The::Switcher().MusicResume(kTapeStartSeconds); }

}  // namespace game
