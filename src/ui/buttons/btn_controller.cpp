/*
 * Runs a button's action once its conditions are met, and swaps its two looks.
 */
#include "ui/buttons/btn_controller.hpp"

#include "core/logger.hpp"
#include "economy/refills/refill_gems_panel.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"

namespace game {

void Btn_Controller::Action(bool areMet) {
  if (!areMet) return Logger::Log("ButtonActionController: conditions were not met");
  action();
}

void Btn_Controller::SetActive(bool b) {
  // Either look may be absent; those present are switched in opposition.
  if (state_enabled) state_enabled->SetActive(b);
  if (state_disabled) state_disabled->SetActive(!b);
}

void Btn_Controller::Force_Invoke() {
  if (!Tutorial_Upgrades::IsUpgradeTutorial()) return action();
  // The tooltip hangs on the refill panel's play button, so it needs that panel to exist.
  if (!Tutorial_Upgrades::IsUpgradeTutorialCompleted() && RefillGems_Panel::Instance) {
    TooltipManager::TryStart(TooltipType::TUTORIAL_UPGRADE, RefillGems_Panel::Instance->play_btn);
  }
}

}  // namespace game
