/*
 * Brings a booster button in: it marks the label unlocked, raises the footer, switches the node
 * on, then grows the background, icon and badge while the button lets touches through. The mark
 * matters later too, because the panel's unlock check skips an unlocked label and so leaves the
 * button on.
 */
#include "perks/bar/booster_toggle.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "tutorial/hints/masked_overlay.hpp"

namespace game {
namespace {

constexpr float kFooterTime = 0.25f;
constexpr float kIconMultiplier = 1.2f;

// The part drops to 0 at once, so one whose tween is delayed stays out of sight until then.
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
  Grow(*_parts.bst_bg, fadeInDur, fadeInEase{bg_overshoot});
  // Touch comes back when the icon's tween is killed, so cutting the tween short does not leave
  // the button dead.
  Grow(*_parts.bst_icon, fadeInDur * kIconMultiplier, fadeInEase{icon_overshoot}).OnKill(touch, [touch] {
    touch->blocksTouch = true;
  });
  const float badgeTime = fadeInDur * fadeInMultiplier;
  // The badge waits 0.3 s and grows for 0.4 x 0.45 = 0.18 s, landing together with the icon at
  // 0.48.
  Grow(Is_Charge() ? *label._label_charges : *label._label_price, badgeTime, fadeInEase{}).Delay(chargeDelay);
  _parts.bst_txt->alpha = 0;
  tween::Fade(*_parts.bst_txt, 1, badgeTime).Delay(chargeDelay * textMultiplier);
}

// Has to agree with Booster_label::UpdateState, or the badge that grows would be the hidden one.
bool BoosterToggle::Is_Charge() const {
  const auto booster = Boosters_Currency::GetBoosterByType(_parts.label->type);
  return !booster || booster->IsEnough() || !Booster_label::canPurchaseBoosters;
}

}  // namespace game
