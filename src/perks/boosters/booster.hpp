// One booster's saved record, and the discounts of the running level.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "core/prelude.hpp"
#include "perks/boosters/booster_type.hpp"

namespace game {

struct Booster {
  using BoosterType = game::BoosterType;

  BoosterType type = BoosterType::SHUFFLE;
  // In coins, before discounts.
  int price = 0;
  int charges = 0;

  int Price() const;
  bool IsEnough() const { return charges > 0; }

  static inline Event<> OnPriceChange;
  // Fractions, in the order added.
  static inline Global<std::vector<float>> DISCOUNTS_LIST;
  // Kept for effects that set them; no price reads them.
  static inline Global<float> DISCOUNT_MOD_1{1};
  static inline Global<float> DISCOUNT_MOD_2{1};

  // The share of the base price that is left to pay.
  static float DISCOUNT();
  static void AddDiscount(float percent);
  static void SetDiscount(float percent);
  static void SetDiscount2(float percent);
  static void ResetDiscount();
};
BOOST_DESCRIBE_STRUCT(Booster, (), (type, price, charges))

struct BoostersList {
  std::vector<Booster> boosters;
};
BOOST_DESCRIBE_STRUCT(BoostersList, (), (boosters))

struct BoosterAnalyticsData {
  int undo = 0;
  int shuffle = 0;
  int erase = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterAnalyticsData, (), (undo, shuffle, erase))

}  // namespace game
