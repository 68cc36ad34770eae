/*
 * Runs a booster's lesson from the reveal of its button to the press. TutorialToggle(true) leads
 * to Begin, which prepares the button and hooks its action; the press starts StopBoosterTutorial,
 * which completes the lesson and asks the director to stop. TutorialToggle(false) leads to End,
 * which must undo what Begin changed in input, layer and freeze. The move lesson adds a later
 * hint, polled in OnUpdate, that points at a stashed tile.
 */
#include "tutorial/puzzle/tutorial_booster.hpp"

#include <algorithm>

#include "board/background/puzzle_background.hpp"
#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "board/tiles/tile_touch.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "engine/widgets/canvas.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/booster_toggle.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/finger_anim.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/puzzle/tile_hint.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/buttons/btn_controller.hpp"

namespace game {
namespace {

constexpr float kBackgroundReturnsAfter = 0.2f;
constexpr int kStashHintLevel = 1;

Btn_Controller& ButtonOf(const Booster_label& label) { return *label.node().GetInChildren<Btn_Controller>(); }

}  // namespace

Ref<Booster_label> Tutorial_Booster::Label() const {
  const auto controller = BoostersController::Instance;
  return controller && Panel_boosters::Instance ? controller->Label(_lesson.boosterType) : nullptr;
}

void Tutorial_Booster::TutorialToggle(bool value) {
  // False does not switch the node off: the move lesson still needs its OnUpdate after the
  // tutorial.
  if (value) node().SetActive(true);
  SetBoardInput(!value);
  const auto label = Label();
  if (label) return value ? Begin(*label) : End(*label);
  // With no button to press, the player must not be kept waiting for the press.
  if (value) StartRoutine(StopBoosterTutorial(false));
}

void Tutorial_Booster::Begin(Booster_label& label) {
  Panel_boosters& bar = *Panel_boosters::Instance;
  Boosters_Currency::GiveTutorialBoosterCharges(_lesson.boosterType, 0);
  if (const auto toggle = label.node().GetInChildren<BoosterToggle>()) toggle->BoosterAppear(true);
  EnableSceneObject();
  label.isUnlocked = true;
  if (bar.AreBoostersFrozen()) UnfreezeBoosters();
  Panel_boosters::ElementToggle(bar._footerBg, true);

  // Leaves this booster's button as the one to press; End gives input back to all of them.
  BoostersController::Instance->EnableSpecificBoosterInput(_lesson.boosterType);
  Panel_boosters::LAYER_CHANGE(_lesson.boosterType, FingerAnim::SortingLayer);
  // Added under `this`, the key by which End removes it.
  ButtonOf(label).action.Add(this, [this] { StartRoutine(StopBoosterTutorial(true)); });
}

void Tutorial_Booster::End(Booster_label& label) {
  ButtonOf(label).action.Remove(this);
  BoostersController::Instance->AllBoosterInputToggle(true);
  Panel_boosters::LAYER_RESTORE(_lesson.boosterType);
  // The exchange clears the flag, so a second End does not freeze the boosters again, and boosters
  // that were not frozen before stay usable.
  if (std::exchange(_wasBoosterFrozen, false)) FreezeBoosters();
}

void Tutorial_Booster::EnableSceneObject() {
  if (const auto label = Label()) label->node().SetActive(true);
}

void Tutorial_Booster::UnfreezeBoosters() {
  _wasBoosterFrozen = true;
  Panel_boosters::Instance->UnfreezeBoosters();
  _backgroundReturn = After(kBackgroundReturnsAfter, [] {
    const auto runner = ScenarioRunner::Instance;
    // With three playable stages, stages 0 to 2 get the positive background and 3 does not.
    if (runner->PlayableStage() < runner->PlayableStagesCount()) Puzzle_Background::SetPositiveBackground();
  });
}

void Tutorial_Booster::FreezeBoosters() {
  // A return still pending would put the positive background over the negative one set below.
  _backgroundReturn.Kill();
  Panel_boosters::Instance->FreezeBoosters();
  Puzzle_Background::instance->SetBackground(BackgroundType::negative);
}

Routine Tutorial_Booster::StopBoosterTutorial(bool success) {
  // The press starts this routine from within the button's action. Waiting for the end of the
  // frame keeps End from removing the handler during that call.
  co_await EndOfFrame();
  // Complete whatever `success` says, so that HoldBoardAfter answers false from now on; `success`
  // only goes to the director.
  Complete(true);
  TutorialMaster::Instance->StopTutorial(0, success);
}

void Tutorial_Booster::FingerAnimToggle(bool value) {
  const auto animator = CoroutineAnimations::Instance;
  const auto label = Label();
  if (!animator || !label) return;
  if (!value) return animator->StopAnimation();
  animator->StartAnimation(AnimationType::TAP, ButtonOf(*label).node(), {}, fingerOffsetPos.x, fingerOffsetPos.y,
                           label->canvas->order, 0, FingerType::UI);
}

void Tutorial_Booster::CameraOverlayToggle(bool value) {
  const auto camera = CameraOverlay::Instance;
  // When the spotlight raises the overlay itself, the camera is left alone, for switching off as
  // well as on.
  if (!camera || !MaskedOverlay::CanEnableOverlay()) return;
  if (value) {
    camera->On(_lesson.bright);
  } else {
    camera->Off();
  }
}

void Tutorial_Booster_Move::OnUpdate() {
  // Polled every frame until the hint has been shown once; fingerAnimShowed then ends it for good.
  if (fingerAnimShowed || _anim->AnimationStarted() || !TileTouch::instance->AcceptsInput()) return;
  if (Game::Instance()->Data().Profile().CampaignLevel() != kStashHintLevel) return;
  const auto board = GetPuzzleComponent();
  if (board && TutorialMaster::Instance->lastTutorial == type) StartStackFingerTutorial(*board);
}

void Tutorial_Booster_Move::StartStackFingerTutorial(const Puzzle& board) {
  // A single tile left outside the stash is enough to put the hint off to a later frame.
  if (!board.GetExistingPuzzleTilesNoStash().empty()) return;
  Refs<PuzzleTile> stashed = board.GetExistingPuzzleTiles();
  std::erase_if(stashed, [](const auto& tile) { return !tile->IsFree(); });
  if (stashed.empty()) return;
  // The smallest x wins. The empty check above is required, as std::ranges::min needs at least one
  // element.
  const auto leftmost = std::ranges::min(stashed, {}, [](const auto& tile) { return tile->node().position().x; });
  fingerAnimShowed = true;
  // The callback takes down the overlay and camera state raised on the next line, so the two calls
  // stay paired.
  PointAtTile(*_anim, *leftmost, MaskedOverlay::StopOverlayMaskWorld);
  MaskedOverlay::StartOverlayMaskWorld(CameraOverlay::OverlayObj::PUZZLE);
}

}  // namespace game
