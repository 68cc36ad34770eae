// The perk effects on the coming stage: its belt, its board and its perk pick.
#pragma once

#include "perks/effects/perk_effect.hpp"

namespace game {

// These two differ only in whether the definition also carries the reset.
class Perk_Effect_AddSlotsStage final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_AddSlotsLevel final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_SlotsReset final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_BeltSlotRemove final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

// Blocks one slot, and queues its own end.
class Perk_Effect_BeltSlotFreeze final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_BeltSlotUnfreeze final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_CoinInPuzzle final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_GemsInPuzzle final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_NextStageHarder final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

class Perk_Effect_NextStageNoPerks final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override;
};

}  // namespace game
