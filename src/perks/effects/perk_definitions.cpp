/*
 * Builds the perk table that PerkDefinitions returns. Definitions::Add makes each perk with its
 * id, picture, sounds and kind and puts it in the list; the caller then hangs effect objects on
 * holders, and the holder decides when an effect is meant to run: at the pick, stage start, stage
 * end, use, reward or loss. AddRewards, AddHelps and AddHandicaps fill one Definitions in turn, so
 * the list keeps that order. Each call builds a fresh set.
 */
#include "perks/effects/perk_definitions.hpp"

#include "audio/the.hpp"
#include "perks/effects/base_perk.hpp"
#include "perks/effects/booster_bar_effects.hpp"
#include "perks/effects/stage_effects.hpp"
#include "perks/effects/usable_effects.hpp"
#include "perks/effects/wallet_effects.hpp"

namespace game {
namespace {

using enum PERKS;
using enum BasePerk::EffectType;

// Effects hold no state, so a holder needs only a default-built const object. The card's value
// reaches the effect later, as an argument of its action.
template <class Effect>
BasePerk::Holder Run() {
  return std::make_shared<const Effect>();
}

class Definitions {
 public:
  std::vector<std::shared_ptr<const BasePerk>> list;

  // The returned reference lets the caller attach holders after the perk is already in the list.
  // It stays valid while the list grows, because the list moves shared pointers and not the perks.
  // The list gives out const perks, so everything must be set through this reference.
  BasePerk& Add(PERKS type, std::string_view icon, SoundEffect& picked, BasePerk::EffectType kind = PASSIVE) {
    const auto perk = std::make_shared<BasePerk>();
    perk->type = type;
    perk->_visual = Picture(icon);
    perk->effectType = kind;
    // Derived from the order of the ids: PERK_LOSE_FREEZE_BOOSTERS and whatever follows it in
    // PERKS count as negative. A helpful perk added to the enum must therefore come before it.
    perk->isNegative = type >= PERK_LOSE_FREEZE_BOOSTERS;
    // Heard as the icon takes off: at the pick it would give a covered card away.
    perk->Sfx_OnFlight = &picked;
    // Both sounds are taken by address, so the Sounds object must outlive the definitions.
    perk->Sfx_OnEnterBackpack = &The::Sounds().backpack_open;
    list.push_back(perk);
    return *perk;
  }

  // Uses that are left when the level is won become charges.
  template <class Use, class Reward>
  void AddBooster(PERKS type, std::string_view icon, SoundEffect& picked) {
    BasePerk& perk = Add(type, icon, picked, USABLE);
    perk.eff_holder_OnUse = Run<Use>();
    perk.eff_holder_OnRewarded = Run<Reward>();
  }

