/*
 * Checks how hearts regenerate, how leaving a level costs them and how refills and adverts bring
 * them back. The first test feeds plain numbers to Regenerate; the others run the game while the
 * test moves its clock. Credited folds hearts and cooldown into one number of seconds, so time
 * spent away, closed or crashed can be compared with the clock directly.
 */
#include "economy/economy_fixture.hpp"
#include "economy/hearts/hearth_panel.hpp"
#include "economy/hearts/hearts_timed_regeneration.hpp"

namespace game {
namespace {

constexpr int kPeriod = 1800;

TEST(Regeneration, AnAbsenceFinishesTheRunningHeartAndThenWholePeriods) {
  struct Case {
    int away;
    float cooldown;
    int hearts;
    float left;
  };
  // Away for 2000 with 100 left: the first 100 finish one heart, 1800 more a second, and the last
  // 100 leave 1700. A cooldown of 0 counts as a full period, so 1000 away leaves 800. An oversized
  // one is cut to 1800, so 2000 away gives one heart and leaves 1600.
  for (const Case& each :
       {Case{0, 100, 0, 100}, Case{50, 100, 0, 50}, Case{100, 100, 1, 1800}, Case{1900, 100, 2, 1800},
        Case{2000, 100, 2, 1700}, Case{1000, 0, 0, 800}, Case{3600, 0, 2, 1800}, Case{2000, 1e30f, 1, 1600}}) {
    const Regenerated gained = Regenerate(each.away, each.cooldown, kPeriod);
    EXPECT_EQ(gained.hearts, each.hearts) << each.away;
    EXPECT_EQ(gained.cooldown, each.left) << each.away;
  }
}

class HeartsInPlay : public EconomyTest {
 protected:
  void BootOnMap(int coins, int hearts) {
    Own(coins, hearts);
    SetLevel(kCostlyLevel);
    Boot();
    WaitForButton("play");
  }
  // Seconds of regeneration that the player has been credited with since having no heart.
  static double Credited() { return (Hearts() + 1.0) * kPeriod - TheHearts().GetCooldown(); }
};

TEST_F(HeartsInPlay, EverySecondIsCreditedOnceHoweverTheGameIsLeft) {
  const std::int64_t start = Now();
  BootOnMap(0, 0);
  const auto expectInStep = [&](const char* after) { EXPECT_NEAR(Credited(), Now() - start, 3) << after; };

  Away(2000);
  expectInStep("the background");
  Relaunch(700);
  expectInStep("a relaunch");

  Leave();
  PassTime(1000);
  Quit();
  Relaunch(500);
  expectInStep("quitting from the background");

  // The 70 seconds give the autosave time to run, since a kill does not save on its own behalf.
  Wait(70);
  Kill();
  Relaunch(1500);
  expectInStep("a crash after an autosave");
  // About 5770 seconds have passed by now, which is three periods of 1800 and a part of the
  // fourth.
  EXPECT_EQ(Hearts(), 3);

  Relaunch(100'000);
  EXPECT_EQ(Hearts(), 5);
  WaitForText("Full");
}

TEST_F(HeartsInPlay, AClockPutBackTakesNothing) {
  BootOnMap(0, 2);
  const double before = Credited();
  Leave();
  SetNow(Now() - 50'000);
  Return();
  EXPECT_EQ(Credited(), before);
}

TEST_F(HeartsInPlay, HeartsComeBackWhileTheGameRunsUntilTheyAreFull) {
  SetConfig("heart_system_data", R"({"_cooldownSize":20,"_maxHearts":2})");
  BootOnMap(0, 0);
  RunUntil([] { return Hearts() == 1; });
  EXPECT_TRUE(Within(1, [this] { return Shows("0:20"); }));
  Wait(45);
  EXPECT_EQ(Hearts(), 2);
  EXPECT_FALSE(TheHearts().TheTimer().IsRunning());
}

TEST_F(HeartsInPlay, LeavingALevelCostsAHeartUntilThePlayerReturns) {
  Own(0, 5);
  BootAtLevel(kCostlyLevel);
  WaitForBoard();
  // The heart is taken on leaving, not on the next launch, so a game killed in the background has
  // already paid. Returning gives it back.
  Leave();
  EXPECT_EQ(Hearts(), 4);
  Return();
  EXPECT_EQ(Hearts(), 5);

  Leave();
  Kill();
  Relaunch(60);
  EXPECT_EQ(Hearts(), 4);
  EXPECT_NEAR(TheHearts().GetCooldown(), kPeriod - 60, 8);
}

TEST_F(HeartsInPlay, AReturnGivesBackOnlyWhatLeavingTook) {
  Own(0, 0);
  BootAtLevel(kCostlyLevel);
  WaitForBoard();
  // With no heart to take, leaving takes nothing, so the return must not hand one out.
  Away(5);
  EXPECT_EQ(Hearts(), 0);
}

TEST_F(HeartsInPlay, LeavingIsFreeOnEarlyLevelsAndAfterAWin) {
  Own(0, 5);
  BootAtLevel(kCostlyLevel - 1);
  WaitForBoard();
  Leave();
  EXPECT_EQ(Hearts(), 5);
  Return();

  WinAtOnce();
  // The level number has already moved on to a costly one, but the level on screen is won, so
  // leaving it stays free.
  ASSERT_EQ(Level(), kCostlyLevel);
  Leave();
  EXPECT_EQ(Hearts(), 5);
}

TEST_F(HeartsInPlay, PlayWithoutAHeartOffersARefillThatLeadsOnIntoTheLevel) {
  BootOnMap(700, 0);
  Tap("play");
  DoubleTap("refill");
  WaitForScene("Puzzle");
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(Hearts(), 5);
}

TEST_F(HeartsInPlay, ARefillThatCannotBePaidOpensTheShopIfThereIsOne) {
  // A refill costs 300, so 299 is one coin short.
  BootOnMap(299, 2);
  Tap("hearts");
  Tap("refill");
  WaitForText("Shop");
  EXPECT_FALSE(CanTap("refill"));

  SetConfig("inapp_enabled", 0);
  Relaunch();
  Tap("hearts");
  Tap("refill");
  Wait(1);
  EXPECT_TRUE(CanTap("refill"));
  EXPECT_EQ(Coins(), 299);
}

TEST_F(HeartsInPlay, AnAdvertBringsTheFirstHeartAndItsCooldownIsCappedAtLaunch) {
  // Stored before the launch, which has to cut it down: 900 seconds later the advert is on offer
  // despite the 50,000.
  Preferences().SetFloat(A::HEARTS_FOR_AD_NEXT_TIME, 50'000);
  BootOnMap(0, 0);
  EXPECT_FALSE(TheHearts().IsRefillForAdAvailable());
  Away(900);
  Tap("hearts");
  WatchAdvert();
  EXPECT_EQ(Hearts(), 1);

  // Taking the heart away again leaves the new advert cooldown as the reason for the dead button.
  TheHearts().HeartsModifier().AddHearts(-1, ResourceFlow::DEBUG);
  Wait(1);
  EXPECT_FALSE(CanTap("watch_advert"));
}

TEST_F(HeartsInPlay, TheAdvertButtonWorksAgainAfterAnAnswerThatCameWhileItWasHidden) {
  BootOnMap(0, 0);
  Tap("hearts");
  Tap("watch_advert");
  // The panel is hidden while the advert is open, so the unrewarded answer reaches a hidden panel.
  Hearth_Panel::Instance->Hide();
  Tap("advert_close");
  Frames(2);
  ASSERT_EQ(Hearts(), 0);

  Tap("hearts");
  WatchAdvert();
  EXPECT_EQ(Hearts(), 1);
}

TEST_F(HeartsInPlay, TheGemsPanelLeadsIntoTheLevelOrToHeartsWhenThereAreNone) {
  BootOnMap(300, 0);
  Tap("gems");
  Tap("play_for_gems");
  Tap("refill");
  Tap("close");
  EXPECT_EQ(Hearts(), 5);

  WaitForButton("play");
  Tap("gems");
  Tap("play_for_gems");
  WaitForScene("Puzzle");
}

}  // namespace
}  // namespace game
