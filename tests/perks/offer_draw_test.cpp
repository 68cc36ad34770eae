/*
 * Checks which cards DrawOffer deals from a table of perk rows in a given context, and how a
 * single PerkSlot works out its value and rarity as a gamble card. The fixture owns the table, so
 * UseTable or UseBuiltInTable has to fill it before a draw. Draws are random, so rules about the
 * built-in table are tested over many rounds, while the small handwritten table leaves one
 * expected outcome.
 */
#include "perks/catalogue/offer_draw.hpp"

#include <set>

#include "core/utilities/utilities.hpp"
#include "driver/fixture.hpp"
#include "engine/data/records.hpp"
#include "kit/pellora.hpp"

namespace game {
namespace {

using enum PERKS;

class OfferDraw : public EngineTest {
 protected:
  void UseTable(std::string_view json) {
    table.clear();
    for (const PerkSlotsData& row : FromJson<PerksMachineData>(json).slots_data) {
      table.push_back(std::make_shared<PerkSlot>(std::make_shared<PerkSlotsData>(row)));
    }
  }
  void UseBuiltInTable() { UseTable(kit::Pellora::builtInConfig().Text("perks_info")); }

  // Shuffles the fixture's table in place, so row order is arbitrary afterwards. The barred list
  // is a copy, so nothing a draw adds to it reaches the next.
  PerkSlots Draw(const OfferContext& context, std::vector<int> barred = {}) {
    Utilities::Shuffle(table);
    return DrawOffer(table, barred, context);
  }
  std::set<PERKS> EverOffered(const OfferContext& context) {
    std::set<PERKS> seen;
    for (int round = 0; round < 600; ++round) {
      for (const auto& card : Draw(context)) seen.insert(card->getPerkType());
    }
    return seen;
  }

  PerkSlots table;
};

TEST_F(OfferDraw, LeavesOutExactlyWhatThePlayerCouldNotUse) {
  struct Case {
    OfferContext context;
    std::set<PERKS> absent;
  };
  const std::vector<Case> cases{
      {{.stage = 1, .lowOnHearts = true}, {PERK_COINS_IN_NEXT_STAGE}},
      {{.stage = 0}, {PERK_COINS_IN_NEXT_STAGE, PERK_LIFE, PERK_LOSE_FREEZE_BACKPACK}},
      {{.stage = 2, .heartsAtStake = false, .lowOnHearts = true},
       {PERK_COINS_IN_NEXT_STAGE, PERK_LIFE, PERK_LIFE_ON_LOOSE, PERK_X2_GEMS_IN_NEXT_STAGE, PERK_LOSE_PERKS_SKIP}},
      {{.stage = 1, .masterMode = true, .lowOnHearts = true},
       {PERK_X2_GEMS_IN_NEXT_STAGE, PERK_GEMS, PERK_REWARDS_MULTIPLY_GEMS, PERK_REWARDS_MULTIPLY}},
  };
  UseBuiltInTable();
  for (const auto& [context, absent] : cases) {
    const std::set<PERKS> seen = EverOffered(context);
    for (const auto& row : table) {
      // Comparing two bools with NE works as an exclusive or: a row's type must either turn up in
      // the 600 draws or be listed as absent, not both and not neither.
      EXPECT_NE(seen.contains(row->getPerkType()), absent.contains(row->getPerkType())) << row->getId();
    }
  }
}

TEST_F(OfferDraw, HoldsThreeCardsWithAtMostOneVipAndNeverHidesOneFromANonMember) {
  UseBuiltInTable();
  for (int round = 0; round < 2000; ++round) {
    const bool member = round % 2 == 0;
    const PerkSlots offer = Draw({.vipActive = member});
    ASSERT_EQ(offer.size(), 3U);
    ASSERT_LE(std::ranges::count_if(offer, &PerkSlot::isVipPerk), 1);
    ASSERT_TRUE(member || !offer[kGambleCard]->isVipPerk());
  }
}

TEST_F(OfferDraw, OfferedCardsBarTheirDependantsAndPicksRunOut) {
  UseTable(R"({"slots_data":[
    {"id":101,"slot_chances":[100,0,0],"select_max":1,"copy_max":1,"values":[1],"dependant":[102]},
    {"id":102,"slot_chances":[0,100,0],"select_max":1,"copy_max":1,"values":[1]}]})");
  // Shared by the three draws below, which is why they call DrawOffer directly. Draw would pass a
  // copy and shuffle the table, and front() might then no longer be row 101.
  std::vector<int> barred;
  EXPECT_EQ(DrawOffer(table, barred, {})[1]->getPerkType(), PERK_COINS);

  table.front()->setWasSelected();
  // Coins fill every place: row 101 has used its single pick, and 102 is still barred by the list
  // from the first draw.
  for (const auto& card : DrawOffer(table, barred, {})) EXPECT_EQ(card->getPerkType(), PERK_COINS);
  barred.clear();
  EXPECT_EQ(DrawOffer(table, barred, {})[0]->getPerkType(), PERK_BOOSTER_ERASE);
}

TEST_F(OfferDraw, AScriptedCardIsForcedUnlessItIsExcluded) {
  UseBuiltInTable();
  const auto forced = Draw({.scripted = PremadePerk{300, 7}});
  EXPECT_EQ(forced[kGambleCard]->getPerkType(), PERK_LOSE_FREEZE_BOOSTERS);
  EXPECT_EQ(forced[kGambleCard]->getValue(), 7);
  EXPECT_EQ(Draw({.scripted = PremadePerk{3, 3}})[kGambleCard]->getPerkType(), PERK_COINS);
}

TEST_F(OfferDraw, GambleMultipliersAreWholeAndABrokenRowStillHasAValue) {
  struct Case {
    std::vector<int> values;
    float multiplier;
    int value;
    PERK_RARITY rarity = PERK_RARITY::RARITY_NORMAL;
  };
  // Above one, the multiplier loses its fraction first: 1.5 acts as 1 and leaves 2, 2.5 acts as 2
  // and gives 4. Below one, 2 becomes 1 at 0.5, and 1 drops to 0. Zero or a negative multiplier
  // changes nothing, and a row without values counts as 1.
  const std::vector<Case> cases{
      {{2}, 0.5f, 1},  {{1}, 0.5f, 0}, {{2}, 1.5f, 2}, {{2}, 2.5f, 4, PERK_RARITY::RARITY_TOP},
      {{2}, 0, 2},     {{2}, -3, 2},   {{0}, 2, 0},    {{}, 1, 1},
      {{2}, 1e-30f, 0}};
  for (const Case& each : cases) {
    const auto row = std::make_shared<PerkSlotsData>(
        PerkSlotsData{.id = 1, .values = each.values, .gamble_slot_multiply = {each.multiplier}});
    const PerkSlot card(row, {.slotIndex = kGambleCard, .isGamble = true});
    EXPECT_EQ(card.getValue(), each.value) << each.multiplier;
    EXPECT_EQ(card.getPerkRarity(), each.rarity) << each.multiplier;
  }
}

}  // namespace

}  // namespace game