  // Begin hangs on the stage start and End on the stage's completion, so End has to take back what
  // Begin did, unless Begin arranges that itself.
  template <class Begin, class End>
  BasePerk& AddForOneStage(PERKS type, std::string_view icon, SoundEffect& picked) {
    BasePerk& perk = Add(type, icon, picked, DISCHARGE);
    perk.eff_holder_OnStageStart = Run<Begin>();
    perk.eff_holder_OnStageComplete = Run<End>();
    return perk;
  }
};

void AddRewards(Definitions& perks, Sounds& sounds) {
  perks.Add(PERK_GEMS, "ui/gem", sounds.perkGem).eff_holder_OnRewarded = Run<Perk_Effect_AddGems>();
  perks.Add(PERK_COINS, "ui/coin", sounds.perkCoin).eff_holder_OnRewarded = Run<Perk_Effect_AddCoins>();
  perks.Add(PERK_LIFE, "ui/heart", sounds.perkHeart).eff_holder_OnRewarded = Run<Perk_Effect_AddHearts>();
  perks.Add(PERK_LIFE_ON_LOOSE, "perks/icons/keep_life", sounds.perkLifeOnLose).eff_holder_OnLoss =
      Run<Perk_Effect_HeartsOnFail>();
  // The level-complete panel reads these three itself.
  perks.Add(PERK_REWARDS_MULTIPLY, "perks/icons/multiply_all", sounds.perkRewardMultiplier);
  perks.Add(PERK_REWARDS_MULTIPLY_COINS, "perks/icons/multiply_coins", sounds.perkRewardMultiplier);
  perks.Add(PERK_REWARDS_MULTIPLY_GEMS, "perks/icons/multiply_gems", sounds.perkRewardMultiplier);
}

void AddHelps(Definitions& perks, Sounds& sounds) {
  perks.AddBooster<Perk_Effect_OnUse_Undo, Perk_Effect_BoostersUndo>(PERK_BOOSTER_UNDO, "perks/icons/undo",
                                                                     sounds.perkUndo);
  perks.AddBooster<Perk_Effect_OnUse_Shuffle, Perk_Effect_BoostersShuffle>(PERK_BOOSTER_SHUFFLE, "perks/icons/shuffle",
                                                                           sounds.perkShuffle);
  perks.AddBooster<Perk_Effect_OnUse_Erase, Perk_Effect_BoostersErase>(PERK_BOOSTER_ERASE, "perks/icons/move",
                                                                       sounds.perkErase);
  perks.AddForOneStage<Perk_Effect_AddSlotsStage, Perk_Effect_SlotsReset>(
      PERK_EXTRA_BELT_SLOT_STAGE, "perks/icons/slot_stage", sounds.perkExtraSlotStage);
  // The same belt extension as the stage perk, but with no stage-complete effect to reset it, so
  // the belt stays extended when the stage ends.
  perks.Add(PERK_EXTRA_BELT_SLOT_LEVEL, "perks/icons/slot_level", sounds.perkExtraSlotLevel).eff_holder_OnStageStart =
      Run<Perk_Effect_AddSlotsLevel>();
  perks.Add(PERK_DISCOUNT_BOOSTER, "perks/icons/discount_boosters", sounds.perkBoostersPrice).eff_holder_OnSelected =
      Run<Perk_Effect_DiscountBoosters>();
  perks.Add(PERK_DISCOUNT_LIFE, "perks/icons/discount_revive", sounds.perkPlayOnPrice).eff_holder_OnSelected =
      Run<Perk_Effect_DiscountPlayOn>();
  // At the pick, since stage-start effects run after the board has been filled.
  perks.Add(PERK_X2_GEMS_IN_NEXT_STAGE, "perks/icons/gem_tile", sounds.perkGemNextStage).eff_holder_OnSelected =
      Run<Perk_Effect_GemsInPuzzle>();
  perks.Add(PERK_COINS_IN_NEXT_STAGE, "perks/icons/coin_tile", sounds.perkCoin).eff_holder_OnSelected =
      Run<Perk_Effect_CoinInPuzzle>();
}

void AddHandicaps(Definitions& perks, Sounds& sounds) {
  perks.AddForOneStage<Perk_Effect_BoostersFreeze, Perk_Effect_BoostersUnfreeze>(
      PERK_LOSE_FREEZE_BOOSTERS, "perks/icons/freeze", sounds.perkFreezeBooster);
  perks.AddForOneStage<Perk_Effect_BackpackFreeze, Perk_Effect_BackpackUnfreeze>(
      PERK_LOSE_FREEZE_BACKPACK, "perks/icons/lock_backpack", sounds.perkCannotUseBackpack);
  // The freeze queues its own end; the empty effect only lets the backpack show that it is over.
  perks.AddForOneStage<Perk_Effect_BeltSlotFreeze, Perk_Effect>(PERK_LOSE_FREEZE_BELT_SLOT, "perks/icons/block_slot",
                                                                sounds.perkDisableBelt);
  // Like the skip below, it acts at the pick, because it leaves a setting for the stage that is
  // still to come.
  perks.Add(PERK_LOSE_STAGE_NEXT_HARD, "perks/icons/hard", sounds.perkHard).eff_holder_OnSelected =
      Run<Perk_Effect_NextStageHarder>();
  perks.Add(PERK_LOSE_PERKS_SKIP, "perks/icons/skip", sounds.perkNoPerk).eff_holder_OnSelected =
      Run<Perk_Effect_NextStageNoPerks>();
  // Kind NONE and no holder: picking it runs no effect.
  perks.Add(PERK_LOSE_NOTHING, "perks/icons/nothing", sounds.perkNothing, NONE);
}

}  // namespace

// The explicit move is needed because list is a member of the local object; returning it plainly
// would copy the vector.
std::vector<std::shared_ptr<const BasePerk>> PerkDefinitions() {
  Definitions perks;
  AddRewards(perks, The::Sounds());
  AddHelps(perks, The::Sounds());
  AddHandicaps(perks, The::Sounds());
  return std::move(perks.list);
}

}  // namespace game
