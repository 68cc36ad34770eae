/*
 * Runs the quit dialog from opening to decision. OpenAnimation clears the decision, OnEnable
 * chooses what to show, and Exit, Restart and Dismiss act only if Decide lets them. Leaving and
 * restarting also report a failed level and raise an event, while dismissing just closes. The
 * controller's handlers turn either choice into a heart penalty with its own reason.
 */
#include "economy/fail/panel_puzzle_quit.hpp"

#include "audio/the.hpp"
#include "board/belt/tiles_belt.hpp"
#include "core/boot/scene.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "monetisation/adverts/ads_model.hpp"
#include "monetisation/analytics/analytics_model.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"
#include "ui/buttons/button_type.hpp"
#include "ui/frame/transition.hpp"

namespace game {
namespace {

constexpr float kInterstitialDelay = 1;

// Shared by leaving and restarting, so that both send the same reports and differ only in the
// values passed.
void ReportFailure(ButtonType button, LevelCompleteType outcome, std::string advert) {
  GameAnalytics::TrackButtonClick(button);
  GameAnalytics::TrackStageFailed(outcome);
  GameAnalytics::TrackLevelFailed(Game::Instance()->Data().Profile().CurrentLevel() + 1, outcome);
  Game::Instance()->AdsControl().TryShowInterstitial(std::move(advert), kInterstitialDelay);
}

}  // namespace

void Panel_PuzzleQuit::OnEnable() {
  The::Switcher().OnPanelPuzzleQuitOpen();
  GameAnalytics::TrackScreenDisplay(ScreenType::EXIT_LEVEL);

  // The first levels come before the player has seen the map.
  const int level = Game::Instance()->Data().Profile().CampaignLevel();
  // Below that level the exit button is hidden, while restarting and closing remain.
  _parts.btnExit->SetActive(level >= Tutorial_Upgrades::GetUpgradeTutorialStartLevel());
  const bool saved = Holds(rewardPanel->selected, PERKS::PERK_LIFE_ON_LOOSE);
  // Both go off first, since the variant of the last opening may still be on.
  _parts.loseLife->SetActive(false);
  _parts.saveLife->SetActive(false);
  (saved ? _parts.saveLife : _parts.loseLife)->SetActive(true);
  Panel_Extended::OnEnable();
}

void Panel_PuzzleQuit::OpenAnimation() {
  // Without this reset, a dialog opened a second time would ignore its buttons.
  _decided = false;
  Panel::OpenAnimation();
}

void Panel_PuzzleQuit::OnDisable() {
  Panel_Extended::OnDisable();
  The::Switcher().OnPanelPuzzleQuitClose();
}

// Relies on the variant chosen by OnEnable, so ask only while the dialog is open. A penalty of -1
// costs a heart and 0 does not.
bool Panel_PuzzleQuit::CostsHeart() const { return _parts.loseLife->IsActive() && Penalty::penaltySize < 0; }

void Panel_PuzzleQuit::Exit() {
  if (!Decide()) return;
  const bool beltFull = TilesBelt::instance && TilesBelt::instance->IsFull();
  // Leaving with a full belt counts as giving up; with room left, or no belt at all, it counts as
  // quitting by hand.
  ReportFailure(ButtonType::PUZZLE_EXIT, beltFull ? LevelCompleteType::FAIL_GIVEUP : LevelCompleteType::FAIL_MANUALQUIT,
                "ad_interstitial_exit");
  Game::Instance()->AnalyticsModel().ResetRestartsBeforeVictory();
  ScenarioRunner::Instance->OnQuit();
  // Chained to nothing, it leaves the overlay over the board while the curtain closes.
  SetEmptyPanel();
  Close();
  OnExitEvent();
  // Starts last, once the reports are sent and the exit listeners have been called.
  Transition::Instance->StartCloseTransition(Scene::Menu);
}

void Panel_PuzzleQuit::Restart() {
  if (!Decide()) return;
  ReportFailure(ButtonType::PUZZLE_RESTART, LevelCompleteType::FAIL_RESTART, "ad_interstitial_restart");
  Game::Instance()->AnalyticsModel().IncrementRestartsBeforeVictory();
  // Drops the way back to the belt-full panel, which has no place in a fresh attempt.
  Clear_PanelToOpen();
  OnRestartEvent();
  // Raised after the event, so the restart listeners run before the flag is set.
  The::Switcher().heartWasLostAfterRestart = true;
}

// Keeps the chained panel, unlike Exit, so closing can lead back to the belt-full panel.
void Panel_PuzzleQuit::Dismiss() {
  if (Decide()) Close();
}

// The exchange marks the decision even if the panel is closing. Of two quick presses, the first
// gets true and the second false.
bool Panel_PuzzleQuit::Decide() { return !std::exchange(_decided, true) && !IsClosing(); }

void PanelPuzzleQuitController::OnClickExit() { TheHearts().Penalize(PenaltyReason::EXIT); }

void PanelPuzzleQuitController::OnClickRestart() { TheHearts().Penalize(PenaltyReason::RESTART); }

}  // namespace game
