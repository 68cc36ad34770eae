/*
 * Sends a pulse once the game is ready and the matching switch is on; Vibrate itself checks
 * neither.
 */
#include "audio/haptic_manager.hpp"

#include "core/data/user_settings.hpp"
#include "core/game.hpp"
#include "engine/services/services.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game {

void HapticManager::Haptics(int strength) {
  if (Game::IsReady() && Game::Instance()->UserSettingsModel().Data().IsButtonsHapticsEnabled()) Vibrate(strength);
}

void HapticManager::TryStartPuzzleHaptics() {
  if (Game::IsReady() && Game::Instance()->UserSettingsModel().Data().IsPuzzleHapticsEnabled()) {
    Vibrate(PuzzleHapticsStrenght);
  }
}

void HapticManager::Vibrate(int /*strength*/) { services().device.HapticPulse(); }

void Haptics_Button::OnCreate() {
  const auto pulse = [this] { Do_Haptics(haptics_Strength); };
  // Both flags mean the same button component, so setting both still adds one pulse. The strength
  // is read at the press, not here.
  if (is_ui_btn || is_footer_btn) node().Get<UI_BUTTON>()->buttonPress.Add(this, pulse);
  if (is_btn_controller) node().Get<Btn_Controller>()->action.Add(this, pulse);
}

}  // namespace game
