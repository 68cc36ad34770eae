/*
 * Works out on each update which button the finger should rest on, from the props, the wallet and
 * the panels that are open. The free functions read that state, CurrentStep condenses it to a
 * step, and OnUpdate hands over to one handler, which calls PointAt. No progress is stored: the
 * step is derived afresh from purchases and means, so it can fall back as well as advance. The
 * static questions also serve the play button's guard and Btn_Controller.
 */
#include "tutorial/upgrades/tutorial_upgrades.hpp"

#include <algorithm>

#include "core/config/remote_json.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "economy/progression/progression_rewards_settings.hpp"
#include "economy/refills/refill_gems_panel.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/widgets/image.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "meta/upgrades/upgrade_ui_item.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "tutorial/hints/finger_anim.hpp"
#include "tutorial/hints/interruptions.hpp"
#include "tutorial/tutorial_master.hpp"
#include "tutorial/tutorial_texts.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game {
namespace {

using Prop = Upgrade_Individual_Module;

constexpr Vec2 kUpgradeOffset{60, -15};
constexpr Vec2 kPlayOffset{110, -15};
constexpr Vec2 kAcceptOffset{85, 0};
constexpr Vec2 kCardOffset{50, -65};
constexpr Vec2 kCentred{0, 0};
constexpr float kSpotlightDiameter = 550;
// Negative, so it can't be mistaken for a position in Customization_Options.
constexpr int kNoOption = -1;

bool IsBought(const Ref<Prop>& prop) { return prop->is_unlocked == 1; }

// Takes the first match in the order of pocket_Upgrades, or null when nothing matches, so callers
// must check the result.
template <class Test>
Ref<Prop> FirstTask(Test test) {
  const Refs<Prop>& tasks = Upgrades_Manager::Instance->pocket_Upgrades;
  const auto found = std::ranges::find_if(tasks, test);
  return found == tasks.end() ? nullptr : *found;
}

bool IsFirstUpgradePurchased() { return std::ranges::any_of(Upgrades_Manager::Instance->upgrades_list, IsBought); }

// Prices of 30, 20 and 20 give the first prop at 20, because only a strictly lower price replaces
// the candidate. Null once every pocket prop is bought.
Ref<Prop> GetCheapestLockedUpgrade() {
  Ref<Prop> cheapest;
  for (const auto& prop : Upgrades_Manager::Instance->pocket_Upgrades) {
    if (!IsBought(prop) && (!cheapest || prop->price < cheapest->price)) cheapest = prop;
  }
  return cheapest;
}

Ref<Prop> GetUnlockedCustomizableUpgrade() {
  return FirstTask([](const auto& prop) { return IsBought(prop) && prop->is_painted != 1; });
}

bool IsUpgradeCustomized(const Prop& prop) { return prop.Owned().Count() > 0; }

// Finds the first option still locked: is_unlocked values of 1, 0, 0 give index 1. With nothing
// locked it gives kNoOption, which CanPurchaseCustomization turns down.
int Get_Next_Customization_Option_Index(const Prop& prop) {
  const auto& options = prop.Customization_Options;
  const auto found = std::ranges::find(options, 0, &Customization_Class::is_unlocked);
  return found == options.end() ? kNoOption : static_cast<int>(found - options.begin());
}

// What the player could pay for it. The advert's option never counts as within reach.
int GetResourceTypeValueByCustomizationIndex(int index) {
  // The -1 falls short of any price from zero up, so the comparison in CanPurchaseCustomization
  // fails without a special case there.
  return index == kAdvCustomizationIndex ? -1 : Wallet().Get(Prop::GetCustomizationResourceType(index));
}

bool CanPurchaseCustomization(const Prop& prop, int index) {
  // Must come before the at() below, for which kNoOption is out of range. The coin option stays
  // closed until the prop owns some customization, however many coins the player has.
  if (index == kNoOption || (index == kCoinOption && !IsUpgradeCustomized(prop))) return false;
  const Customization_Class& option = prop.Customization_Options.at(index);
  return option.is_unlocked == 0 && GetResourceTypeValueByCustomizationIndex(index) >= option.price;
}

bool IsCustomizationCompleted(const Refs<Prop>& props) {
  // One finished prop is enough to end the tutorial's task; the others may still be untouched.
  return std::ranges::any_of(props, [](const auto& prop) { return prop->IsDone(); });
}

bool CanPurchaseNextCustomization() {
  auto prop = FirstTask(IsBought);
  // Reached when pocket_Upgrades holds no bought prop. The cheapest locked one then stands in, and
  // only its customization is weighed here, not its own price.
  if (!prop) prop = GetCheapestLockedUpgrade();
  return prop && CanPurchaseCustomization(*prop, Get_Next_Customization_Option_Index(*prop));
}

bool CanPurchaseCheapestUpgrade() {
  const auto prop = GetCheapestLockedUpgrade();
  return prop && Wallet().IsEnough(ResourceType::Gem, prop->price);
}

}  // namespace

