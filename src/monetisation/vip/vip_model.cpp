/*
 * Each update announces a changed subscription, then considers one dialog: rewards already paid
 * but not shown, a claim that has come due, or a one-time offer to a player without a membership.
 * ReadSubscription copies the store's record into memory, while claim times and the offer count
 * live in the saved data. Claiming pays into the player's resources before its dialog opens. A
 * purchase the player is waiting for opens that dialog at once; one delivered otherwise is paid
 * first and left for a later update to show.
 */
#include "monetisation/vip/vip_model.hpp"

#include <fmt/format.h>

#include "core/boot/scenes_system.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "core/time/time_model.hpp"
#include "core/time/time_utils.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/scene/clock.hpp"
#include "engine/services/links.hpp"
#include "engine/services/services.hpp"
#include "kit/pellora.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/loader.hpp"
#include "monetisation/store/i_store_model.hpp"
#include "monetisation/store/product.hpp"
#include "perks/catalogue/perks_data.hpp"
#include "ui/frame/transition.hpp"

namespace game {
namespace {

constexpr float ClaimDialogDelayAfterSceneSwitched = 3.3f;
constexpr float VIPDialogDelayAfterSceneSwitched = 2.0f;

void Log(std::string_view text) { Logger::LogToPellora("vip_log", text); }

}  // namespace

VIPModel::VIPModel(Data& data, const Settings& settings, const UIEntitiesCollection& entities, IStoreModel& store,
                   const TimeModel& clock)
    : _data(data),
      _saved(data.VIPEditable()),
      _settings(settings.Vip()),
      _remote(settings.Remote()),
      _store(store),
      _clock(clock),
      _ui(entities),
      _schedule{.cooldown = _settings.showClaimDialogCooldownSec},
      _sceneActivationTime(clocks::Time()) {
  // Each activation restarts the delay measured by IsRightPlaceToShowAnyVIPDialog, so coming back
  // to the map counts from zero again.
  Game::Instance()->ScenesSystem().SceneActivated.Add(this, [this](Scene scene) {
    _sceneActivationTime = clocks::Time();
    Log("VIPModel.OnSceneChanged(): " + EnumName(scene));
  });
  // Both flags start false, so an active membership is announced by the first OnUpdate. A missing
  // one makes no difference between them, which is why the kit is told directly here.
  ReadSubscription();
  // The kit remembers the flag, and the membership may have ended while the game was closed.
  if (!_subscribed) kit::Pellora::disablePremium();
}

void VIPModel::OnUpdate() {
  if (_subscribed != _announcedActive) Announce();
  if (!_unshownRewards.empty()) {
    // The list is emptied before the dialog opens, so these rewards are shown at most once.
    if (IsRightPlaceToShowAnyVIPDialog(ClaimDialogDelayAfterSceneSwitched))
      ShowPaid(std::exchange(_unshownRewards, {}));
  } else if (_subscribed) {
    // Neither return touches the planned time, so a claim that comes due during a level waits
    // until the map is free.
    if (_clock.UnixTime() < _saved.plannedClaimTime) return;
    if (!IsRightPlaceToShowAnyVIPDialog(ClaimDialogDelayAfterSceneSwitched)) return;
    // The membership may have ended since the last read. Then the plan is cleared, nothing is
    // paid, and the next update announces the change.
    ReadSubscription();
    if (_subscribed) ShowClaimRewardsDialog();
  } else if (IsOfferDue() && IsRightPlaceToShowAnyVIPDialog(VIPDialogDelayAfterSceneSwitched)) {
    // IsOfferDue demands a count of zero, so raising it first makes this the only offer opened by
    // itself.
    ++_saved.VIPDialogForceShowCount;
    ShowVIPDialog();
  }
}

void VIPModel::Announce() {
  // Set before the event, so a listener that asks IsVIPActive gets the new answer.
  _announcedActive = _subscribed;
  VIPStatusChanged(_announcedActive);
  _announcedActive ? kit::Pellora::enablePremium() : kit::Pellora::disablePremium();
}

void VIPModel::ReadSubscription() {
  const auto paidUntil = kit::Pellora::purchases().PaidUntil(StoreHelper::VIPId);
  _subscribed = paidUntil.has_value();
  // With a term of 604800 seconds, a membership paid until 1000000 began at 395200.
  _schedule.periodStart = paidUntil ? *paidUntil - _settings.durationSec : 0;
  if (!_subscribed) {
    // A plan that already exists is kept, so repeated reads can't push a claim back. The period
    // start is set above because planning uses it.
    _saved.plannedClaimTime = VIPData::kNever;
  } else if (_saved.plannedClaimTime == VIPData::kNever || _saved.plannedClaimTime == 0) {
    UpdateShowClaimRewardsTime();
  }
}

bool VIPModel::IsOfferDue() const {
  return _data.Profile().CampaignLevel() >= _settings.minLevelToForceShowVIPDialog &&
         _saved.VIPDialogForceShowCount == 0 && _data.Perks().VipPerkUsed() == 0;
}

bool VIPModel::IsRightPlaceToShowAnyVIPDialog(float delay) const {
  const auto map = Loader::instance;
  if (!map || !map->transition_manag || Game::Instance()->ScenesSystem().CurrentScene() != Scene::Menu) return false;
  // During a prop's close-up its panel is only about to open.
  if (Customization_Manager::isPanelActive) return false;
  // The comparison is strict: at exactly the given delay the dialog still waits. The map and its
  // transition manager were tested for null above.
  return !map->transition_manag->IsAnyTransitonActive() && clocks::Time() - _sceneActivationTime > delay &&
         !_ui.IsAnyVIPRelatedUIShown() && !map->tempMenuPanelsController->IsAnyPanelActive();
}

void VIPModel::ShowVIPDialog() { _ui.ShowVIPDialog().Init(*this, _ui, _settings); }

void VIPModel::ShowClaimRewardsDialog() {
  const auto rewards = ClaimRewards();
  // Payment and planning both come before the dialog, so they stand even if it fails to open.
  UpdateShowClaimRewardsTime();
  ShowPaid(rewards);
}

void VIPModel::ShowPaid(const std::vector<VIPSettingsResourceReward>& rewards) {
  // The rewards are paid, so a failure here must not keep a purchase from being saved.
  Guarded([&] { _ui.ShowClaimDialog().Init(_ui, *this, _settings, rewards); });
}

std::vector<VIPSettingsResourceReward> VIPModel::ClaimRewards() {
  const std::int64_t now = _clock.UnixTime();
  const std::int64_t slots = _schedule.CalculateRewardsToClaimMultiplier(_saved.previousClaimTime, now);
  std::vector<VIPSettingsResourceReward> rewards = _settings.resourcesRewards;
  for (auto& reward : rewards) {
    // The product is formed in 64 bits and then capped: 3 slots of 50 pay 150, while 2000 slots of
    // 2000000 pay 2147483647. The returned list carries these totals.
    reward.count = static_cast<int>(std::min<std::int64_t>(reward.count * slots, std::numeric_limits<int>::max()));
    _data.Resources().Add(reward.resourceType, reward.count, ResourceFlow::VIP);
  }
  // Moved only after the slots are counted, since the count needs the old time.
  _saved.previousClaimTime = now;
  Log(fmt::format("VIPModel.ClaimRewards(): set previous claim time = {}", now));
  return rewards;
}

void VIPModel::UpdateShowClaimRewardsTime() {
  const std::int64_t now = _clock.UnixTime();
  Log(
      fmt::format("VIPModel.UpdateShowClaimRewardsTime(): _vipSettings.ShowClaimDialogCooldownSec = {}, "
                  "_timeModel.UnixTime = {}, _subscriptionPeriodStartTime = {}",
                  _schedule.cooldown, now, _schedule.periodStart));
  _saved.plannedClaimTime = _schedule.NextClaimTime(now);
  Log(fmt::format("VIPModel.UpdateShowClaimRewardsTime(): next show claim rewards time = {}{}", _saved.plannedClaimTime,
                  _saved.plannedClaimTime == VIPData::kNever ? " (not found)" : ""));
}

int VIPModel::GetTotalVIPDurationInDays() const { return _settings.durationSec / TimeUtils::SecondsInDay; }

int VIPModel::GetCurrentDayOfVIP() const {
  // Counts whole days from zero: 90000 seconds into the period gives day 1. It needs a current
  // period, as a start of 0 would count from the clock's own zero.
  return static_cast<int>((_clock.UnixTime() - _schedule.periodStart) / TimeUtils::SecondsInDay);
}

int VIPModel::GetResourceReward(ResourceType type) const {
  const auto found = std::ranges::find(_settings.resourcesRewards, type, &VIPSettingsResourceReward::resourceType);
  return found == _settings.resourcesRewards.end() ? 0 : found->count;
}

bool VIPModel::BuyVIP() {
  // A second press while waiting reports success without asking the store again.
  if (_waitingForPurchase) return true;
  SetWaitingForPurchase(true);
  const bool started = _store.Buy(ProductType::VIP);
  if (!started) SetWaitingForPurchase(false);
  return started;
}

void VIPModel::PurchaseCompleted() {
  ReadSubscription();
  _saved.wasEverBought = true;
  _ui.HideVIPPurchaseConfirmationDialog();
  if (_waitingForPurchase) {
    // The player has just bought, so the period counts from now and not from the start derived
    // from the store's end date.
    _schedule.periodStart = _clock.UnixTime();
    ShowClaimRewardsDialog();
  } else {
    // Delivered at a launch after the charge, in the save that marks it granted. Its period began at the charge, so
    // the slots begun since are paid with the first; a period already over still pays the first.
    if (!_subscribed) _schedule.periodStart = _clock.UnixTime();
    _unshownRewards = ClaimRewards();
    if (_subscribed) UpdateShowClaimRewardsTime();
  }
  SetWaitingForPurchase(false);
}

void VIPModel::PurchaseRestored() {
  // Restoring pays nothing itself; a claim that is due is left to OnUpdate.
  ReadSubscription();
  _saved.wasEverBought = true;
  _ui.HideVIPPurchaseConfirmationDialog();
  SetWaitingForPurchase(false);
}

void VIPModel::SetWaitingForPurchase(bool waiting) {
  // Listeners hear real changes only, and the new flag is stored before they run.
  if (std::exchange(_waitingForPurchase, waiting) != waiting) WaitingForPurchaseStatusChanged(waiting);
}

std::string VIPModel::GetVIPPrice() const { return _store.GetPrice(ProductType::VIP); }

void VIPModel::ShowTerms() {
  const std::string& address = _remote.Privacy_policy_url();
  if (engine::IsWebLink(address)) services().device.OpenLink(address);
}

void VIPModel::CancelSubscription() { kit::Pellora::OpenSubscriptionCenter(StoreHelper::VIPId); }

}  // namespace game
