// What the shop sells. The numbers are part of saved keys.
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

enum class ProductType { Coins1, Coins2, Coins3, Coins4, VIP, NoAds };
BOOST_DESCRIBE_ENUM(ProductType, Coins1, Coins2, Coins3, Coins4, VIP, NoAds)

inline constexpr int kCoinPackCount = 4;

}  // namespace game
