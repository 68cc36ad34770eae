/*
 * Plays openings and closings on a node and its listed targets. An opening resets them to
 * invisible and then fades and pops them in; a closing shrinks them and books a delayed
 * deactivation. Both sides share `_deactivation`, so the later call decides whether the node
 * stays.
 */
#include "ui/panels/panel_animation.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "ui/effects/ui_animations.hpp"
#include "ui/panels/panel.hpp"

namespace game {
namespace {

using Timing = UIAnimationSettings;

constexpr float kFadeDelay = 0.05f;
constexpr float kQuickPop = 0.25f;
constexpr Vec3 kSquashed{1, 0.8f, 1};

}  // namespace

void PanelAnimation::InitAnimation() {
  node().GetOrAdd<CanvasGroup>()->alpha = 0;
  for (const Ref<Node>& target : animationTargets) {
    tween::Kill(target);
    target->SetLocalScale(0);
  }
}

void PanelAnimation::PopIn(float seconds) {
  // A reopening during a closing would otherwise be switched off by the deactivation still
  // pending.
  _deactivation.Kill();
  InitAnimation();
  tween::Fade(*node().Get<CanvasGroup>(), 1, Timing::kFadeTime).Delay(kFadeDelay);
  CommonAnimations::PopInOneByOne(animationTargets, seconds);
}

void PanelAnimation::DeactivateAfter(float seconds) {
  _deactivation.Kill();
  _deactivation = After(seconds, [this] { node().SetActive(false); });
}

void PanelAnimation::OpenAnimation() { PopIn(kQuickPop); }

void PanelAnimation::CloseAnimation() {
  float delay = 0;
  for (const Ref<Node>& target : animationTargets) {
    tween::Kill(target);
    target->SetLocalScale(1);
    tween::Scale(*target, 0, Timing::kShrinkTime).Ease(ease::InBack{}).Delay(delay);
    // With three targets the shrinks start after 0, 1 and 2 staggers, and the node goes off after
    // 3; with none the delay is 0.
    delay += Timing::kStagger;
  }
  DeactivateAfter(delay);
}

void PanelAnimation_Settings::OpenAnimation() {
  // The closing below shrinks the node itself, so its scale has to be restored before the parts
  // can be seen.
  tween::Kill(node());
  node().SetLocalScale(1);
  PopIn(Timing::AnimationDuration);
}

void PanelAnimation_Settings::CloseAnimation() {
  tween::Scale(node(), 0, Timing::kShrinkTime);
  DeactivateAfter(Timing::kShrinkTime);
}

void Panel_Game::OnEnable() {
  node().SetLocalScale(kSquashed);
  tween::Scale(node(), Axis::Y, 1, Timing::AnimationDuration).Ease(Timing::AnimationEase);
}

void PanelToggle::Panel_Show(Node& t) {
  const Ref<Panel> panel = t.Get<Panel>();
  // A panel caught in its closing shrink is still active, and only `Show` brings it back.
  panel ? panel->Show() : t.SetActive(true);
}

}  // namespace game
