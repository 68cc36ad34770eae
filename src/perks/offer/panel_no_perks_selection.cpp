/*
 * Plays a short notice in place of the perk pick and then hides itself. Enabling the panel resets
 * its parts, opens the overlay and starts one timed routine that pops the icon and text in, drifts
 * them and takes them away. The scenario follows it through GetState, which reports the end before
 * the notice has left the screen.
 */
#include "perks/offer/panel_no_perks_selection.hpp"

#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

// From the opening.
constexpr float kIconAt = 1.2f;
constexpr float kTextAt = 1.4f;
constexpr float kDriftAt = 1.7f;
constexpr float kEndedAt = 2.9f;
constexpr float kLeavingAt = 3.7f;
constexpr float kGoneAt = 3.8f;

constexpr float kPopTime = 0.3f;
constexpr float kFadeTime = 0.25f;
constexpr float kParticlesScale = 3;
constexpr float kDrift = -20;
constexpr float kDriftTime = 2;

}  // namespace

void Panel_NoPerksSelection::OnEnable() {
  _state = ScenarioElementState::BEGIN;
  for (const auto& part : {_parts.iconBG, _parts.textBG, _parts.ps}) {
    // A tween left over from an earlier showing would otherwise go on changing the values reset
    // here.
    tween::Kill(part);
    part->SetLocalScale(0);
  }
  tween::Kill(_parts.canvasGroup);
  _parts.canvasGroup->alpha = 1;
  _parts.root->SetLocalPosition(kZero);
  Overlay::OPEN(OverlayType::DEFAULT);
  StartRoutine(Play());
}

Routine Panel_NoPerksSelection::Play() {
  // These two tweens carry their own delays, counted from the opening, so they are started before
  // the first wait. The drift ends at 1.7 + 2 = 3.7 seconds, just when the leaving begins.
  tween::Scale(*_parts.textBG, 1.0f, kPopTime).Ease(ease::OutBack{}).Delay(kTextAt);
  tween::MoveLocal(*_parts.root, Axis::Y, kDrift, kDriftTime).Delay(kDriftAt);
  co_await UnscaledSeconds(kIconAt);

  The::Sounds().perkNoPerkPopUp.Play();
  tween::Scale(*_parts.iconBG, 1.0f, kPopTime).Ease(ease::OutBack{});
  tween::Scale(*_parts.ps, kParticlesScale, kPopTime).Ease(ease::OutBack{});
  // The constants are times from the opening while each wait counts from the previous one, hence
  // the subtraction: 2.9 - 1.2 gives 1.7 seconds here.
  co_await UnscaledSeconds(kEndedAt - kIconAt);

  // Set 0.9 seconds before the node is hidden, so the scenario can move on while the notice is
  // still leaving.
  _state = ScenarioElementState::ENDED;
  co_await UnscaledSeconds(kLeavingAt - kEndedAt);

  for (const auto& part : {_parts.iconBG, _parts.textBG, _parts.ps}) {
    tween::Scale(*part, 0.0f, kPopTime).Ease(ease::OutCubic);
  }
  tween::Fade(*_parts.canvasGroup, 0, kFadeTime);
  co_await UnscaledSeconds(kGoneAt - kLeavingAt);

  // Pairs with the OPEN in OnEnable.
  Overlay::CLOSE();
  node().SetActive(false);
}

}  // namespace game
