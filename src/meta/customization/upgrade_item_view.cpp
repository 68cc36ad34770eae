#include "meta/customization/upgrade_item_view.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game {

namespace {

constexpr float kRattleTime = 0.5f;
constexpr Vec3 kRattle{0, 0, 22};
constexpr float kVanishTime = 0.35f;
constexpr float kStarStagger = 0.08f;

}  // namespace

void UpgradeItemView::Init(Upgrade_Individual_Module& prop) {
  _upgradeIndividualModule = prop;
  const Customization_Class& option = prop.Customization_Options.at(_parts.index);
  _parts.icon->picture = prop.upgrade_data.icon;
  for (std::size_t i = 0; i < _parts.swatches.size(); ++i) {
    if (!option.swatch.empty()) _parts.swatches[i]->color = option.swatch[i % option.swatch.size()];
  }
  _parts.price->SetText(std::to_string(option.price));
  // An advert alone pays for an option that costs nothing.
  _parts.cost->SetActive(option.price > 0 || _parts.index != kAdvertOption);
  for (const auto& star : _parts.stars) {
    tween::Kill(star);
    star->SetLocalScale(IsBought() ? 0 : 1);
  }
  EnableButton(true);
  ShowChosen(false);
  ShowLocked(prop.Owned().IsLocked(_parts.index));
}

void UpgradeItemView::EnableButton(bool enabled) const { _parts.button->isLogicEnabled = enabled; }

bool UpgradeItemView::IsBought() const { return _upgradeIndividualModule->Owned().flags.at(_parts.index); }

void UpgradeItemView::ShowLocked(bool locked) {
  _clearing.Kill();
  tween::Kill(_parts.lock);
  _parts.lock->SetLocalScale(1);
  _parts.lock->SetLocalRotation(kNoRotation);
  _parts.veil->SetActive(locked);
  _parts.button->is_locked = locked;
  _parts.button->is_customization_option = !locked;
  ShowOwnership();
}

void UpgradeItemView::PlayUnlock(float delay, float clearAfter) {
  tween::PunchRotation(*_parts.lock, kRattle, kRattleTime).Delay(delay);
  tween::Scale(*_parts.lock, 0, kVanishTime).Ease(ease::InBack{}).Delay(delay + kRattleTime);
  _clearing = After(clearAfter, [this] { ShowLocked(false); });
}

void UpgradeItemView::ShowPurchase() {
  float delay = 0;
  for (const auto& star : _parts.stars) {
    tween::Scale(*star, 0, kVanishTime).Ease(ease::InBack{4}).Delay(delay);
    delay += kStarStagger;
  }
  ShowOwnership();
}

void UpgradeItemView::ShowOwnership() const {
  _parts.priceTag->SetActive(!IsBought());
  _parts.ownedMark->SetActive(IsBought());
  _parts.unlockedCaption->SetActive(!IsShownLocked() && (!IsBought() || _parts.index == kAdvertOption));
}

}  // namespace game
