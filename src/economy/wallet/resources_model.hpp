// The wallet: the player's amount of every resource, saved with the rest of the data.
#pragma once

#include <map>

#include "core/data/saveable_data.hpp"
#include "economy/wallet/i_resources_model.hpp"

namespace game {

// Serves the amounts in one map through IResourcesModel and joins saving and loading through
// ISaveableData; IsEnough rests on Get, and holding exactly the expected amount is enough.
class ResourcesModel final : public Object, public IResourcesModel, public ISaveableData {
 public:
  using Amounts = std::map<ResourceType, int>;

  ResourcesModel();

  bool IsEnough(ResourceType type, int expectedAmount) const override { return Get(type) >= expectedAmount; }
  int Get(ResourceType type) const override;
  void Add(ResourceType type, int delta, ResourceFlow details) override;
  void Remove(ResourceType type, int delta, ResourceFlow details) override;
  bool TryRemove(ResourceType type, int delta, ResourceFlow details) override;

  void AcceptSaveVisitor(ISaveVisitor& visitor) override;
  void AcceptLoadVisitor(ILoadVisitor& visitor) override;

 private:
  // A 64-bit delta can hold the negation of any int, even of the lowest: -(-2147483648) is
  // 2147483648, which an int cannot hold.
  bool TryChangeAmount(ResourceType type, std::int64_t delta, ResourceFlow source, bool silently);

  Amounts _resources;
};

}  // namespace game
