/*
 * Plays levels into a full belt or the quit dialog, then checks where the dialogs lead and what
 * they charge. The two panels form a loop: closing the full-belt panel opens the quit dialog, and
 * closing that returns to the belt panel while the belt is still full. GiveUp therefore needs the
 * belt panel in front, because it taps that panel's close button. Charges are read as differences
 * in coins and hearts, so a double tap would expose a second payment.
 */
#include "board/belt/tiles_belt.hpp"
#include "economy/economy_fixture.hpp"
#include "economy/fail/panel_puzzle_quit.hpp"
#include "economy/fail/panel_table_is_full.hpp"

namespace game {
namespace {

class Failing : public EconomyTest {
 protected:
  void FillTheBelt(int coins, int hearts) {
    Own(coins, hearts);
    BootAtLevel(kCostlyLevel);
    LoseStage();
  }
  void GiveUp() {
    Tap("close");
    WaitForButton("restart");
  }
};

TEST_F(Failing, ThePriceRisesWithFailuresAndFallsWithDiscounts) {
  Boot();
  struct Case {
    int failures;
    std::vector<float> percents;
    int price;
  };
  // The failure count and the discount are static, so both are set anew for each case. A discount
  // of 25 turns 70 into 52.5, which comes out as 52. A discount of 120 stops at 0, and a negative
  // one leaves the price alone.
  for (const Case& each : {Case{0, {}, 70}, Case{1, {}, 70}, Case{3, {}, 90}, Case{9, {}, 100}, Case{1, {25}, 52},
                           Case{2, {25, 25}, 45}, Case{1, {120}, 0}, Case{1, {-50}, 70}}) {
    Panel_TableIsFull::puzzleFailTimes = each.failures;
    Panel_TableIsFull::ResetDiscount();
    for (const float percent : each.percents) Panel_TableIsFull::AddDiscount(percent);
    EXPECT_EQ(Panel_TableIsFull::ContinueCost(), each.price);
  }

  // An empty price table must still give a price, and it falls back to 70.
  SetConfig("playon_prices_table", R"({"values":[]})");
  Relaunch();
  EXPECT_EQ(Panel_TableIsFull::ContinueCost(), 70);
}

TEST_F(Failing, PlayingOnIsPaidOnceAndTheLevelCanStillBeWon) {
  FillTheBelt(5000, 5);
  const int coins = Coins();
  const auto onBelt = Belt().size();
  DoubleTap("play_on");
  WaitForBoard();
  EXPECT_EQ(Coins(), coins - 70);
  EXPECT_EQ(Belt().size(), onBelt - 3);

  OpenQuitDialog();
  Tap("close");
  Wait(1);
  EXPECT_FALSE(Sees("Out of space!")) << "the quit dialog no longer leads back to a full belt";

  WinLevel();
  EXPECT_EQ(Level(), kCostlyLevel + 1);
  EXPECT_EQ(Hearts(), 5);
}

TEST_F(Failing, AClosingDialogOffersNoMoreButtons) {
  FillTheBelt(5000, 5);
  const int coins = Coins();
  // The centre is remembered because the button stops being tappable once the panel starts to
  // close, while a finger can still land on the same spot.
  const driver::SeenButton playOn = WaitForButton("play_on");
  TapAt(playOn.centre);
  EXPECT_FALSE(CanTap("play_on"));
  EXPECT_FALSE(CanTap("close"));
  TapAt(playOn.centre);
  WaitForBoard();
  EXPECT_EQ(Coins(), coins - 70);
}

TEST_F(Failing, GivingUpCostsOneHeartAndChangingOnesMindNone) {
  FillTheBelt(0, 5);
  GiveUp();
  EXPECT_TRUE(Shows("-1"));
  Tap("close");
  WaitForButton("play_on");
  EXPECT_EQ(Hearts(), 5);

  GiveUp();
  DoubleTap("exit");
  // This polls for the full 0.7 seconds: leaving by exit must not bring the belt panel back on the
  // way to the map.
  EXPECT_FALSE(Within(0.7, [this] { return Sees("Out of space!"); }));
  WaitForScene("MainMenu");
  EXPECT_EQ(Hearts(), 4);
  EXPECT_EQ(Analytics("level_failed").size(), 1U);
}

TEST_F(Failing, ABeltThatFillsUnderTheQuitDialogIsNeverLeftWithoutAPanel) {
  Own(0, 5);
  BootAtLevel(kCostlyLevel);
  WaitForBoard();
  while (!TilesBelt::instance->IsFull()) TakeUnmatched(1);
  // The dialog is shown straight after the last tile, without waiting for the belt panel, so the
  // two meet.
  FindFirst<Panel_PuzzleQuit>()->Show();
  WaitForButton("play_on");
  Wait(1);
  GiveUp();
  Tap("close");
  WaitForButton("play_on");
}

TEST_F(Failing, EveryRestartCostsAHeartUnlessAPerkSavesIt) {
  Own(0, 4);
  BootAtLevel(kCostlyLevel);
  for (const int left : {3, 2}) {
    OpenQuitDialog();
    DoubleTap("restart");
    WaitForReload();
    EXPECT_EQ(Hearts(), left);
  }

  Pack(PERKS::PERK_LIFE_ON_LOOSE, 1);
  LoseStage();
  EXPECT_EQ(Hearts(), 2) << "a full belt is not yet a loss";
  GiveUp();
  EXPECT_TRUE(Sees("saves your heart"));
  Tap("restart");
  // The game is killed right after the tap, so the spared heart has to survive a relaunch without
  // an orderly quit.
  Kill();
  Relaunch();
  EXPECT_EQ(Hearts(), 2);
}

TEST_F(Failing, TheLastHeartLeadsToARefillAndBackToTheFullBelt) {
  FillTheBelt(1000, 1);
  const int coins = Coins();
  GiveUp();
  Tap("restart");
  WaitForButton("refill");
  Tap("close");
  WaitForButton("play_on");

  GiveUp();
  Tap("restart");
  DoubleTap("refill");
  WaitForReload();
  // From 1000 coins one refill leaves 700, and a doubled one would leave 400. Five hearts after
  // the reload mean that the restart did not use up a refilled one.
  EXPECT_EQ(Coins(), coins - 300);
  EXPECT_EQ(Hearts(), 5);
}

TEST_F(Failing, AnAdvertRestartsTheLevelWithoutSpendingTheLastHeart) {
  Own(0, 1);
  BootAtLevel(kCostlyLevel);
  OpenQuitDialog();
  Tap("restart");
  WatchAdvert();
  WaitForReload();
  EXPECT_EQ(Hearts(), 1);
}

TEST_F(Failing, ShortOfCoinsThePlayerVisitsTheShopAndComesBack) {
  FillTheBelt(0, 1);
  Tap("play_on");
  Tap("shop_close");
  WaitForButton("play_on");

  GiveUp();
  Tap("restart");
  Tap("refill");
  Wait(1);
  // The belt is still full here, yet its panel must wait until both the shop and the refill have
  // been closed.
  EXPECT_FALSE(Sees("Out of space!"));
  Tap("shop_close");
  WaitForButton("refill");
  EXPECT_FALSE(Sees("Out of space!"));
  Tap("close");
  WaitForButton("play_on");
}

TEST_F(Failing, WithoutAShopThePanelStays) {
  SetConfig("inapp_enabled", 0);
  FillTheBelt(0, 5);
  Tap("play_on");
  Wait(1);
  EXPECT_TRUE(CanTap("play_on"));
  EXPECT_TRUE(FreeTiles().empty());
}

TEST_F(Failing, TheFirstLevelsOfferOnlyAFreeRestart) {
  BootAtLevel(2);
  OpenQuitDialog();
  EXPECT_FALSE(CanTap("exit"));
  EXPECT_TRUE(Shows("∞"));
  Tap("restart");
  WaitForReload();
  EXPECT_EQ(Hearts(), 5);
}

}  // namespace
}  // namespace game
