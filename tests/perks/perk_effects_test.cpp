/*
 * Checks what a picked perk does, how long it lasts and that a restart takes it back. Most perks
 * run through one table: a PerkCase pairs a perk with a Gauge, a function that reads one number
 * from the running level, and EachPerk compares that number after the first pick, after the second
 * and after the win. Without a perk the belt holds 7 tiles, a shuffle costs 40 and playing on
 * costs 100 percent, which is what the expected numbers start from.
 */
#include <map>

#include "board/belt/tiles_belt.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "economy/fail/panel_table_is_full.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "engine/data/enum_names.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/effects/booster_bar_effects.hpp"
#include "perks/effects/stage_effects.hpp"
#include "perks/effects/wallet_effects.hpp"
#include "perks/offer/panel_no_perks_selection.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "perks/perks_fixture.hpp"

namespace game {
namespace {

using enum PERKS;
using enum ResourceType;

// The members are public because the gauges are free functions that take the fixture, and Charges
// is lifted out of the protected base for the same reason.
class PerkEffects : public PerksTest {
 public:
  // Sets the hearts to 2 before it starts listening, so paid holds only what comes later. Rewards
  // with another flow, such as the level's own, are left out of the tally.
  void Begin(int level = kLevel) {
    BootAtLevel(level);
    Hold(Heart, 2);
    Wallet().OnResourceChanged.Add(Runner(), [this](ResourceType type, ResourceFlow flow, int delta) {
      if (flow == ResourceFlow::PERK_REWARD) paid[type] += delta;
    });
  }
  // With the belt and whatever waits for it in place.
  void AwaitStage() {
    WaitForBoard();
    Wait(1.5);
  }
  int TilesTagged(std::string_view tag) const {
    return static_cast<int>(std::ranges::count(Tiles(), tag, &driver::SeenTile::tag));
  }
  using PerksTest::Charges;

