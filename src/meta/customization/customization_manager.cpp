/*
 * Runs the option panel for one prop at a time. Open fills the cards from the prop of the given
 * dot; pressing a card leads to Choose_This_Obj, which lifts it and picks the buttons to show, and
 * Accept or Decline passes the decision to the prop. ItemBought then plays the purchase and brings
 * the buttons back. `current_dot` and `chosenObject` hold the session, and delayed steps go
 * through `_nextStep` so that Hide can cancel them.
 */
#include "meta/customization/customization_manager.hpp"

#include "audio/haptic_manager.hpp"
#include "core/game.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/text.hpp"
#include "meta/customization/upgrade_animated_holder.hpp"
#include "meta/customization/upgrade_item_view.hpp"
#include "meta/effects.hpp"
#include "meta/upgrades/upgrade_dot.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_model.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {

namespace {

constexpr char kAccept[] = "Apply";
constexpr char kBuy[] = "Buy";
constexpr float kOpenDelay = 0.05f;
constexpr float kPopTime = 0.25f;
constexpr float kUnlockDelay = 0.85f;
constexpr float kButtonsDelay = 1;
constexpr float kLockStagger = 0.3f;
constexpr float kLockOpenTime = 0.85f;

}  // namespace

int Customization_Manager::GetStarRewardCount(const Upgrade_Individual_Module& upgrade) {
  // Ask before the purchase is recorded. With only the first option owned, the third earns 2
  // stars, and the second bought after it earns 0.
  return upgrade.Owned().StarsFor(upgrade.customization_state);
}

void Customization_Manager::OnCreate() { Instance = this; }

// The flag is static, so without this it could stay set after the panel is gone.
void Customization_Manager::OnDestroy() { isPanelActive = false; }

void Customization_Manager::Open(Upgrade_Dot& dot) {
  // Cleared first, or Choose_This_Obj would return early when the same card was chosen last time.
  chosenObject = nullptr;
  current_dot = dot;
  Upgrade_Individual_Module& prop = *dot.assigned_item;
  prop.customization_state = prop.old_State;
  prop.Holder().Start_Customize();

  title->SetText(prop.upgrade_data.upgrade_name);
  for (const auto& card : choices) {
    card->Init(prop);
    // A lift left over from the last session would otherwise go on moving the card after its
    // height is reset.
    tween::Kill(card->node());
    Rect& rect = RectOf(card->node());
    rect.SetAnchoredPosition({rect.anchoredPosition().x, Get_Custom_Height()});
  }
  ToggleStarsRaiting(prop.Owned().Stars(), false);
  // This sets plain defaults, so it must come before Choose_This_Obj, which corrects the buttons
  // for the chosen card. If the old option is not owned, no card is chosen and the defaults stay.
  EnableUiObjects();
  if (prop.Owned().flags[prop.old_State]) Choose_This_Obj(choicesRt[prop.old_State]);
  Recheck_Active();

  _nextStep = After(kOpenDelay, [this] {
    HolderToggle(true);
    CommonAnimations::PopIn(*holder_obj, 0, kPopTime);
  });
}

void Customization_Manager::EnableUiObjects() {
  for (const auto& card : choices) card->node().SetActive(true);
  accept_btn->isLogicEnabled = true;
  accept_btn->node().SetActive(true);
  decline_btn->node().SetActive(true);
  watchAdButton->SetActive(false);
  lockedText->SetActive(false);
}

void Customization_Manager::AnimationCustomizationEnd() {
  for (const auto& card : choices) card->node().SetActive(false);
  AnimationCustomizationEndButtons();
}

void Customization_Manager::AnimationCustomizationEndButtons() {
  for (Node* button : {&accept_btn->node(), &decline_btn->node(), watchAdButton.get()}) button->SetActive(false);
}

void Customization_Manager::HolderToggle(bool value) {
  if (value) {
    holder_obj->SetActive(true);
    return;
  }
  // Hide alone keeps the dot and the chosen card, so HolderToggle(true) can bring the same session
  // back. Only this path ends it.
  Hide();
  chosenObject = nullptr;
  current_dot = nullptr;
}

void Customization_Manager::Hide() {
  holder_obj->SetActive(false);
  // Stops a pending open from showing the sheet again, and a pending purchase step from running on
  // a hidden panel.
  _nextStep.Kill();
  ResetButtonText();
  Game::Instance()->UpgradesModel().AdCallbackReceived.Remove(this);
}

void Customization_Manager::ResetButtonText() { acceptButtonLabel->SetText(kAccept); }

void Customization_Manager::Choose_This_Obj(Ref<Rect> card) {
  if (card == chosenObject) return;
  chosenObject = card;
  for (const auto& each : choicesRt) {
    const float height = each == card ? higlightHeight : customization_height;
    // Visits every card, so the one chosen before is lowered and loses its highlight in the same
    // pass.
    each->node().Get<UpgradeItemView>()->ShowChosen(each == card);
    tween::Kill(each->node());
    tween::MoveAnchored(each->node(), {each->anchoredPosition().x, height}, kPopTime).Ease(ease::OutBack{});
  }
  RefreshButtonsText(true);
}

void Customization_Manager::Accept() {
  CurrentProp()->Buy_Customize();
  HapticManager::Haptics(0);
}

void Customization_Manager::Decline() {
  CurrentProp()->Cancel_Customize();
  HapticManager::Haptics(0);
}

