// The local edition of the store: it charges nothing, and keeps its transactions and entitlements on the device.
#pragma once

#include "engine/scene/node.hpp"
#include "engine/services/services.hpp"
#include "kit/setup.hpp"
#include "kit/store/purchase_service.hpp"

namespace kit {

class TestStore final : public engine::Actor, public IPurchaseService {
 public:
  static constexpr std::int64_t kSubscriptionSeconds = std::int64_t{7} * 24 * 60 * 60;

  TestStore(const Conditions::Service& conditions, engine::IPreferences& ledger)
      : _conditions(conditions), _ledger(ledger) {}

  void Initialize(std::vector<CatalogueEntry> catalogue) override;
  // The ledger's damage, named as the preferences name theirs, and once the products whose records it lost.
  std::vector<std::string> TakeProblems() override;
  bool IsReady() const override { return _isInitialized && _conditions.available; }
  std::string LocalizedPrice(const std::string& productId) const override;
  void Purchase(const std::string& productId) override;
  bool Finish(const std::string& transactionId) override;
  void Restore() override;
  std::optional<std::int64_t> PaidUntil(const std::string& productId) const override;
  void ManageSubscription(const std::string& productId) override;

 private:
  const CatalogueEntry* Find(const std::string& productId) const;
  void Later(engine::Action report);
  void ReportFailure(const std::string& productId);
  void Charge(const CatalogueEntry& product);
  // Empty when the ledger lost no record of a purchase.
  std::string LostPurchases() const;
  // All of the changes reach the disk, or none takes effect. An empty value removes its key. What reaches the disk is
  // also what the ledger's copy holds from then on.
  bool Commit(const std::vector<std::pair<std::string, std::string>>& changes);

  const Conditions::Service& _conditions;
  engine::IPreferences& _ledger;
  std::vector<CatalogueEntry> _catalogue;
  engine::Ref<engine::Node> _sheet;
  bool _isInitialized = false;
  bool _toldLost = false;
};

}  // namespace kit
