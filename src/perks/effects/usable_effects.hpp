// The perk effects that the player starts from the backpack. A check that refuses explains itself where it can.
#pragma once

#include "perks/effects/perk_effect.hpp"

namespace game {

class Perk_Effect_OnUse_Undo final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
  PerkCheck IsValid() const override;
};

class Perk_Effect_OnUse_Erase final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
  PerkCheck IsValid() const override;
};

class Perk_Effect_OnUse_Shuffle final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
  PerkCheck IsValid() const override;
};

// Only spends the use.
class Perk_Effect_SelfEffectClear final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

}  // namespace game