  std::map<ResourceType, int> paid;
};

using Gauge = std::function<int(PerkEffects&)>;

// Indexing the map creates a missing entry as 0, so a resource that was not paid reads as 0.
Gauge Paid(ResourceType type) {
  return [type](PerkEffects& test) { return test.paid[type]; };
}
Gauge ChargesOf(BoosterType type) {
  return [type](PerkEffects& /*test*/) { return PerkEffects::Charges(type); };
}
Gauge Tagged(std::string tag) {
  return [tag](PerkEffects& test) { return test.TilesTagged(tag); };
}
// Free and occupied slots are added up, so the result does not depend on how many tiles lie on the
// belt.
int Capacity(PerkEffects& /*test*/) {
  return TilesBelt::instance->GetFreeSlotsCount() + TilesBelt::instance->GetTilesCountInBelt();
}
int ShufflePrice(PerkEffects& /*test*/) { return Boosters_Currency::GetBoosterByType(BoosterType::SHUFFLE)->Price(); }
// DISCOUNT is the share still to be paid, so a 25 percent discount reads 75. Rounding keeps a
// float just under 0.75 from reading 74.
int ContinuePercent(PerkEffects& /*test*/) {
  return static_cast<int>(std::lround(Panel_TableIsFull::DISCOUNT() * 100));
}
int BoostersFrozen(PerkEffects& /*test*/) { return Panel_boosters::Instance->AreBoostersFrozen(); }
int BackpackLocked(PerkEffects& /*test*/) { return Panel_boosters::Instance->backpackController->IsFrozen(); }
int Difficulty(PerkEffects& /*test*/) { return static_cast<int>(ScenarioRunner::Instance->parameters->_difficulty); }
int PerksHeld(PerkEffects& /*test*/) {
  return static_cast<int>(ScenarioRunner::Instance->panelReward->selected.size());
}

struct PerkCase {
  PERKS perk;
  int value;
  Gauge gauge;
  // What the gauge reads in the stage after the pick, in the one after that, and once the level has been won.
  int firstStage;
  int secondStage;
  // Left empty, the case ends in the second stage and the level is not played to its win.
  std::optional<int> won;
  // Picked before the second stage.
  PremadePerk then{static_cast<int>(PERK_LOSE_NOTHING), 1};
};

// Second picks that give a multiplier something to multiply.
const PremadePerk kThreeCoins{static_cast<int>(PERK_COINS), 3};
const PremadePerk kThreeGems{static_cast<int>(PERK_GEMS), 3};

// Resource perks pay out only at the win, hence the zeros before it; a multiplier of 3 on 3 gems
// then pays 9. Discounts compound: 40 becomes 30, and a second 25 percent makes 22.5, cut to 22.
// Belt perks for a stage fall back to 7, while the one for the level stays at 8. After
// PERK_LOSE_PERKS_SKIP the second pick is not offered, so one perk is held where PERK_LOSE_NOTHING
// leads to two.
const std::vector<PerkCase> kPerkCases{
    {PERK_GEMS, 2, Paid(Gem), 0, 0, 2},
    {PERK_COINS, 4, Paid(Coin), 0, 0, 4},
    {PERK_LIFE, 1, Paid(Heart), 0, 0, 1},
    {PERK_REWARDS_MULTIPLY, 3, Paid(Gem), 0, 0, 9, kThreeGems},
    {PERK_LIFE_ON_LOOSE, 1, Paid(Heart), 0, 0, 0},
    {PERK_REWARDS_MULTIPLY_COINS, 2, Paid(Coin), 0, 0, 6, kThreeCoins},
    {PERK_REWARDS_MULTIPLY_GEMS, 2, Paid(Gem), 0, 0, 6, kThreeGems},
    {PERK_BOOSTER_UNDO, 2, ChargesOf(BoosterType::UNDO), 3, 3, 5},
    {PERK_BOOSTER_SHUFFLE, 1, ChargesOf(BoosterType::SHUFFLE), 2, 2, 3},
    {PERK_BOOSTER_ERASE, 1, ChargesOf(BoosterType::ERASE), 2, 2, 3},
    {PERK_EXTRA_BELT_SLOT_STAGE, 1, Capacity, 8, 7, 7},
    {PERK_EXTRA_BELT_SLOT_LEVEL, 1, Capacity, 8, 8, 8},
    {PERK_DISCOUNT_BOOSTER, 25, ShufflePrice, 30, 22, 22, {static_cast<int>(PERK_DISCOUNT_BOOSTER), 25}},
    {PERK_DISCOUNT_LIFE, 25, ContinuePercent, 75, 75, 75},
    {PERK_X2_GEMS_IN_NEXT_STAGE, 2, Tagged("Z"), 6, 0},
    {PERK_COINS_IN_NEXT_STAGE, 1, Tagged("Y"), 3, 0},
    {PERK_LOSE_FREEZE_BOOSTERS, 1, BoostersFrozen, 1, 0, 0},
    {PERK_LOSE_STAGE_NEXT_HARD, 1, Difficulty, 2, 0},
    {PERK_LOSE_FREEZE_BELT_SLOT, 1, Capacity, 6, 7, 7},
    {PERK_LOSE_FREEZE_BACKPACK, 1, BackpackLocked, 1, 0, 0},
    {PERK_LOSE_PERKS_SKIP, 1, PerksHeld, 1, 1, 0},
    {PERK_LOSE_NOTHING, 1, PerksHeld, 1, 2, 0},
};

class EachPerk : public PerkEffects, public testing::WithParamInterface<PerkCase> {};

TEST_P(EachPerk, DoesWhatItsCardSaysForAsLongAsItSays) {
  const PerkCase& perk = GetParam();
  Offer({{Card(perk.perk, perk.value)}, {perk.then}});
  Begin();
  // No card is tapped in this test: waiting for the board gets past the offer with its leftmost
  // card, which is the one the case put there.
  AwaitStage();
  EXPECT_EQ(perk.gauge(*this), perk.firstStage);
  FinishStage();
  AwaitStage();
  EXPECT_EQ(perk.gauge(*this), perk.secondStage);
  if (!perk.won) return;

  // Finishes the second stage and then the third, which is the last. Rewards are read only once
  // the reward panel is up.
  FinishStage();
  AwaitStage();
  FinishStage();
  RunUntil([] { return Runner().panelReward->node().IsActive(); });
  EXPECT_EQ(perk.gauge(*this), *perk.won);
}

INSTANTIATE_TEST_SUITE_P(Perks, EachPerk, testing::ValuesIn(kPerkCases),
                         [](const auto& info) { return EnumName(info.param.perk); });

TEST_F(PerkEffects, KeepLifeGivesBackTheHeartThatLeavingCosts) {
  Offer({{Card(PERK_LIFE_ON_LOOSE)}});
  Begin(14);
  AwaitStage();
  Tap("menu");
  Tap("quit");
  Tap("exit");
  WaitForScene("MainMenu");
  // The tally proves that the heart was paid back. Holding 2 alone would also fit a quit that cost
  // nothing.
  EXPECT_EQ(paid[Heart], 1);
  EXPECT_EQ(Held(Heart), 2);
}

TEST_F(PerkEffects, PlayingOnStashesFromTheExtraSlotToo) {
  Offer({{Card(PERK_EXTRA_BELT_SLOT_LEVEL)}});
  Begin(14);
  for (int stage = 0; stage < 2; ++stage) {
    AwaitStage();
    FinishStage();
  }
  AwaitStage();
  LoseStage();
  // The extra slot makes 8 tiles a full belt; playing on stashes 3 of them and leaves 5.
  EXPECT_EQ(Belt().size(), 8U);
  Tap("play_on");
  AwaitAction();
  EXPECT_EQ(Belt().size(), 5U);
  EXPECT_EQ(std::ranges::count_if(FreeTiles(), [](const auto& seen) { return seen.tile->_stashed; }), 3);
}

TEST_F(PerkEffects, AConfiguredTableCanOfferTheHarderStage) {
  // This is the only row, so the first offer has to bring it. Its select_max of 1 leaves only
  // coins for the offer after the restart.
  SetConfig("perks_info",
            R"({"slots_data":[{"id":301,"slot_chances":[100],"select_max":1,"copy_max":1,"values":[1]}]})");
  Begin();
  AwaitStage();
  EXPECT_EQ(Difficulty(*this), 2);

  // The pick still counts in the next attempt.
  Runner().RestartScenario();
  WaitForPerkPick();
  EXPECT_EQ(Runner().panelRewardSelection->perksSlots().front()->getPerkType(), PERK_COINS);
}

TEST_F(PerkEffects, ThoseThatNoBuiltInPerkCarriesWorkToo) {
  Offer({});
  Begin();
  AwaitStage();
  Hold(Coin, 7);
  Hold(Gem, 7);
  Perk_Effect_LoseResource().GetEffect()(25, {});
  // One of the two resources falls from 7 to 5, as 75 percent of 7 is 5.25, and the other stays.
  // The product holds whichever of them was hit.
  EXPECT_EQ(Held(Coin) * Held(Gem), 5 * 7);

  Perk_Effect_BoostersLoseCharge().GetEffect()(-1, {});
  EXPECT_EQ(Charges(BoosterType::SHUFFLE) + Charges(BoosterType::UNDO) + Charges(BoosterType::ERASE), 6);
  Perk_Effect_PricyBoosters().GetEffect()(200, {});
  EXPECT_EQ(ShufflePrice(*this), 40);

  // Slot changes are read in the following stage, so each effect is followed by a finished stage:
  // one slot more gives 8, and removing one brings back 7.
  Perk_Effect_AddSlotsLevel().GetEffect()(1, {});
  FinishStage();
  AwaitStage();
  EXPECT_EQ(Capacity(*this), 8);
  Perk_Effect_BeltSlotRemove().GetEffect()(1, {});
  FinishStage();
  AwaitStage();
  EXPECT_EQ(Capacity(*this), 7);
}

class AfterARestart : public PerkEffects, public testing::WithParamInterface<PERKS> {};

// Once as soon as the perk has been taken, with its effects still queued, and once while they hold.
TEST_P(AfterARestart, NothingOfThePerkIsLeft) {
  Offer({{Card(PERK_LOSE_NOTHING), Card(GetParam(), 25)}});
  Begin();
  for (const bool inTheStage : {false, true}) {
    PickPerk(1);
    RunUntil([] { return Runner().PlayableStage() == 1; });
    if (inTheStage) AwaitStage();
    Runner().RestartScenario();
    // The new attempt takes the leftmost card, PERK_LOSE_NOTHING. That is the one perk held below,
    // and it leaves the other readings at their plain values.
    AwaitStage();
    EXPECT_EQ(Capacity(*this), 7);
    EXPECT_EQ(ShufflePrice(*this), 40);
    EXPECT_EQ(ContinuePercent(*this), 100);
    EXPECT_EQ(PerksHeld(*this), 1);
    EXPECT_TRUE(CanTap("booster_undo") && CanTap("backpack")) << Describe();

    FinishStage();
    // A second offer must appear, which it would not if PERK_LOSE_PERKS_SKIP had outlived the
    // restart.
    WaitForPerkPick();
    AwaitStage();
    // Brings back the first offer, which the next round needs for its PickPerk.
    Runner().RestartScenario();
  }
}

INSTANTIATE_TEST_SUITE_P(Perks, AfterARestart,
                         testing::Values(PERK_EXTRA_BELT_SLOT_LEVEL, PERK_DISCOUNT_BOOSTER, PERK_DISCOUNT_LIFE,
                                         PERK_LOSE_FREEZE_BOOSTERS, PERK_LOSE_FREEZE_BELT_SLOT,
                                         PERK_LOSE_FREEZE_BACKPACK, PERK_LOSE_PERKS_SKIP),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace

}  // namespace game
