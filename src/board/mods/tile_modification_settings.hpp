// The remote record of the tile modifiers. The counts in force come from the mechanics schedule.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace game {

struct ModSettings {
  std::string name;
  std::vector<std::vector<int>> values;
};
BOOST_DESCRIBE_STRUCT(ModSettings, (), (name, values))

struct TileModificationSettings {
  std::vector<ModSettings> setup;
};
BOOST_DESCRIBE_STRUCT(TileModificationSettings, (), (setup))

}  // namespace game
