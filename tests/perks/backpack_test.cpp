/*
 * Tests perks that the player carries in the backpack and uses from there, along with the hints
 * that point to it. A test offers cards first and then boots, since the picks are made on the way
 * to the board; tiles are then taken to give the perk something to act on. Using a perk must leave
 * the bar's booster charges alone, and a refused use must leave the perk unspent. The remaining
 * tests cover opening and closing at awkward moments and the timing of bubbles, pulses and
 * bounces.
 */
#include "board/belt/tiles_belt.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "engine/widgets/rect.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "perks/effects/perk_capsule.hpp"
#include "perks/perks_fixture.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

using enum PERKS;

class BackpackTest : public PerksTest {
 protected:
  void BeginWith(PremadePerk perk) {
    Offer({{perk}});
    BootAtLevel(kLevel);
    WaitForBoard();
  }
  // Uses the perk in the first row. The backpack must be shut beforehand, because the first tap
  // would close an open one.
  void UseFromBackpack() {
    TapWhenCalm("backpack");
    Wait(0.4);
    Tap("use_perk_0");
    AwaitAction();
  }
  static bool IsOpen() { return Panel_boosters::Instance->backpackController->IsOpen(); }
};

TEST_F(BackpackTest, APerkIsUsedForFreeUntilItRunsOutAndARefusalKeepsTheUse) {
  BeginWith(Card(PERK_BOOSTER_UNDO, 2));
  // With an empty belt there is nothing to undo, so the use is refused: the backpack stays open
  // and both uses remain.
  UseFromBackpack();
  EXPECT_TRUE(IsOpen() && Sees("+2")) << Describe();
  Tap("backpack");

  TakeUnmatched(3);
  UseFromBackpack();
  EXPECT_FALSE(IsOpen());
  UseFromBackpack();
  // Three tiles were taken and two undone, which leaves one. The bar's three undo charges are
  // untouched, so both came from the perk.
  EXPECT_EQ(Belt().size(), 1U);
  EXPECT_EQ(Charges(BoosterType::UNDO), 3);

  Tap("backpack");
  WaitForText("Used");
  EXPECT_FALSE(CanTap("use_perk_0"));
}

TEST_F(BackpackTest, TheMoveAndTheShuffleWorkFromItToo) {
  // Two picks, one per stage: the move is used in the first, and the shuffle becomes the second
  // row after the win.
  Offer({{Card(PERK_BOOSTER_ERASE)}, {Card(PERK_BOOSTER_SHUFFLE)}});
  BootAtLevel(kLevel);
  TakeUnmatched(4);
  UseFromBackpack();
  EXPECT_EQ(Belt().size(), 1U);

  WinStage();
  WaitForBoard();
  Tap("backpack");
  Tap("perk_row_1");
  EXPECT_TRUE(BoostersController::InAction());
  AwaitAction();
  EXPECT_FALSE(FreeTiles().empty());
  // Two charges of each type, as at the start, so neither perk drew on the bar.
  EXPECT_EQ(Charges(BoosterType::ERASE) + Charges(BoosterType::SHUFFLE), 4);
}

TEST_F(BackpackTest, AShuffleIsNotSpentOnAClearedBoard) {
  BeginWith(Card(PERK_BOOSTER_SHUFFLE));
  const auto perk = Runner().panelReward->selected.front();
  while (!Tiles().empty()) TakeBestTile();
  // IsValid hands the check a callback that runs when the use is allowed, so reaching it on an
  // empty board is the failure.
  perk->basePerk->eff_holder_OnUse->IsValid()([] { ADD_FAILURE() << "The shuffle was allowed"; });
}

TEST_F(BackpackTest, ARefusedOpenOrAStrayCloseLeavesTheNextTapWorking) {
  Offer({{Card(PERK_COINS)}});
  BootAtLevel(kLevel);
  // Toggled before the board is ready, and then closed while shut. Neither call may leave a state
  // behind that swallows the next tap.
  Panel_boosters::Instance->backpackController->Toggle();
  WaitForBoard();
  BackpackController::CLOSE();
  EXPECT_FALSE(IsOpen());

  // The free tile with the smallest y lends its column to the tap that closes the backpack. The
  // belt must stay empty, so that tap may not take a tile as well.
  const Vec2 tile = std::ranges::max(FreeTiles(), {}, [](const auto& seen) { return -seen.centre.y; }).centre;
  Tap("backpack");
  WaitForText("Active");
  EXPECT_TRUE(FreeTiles().empty());
  TapAt({tile.x, 330});
  Wait(0.5);
  EXPECT_FALSE(IsOpen() || Overlay::isOn);
  EXPECT_TRUE(Belt().empty());
  EXPECT_FALSE(FreeTiles().empty());
}

