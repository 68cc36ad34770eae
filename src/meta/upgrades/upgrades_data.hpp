// The configured prices and task groups of the locations.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct UpgradesData {
  std::string location_id;
  // A row per prop, from id 1: the prop's price, then those of its three options.
  std::vector<std::vector<int>> prices;
  // The groups of prop ids, in the order they are offered.
  std::vector<std::vector<int>> tasks;

  // The ids that the groups name and that have their prices, each once.
  std::vector<int> PropIds() const;
};
BOOST_DESCRIBE_STRUCT(UpgradesData, (), (location_id, prices, tasks))

struct Upgrades_Data_Hld {
  std::vector<UpgradesData> upgrade_data;

  // The table of the remote configuration; an unusable one is reported and the built-in one is taken.
  static Upgrades_Data_Hld Configured();
  // The first entry with that id, or null.
  const UpgradesData* Find(std::string_view locationId) const;
};
BOOST_DESCRIBE_STRUCT(Upgrades_Data_Hld, (), (upgrade_data))

}  // namespace game
