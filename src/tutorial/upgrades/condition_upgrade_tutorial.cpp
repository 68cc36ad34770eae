/*
 * Lets a press through outside the upgrade tutorial; during it, an unfinished task starts the
 * tooltip and refuses, while a finished one reports UPGRADE_PLAY before agreeing.
 */
#include "tutorial/upgrades/condition_upgrade_tutorial.hpp"

#include "tutorial/tooltips/tooltip_manager.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"

namespace game {

bool Condition_UpgradeTutorial::IsValid() {
  if (!Tutorial_Upgrades::IsUpgradeTutorial()) return true;
  if (!Tutorial_Upgrades::IsUpgradeTutorialCompleted()) {
    TooltipManager::TryStart(tooltip, node());
    return false;
  }
  Tutorial_Upgrades::SendAnalytics(TutorialType::UPGRADE_PLAY);
  return true;
}

}  // namespace game
