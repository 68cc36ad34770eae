// Every command that a perk definition can carry.
#pragma once

#include "perks/effects/i_perk_effect.hpp"

namespace game {

// Does nothing, and may always do so.
class Perk_Effect : public IPerkEffect {
 public:
  PerkAction GetEffect() const override;
  PerkCheck IsValid() const override;
};

// An effect that needs only the card's value.
template <void (*kRun)(int value)>
class ValueEffect final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override {
    return [](int value, const Action& /*onSuccess*/) { kRun(value); };
  }
};

// An effect that the player starts from the backpack. A check that refuses explains itself where it can.
template <bool (*kCanRun)(), void (*kRun)(const Action& onSuccess)>
class UsableEffect final : public Perk_Effect {
 public:
  PerkAction GetEffect() const override {
    return [](int /*value*/, const Action& onSuccess) { kRun(onSuccess); };
  }
  PerkCheck IsValid() const override {
    return [](const Action& proceed) {
      if (kCanRun() && proceed) proceed();
    };
  }
};

namespace perk_effects {

void AddCoins(int amount);
void AddGems(int amount);
void AddHearts(int amount);
// Of the coins or of the gems, by the toss of a coin.
void LoseResource(int percent);

void ExtendBelt(int /*value*/);
void ResetBelt(int /*value*/);
void RemoveBeltLayout(int /*value*/);
void FreezeBeltSlot(int /*value*/);
void UnfreezeBeltSlot(int /*value*/);

void AddUndos(int charges);
void AddShuffles(int charges);
void AddMoves(int charges);
void AddAnyBooster(int charges);
void FreezeBoosters(int /*value*/);
void UnfreezeBoosters(int /*value*/);
void FreezeBackpack(int /*value*/);
void UnfreezeBackpack(int /*value*/);

void DiscountBoosters(int percent);
void MarkUpBoosters(int percent);
void DiscountPlayOn(int percent);

void SpawnCoinTiles(int triples);
void SpawnGemTiles(int triples);
void HardenNextStage(int shift);
void SkipNextPick(int /*value*/);

bool CanUndo();
bool CanMove();
bool CanShuffle();
inline bool Always() { return true; }
void Undo(const Action& onSuccess);
void Move(const Action& onSuccess);
void Shuffle(const Action& onSuccess);
void Succeed(const Action& onSuccess);

// Takes back whatever the effects of an attempt have left behind or queued, so that the next one starts clean.
void EndAll();

}  // namespace perk_effects

using Perk_Effect_AddCoins = ValueEffect<perk_effects::AddCoins>;
using Perk_Effect_AddGems = ValueEffect<perk_effects::AddGems>;
using Perk_Effect_AddHearts = ValueEffect<perk_effects::AddHearts>;
using Perk_Effect_HeartsOnFail = Perk_Effect_AddHearts;
using Perk_Effect_LoseResource = ValueEffect<perk_effects::LoseResource>;
// The two differ only in whether the definition also carries the reset.
using Perk_Effect_AddSlotsStage = ValueEffect<perk_effects::ExtendBelt>;
using Perk_Effect_AddSlotsLevel = Perk_Effect_AddSlotsStage;
using Perk_Effect_SlotsReset = ValueEffect<perk_effects::ResetBelt>;
using Perk_Effect_BeltSlotRemove = ValueEffect<perk_effects::RemoveBeltLayout>;
using Perk_Effect_BeltSlotFreeze = ValueEffect<perk_effects::FreezeBeltSlot>;
using Perk_Effect_BeltSlotUnfreeze = ValueEffect<perk_effects::UnfreezeBeltSlot>;
using Perk_Effect_BoostersUndo = ValueEffect<perk_effects::AddUndos>;
using Perk_Effect_BoostersShuffle = ValueEffect<perk_effects::AddShuffles>;
using Perk_Effect_BoostersErase = ValueEffect<perk_effects::AddMoves>;
using Perk_Effect_BoostersLoseCharge = ValueEffect<perk_effects::AddAnyBooster>;
using Perk_Effect_BoostersFreeze = ValueEffect<perk_effects::FreezeBoosters>;
using Perk_Effect_BoostersUnfreeze = ValueEffect<perk_effects::UnfreezeBoosters>;
using Perk_Effect_BackpackFreeze = ValueEffect<perk_effects::FreezeBackpack>;
using Perk_Effect_BackpackUnfreeze = ValueEffect<perk_effects::UnfreezeBackpack>;
using Perk_Effect_DiscountBoosters = ValueEffect<perk_effects::DiscountBoosters>;
using Perk_Effect_PricyBoosters = ValueEffect<perk_effects::MarkUpBoosters>;
using Perk_Effect_DiscountPlayOn = ValueEffect<perk_effects::DiscountPlayOn>;
using Perk_Effect_CoinInPuzzle = ValueEffect<perk_effects::SpawnCoinTiles>;
using Perk_Effect_GemsInPuzzle = ValueEffect<perk_effects::SpawnGemTiles>;
using Perk_Effect_NextStageHarder = ValueEffect<perk_effects::HardenNextStage>;
using Perk_Effect_NextStageNoPerks = ValueEffect<perk_effects::SkipNextPick>;
using Perk_Effect_OnUse_Undo = UsableEffect<perk_effects::CanUndo, perk_effects::Undo>;
using Perk_Effect_OnUse_Erase = UsableEffect<perk_effects::CanMove, perk_effects::Move>;
using Perk_Effect_OnUse_Shuffle = UsableEffect<perk_effects::CanShuffle, perk_effects::Shuffle>;
using Perk_Effect_SelfEffectClear = UsableEffect<perk_effects::Always, perk_effects::Succeed>;
using Perk_Effect_DiscountHearts = Perk_Effect;
using Perk_Effect_WatchAd = Perk_Effect;

}  // namespace game
