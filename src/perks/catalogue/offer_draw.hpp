// The rules by which the three cards of an offer are drawn from the perk table.
#pragma once

#include <optional>
#include <vector>

#include "perks/catalogue/perk_slot.hpp"
#include "perks/catalogue/perk_table.hpp"

namespace game {

inline constexpr int kOfferSize = 3;
// The position of the covered card.
inline constexpr int kGambleCard = 2;

// What the draw needs to know of the player and the level.
struct OfferContext {
  // The index of the stage that follows the pick.
  int stage = 0;
  bool gambleUnlocked = true;
  bool vipActive = false;
  bool masterMode = false;
  // Leaving this level costs a heart.
  bool heartsAtStake = true;
  bool lowOnHearts = false;
  // Forced onto the gamble card; a value of 0 is drawn as usual.
  std::optional<PremadePerk> scripted;
  PERKS testPerk = PERKS::PERK_UNKNOWN;
  int testIndex = 0;
};

// Tries the rows in the order given. Every drawn card adds its dependants to `barred`.
PerkSlots DrawOffer(const PerkSlots& table, std::vector<int>& barred, const OfferContext& context);

// Empty when there is no premade offer for that stage.
PerkSlots PremadeOffer(const PremadePerks& premade, const PerkSlots& table, const OfferContext& context);

}  // namespace game