int Tutorial_Upgrades::GetUpgradeTutorialStartLevel() {
  if (Game::IsInstanceAlive() && Game::Instance()->HasSettings()) {
    return Game::Instance()->Settings().ProgressionReward().LocationUnlockedAtLevel;
  }
  // Without a live game the settings are read directly from the remote JSON. The thresholds have
  // to be calculated before LocationUnlockedAtLevel is read from this fresh copy.
  auto settings = ReadRemoteJson<ProgressionRewardsSettings>("progressionReward");
  settings.CalculateThresholdsForUnlocks();
  return settings.LocationUnlockedAtLevel;
}

bool Tutorial_Upgrades::IsUpgradeTutorialLevel() {
  // An exact match, not a minimum: one campaign level later the tutorial no longer applies,
  // whether or not its task was done.
  return Game::IsReady() && Game::Instance()->Data().Profile().CampaignLevel() == GetUpgradeTutorialStartLevel();
}

bool Tutorial_Upgrades::IsUpgradeTutorial() {
  return IsUpgradeTutorialLevel() && TutorialMaster::_isUpgradeTutorialEnabled && TutorialMaster::IsTutorialEnabled();
}

UpgradeTutorialSteps Tutorial_Upgrades::CurrentStep() {
  using enum UpgradeTutorialSteps;
  const auto upgrades = Upgrades_Manager::Instance;
  // Completion is tested first, so a finished prop ends the task even if more could be bought.
  // PLAY_PUZZLE also covers a missing manager and a lack of means: with nothing bought, a cheapest
  // prop at 50 gems and 40 in the wallet, the player is sent to play instead of being stuck at
  // PURCHASE.
  if (!upgrades || IsCustomizationCompleted(upgrades->upgrades_list)) return PLAY_PUZZLE;
  if (IsFirstUpgradePurchased()) return CanPurchaseNextCustomization() ? CUSTOMIZE : PLAY_PUZZLE;
  return CanPurchaseCheapestUpgrade() ? PURCHASE : PLAY_PUZZLE;
}

bool Tutorial_Upgrades::IsUpgradeTutorialCompleted() { return CurrentStep() == UpgradeTutorialSteps::PLAY_PUZZLE; }

void Tutorial_Upgrades::SendAnalytics(TutorialType type) {
  // Steps are dropped outside the tutorial, so callers can report without checking first.
  if (IsUpgradeTutorial()) TutorialTexts::TrackStep(type);
}

void Tutorial_Upgrades::OnUpdate() {
  if (!IsUpgradeTutorial() || !Upgrades_Manager::Instance) return PointAt({}, kCentred);
  // An interruption has already placed or removed the finger itself, so going on would overwrite
  // that choice. The customization panel is then asked before the upgrade panel, and wins if both
  // are active.
  if (IsTutorialInterupted()) return;
  if (Customization_Manager::isPanelActive) return CustomizationStep();
  if (Upgrade_Panel_Holder::isPanelActive) return PanelStep();
  ScreenStep();
}

