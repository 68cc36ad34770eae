/*
 * Reads and changes counts directly in the preference store, with no event for listeners.
 */
#include "economy/wallet/currency.hpp"

#include "core/data/v.hpp"
#include "economy/wallet/saturate.hpp"

namespace game {

int Currency::Get(std::string_view saveAt) { return V::GetInt(saveAt); }

void Currency::Add(int amount, std::string_view saveAt, const Action& callback) {
  const int result = SaturatedSum(Get(saveAt), amount);
  // From 5, a change of -7 would give -2 and is dropped. Additions always go through.
  if (amount < 0 && result < 0) return;
  V::Save(saveAt, result);
  if (callback) callback();
}

}  // namespace game
