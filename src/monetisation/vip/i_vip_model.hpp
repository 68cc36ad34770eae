// The weekly VIP membership as the rest of the game sees it.
#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

enum class ResourceType;

class IVIPModelBase {
 public:
  virtual ~IVIPModelBase() = default;
  virtual void OnUpdate() = 0;
};

// The root swaps its model when the store becomes ready: ask the root each time rather than keeping one.
class IVIPModel : public IVIPModelBase {
 public:
  virtual bool IsVIPActive() const = 0;
  // False until the store is ready, and for good when the shop is switched off.
  virtual bool IsAvailable() const = 0;
  virtual void ShowVIPDialog() = 0;
  // Pays the rewards that are due and shows them.
  virtual void ShowClaimRewardsDialog() = 0;
  virtual int GetTotalVIPDurationInDays() const = 0;
  virtual int GetCurrentDayOfVIP() const = 0;
  virtual int GetResourceReward(ResourceType type) const = 0;
  // A purchase that the store charged: one waited for, or one that it delivers at a later launch.
  virtual void PurchaseCompleted() = 0;
  // The membership, found again by restoring purchases: its rewards were paid before.
  virtual void PurchaseRestored() = 0;
  virtual void PurchaseFailed() = 0;
  virtual bool BuyVIP() = 0;
  virtual std::string GetVIPPrice() const = 0;
  virtual void ShowTerms() = 0;
  virtual void CancelSubscription() = 0;

  Event<bool> VIPStatusChanged;
  Event<bool> WaitingForPurchaseStatusChanged;
};

}  // namespace game
