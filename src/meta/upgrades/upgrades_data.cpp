/*
 * Finds a location's prices and task groups and picks out the props that can be offered. A table
 * without locations is rejected on reading, while unusable ids are simply left out.
 */
#include "meta/upgrades/upgrades_data.hpp"

#include <algorithm>

#include "core/config/remote_json.hpp"
#include "meta/customization/option_rules.hpp"

namespace game {

namespace {

constexpr int kPropsPerLocation = 15;
constexpr std::size_t kPricesPerProp = 1 + kOptionCount;

}  // namespace

std::vector<int> UpgradesData::PropIds() const {
  const int lastId = std::min(static_cast<int>(prices.size()), kPropsPerLocation);
  std::vector<int> ids;
  for (const auto& group : tasks) {
    for (const int id : group) {
      // Ids count from one, so id 3 reads `prices[2]`, which needs 1 + 3 = 4 numbers. The range
      // tests come first to guard the index.
      const bool isPriced = id >= 1 && id <= lastId && prices[id - 1].size() >= kPricesPerProp;
      if (isPriced && std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
  }
  return ids;
}

Upgrades_Data_Hld Upgrades_Data_Hld::Configured() {
  return ReadRemoteJson<Upgrades_Data_Hld>("location_upgrades",
                                           [](const Upgrades_Data_Hld& table) { return !table.upgrade_data.empty(); });
}

const UpgradesData* Upgrades_Data_Hld::Find(std::string_view locationId) const {
  const auto found = std::ranges::find(upgrade_data, locationId, &UpgradesData::location_id);
  // The pointer leads into this table and holds only while the table lives unchanged.
  return found == upgrade_data.end() ? nullptr : &*found;
}

}  // namespace game
