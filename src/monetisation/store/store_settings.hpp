// The coin packs' amounts and first-purchase bonuses.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "monetisation/store/product_type.hpp"

namespace game {

// Each list has an entry for every coin pack.
struct StoreSettings {
  bool IsUsable() const;
  int Coins(ProductType pack) const;
  // The bonus factor after so many purchases of the pack at this location; 0 when there is no bonus.
  int Multiplier(ProductType pack, int purchasesCount) const;
  int Amount(ProductType pack, int purchasesCount) const;

  std::vector<int> inapp_coins_values;
  std::vector<int> inapp_multipliers;
  std::vector<int> inapp_multiplier_use_times;
};
BOOST_DESCRIBE_STRUCT(StoreSettings, (), (inapp_coins_values, inapp_multipliers, inapp_multiplier_use_times))

}  // namespace game
