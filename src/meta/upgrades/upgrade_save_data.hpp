// The saved record of one prop.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "meta/customization/option_rules.hpp"

namespace game {

struct Upgrade_Save_Data {
  int is_unlocked = 0;
  int is_painted = 0;
  int customizables_count = 0;
  // The options' owned flags: "1,0,1".
  std::string customizables_data;
  int current_custom = 0;

  // A damaged record counts as absent, and its option index is held to the options there are.
  static std::optional<Upgrade_Save_Data> Load(std::string_view locationId, int upgradeId);
  void Save(std::string_view locationId, int upgradeId) const;

  // A flag that is missing or not a number counts as 0.
  OwnedOptions Owned() const;
  void SetOwned(const OwnedOptions& owned);
};
BOOST_DESCRIBE_STRUCT(Upgrade_Save_Data, (),
                      (is_unlocked, is_painted, customizables_count, customizables_data, current_custom))

}  // namespace game
