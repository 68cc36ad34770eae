// The membership: follows the store's subscription, pays the daily rewards and brings up its dialogs on the map.
#pragma once

#include "monetisation/vip/claim_schedule.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "monetisation/vip/vip_dialogs.hpp"

namespace game {

class Data;
class IRemoteSettings;
class IStoreModel;
class Settings;
class TimeModel;

class VIPModel final : public Object, public IVIPModel {
 public:
  VIPModel(Data& data, const Settings& settings, const UIEntitiesCollection& entities, IStoreModel& store,
           const TimeModel& clock);

  void OnUpdate() override;
  bool IsVIPActive() const override { return _announcedActive; }
  bool IsAvailable() const override { return true; }
  void ShowVIPDialog() override;
  void ShowClaimRewardsDialog() override;
  int GetTotalVIPDurationInDays() const override;
  int GetCurrentDayOfVIP() const override;
  int GetResourceReward(ResourceType type) const override;
  void PurchaseCompleted() override;
  void PurchaseRestored() override;
  void PurchaseFailed() override { SetWaitingForPurchase(false); }
  bool BuyVIP() override;
  std::string GetVIPPrice() const override;
  void ShowTerms() override;
  void CancelSubscription() override;

  // Of the paid period; 0 without one.
  std::int64_t PeriodStart() const { return _schedule.periodStart; }

 private:
  void ReadSubscription();
  void Announce();
  bool IsOfferDue() const;
  bool IsRightPlaceToShowAnyVIPDialog(float delay) const;
  std::vector<VIPSettingsResourceReward> ClaimRewards();
  void ShowPaid(const std::vector<VIPSettingsResourceReward>& rewards);
  void UpdateShowClaimRewardsTime();
  void SetWaitingForPurchase(bool waiting);

  Data& _data;
  VIPData& _saved;
  const VIPSettings& _settings;
  const IRemoteSettings& _remote;
  IStoreModel& _store;
  const TimeModel& _clock;
  VIPTempUIController _ui;
  ClaimSchedule _schedule;
  // As the store last reported it, and as `VIPStatusChanged` last told it.
  bool _subscribed = false;
  bool _announcedActive = false;
  bool _waitingForPurchase = false;
  // Paid when the store delivered a purchase at launch, and shown once the map is ready for it.
  std::vector<VIPSettingsResourceReward> _unshownRewards;
  double _sceneActivationTime;
};

}  // namespace game
