// The coin packs' amounts and first-purchase bonuses.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "monetisation/store/product_type.hpp"

namespace game {

// Each list has an entry for every coin pack.
struct StoreSettings {
  bool IsUsable() const;
  int CoinsValues(ProductType pack) const { return inapp_coins_values.at(static_cast<std::size_t>(pack)); }
  // 0 for no bonus.
  int CoinsMultipliers(ProductType pack) const { return inapp_multipliers.at(static_cast<std::size_t>(pack)); }
  int MultipliersMaxUseTimes(ProductType pack) const {
    return inapp_multiplier_use_times.at(static_cast<std::size_t>(pack));
  }
  // After so many purchases of the pack at this location.
  bool HasBonus(ProductType pack, int purchasesCount) const {
    return CoinsMultipliers(pack) != 0 && purchasesCount < MultipliersMaxUseTimes(pack);
  }

  std::vector<int> inapp_coins_values;
  std::vector<int> inapp_multipliers;
  std::vector<int> inapp_multiplier_use_times;
};
BOOST_DESCRIBE_STRUCT(StoreSettings, (), (inapp_coins_values, inapp_multipliers, inapp_multiplier_use_times))

}  // namespace game
