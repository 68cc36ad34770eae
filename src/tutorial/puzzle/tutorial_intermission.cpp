/*
 * Brings the praise screen up in two timed steps and takes it down in one. Show fills in the texts
 * at once, raises the overlay and the texts after the caller's delay, and brings the continue
 * button on a timer of its own. A small bird, independent of that screen, flies in an arc each
 * time it is enabled.
 */
#include "tutorial/puzzle/tutorial_intermission.hpp"

#include "engine/motion/tweens.hpp"
#include "tutorial/tutorial_texts.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kButtonDelay = 0.6f;

}  // namespace

void TutorialIntermission::Show(int stagesFinished, float delay) {
  TutorialTexts::CompleteBodyText(stagesFinished, _parts.intermissionText);
  TutorialTexts::CompleteHeaderText(stagesFinished, _parts.heading);
  After(delay, [this] {
    Overlay::OPEN(OverlayType::DEFAULT);
    TweenAnimations::FilterToggle(true, _parts.stageComplete, kFadeTime, false, 0);
    _parts.endTextRef->node().SetActive(true);
    TweenAnimations::ShowHideAnim(true, _parts.endTextRef, 0);
  });
  // Counted from the call to Show, not from the end of `delay`: with a delay of 0.2 the button
  // follows the texts by 0.4 seconds.
  After(kButtonDelay, [this] { ContinueButtonToggle(true); });
}

void TutorialIntermission::Hide() {
  ContinueButtonToggle(false);
  Overlay::CLOSE();
  TweenAnimations::ShowHideAnim(false, _parts.endTextRef, 0);
  TweenAnimations::FilterToggle(false, _parts.stageComplete, kFadeTime, false, 0);
}

void TutorialIntermission::ContinueButtonToggle(bool value) {
  TweenAnimations::FilterToggle(value, _parts.btnContinue, kFadeTime, value, 0);
  if (value) _parts.continuePlate->node().SetActive(true);
  TweenAnimations::ShowHideAnim(value, _parts.continuePlate, 0);
}

void Tutorial_Mocking_Bird::OnCreate() { _takeOff = node().localPosition(); }

void Tutorial_Mocking_Bird::OnDisable() {
  // Killed before the reset, or a running flight would carry the bird away from its starting place
  // again.
  tween::Kill(node());
  node().SetLocalPosition(_takeOff);
}

void Tutorial_Mocking_Bird::OnEnable() {
  constexpr float kPerch = 2;
  constexpr float kFlightTime = 2;
  // The different easings bend the path. From (0, 0), after one of the two seconds, x has reached
  // 1.5 and y only 0.5.
  tween::Move(node(), Axis::X, kPerch, kFlightTime).Ease(ease::OutQuad);
  tween::Move(node(), Axis::Y, kPerch, kFlightTime).Ease(ease::InQuad);
}

}  // namespace game