TEST_F(BackpackTest, ItStaysShutUntilATakenTileHasSettled) {
  BeginWith(Card(PERK_BOOSTER_UNDO));
  TakeUnmatched(1);
  // A plain tap, while the tile is still on its way. TapWhenCalm below makes the same press once
  // things have settled.
  Tap("backpack");
  Wait(0.3);
  EXPECT_FALSE(IsOpen());
  TapWhenCalm("backpack");
  Wait(0.3);
  EXPECT_TRUE(IsOpen());
}

TEST_F(BackpackTest, ReopenedWhileItClosesItStillClosesOnATouchOutside) {
  BeginWith(Card(PERK_COINS));
  constexpr Vec2 kOutside{540, 330};
  Tap("backpack");
  Wait(0.5);
  TapAt(kOutside);
  // Comes right after the closing touch, while the closing is still under way. The reopened
  // backpack needs its outside touch to work again.
  Panel_boosters::Instance->backpackController->Open();
  Wait(0.5);
  ASSERT_TRUE(IsOpen() && Sees("Active"));
  TapAt(kOutside);
  Wait(0.5);
  EXPECT_FALSE(IsOpen());
}

TEST_F(BackpackTest, ItsHintPulsesFromTheFourthLookAtACrowdedBelt) {
  SetConfig("hint_backpack", 1);
  BeginWith(Card(PERK_BOOSTER_UNDO));
  TakeUnmatched(6);
  ASSERT_EQ(Belt().size(), 6U);
  const Node& look = *Panel_boosters::Instance->_backpack->Find("graphics");
  // At rest the scale is 1, so a value above it means a pulse. None may come in the first 8
  // seconds, and one must in the 5 after them.
  const auto pulses = [&look] { return look.localScale().x > 1; };
  EXPECT_FALSE(Within(8, pulses));
  EXPECT_TRUE(Within(5, pulses));
}

TEST_F(BackpackTest, ARestartTakesItsBubblesAway) {
  BeginWith(Card(PERK_BOOSTER_SHUFFLE));
  TakeUnmatched(3);
  WaitForButton("perk_reminder");
  Runner().RestartScenario();
  Wait(0.5);
  EXPECT_FALSE(Panel_boosters::Instance->node().Find("perk_reminder")->IsActive());
}

TEST_F(BackpackTest, AnIdlePlayerGetsOneBubbleAStageWhichOpensTheBackpack) {
  BeginWith(Card(PERK_BOOSTER_SHUFFLE));
  TakeUnmatched(3);
  // Brackets the bubble's arrival between 4.5 and 5.5 seconds of idling.
  Wait(4.5);
  EXPECT_FALSE(CanTap("perk_reminder"));
  Wait(1);
  Tap("perk_reminder", 0);
  EXPECT_TRUE(IsOpen());

  Wait(0.4);
  Tap("backpack");
  // Fifteen seconds is far longer than the first bubble took, so a second one in the same stage
  // would show.
  EXPECT_FALSE(Within(15, [this] { return CanTap("perk_reminder"); }));
}

TEST_F(BackpackTest, ABoosterBouncesForAnIdlePlayerAndNeverStaysInTheAir) {
  BeginWith(Card(PERK_COINS));
  TakeUnmatched(3);
  Node& button = BoostersController::Instance->Label(BoosterType::SHUFFLE)->node();
  const Rect& body = RectOf(*button.Find("body"));
  RunUntil([&] { return body.anchoredPosition().y > 20; }, 6);
  // Switching the node off in mid-bounce cuts the movement short. The body must be back at 0
  // afterwards and stay there, not hang where it was interrupted.
  button.SetActive(false);
  button.SetActive(true);
  EXPECT_FALSE(Within(12, [&] { return body.anchoredPosition().y != 0; }));
}

}  // namespace

}  // namespace game
