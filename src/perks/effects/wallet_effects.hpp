// The perk effects on the player's coins, gems and hearts.
#pragma once

#include "perks/effects/perk_effect.hpp"

namespace game {

class Perk_Effect_AddCoins final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_AddGems final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_AddHearts final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_HeartsOnFail final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

// Takes a percentage of the coins or of the gems, by the toss of a coin.
class Perk_Effect_LoseResource final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_DiscountPlayOn final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

// These two have no effect of their own.
class Perk_Effect_DiscountHearts final : public Perk_Effect {};

class Perk_Effect_WatchAd final : public Perk_Effect {};

}  // namespace game