void Customization_Manager::RefreshButtonsText(bool changeButtonActivity) {
  // Needs a chosen card: with none the index is -1, which `at` rejects by throwing.
  const UpgradeItemView& card = *choices.at(Get_Chosen_Customization_Index());
  const bool available = !card.IsLocked();
  accept_btn->isLogicEnabled = available;
  acceptButtonLabel->SetText(card.IsBought() ? kAccept : kBuy);
  if (!changeButtonActivity) return;
  // Exactly one of the three is shown: the notice for a locked option, the advert for the third
  // option until it is owned, and accept otherwise.
  accept_btn->node().SetActive(available && !NeedToShowAdButton());
  watchAdButton->SetActive(available && NeedToShowAdButton());
  lockedText->SetActive(!available);
}

void Customization_Manager::ItemBought() {
  const Upgrade_Individual_Module& prop = *CurrentProp();
  const int stars = prop.Owned().Stars();
  // Runs after the purchase is recorded. The rating pops only if this option is now the finest:
  // buying the third gives 3 == 2 + 1, but buying the second with the third already owned gives 3
  // against 2.
  ToggleStarsRaiting(stars, stars == prop.customization_state + 1);
  choices[prop.customization_state]->HideStarsWithAnimation();
  ToggleButtons(true);
  // Passes false so that only the label and the logic change; ToggleButtons has just hidden the
  // buttons and brings them back 1.85 seconds after the purchase.
  RefreshButtonsText(false);
  _nextStep = After(kUnlockDelay, [this] {
    CheckLockedStates();
    // Stored in `_nextStep` again, so Hide can cancel this second wait as well.
    _nextStep = After(kButtonsDelay, [this] { ToggleButtons(false); });
  });
}

void Customization_Manager::ToggleButtons(bool isDisabled) {
  for (const auto& card : choices) card->EnableButton(!isDisabled);
  AnimationCustomizationEndButtons();
  if (isDisabled) return;
  for (Node* button : {&decline_btn->node(), NeedToShowAdButton() ? watchAdButton.get() : &accept_btn->node()}) {
    button->SetActive(true);
    CommonAnimations::PlayButtonAppearance(*button, 0);
  }
}

// The cards that a purchase has opened up lose their locks one after another.
void Customization_Manager::CheckLockedStates() {
  const OwnedOptions owned = CurrentProp()->Owned();
  float delay = 0;
  for (int i = 0; i < kOptionCount; ++i) {
    // Picks the cards that are open by ownership but still show a lock. After the first option is
    // bought, the second card starts at 0 and the third at 0.3 seconds.
    if (owned.IsLocked(i) || !choices[i]->IsShownLocked()) continue;
    // `kLockOpenTime` equals the rattle and vanish times in the card view, 0.5 + 0.35. If those
    // grow, this must too, or the veil clears before the lock is gone.
    choices[i]->PlayUnlock(delay, delay + kLockStagger + kLockOpenTime);
    delay += kLockStagger;
  }
}

void Customization_Manager::ToggleStarsRaiting(int count, bool playAnimation) {
  for (int i = 0; i < kOptionCount; ++i) {
    starsRaiting[i]->picture = i < count ? enabledStarRaiting : disabledStarRaiting;
    starsRaitingVfxs[i]->SetActive(false);
  }
  if (!playAnimation) return;
  // Playing the animation needs a count of at least 1, which ItemBought's comparison guarantees.
  CommonAnimations::PopIn(starsRaiting[count - 1]->node());
  ReplayEffect(starsRaitingVfxs[count - 1]);
}

void Customization_Manager::OnWatchAdButtonClick() {
  IUpgradesModel& model = Game::Instance()->UpgradesModel();
  // Removing first keeps a second press from adding a second subscription. Subscribing before the
  // request lets an answer that comes during the call be heard.
  model.AdCallbackReceived.Remove(this);
  model.AdCallbackReceived.Add(this, &Customization_Manager::OnAdvCallbackReceived);
  model.TryUnlockCustomizationWithRewardedAd();
}

// Short of gems after the advert, the player may still buy the option without watching another.
void Customization_Manager::OnAdvCallbackReceived(bool success) {
  Game::Instance()->UpgradesModel().AdCallbackReceived.Remove(this);
  // By now the option may be owned or another one selected, and then the buttons are left alone.
  if (!success || !NeedToShowAdButton()) return;
  watchAdButton->SetActive(false);
  accept_btn->node().SetActive(true);
}

bool Customization_Manager::NeedToShowAdButton() const {
  const auto prop = CurrentProp();
  return prop && prop->customization_state == kAdvCustomizationIndex && !prop->Owned().flags[kAdvCustomizationIndex];
}

bool Customization_Manager::IsCustomizationPurchasable(int index) const {
  // An index out of range is clamped, so -1 asks about the first card. The answer follows the lock
  // on display, which clears only after the unlock animation.
  return !choices[std::clamp(index, 0, kOptionCount - 1)]->IsShownLocked();
}

int Customization_Manager::Get_Chosen_Customization_Index() const {
  return chosenObject ? static_cast<int>(std::ranges::find(choicesRt, chosenObject) - choicesRt.begin()) : -1;
}

Ref<Upgrade_Individual_Module> Customization_Manager::CurrentProp() const {
  return current_dot ? current_dot->assigned_item : nullptr;
}

}  // namespace game
