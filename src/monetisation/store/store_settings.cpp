/*
 * Checks that the settings have an entry for each coin pack and that the amounts are payable.
 */
#include "monetisation/store/store_settings.hpp"

#include <cstdint>
#include <utility>

namespace game {

bool StoreSettings::IsUsable() const {
  for (const auto* list : {&inapp_coins_values, &inapp_multipliers, &inapp_multiplier_use_times}) {
    if (std::ssize(*list) < kCoinPackCount) return false;
  }
  for (int pack = 0; pack < kCoinPackCount; ++pack) {
    // Widened so that the product cannot overflow: 100000 * 50000 is 5000000000, which a 32-bit
    // int cannot hold, so such settings are refused.
    const std::int64_t coins = inapp_coins_values[pack];
    if (coins <= 0 || inapp_multipliers[pack] < 0 || !std::in_range<int>(coins * inapp_multipliers[pack])) return false;
  }
  return true;
}

}  // namespace game
