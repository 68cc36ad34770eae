/*
 * Decides whether the caption may appear, where it stands and how long it stays.
 * StartTutorialLabel filters by display mode and hands over to Display, which waits, checks again
 * and fades the caption in. In ShowOnce mode Display also takes it down; in BetweenStages mode it
 * stays until StopTutorialLabel, which brings it back after a booster's lesson.
 */
#include "tutorial/puzzle/tutorial_label.hpp"

#include <fmt/format.h>

#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "engine/widgets/text.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "tutorial/puzzle/tutorial.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

using enum TutorialType;

bool IsBooster(TutorialType type) { return type == BOOSTER_UNDO || type == BOOSTER_SHUFFLE || type == BOOSTER_MOVE; }

}  // namespace

void TutorialLabel::OnCreate() {
  // Each remote value other than 1 turns the caption off, whatever mode was set before.
  if (Game::Instance()->Settings().Remote().TutoriaLabelEnabled() != 1) displayType = TutorialLabelDisplay::None;
}

std::string TutorialLabel::GetTutorialName(TutorialType type) {
  if (IsBooster(type)) return "Boosters Tutorial";
  return type == BACKPACK_PERK ? "Perk Tutorial" : "Tutorial";
}

std::string TutorialLabel::GetTutorialLabelText(TutorialType type) const {
  if (!StaysUp()) return GetTutorialName(type);
  // At stage 2 a booster's lesson gives "Boosters Tutorial-2".
  return fmt::format("{0}-{1}", GetTutorialName(type), ScenarioRunner::Instance->PlayableStage());
}

void TutorialLabel::StartTutorialLabel(TutorialType type, float delay) {
  if (StaysUp() || (displayType == TutorialLabelDisplay::ShowOnce && !_wasLabelShown))
    StartRoutine(Display(type, delay));
}

Routine TutorialLabel::Display(TutorialType type, float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Checked after the wait, since another Display may have shown the caption meanwhile. The
  // backpack leaves before _wasLabelShown is set, so it does not use up the single showing.
  if (_tutorialLabel->node().activeSelf() || type == BACKPACK_PERK) co_return;
  _wasLabelShown = true;
  if (const TutorialTxt* first = TutorialMaster::Instance->GetTutorialText(type, 0)) {
    _tutorialLabel->node().SetLocalPosition({0, first->tutorialLabelYpos, 0});
  }
  _tutorialLabel->bodyText->SetText(GetTutorialLabelText(type));
  TweenAnimations::FilterToggle(true, _tutorialLabel, TutorialLabelSpeed, false, 0);
  if (StaysUp()) co_return;
  // The fade-in is not awaited, so its 0.35 seconds are part of the 1.4.
  co_await Seconds(LabelLifeTime);
  StopTutorialLabel();
}

void TutorialLabel::UpdateTutorialLabel() {
  if (!StaysUp() || !_tutorialLabel->node().activeSelf()) return;
  // Level and stage count from zero: level 0 at stage 1 reads "Tutorial 1-2".
  _tutorialLabel->bodyText->SetText(fmt::format("{0} {1}-{2}", "Tutorial",
                                                Game::Instance()->Data().Profile().CampaignLevel() + 1,
                                                ScenarioRunner::Instance->PlayableStage() + 1));
}

void TutorialLabel::StopTutorialLabel() {
  TweenAnimations::FilterToggle(false, _tutorialLabel, TutorialLabelSpeed, false, 0);
  const TutorialType last = TutorialMaster::Instance->lastTutorial;
  if (StaysUp() && IsBooster(last)) StartRoutine(DisplayAfterBooster(last));
}

Routine TutorialLabel::DisplayAfterBooster(TutorialType type) {
  do {
    // The wait comes before the test, so the caption stays away for at least a second, and then
    // until a check, made once a second, finds no booster in action.
    co_await Seconds(1);
  } while (BoostersController::InAction());
  StartTutorialLabel(type, 0);
}

}  // namespace game
