// A platform's store, as the game uses one. Every report comes on a later frame, and readiness comes first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.hpp"

namespace kit {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct CatalogueEntry {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  // For a store that has no listing of its own.
  std::string title;
  std::string price;
};

struct Transaction {
  // Empty for something restored, which is safe to grant again.
  std::string id;
  std::string productId;
};

class IPurchaseService {
 public:
  virtual ~IPurchaseService() = default;

  virtual void Initialize(std::vector<CatalogueEntry> catalogue) = 0;
  // What the store could not read of its own records since the last call, each told once.
  virtual std::vector<std::string> TakeProblems() = 0;
  virtual bool IsReady() const = 0;
  // Empty when the store has none.
  virtual std::string LocalizedPrice(const std::string& productId) const = 0;

  // Answered exactly once, by `processed` or by `failed`.
  virtual void Purchase(const std::string& productId) = 0;
  // Until this succeeds, the transaction is reported again at every launch.
  [[nodiscard]] virtual bool Finish(const std::string& transactionId) = 0;
  // Reports everything that the player still owns as processed, then `restoreEnded`.
  virtual void Restore() = 0;

  // The end of the paid period in unix seconds; none when the subscription is not active.
  virtual std::optional<std::int64_t> PaidUntil(const std::string& productId) const = 0;
  virtual void ManageSubscription(const std::string& productId) = 0;

  engine::Event<bool> initialized;
  engine::Event<const Transaction&> processed;
  engine::Event<const std::string&> failed;
  engine::Event<bool> restoreEnded;
};

}  // namespace kit
