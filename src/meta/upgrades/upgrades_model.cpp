/*
 * Decides whether the player may go on to the next puzzle or has something worth buying first, and
 * runs the advert that unlocks a customization option. The answers rest on two prices handed in
 * from outside, the player's gems and the campaign level, so they are only as fresh as the last
 * prices set.
 */
#include "meta/upgrades/upgrades_model.hpp"

#include <limits>

#include "core/data/user_profile.hpp"
#include "economy/level_end/end_level_settings.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "kit/pellora.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "tutorial/tutorial_master.hpp"
#include "tutorial/upgrades/tutorial_upgrades.hpp"

namespace game {

namespace {

// Null when there is no customization manager, so callers must test it.
Ref<Upgrade_Individual_Module> PropBeingCustomised() {
  return Customization_Manager::Instance ? Customization_Manager::Instance->CurrentProp() : nullptr;
}

}  // namespace

bool UpgradesModel::IsCheapestAvailableItemAffordable() const {
  // The largest int means nothing is left to buy, and is ruled out before the wallet is asked.
  return _priceOfCheapestAvailableItem != std::numeric_limits<int>::max() &&
         _resources.IsEnough(ResourceType::Gem, _priceOfCheapestAvailableItem);
}

bool UpgradesModel::IsMostExpenciveAvailableItemAffordable() const {
  // Zero means there is nothing to buy, which makes CanGoToNextPuzzle true outside the tutorial.
  return _priceOfMostExpenciveAvailableItem != 0 &&
         _resources.IsEnough(ResourceType::Gem, _priceOfMostExpenciveAvailableItem);
}

bool UpgradesModel::CanGoToNextPuzzle() const {
  // The tutorial level outranks all the reasons below. Both limits below are inclusive: with a
  // campaign limit of 5, level 5 passes and level 6 needs another reason.
  if (IsUpgradeTutorial()) return false;
  return _profile.CampaignLevel() <= _settings.maxLevelToForceShowNextLevelButton ||
         _profile.CompletedLevelsAfterGameStart() <= _settings.numberOfLevelsInSessionToShowNextButton ||
         ForceUserToGoNextPuzzle() || !IsMostExpenciveAvailableItemAffordable();
}

bool UpgradesModel::IsUpgradeTutorial() const {
  return TutorialMaster::IsTutorialEnabled() &&
         _profile.CampaignLevel() == Tutorial_Upgrades::GetUpgradeTutorialStartLevel();
}

bool UpgradesModel::IsUpgradeTutorialCompleted() const {
  return !TutorialMaster::IsTutorialEnabled() ||
         _profile.CampaignLevel() >= Tutorial_Upgrades::GetUpgradeTutorialStartLevel();
}

bool UpgradesModel::ForceUserToGoNextPuzzle() const {
  return std::ranges::count(_settings.levelsToForceShowOnlyNextButton, _profile.CampaignLevel()) > 0;
}

void UpgradesModel::TryUnlockCustomizationWithRewardedAd() {
  // The prop is remembered when the advert is asked for and compared again when it ends, so a
  // player who has moved to another prop does not unlock an option there. Listeners are told the
  // result in either case, after any unlock.
  kit::Pellora::showRewarded("ad_rewarded_customization", this, [this, prop = PropBeingCustomised()](bool watched) {
    if (watched && prop && prop == PropBeingCustomised()) prop->Buy_Advert_Option();
    AdCallbackReceived(watched);
  });
}

}  // namespace game
