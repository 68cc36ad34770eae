/*
 * Shows one option of a prop as a card: its picture, colours, price, stars and lock. Init refills
 * the card for each prop and must run before the other methods, which read ownership from that
 * prop. A press goes to the prop first and then to the Customization_Manager, which later calls
 * back for the purchase and unlock animations.
 */
#include "meta/customization/upgrade_item_view.hpp"

#include "audio/haptic_manager.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/text.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game {

namespace {

constexpr float kRattleTime = 0.5f;
constexpr Vec3 kRattle{0, 0, 22};
constexpr float kVanishTime = 0.35f;
constexpr float kStarStagger = 0.08f;

}  // namespace

void UpgradeItemView::OnCreate() {
  _parts.selectUpgradeButton->buttonPress.Add(this, &UpgradeItemView::OnSelectUpgradeButtonClick);
}

void UpgradeItemView::Init(Upgrade_Individual_Module& prop) {
  _upgradeIndividualModule = prop;
  const Customization_Class& option = prop.Customization_Options.at(_parts.itemIndex);
  _parts.icon->picture = option.picture;
  for (std::size_t i = 0; i < _parts.swatches.size(); ++i) {
    // Colours repeat when there are fewer than slices: two colours on three slices give first,
    // second, first. The check for an empty list also avoids a modulo by zero.
    if (!option.swatch.empty()) _parts.swatches[i]->color = option.swatch[i % option.swatch.size()];
  }
  _parts.price->SetText(std::to_string(option.price));
  // An advert alone pays for an option that costs nothing.
  _parts.cost->SetActive(option.price > 0 || _parts.itemIndex != kAdvCustomizationIndex);
  StarsSetActiveInstantly(!IsBought());
  EnableButton(true);
  ShowChosen(false);
  ShowLocked(prop.Owned().IsLocked(_parts.itemIndex));
}

void UpgradeItemView::OnSelectUpgradeButtonClick() {
  HapticManager::Haptics(0);
  // The prop comes first, because Choose_This_Obj refreshes the buttons from its state.
  // Recheck_Active comes last, as it reads the card just chosen.
  _upgradeIndividualModule->Unlock_Customization(_parts.itemIndex);
  Customization_Manager::Instance->Choose_This_Obj(RectOf(node()));
  Customization_Manager::Instance->Recheck_Active();
}

void UpgradeItemView::StarsSetActiveInstantly(bool active) const {
  for (const auto& star : _parts.stars) {
    // Ends a vanish still under way, which would otherwise shrink the stars again.
    tween::Kill(star);
    star->SetLocalScale(active ? 1 : 0);
  }
}

void UpgradeItemView::EnableButton(bool enabled) const { _parts.selectUpgradeButton->isLogicEnabled = enabled; }

bool UpgradeItemView::IsBought() const { return _upgradeIndividualModule->Owned().flags.at(_parts.itemIndex); }

// Asks the prop as a whole and ignores `itemIndex`, unlike IsBought.
bool UpgradeItemView::IsLocked() const { return _upgradeIndividualModule->IsLocked(); }

void UpgradeItemView::ShowLocked(bool locked) {
  // A clearing still pending from an earlier unlock would otherwise lift a lock shown now.
  _clearing.Kill();
  tween::Kill(_parts.lock);
  // PlayUnlock leaves the lock shrunk to nothing, so its scale and rotation are restored for the
  // next time it is needed.
  _parts.lock->SetLocalScale(1);
  _parts.lock->SetLocalRotation(kNoRotation);
  _parts.veil->SetActive(locked);
  _parts.selectUpgradeButton->is_locked = locked;
  _parts.selectUpgradeButton->is_customization_option = !locked;
  ShowOwnership();
}

void UpgradeItemView::PlayUnlock(float delay, float clearAfter) {
  tween::PunchRotation(*_parts.lock, kRattle, kRattleTime).Delay(delay);
  tween::Scale(*_parts.lock, 0, kVanishTime).Ease(ease::InBack{}).Delay(delay + kRattleTime);
  // For a delay of 0.3 the lock rattles until 0.8 and is gone at 1.15, and the veil clears at 1.45
  // seconds.
  _clearing = After(clearAfter, [this] { ShowLocked(false); });
}

void UpgradeItemView::HideStarsWithAnimation() {
  float delay = 0;
  for (const auto& star : _parts.stars) {
    // On the third card the last star starts at 0.16 and is gone at 0.51 seconds.
    tween::Scale(*star, 0, kVanishTime).Ease(ease::InBack{4}).Delay(delay);
    delay += kStarStagger;
  }
  // Swaps the price for the owned mark at once, so the purchase must already be recorded.
  ShowOwnership();
}

void UpgradeItemView::ShowOwnership() const {
  _parts.priceTag->SetActive(!IsBought());
  _parts.ownedMark->SetActive(IsBought());
  // A locked card has no caption. "NEW" goes once the option is bought, while the third card keeps
  // "BEST".
  _parts.unlockedCaption->SetActive(!IsShownLocked() && (!IsBought() || _parts.itemIndex == kAdvCustomizationIndex));
}

}  // namespace game
