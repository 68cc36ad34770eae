/*
 * Each time the button row is enabled, picks which of Home and Next to show and, if Home is shown
 * and an upgrade is affordable, lights its red dot after a short delay.
 */
#include "economy/level_end/puzzle_end_buttons_handler.hpp"

#include "core/game.hpp"
#include "meta/upgrades/upgrades_model.hpp"

namespace game {
namespace {
constexpr float kReminderAppearanceDelay = 0.5f;
}

void PuzzleEndButtonsHandler::OnEnable() {
  const IUpgradesModel& upgrades = Game::Instance()->UpgradesModel();
  const bool showNext = upgrades.CanGoToNextPuzzle();
  // Whatever the remote settings say, there is always a way on.
  const bool showHome = !showNext || (upgrades.IsUpgradeTutorialCompleted() && !upgrades.ForceUserToGoNextPuzzle());
  _parts.homeButton->SetActive(showHome);
  _parts.nextLevelButton->SetActive(showNext);
  // The dot may still be lit from an earlier showing.
  ActivateHomeReminder(false);
  if (showHome && upgrades.IsCheapestAvailableItemAffordable()) _reminder = StartRoutine(RemindOfUpgrade());
}

Routine PuzzleEndButtonsHandler::RemindOfUpgrade() {
  co_await Seconds(kReminderAppearanceDelay);
  ActivateHomeReminder(true);
}

}  // namespace game
