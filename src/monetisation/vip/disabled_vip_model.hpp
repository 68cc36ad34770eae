// Stands in for the membership until the store is ready, and for good when the shop is switched off.
#pragma once

#include "core/logger.hpp"
#include "monetisation/vip/i_vip_model.hpp"

namespace game {

// Status queries and the plain no-op calls answer quietly, so they may be called without checking
// first. The other methods go through Refuse, which logs an error and returns an empty answer;
// callers should ask IsAvailable before using them.
class DisabledVIPModel final : public Object, public IVIPModel {
 public:
  bool IsVIPActive() const override { return false; }
  bool IsAvailable() const override { return false; }
  void OnUpdate() override {}
  void ShowTerms() override {}
  void CancelSubscription() override {}

  // __func__ has to be passed from each method, since inside Refuse it would name Refuse itself.
  void ShowVIPDialog() override { Refuse<void>(__func__); }
  void ShowClaimRewardsDialog() override { Refuse<void>(__func__); }
  int GetTotalVIPDurationInDays() const override { return Refuse<int>(__func__); }
  int GetCurrentDayOfVIP() const override { return Refuse<int>(__func__); }
  int GetResourceReward(ResourceType /*type*/) const override { return Refuse<int>(__func__); }
  void PurchaseCompleted() override { Refuse<void>(__func__); }
  void PurchaseRestored() override { Refuse<void>(__func__); }
  void PurchaseFailed() override { Refuse<void>(__func__); }
  bool BuyVIP() override { return Refuse<bool>(__func__); }
  std::string GetVIPPrice() const override { return Refuse<std::string>(__func__); }

 private:
  // Answer() yields 0, false or an empty string; for void it is still a valid return expression,
  // so one template serves all the refusals.
  template <class Answer>
  static Answer Refuse(const std::string& operation) {
    Logger::Error("An attempt to use VIP through DisabledVIPModel." + operation + "()");
    return Answer();
  }
};

}  // namespace game
