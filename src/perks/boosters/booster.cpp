/*
 * Prices a booster as its base price times the share left by one static list of discounts, and
 * raises OnPriceChange after a change to them.
 */
#include "perks/boosters/booster.hpp"

namespace game {
namespace {

constexpr float kPercent = 0.01f;

}  // namespace

int Booster::Price() const { return static_cast<int>(static_cast<float>(price) * DISCOUNT()); }

float Booster::DISCOUNT() {
  float share = 1;
  // Discounts compound: 0.2 and 0.5 leave 0.8 * 0.5 = 0.4. The clamp keeps a share from going
  // below zero.
  for (const float discount : *DISCOUNTS_LIST) share *= Clamp01(1 - discount);
  return share;
}

void Booster::AddDiscount(float percent) {
  DISCOUNTS_LIST->push_back(percent * kPercent);
  OnPriceChange();
}

void Booster::SetDiscount(float percent) {
  *DISCOUNT_MOD_1 *= percent * kPercent;
  OnPriceChange();
}

void Booster::SetDiscount2(float percent) {
  *DISCOUNT_MOD_2 *= percent * kPercent;
  OnPriceChange();
}

void Booster::ResetDiscount() {
  DISCOUNTS_LIST->clear();
  DISCOUNT_MOD_1 = 1;
  DISCOUNT_MOD_2 = 1;
  OnPriceChange();
}

}  // namespace game
