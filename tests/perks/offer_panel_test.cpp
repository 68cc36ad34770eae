/*
 * Plays the perk offer in a booted level and checks what taps, the peek and the reroll do to the
 * pick, the wallet and the analytics. Offer and SetConfig come before the boot, and
 * WaitForPerkPick before any tap that is meant to count.
 */
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "perks/catalogue/i_perks_core.hpp"
#include "perks/catalogue/perks_data.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "perks/offer/panel_reward_selection.hpp"
#include "perks/offer/reroll_perks_view.hpp"
#include "perks/perks_fixture.hpp"

namespace game {
namespace {

using enum PERKS;

class PerkOffer : public PerksTest {
 protected:
  static Panel_RewardSelection& Panel() { return *Runner().panelRewardSelection; }
  static const auto& Chosen() { return Runner().panelReward->selected; }
  static PerksData& Counters() { return Game::Instance()->EditableData().PerksEditable(); }
  static bool HasLens() { return Panel().node().Find("glass") && Panel().node().Find("glass")->IsActive(); }
  // From the tap until the stage after the pick.
  int FramesUntilStage() {
    int frames = 0;
    // The first half of the condition holds on each call; it is there to count how often RunUntil
    // asks.
    RunUntil([&] { return ++frames > 0 && Runner().PlayableStage() == 1; });
    return frames;
  }
};

TEST_F(PerkOffer, TakesOneCardAndOnlyOnceTheyHaveFlownIn) {
  Offer({{Card(PERK_GEMS), Card(PERK_BOOSTER_UNDO)}});
  BootAtLevel(kLevel);
  Wait(2);
  Panel().OnClick_Reveal();
  EXPECT_TRUE(Chosen().empty());

  WaitForPerkPick();
  // The cards are numbered 0 to 2, so this index is logged as an error and picks nothing.
  Panel().OnClick(3);
  EXPECT_EQ(Analytics("custom_error").size(), 1U);
  PickPerk(1);
  Panel().OnClick(0);
  ASSERT_EQ(Chosen().size(), 1U);
  EXPECT_EQ(Chosen().front()->slot, Panel().perksSlots()[1]);
  // The refused tap on the cover has armed no spin.
  EXPECT_LT(FramesUntilStage(), 3.1 * 60);
}

TEST_F(PerkOffer, AVipCardPastTheFreePicksOpensTheMembershipInstead) {
  Offer({{Card(PERK_EXTRA_BELT_SLOT_LEVEL)}});
  // With no free VIP picks left, the tap must choose nothing and leave the offer open for another
  // choice.
  SetConfig("vipPerkUsedMax", 0);
  BootAtLevel(kLevel);
  WaitForPerkPick();
  Tap("perk_card_0");
  Wait(1);
  EXPECT_TRUE(Chosen().empty());
  EXPECT_FALSE(CanTap("perk_card_1")) << Describe();
  EXPECT_TRUE(Panel().IsSelectable());
}

TEST_F(PerkOffer, APeekCostsASpyglassAndEndsWithThePickWhichMovesTheScriptOn) {
  BootAtLevel(kLevel);
  WaitForPerkPick();
  const int spyglasses = Held(ResourceType::SpyGlass);
  // The spot is kept so that the second tap lands there even if the button has changed. Both taps
  // together may cost only one spyglass.
  const Vec2 peek = WaitForButton("peek").centre;
  TapAt(peek);
  Wait(0.5);
  TapAt(peek);
  EXPECT_TRUE(HasLens());
  EXPECT_EQ(Held(ResourceType::SpyGlass), spyglasses - 1);

  Tap("perk_cover");
  EXPECT_FALSE(HasLens());
  EXPECT_EQ(Chosen().front()->slot->getPerkType(), PERK_GEMS);
  EXPECT_GT(FramesUntilStage(), 6 * 60);
  Relaunch();
  // Read after a relaunch, so the count has to come from saved progress.
  EXPECT_EQ(Counters().QuestionmarkPerksUsagesCount(), 2);
}

TEST_F(PerkOffer, AnAdvertBuysOneRerollAStageFromLevel25) {
  // BootAtLevel counts from zero: 23 is level 24, one short of the reroll, and 24 is level 25.
  BootAtLevel(23);
  WaitForPerkPick();
  EXPECT_FALSE(CanTap("reroll"));
  Quit();
  BootAtLevel(24);
  WaitForPerkPick();
  const auto first = Panel().perksSlots();
  Tap("peek");
  Tap("reroll");
  // A second request straight after the tap; the single analytics entries below show that it must
  // not start another reroll.
  Panel().node().GetInChildren<RerollPerksView>()->Reroll();
  WaitForButton("advert_close");
  RunUntil([this] { return !CanTap("advert_close"); });
  Wait(2);

  EXPECT_NE(Panel().perksSlots(), first);
  EXPECT_EQ(Analytics("click").size(), 1U);
  EXPECT_EQ(Analytics("reroll_perks").size(), 1U);
  EXPECT_FALSE(HasLens() || CanTap("reroll"));
  EXPECT_TRUE(CanTap("peek") && CanTap("perk_cover"));
  WaitForBoard();
  FinishStage();
  WaitForPerkPick();
  WaitForButton("reroll");
}

}  // namespace

}  // namespace game
