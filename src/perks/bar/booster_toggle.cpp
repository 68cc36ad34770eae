#include "perks/bar/booster_toggle.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "tutorial/hints/masked_overlay.hpp"

namespace game {
namespace {

constexpr float kFooterTime = 0.25f;
constexpr float kBackgroundTime = 0.4f;
constexpr float kIconTime = kBackgroundTime * 1.2f;
constexpr float kBadgeTime = kBackgroundTime * 0.45f;
constexpr float kBadgeDelay = 0.3f;
constexpr ease::OutBack kBackgroundEase{1.4f};
constexpr ease::OutBack kIconEase{3.5f};

Tween Grow(Node& part, float seconds, Easing easing) {
  tween::Kill(part);
  part.SetLocalScale(0);
  return tween::Scale(part, 1.0f, seconds).Ease(easing);
}

}  // namespace

void BoosterToggle::BoosterAppear(bool displayMask) {
  Booster_label& label = *_parts.label;
  label.isUnlocked = true;
  Panel_boosters::Instance->FooterPanelToggle(true, kFooterTime);
  node().SetActive(true);
  if (displayMask && MaskedOverlay::Instance) {
    MaskedOverlay::Instance->StartOverlayMask(node(), MaskedOverlay::GetBoosterMaskOverlayDelay());
  }

  const Ref<CanvasGroup> touch = node().GetOrAdd<CanvasGroup>();
  touch->blocksTouch = false;
  Grow(*_parts.bst_bg, kBackgroundTime, kBackgroundEase);
  Grow(*_parts.bst_icon, kIconTime, kIconEase).OnKill(touch, [touch] { touch->blocksTouch = true; });
  for (const auto& badge : {label._label_charges, label._label_price}) {
    Grow(*badge, kBadgeTime, ease::OutBack{}).Delay(kBadgeDelay);
  }
  _parts.bst_txt->alpha = 0;
  tween::Fade(*_parts.bst_txt, 1, kBadgeTime).Delay(kBadgeDelay);
}

}  // namespace game
