/*
 * Keeps the wallet's amounts in memory and hands them to the save and load visitors. Add, Remove
 * and TryRemove all end in TryChangeAmount, which alone decides on refusals, stores the result and
 * raises the event.
 */
#include "economy/wallet/resources_model.hpp"

#include <fmt/format.h>

#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "economy/wallet/saturate.hpp"
#include "engine/data/enum_names.hpp"

namespace game {

IResourcesModel& Wallet() { return Game::Instance()->Data().Resources(); }

ResourcesModel::ResourcesModel() {
  // Get looks amounts up with at(), so every type needs an entry from the start.
  for (const ResourceType type : kResourceTypes) _resources[type] = 0;
}

int ResourcesModel::Get(ResourceType type) const { return _resources.at(type); }

void ResourcesModel::Add(ResourceType type, int delta, ResourceFlow details) {
  TryChangeAmount(type, delta, details, false);
}

void ResourcesModel::Remove(ResourceType type, int delta, ResourceFlow details) {
  // Widened before the sign is flipped, since the lowest int has no positive counterpart.
  TryChangeAmount(type, -std::int64_t{delta}, details, false);
}

bool ResourcesModel::TryRemove(ResourceType type, int delta, ResourceFlow details) {
  return TryChangeAmount(type, -std::int64_t{delta}, details, true);
}

void ResourcesModel::AcceptSaveVisitor(ISaveVisitor& visitor) { visitor.Visit(*this, _resources); }

void ResourcesModel::AcceptLoadVisitor(ILoadVisitor& visitor) { visitor.Visit(*this); }

bool ResourcesModel::TryChangeAmount(ResourceType type, std::int64_t delta, ResourceFlow source, bool silently) {
  const int before = Get(type);
  // The sum is 64 bits wide and cannot overflow. Holding 5, a delta of -7 gives -2 and is refused,
  // while -5 leaves 0 and passes.
  if (before + delta < 0) {
    if (!silently) {
      Logger::Error(
          fmt::format("Not enough resources to remove: we have {} = {}, delta is {}", EnumName(type), before, delta));
    }
    return false;
  }
  const int after = Saturate(before + delta);
  _resources[type] = after;
  // Reports what really changed, which is less than `delta` when Saturate cut the sum. A delta of
  // zero succeeds without an event.
  if (after != before) OnResourceChanged(type, source, after - before);
  return true;
}

}  // namespace game