bool Tutorial_Upgrades::IsTutorialInterupted() {
  if (IsCurtainInTheWay() || IsBlockingPanelOpen()) {
    PointAt({}, kCentred);
    return true;
  }
  const auto refill = RefillGems_Panel::Instance;
  if (!refill || !RefillGems_Panel::isPanelActive) return false;
  // The refill panel offers two ways out: on to the puzzle when the task is done or out of reach,
  // otherwise back to the upgrades by closing it.
  if (IsUpgradeTutorialCompleted()) {
    PointAt(refill->play_btn, kPlayOffset);
  } else {
    PointAt(refill->close_btn, kCentred);
  }
  return true;
}

// A target that is missing or hidden takes the finger away.
void Tutorial_Upgrades::PointAt(Ref<Node> target, Vec2 offset) {
  _anim->TrySetNewTarget(target && target->IsActive() ? target : nullptr);
  // The target is read back because the line above may have cleared it; without one no animation
  // is started.
  if (_anim->GetTarget()) _anim->TryStartNewAnimation(offset, kFingerKeepsLayer, delayBeforeAnim, FingerType::UI);
}

// Chosen afresh, since the player may have bought another prop than the one pointed at.
void Tutorial_Upgrades::SetSelectedUpgrade() {
  const bool buying = CurrentStep() == UpgradeTutorialSteps::PURCHASE;
  // Outside PURCHASE this looks for a bought prop not yet painted, and can come back null.
  // PanelStep checks for that.
  _selectedUpgrade = buying ? GetCheapestLockedUpgrade() : GetUnlockedCustomizableUpgrade();
}

void Tutorial_Upgrades::ScreenStep() {
  const Upgrades_Manager& upgrades = *Upgrades_Manager::Instance;
  const bool complete = IsUpgradeTutorialCompleted();
  PointAt((complete ? upgrades.play_btn : upgrades.upgrade_btn)->node(), complete ? kPlayOffset : kUpgradeOffset);
  // Runs after PointAt so that the overlay gets the target just set, which is null if the button
  // is hidden.
  _anim->TryToStartMaskOverlay(_anim->GetTarget(), kSpotlightDiameter);
}

void Tutorial_Upgrades::PanelStep() {
  if (IsUpgradeTutorialCompleted()) return PointAt(Upgrades_Manager::Instance->upgr_panel->close_btn, kCentred);
  SetSelectedUpgrade();
  // The finger needs the prop's list item to point at, so it is withdrawn while there is no
  // selection or no item for it.
  if (!_selectedUpgrade || !_selectedUpgrade->ui_itm) return PointAt({}, kCentred);
  PointAt(_selectedUpgrade->ui_itm->target_Counter->node(), kUpgradeOffset);
}

void Tutorial_Upgrades::CustomizationStep() {
  const Customization_Manager& panel = *Customization_Manager::Instance;
  const auto prop = panel.CurrentProp();
  if (!prop || !panel.holder_obj->IsActive()) return PointAt({}, kCentred);

  // The finger goes to accept if the chosen option can be bought. With -1 as the choice that test
  // fails as kNoOption, and an uncustomized prop leads on to the card of its next locked option,
  // if that can be bought. Once the card is chosen, the first test passes and the finger moves to
  // accept.
  const int chosen = panel.Get_Chosen_Customization_Index();
  if (CanPurchaseCustomization(*prop, chosen)) return PointAt(panel.accept_btn->node(), kAcceptOffset);
  if (IsUpgradeCustomized(*prop)) {
    // An owned choice only needs confirming. A negative choice is read as option 0, since at()
    // can't take it.
    if (prop->Owned().flags.at(std::max(chosen, 0))) return PointAt(panel.accept_btn->node(), kAcceptOffset);
    return PointAt(panel.decline_btn->node(), kCentred);
  }
  const int next = Get_Next_Customization_Option_Index(*prop);
  if (next != chosen && panel.IsCustomizationPurchasable(next))
    return PointAt(panel.choicesRt.at(next)->node(), kCardOffset);
  // The only option in reach is chosen, and costs too much.
  PointAt(panel.decline_btn->node(), kCentred);
}

}  // namespace game
