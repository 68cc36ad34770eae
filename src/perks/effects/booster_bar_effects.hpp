// The perk effects on the boosters' charges, prices and buttons, and on the backpack.
#pragma once

#include "perks/effects/perk_effect.hpp"

namespace game {

class Perk_Effect_BoostersUndo final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_BoostersShuffle final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_BoostersErase final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

// Adds its value to a booster drawn at random, so only a negative value loses charges.
class Perk_Effect_BoostersLoseCharge final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_BoostersFreeze final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_BoostersUnfreeze final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_BackpackFreeze final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_BackpackUnfreeze final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_DiscountBoosters final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_PricyBoosters final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

}  // namespace game
