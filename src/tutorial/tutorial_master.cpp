/*
 * Picks the tutorial due on the current level and stage, runs it step by step and clears it away.
 * A puzzle start leads through NextTutorialInLine and ChooseTutorial to TryStart; if the
 * conditions aren't met yet, tiles added to the belt prompt new tries. StartTutorial works through
 * timed waits, and StopTutorial ends them, tidies up and looks for the next tutorial.
 * _nextTutorial names the one chosen for the stage, lastTutorial the one that began last, and
 * _isTutorialActive turns true only when the sequence reaches its text.
 */
#include "tutorial/tutorial_master.hpp"

#include <algorithm>

#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "core/config/settings.hpp"
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/text/localization.hpp"
#include "economy/progression/progression_rewards_settings.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/text.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/scenario/scenario_stages_data.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "perks/boosters/boosters_model.hpp"
#include "tools/debug/puzzle_test_mode.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/puzzle/tutorial_booster.hpp"
#include "tutorial/puzzle/tutorial_intermission.hpp"
#include "tutorial/puzzle/tutorial_label.hpp"
#include "tutorial/puzzle/tutorial_match3.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/frame/transition.hpp"

namespace game {
namespace {

using enum TutorialType;

// By then the runner has counted the stage whose board has just started.
constexpr float kChoiceDelay = 0.2f;
constexpr float kLabelDelay = 0.2f;
constexpr float kBeltPoll = 0.5f;
constexpr float kRewardPanelDelay = 1;

int CampaignLevel() { return Game::Instance()->Data().Profile().CampaignLevel(); }

int PlayableStage() { return ScenarioRunner::Instance ? ScenarioRunner::Instance->PlayableStage() : 0; }

const std::vector<BoosterUnlockSettings>& BoosterUnlocks() {
  return Game::Instance()->BoostersModel().Unlock().boosters;
}

void SetActionButtonInput(bool on) {
  if (Panel_boosters::Instance) Panel_boosters::Instance->HotKeyInteractionToggle(on);
}

}  // namespace

bool TutorialMaster::IsTutorialEnabled() {
  return !PuzzleTestMode::isActive && _isTutorialEnabled && V::GetInt(A::TUTORIAL_DEBUG) == GetTutorialSaveIndex(true);
}

bool TutorialMaster::IsMatch3Puzzle() { return IsTutorialEnabled() && CampaignLevel() < totalPuzzleTutorialLvl; }

bool TutorialMaster::IsMatch3Tutorial() { return IsTutorialEnabled() && CampaignLevel() == 0; }

bool TutorialMaster::IsPerkTutorial() {
  return IsTutorialEnabled() &&
         CampaignLevel() == Game::Instance()->Settings().ProgressionReward().BackpackUnlockedAtLevel;
}

bool TutorialMaster::IsBoosterTutorial() {
  // Campaign levels count from 0 and unlock levels from 1: campaign level 4 matches an unlock at
  // 5. IsReady comes first because the unlocks are read from the game's model.
  return Game::IsReady() && IsTutorialEnabled() &&
         std::ranges::count(BoosterUnlocks(), CampaignLevel() + 1, &BoosterUnlockSettings::lvl) > 0;
}

bool TutorialMaster::IsPuzzleTutorial() { return IsMatch3Puzzle() || IsBoosterTutorial() || IsPerkTutorial(); }

void TutorialMaster::ClearScenarioStagesDataForTutorial() {
  if (IsMatch3Puzzle() && IsPerkTutorial()) ScenarioStagesData::Clear();
}

bool TutorialMaster::PlayTutorialIntermission() {
  // Sets the flag as well as answering: EndStageComplete acts only while it is on.
  isIntermissionActive = IsMatch3Tutorial();
  return isIntermissionActive;
}

void TutorialMaster::ResetPuzzleSequenceIndexes() { Puzzle::ClearAllSavePuzzleSequenceIndex(-1); }

void TutorialMaster::OnCreate() {
  Instance = this;
  // A scene may have been left while its between-stage screen was up.
  isIntermissionActive = false;
  _parts.tutorialCamera->SetEnabled(false);
}

Routine TutorialMaster::InitTutorial() {
  // The premade puzzles are levels 0 to total - 1, so this is the first level after them, and
  // boosters can be bought from here.
  if (CampaignLevel() == TutorialPuzzles::totalPremadePuzzleLvl) {
    Booster_label::canPurchaseBoosters = true;
    if (Panel_boosters::Instance) Panel_boosters::Instance->Refresh();
    if (BoostersController::Instance) BoostersController::Instance->UpdateStates(true);
  }
  while (!TilesBelt::instance) co_await Seconds(kBeltPoll);
  // Subscribes only once the belt exists, which is looked for every half second.
  TilesBelt::instance->OnPuzzleStart.Add(this, &TutorialMaster::NextTutorialInLine);
  TilesBelt::instance->OnPuzzleStart.Add(_parts.label.get(), &TutorialLabel::UpdateTutorialLabel);
}

void TutorialMaster::NextTutorialInLine() {
  if (!PuzzleTestMode::isActive) After(kChoiceDelay, [this] { ChooseTutorial(); });
}

void TutorialMaster::ChooseTutorial() {
  const auto due = DueTutorial();
  // A tutorial whose stage has passed must not start on the tiles of a later one.
  _nextTutorial = due ? due->type : NONE;
  if (!due) return;
  TryStart(due->type);
  // Listens even if the start went through, as tiles are counted until _isTutorialActive is set.
  ListenToBelt(true);
}

Ref<Tutorial> TutorialMaster::DueTutorial() const {
  const auto unfinished = [this](TutorialType type) {
    return IsTutorialComplete(type) ? nullptr : GetTutorialByType(type);
  };
  // On the first level nothing else is considered, even when the matching tutorial is finished.
  // Later, an unfinished backpack tutorial on its own level goes before a booster's.
  if (IsMatch3Tutorial()) return unfinished(MATCH3);
  if (const auto backpack = unfinished(BACKPACK_PERK); backpack && IsPerkTutorial()) return backpack;
  return GetBoosterTutorial(CampaignLevel() + 1);
}

Ref<Tutorial> TutorialMaster::GetBoosterTutorial(int level) const {
  for (const BoosterUnlockSettings& unlock : BoosterUnlocks()) {
    // Level and stage must both match, so an unlock on stage 2 isn't taken up on stage 1.
    if (unlock.lvl != level || unlock.stg != PlayableStage()) continue;
    for (const auto& tutorial : _parts.boosterTutorials) {
      if (!tutorial->IsComplete() && tutorial->boosterName() == unlock.name) return tutorial;
    }
  }
  return {};
}

void TutorialMaster::ListenToBelt(bool listen) {
  const auto belt = TilesBelt::instance;
  if (!belt) return;
  // Removing first keeps one listener however often this is called; two would count each tile
  // twice.
  belt->TileAddedToBelt.Remove(this);
  if (listen) belt->TileAddedToBelt.Add(this, [this](Ref<PuzzleTile>, Vec3) { RecheckTutorialConditions(); });
}

void TutorialMaster::RecheckTutorialConditions() {
  const auto next = GetTutorialByType(_nextTutorial);
  if (_isTutorialActive || !next) return;
  // Comes before TryStart so that the conditions are checked with this tile counted.
  next->IncrementInput();
  TryStart(next->type);
}

bool TutorialMaster::CheckTutorialConditions(TutorialType type) const {
  const auto tutorial = GetTutorialByType(type);
  return !_isTutorialActive && tutorial && !tutorial->IsComplete() && tutorial->ConditionsMet();
}

bool TutorialMaster::IsTutorialComplete(TutorialType type) const {
  const auto tutorial = GetTutorialByType(type);
  // A type that isn't in the sequence counts as not complete.
  return tutorial && tutorial->IsComplete();
}

Ref<Tutorial> TutorialMaster::GetTutorialByType(TutorialType type) const {
  const auto found = std::ranges::find(_parts.tutSequence, type, [](const auto& tutorial) { return tutorial->type; });
  return found == _parts.tutSequence.end() ? nullptr : *found;
}

const TutorialTxt* TutorialMaster::GetTutorialText(TutorialType type, int index) const {
  const auto tutorial = GetTutorialByType(type);
  if (!tutorial || tutorial->tutorialTxt.empty()) return nullptr;
  // An index out of range gives the nearest text: with two texts, -1 gives the first and 5 the
  // second. The pointer leads into the tutorial's own list, so it holds only as long as that list
  // isn't changed.
  return &tutorial->tutorialTxt[std::clamp(index, 0, static_cast<int>(tutorial->tutorialTxt.size()) - 1)];
}

// Nothing is switched off until the tutorial is sure to run.
void TutorialMaster::TryStart(TutorialType type) {
  // Several waits lie between the start of the routine and the moment _isTutorialActive is set;
  // IsRunning keeps a tile from starting a second routine meanwhile.
  if (!_startSequence.IsRunning() && CheckTutorialConditions(type)) _startSequence = StartRoutine(StartTutorial(type));
}

Routine TutorialMaster::StartTutorial(TutorialType type) {
  const auto hasSpawned = [] { return *Puzzle::isPuzzleSpawn; };
  const auto tutorial = GetTutorialByType(type);
  SetActionButtonInput(false);
  // Set before the first wait, so that StopTutorial can clear up a sequence that is cut short.
  lastTutorial = type;

  co_await Until([] { return !Transition::Instance || Transition::Instance->transitionFinished; });
  _parts.label->StartTutorialLabel(type, kLabelDelay);
  // These two hold back everything that follows, the camera included, until the tiles are there;
  // the others wait for the tiles only before the text.
  if (type == MATCH3 || type == BACKPACK_PERK) co_await Until(hasSpawned);
  isIntermissionActive = false;
  if (tutorial->tutorialDelay > 0) co_await Seconds(tutorial->tutorialDelay);
  _parts.tutorialCamera->SetEnabled(true);
  tutorial->TutorialToggle(true);

  co_await Seconds(tutorial->overlayDelay);
  tutorial->OverlayFilterToggle(true);
  tutorial->CameraOverlayToggle(true);
  co_await Until(hasSpawned);

  co_await Seconds(tutorial->textDelay);
  // Set here as well because a tutorial with displayText off never reaches StartTutorialVisual.
  _isTutorialActive = true;
  if (tutorial->displayText && !tutorial->tutorialTxt.empty()) StartTutorialVisual(tutorial->tutorialTxt.front());
  co_await Seconds(tutorial->fingerAnimDelay);
  tutorial->FingerAnimToggle(true);
}

void TutorialMaster::StartTutorialVisual(const TutorialTxt& txt) {
  const TutorialTxtParameters& look = txt.param;
  const ReferenceUI& box = *_parts.container;
  TextStyle style = box.bodyText->style();
  style.size = look.fontSize;
  box.bodyText->SetStyle(style);
  box.bodyText->rect().SetWidth(look.containerTextWidth);
  Localization::LocalizeText(box.bodyText, txt.localizationKey, txt.text, look.textStyle, true,
                             look.isHighlightedFormat);
  RectOf(box.node()).SetSize({look.containerWidth, look.containerHeight});
  // Only the height comes from the text; x stays as it was laid out.
  box.node().SetLocalPosition({box.node().localPosition().x, look.containerYPos, 0});
  TweenAnimations::FilterToggle(true, _parts.container, look.containerAppearSpeed, false, 0);

  _isTutorialActive = true;
  GameAnalytics::TrackScreenDisplay(ScreenType::TUTORIAL);
}

void TutorialMaster::HideTextBox(float seconds) {
  TweenAnimations::FilterToggle(false, _parts.container, seconds, false, 0);
  // The words go at once, even if the box takes a while to fade.
  _parts.container->bodyText->SetText({});
}

void TutorialMaster::StopTutorial(float speed, bool success) {
  SetActionButtonInput(true);
  Tutorial::SetBoardInput(true);
  // A sequence still waiting would otherwise go on and switch the overlay and the finger back on
  // after the tutorial has ended.
  _startSequence.Stop();
  _isTutorialActive = false;
  HideTextBox(speed);

  if (const auto tutorial = GetTutorialByType(lastTutorial)) {
    ListenToBelt(false);
    // The matching tutorial leaves the overlay and the camera to the between-stage screens.
    if (lastTutorial != MATCH3) {
      tutorial->OverlayFilterToggle(false);
      if (success) tutorial->SendAnalytics(0);
      _parts.tutorialCamera->SetEnabled(false);
    }
    tutorial->Complete(success);
    tutorial->CameraOverlayToggle(false);
    tutorial->TutorialToggle(false);
    tutorial->FingerAnimToggle(false);
    if (MaskedOverlay::Instance) MaskedOverlay::Instance->StopOverlayMask();
    // The backpack's caption goes in any case, another one only if it reports that it stays up.
    if (_parts.label->StaysUp() || lastTutorial == BACKPACK_PERK) _parts.label->StopTutorialLabel();
  }
  // Runs last, since DueTutorial passes over tutorials that are complete, and the same stage may
  // have another one due.
  NextTutorialInLine();
}

void TutorialMaster::DebugTutorialCameraToggle(bool value) { _parts.tutorialCamera->SetEnabled(value); }

void TutorialMaster::OnMatch3TutorialStageComplete(int currentStage, int /*finalStage*/, float appearSpeed) {
  if (_parts.label->StaysUp()) _parts.label->StopTutorialLabel();
  // Steps run one behind the stages: stage 1 sends step 0.
  SendMatch3Analytics(currentStage - 1);
  node().GetInChildren<Tutorial_Match3>()->ResetCanShowFingerAnim();
  HideTextBox(0);
  _parts.intermission->Show(currentStage, appearSpeed);
}

void TutorialMaster::EndStageComplete() {
  // The exchange lets one call through and turns later ones away, so the hiding and the caption
  // are scheduled once per intermission.
  if (!std::exchange(*isIntermissionActive, false)) return;
  After(TutorialIntermission::kLeavingDelay, [this] {
    _parts.intermission->Hide();
    _parts.label->StartTutorialLabel(MATCH3, kLabelDelay);
  });
}

void TutorialMaster::OnTutorialLevelComplete(int /*currentStage*/, int /*finalStage*/, Ref<Node> rewardPanel,
                                             float /*appearSpeed*/) {
  _parts.label->StopTutorialLabel();
  ScenarioStagesData::Clear();
  // Levels count from 0, so this is the last of the premade ones.
  if (CampaignLevel() == TutorialPuzzles::totalPremadePuzzleLvl - 1) ResetPuzzleSequenceIndexes();
  StartRoutine(ShowRewardPanelAsync(rewardPanel));
}

Routine TutorialMaster::ShowRewardPanelAsync(Ref<Node> rewardPanel) {
  if (lastTutorial == MATCH3) {
    // StopTutorial left the camera on and sent no analytics for the matching tutorial, so both are
    // settled here for its last stage.
    _parts.tutorialCamera->SetEnabled(false);
    SendMatch3Analytics(PlayableStage() - 1);
  }
  co_await Seconds(kRewardPanelDelay);
  rewardPanel->SetActive(true);
}

// Needs the matching tutorial in tutSequence, because the result of the lookup is used directly.
void TutorialMaster::SendMatch3Analytics(int step) { GetTutorialByType(MATCH3)->SendAnalytics(step); }

}  // namespace game
