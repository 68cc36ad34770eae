// Sends a player who is short of coins to the shop in the middle of a level, and brings them back.
#pragma once

#include "core/prelude.hpp"

namespace game {

// There is a shop, and it is switched on.
bool HasShop();
// Also, no booster tutorial forbids buying.
bool MayOfferShop();
// `onReturn` runs once, when this visit ends. The overlay stays up for it.
void VisitShop(Owner visitor, Action onReturn);

}  // namespace game
