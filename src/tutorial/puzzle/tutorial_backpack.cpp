/*
 * Leads the player through opening and closing the backpack. TutorialToggle starts one routine
 * that runs the steps in turn: open the backpack or point at it, show the second text, wait for
 * the closing, then tell the director to stop. Progress is read from the backpack's open state
 * every frame, not from events.
 */
#include "tutorial/puzzle/tutorial_backpack.hpp"

#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {
namespace {

constexpr float kSpotlightDiameter = 450;
constexpr int kRaisedOrder = 201;

Ref<BackpackController> Backpack() {
  return Panel_boosters::Instance ? Panel_boosters::Instance->backpackController : nullptr;
}

// Relies on ConditionsMet having found a backpack; there is no null check here.
bool IsBackpackOpen() { return Backpack()->IsOpen(); }

}  // namespace

// A backpack that is hidden, or that a perk has locked, could never be opened to end the tutorial.
bool Tutorial_Backpack::ConditionsMet() {
  const auto backpack = Backpack();
  // HoldBoardAfter stands last because it switches the board off when it agrees. Placed earlier,
  // it would freeze the board for a backpack that cannot be used.
  return backpack && backpack->node().IsActive() && !backpack->IsFrozen() && HoldBoardAfter(requiredActions);
}

void Tutorial_Backpack::TutorialToggle(bool value) {
  SetBoardInput(!value);
  node().SetActive(value);
  if (value) StartRoutine(Startbackpack());
}

void Tutorial_Backpack::OverlayFilterToggle(bool value) {
  BackpackController::LAYER_CHANGE(value ? kRaisedOrder : BackpackController::kOrder);
  // Raising may be left to the spotlight, but closing is done here in either case, since KillMask
  // leaves the overlay up.
  if (!value || MaskedOverlay::CanEnableOverlay()) Tutorial::OverlayFilterToggle(value);
}

Routine Tutorial_Backpack::Startbackpack() {
  if (open_Backpack_auto) Backpack()->Open();
  if (!IsBackpackOpen()) co_await PointAtBackpack();
  co_await StartPerkTutorial();
}

Routine Tutorial_Backpack::PointAtBackpack() {
  const Ref<Node> button = Backpack()->node();
  const auto finger = CoroutineAnimations::Instance;
  co_await Seconds(overlayDelay + textDelay);
  TutorialVisualToggle(true, 0);
  MaskedOverlay::Instance->StartOverlayMask(button, MaskedOverlay::GetBoosterMaskOverlayDelay(), kSpotlightDiameter);

  for (; !IsBackpackOpen(); co_await NextFrame()) {
    // Once the finger is free again, the next pass restarts the tap, until the backpack opens.
    if (finger->IsBusy()) continue;
    finger->StartAnimation(AnimationType::TAP, button, {}, fingerOffsetPos.x, fingerOffsetPos.y, kFingerKeepsLayer, 0,
                           FingerType::UI);
  }
  MaskedOverlay::Instance->KillMask();
  finger->StopAnimation();
}

Routine Tutorial_Backpack::StartPerkTutorial() {
  TutorialVisualToggle(true, 1);
  co_await Until([] { return !IsBackpackOpen(); });
  // Handed to a timer rather than called from inside the tutorial's own routine.
  After(0, [] { TutorialMaster::Instance->StopTutorial(0, true); });
}

}  // namespace game
