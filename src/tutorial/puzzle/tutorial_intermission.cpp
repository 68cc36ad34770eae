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
  TutorialTexts::CompleteBodyText(stagesFinished, _parts.continueText, _parts.body);
  TutorialTexts::CompleteHeaderText(stagesFinished, _parts.heading);
  After(delay, [this] {
    Overlay::OPEN(OverlayType::DEFAULT);
    TweenAnimations::FilterToggle(true, _parts.screen, kFadeTime, false, 0);
    _parts.title->node().SetActive(true);
    TweenAnimations::ShowHideAnim(true, _parts.title, 0);
  });
  After(kButtonDelay, [this] { ContinueButtonToggle(true); });
}

void TutorialIntermission::Hide() {
  ContinueButtonToggle(false);
  Overlay::CLOSE();
  TweenAnimations::ShowHideAnim(false, _parts.title, 0);
  TweenAnimations::FilterToggle(false, _parts.screen, kFadeTime, false, 0);
}

void TutorialIntermission::ContinueButtonToggle(bool value) {
  TweenAnimations::FilterToggle(value, _parts.continueButton, kFadeTime, value, 0);
}

void Tutorial_Mocking_Bird::OnEnable() {
  constexpr float kPerch = 2;
  constexpr float kFlightTime = 2;
  tween::Move(node(), Axis::X, kPerch, kFlightTime).Ease(ease::OutQuad);
  tween::Move(node(), Axis::Y, kPerch, kFlightTime).Ease(ease::InQuad);
}

}  // namespace game
