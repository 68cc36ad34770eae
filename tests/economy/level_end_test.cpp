/*
 * Follows a won level from its rewards to the next level or the map. Winning credits the rewards
 * at once, and the sequence of counters, fliers and chest then only shows them, which is why
 * several tests read the wallet right after WinAtOnce. SitThrough taps its way through that
 * sequence. The remaining tests cover damaged saves, master levels and leaving at awkward moments.
 * Levels count from zero here while titles count from one, so level 30 ends as "Level 31
 * Complete!".
 */
#include "economy/economy_fixture.hpp"
#include "economy/level_end/receiver.hpp"
#include "economy/level_end/session_record.hpp"
#include "economy/progression/progression_rewards_data.hpp"
#include "economy/progression/progression_rewards_model.hpp"
#include "economy/progression/progression_rewards_settings.hpp"
#include "engine/widgets/text.hpp"
#include "level/master/master_mode.hpp"
#include "level/scenario/scenario_stages_data.hpp"
#include "perks/bar/booster_label.hpp"
#include "perks/bar/panel_boosters.hpp"

namespace game {
namespace {

constexpr Vec2 kEmptySpot{540, 1100};

// Level numbers index the table from one. Level 90 takes the last entry, while a master level or
// an empty table gives 0.
TEST(LevelRules, GemsFollowTheTableAndNeverReadPastIt) {
  const std::vector table{1, 2, 3, 5};
  EXPECT_EQ(LevelGems({.number = 1}, table), 1);
  EXPECT_EQ(LevelGems({.number = 3}, table), 3);
  EXPECT_EQ(LevelGems({.number = 90}, table), 5);
  EXPECT_EQ(LevelGems({.number = 2, .isMaster = true}, table), 0);
  EXPECT_EQ(LevelGems({.number = 2}, {}), 0);
}

TEST(LevelRules, SegmentsLeadToTheKeyTheBackpackAndThenChests) {
  using enum ProgressionRewardType;
  struct Case {
    std::vector<int> sizes;
    int levelsWon;
    RewardData segment;
  };
  // After 16 wins, 3 went to the key and 4 to the backpack, which leaves 9 of the chest's 10.
  // After 40 wins the first chest is long past and a new segment starts at 0 instead of 3. A
  // segment of size 0 is skipped, and with no sizes at all a chest of size 1 remains.
  for (const Case& each : {Case{{3, 4, 10}, 0, {3, 0, 0, Key}}, Case{{3, 4, 10}, 3, {4, 0, 0, Backpack}},
                           Case{{3, 4, 10}, 16, {10, 9, 0, Chest}}, Case{{3, 4, 10}, 40, {10, 0, 0, Chest}},
                           Case{{3, 0, 10}, 3, {10, 0, 0, Chest}}, Case{{}, 5, {1, 0, 0, Chest}}}) {
    EXPECT_EQ(SegmentAfter(each.levelsWon, {.RewardsProgressSizes = each.sizes}), each.segment) << each.levelsWon;
  }
}

class LevelEnd : public EconomyTest {
 protected:
  // Winning it fills the first chest's segment.
  static constexpr int kChestLevel = 16;

  static const IProgressionRewardsData& Progression() { return Game::Instance()->Data().ProgressionReward(); }
  // The named node and its Receiver have to exist already, so call this once the level-end panel
  // is up.
  static std::string Counter(std::string_view name) {
    return SceneRoot().Find(name)->Get<Receiver>()->GetText()->text();
  }

  // Taps only where the sequence waits for it, unless `hurry` has a finger tapping all the time.
  void SitThrough(bool hurry = false) {
    // The check for the end comes first so that no tap falls on the finished screen. Claim is
    // pressed whenever it can be, since a tap on the empty spot does not press it.
    RunUntil([&] {
      if (Sees("Complete!")) return true;
      if (CanTap("claim")) Tap("claim");
      if (hurry || Sees("Tap to claim")) TapAt(kEmptySpot);
      return false;
    });
    Wait(1);
  }
};

// The parameter is the hurry flag of SitThrough: the same win is watched patiently and with
// constant tapping.
class LevelEndAtAnyPace : public LevelEnd, public testing::WithParamInterface<bool> {};

TEST_P(LevelEndAtAnyPace, PaysAndShowsTheSame) {
  Own(100, 3);
  BootAtLevel(30);
  WaitForBoard();
  const int undos = Charges(BoosterType::UNDO);
  // The level's own 10 coins and 5 gems are not multiplied, only what the perks add. Coins gain 10
  // + 15 * 2 = 40 and gems 5 + 1 * 2 * 3 = 11. The second multiplier, 5, does not count.
  Pack(PERKS::PERK_COINS, 15);
  Pack(PERKS::PERK_REWARDS_MULTIPLY, 2);
  Pack(PERKS::PERK_REWARDS_MULTIPLY, 5);
  Pack(PERKS::PERK_REWARDS_MULTIPLY_GEMS, 3);
  Pack(PERKS::PERK_GEMS, 1);
  Pack(PERKS::PERK_LIFE, 1);
  Pack(PERKS::PERK_BOOSTER_UNDO, 2);
  WinAtOnce();
  SitThrough(GetParam());

  EXPECT_EQ(Coins(), 100 + 10 + 15 * 2);
  EXPECT_EQ(Gems(), 5 + 1 * 2 * 3);
  EXPECT_EQ(Hearts(), 4);
  EXPECT_EQ(Charges(BoosterType::UNDO), undos + 2);
  EXPECT_EQ(Counter("won_coins"), "+40");
  EXPECT_EQ(Counter("won_gems"), "+11");
  EXPECT_EQ(Counter("won_hearts"), "1");
  // Unlike the counters above, the footer shows the total of charges held, not the gain.
  EXPECT_EQ(Counter("footer_undo"), std::to_string(undos + 2));
  EXPECT_TRUE(Shows("Level 31 Complete!"));
  EXPECT_TRUE(Shows("1/10"));
  const SessionRecord record = SessionRecord::Load().value();
  EXPECT_EQ(std::tuple(record._sessionCoins, record._sessionGems, record._sessionHearts), std::tuple(40, 11, 1));
}

INSTANTIATE_TEST_SUITE_P(Taps, LevelEndAtAnyPace, testing::Bool());

TEST_F(LevelEnd, NextChainsLevelsAndHomeFliesTheirGainsIntoTheHeader) {
  Own(100, 5);
  SetConfig("interstitial_min_level", 99);
  BootAtLevel(kCostlyLevel);
  WinAtOnce();
  DoubleTap("next");
  WaitForReload();
  WinAtOnce();
  WaitForText("Level 12 Complete!");
  // The record spans chained levels: the second win must keep the starting amount of the first, or
  // the header would later count up from 110.
  EXPECT_EQ(SessionRecord::Load().value()._startCoins, 100);

  Tap("home");
  WaitForScene("MainMenu");
  // The header first has to show the old 100 and only then 120, with 5 gems from each of the two
  // levels.
  RunUntil([this] { return Shows("100"); });
  RunUntil([this] { return Shows("120") && Shows("10"); });
}

TEST_F(LevelEnd, TheKeyTheBackpackAndAChestAreClaimed) {
  Own(0, 5);
  struct Case {
    int level;
    const char* title;
    int coins;
    int moves;
  };
  int claims = 0;
  // The save is carried from case to case, so the coins add up: 10 per level, and 50 more from the
  // chest. Levels 2, 6 and 16 are the wins that complete 3, 3 + 4 and 3 + 4 + 10 levels.
  for (const Case& each : {Case{2, "Location Unlocked", 10, 0}, Case{6, "Backpack Unlocked", 20, 0},
                           Case{kChestLevel, "Chest Rewards", 30 + 50, 2}}) {
    BootAtLevel(each.level);
    const int moves = Charges(BoosterType::ERASE);
    WinAtOnce();
    WaitForText(each.title);
    DoubleTap("claim");
    WaitForText("Complete!");
    RunUntil([&] { return !Sees(each.title); });
    EXPECT_EQ(Coins(), each.coins);
    EXPECT_EQ(Charges(BoosterType::ERASE), moves + each.moves);
    EXPECT_EQ(Progression().ProgressionRewardsGiven, ++claims);
    Quit();
  }
}

TEST_F(LevelEnd, TheFooterKeepsTheBarsOrderAndALockedBoosterGetsNoFlier) {
  BootAtLevel(30);
  WaitForBoard();
  std::vector<std::string> boosters{"undo", "shuffle", "move"};
  // The bar's order is taken from the screen, so the footer is compared with what the player saw
  // and not with a fixed list.
  std::ranges::sort(boosters, {},
                    [this](const std::string& name) { return WaitForButton("booster_" + name).centre.x; });
  WinAtOnce();
  WaitForText("1/10");
  EXPECT_TRUE(std::ranges::is_sorted(
      boosters, {}, [](const std::string& name) { return SceneRoot().Find("footer_" + name)->position().x; }));
  Quit();

  BootAtLevel(31);
  WaitForBoard();
  Pack(PERKS::PERK_BOOSTER_UNDO, 1);
  WinAtOnce();
  // Locked after the win but before the fliers start, so the perk is packed and paid while its
  // booster counts as locked.
  for (const auto& label : Panel_boosters::Instance->Boosters) label->isUnlocked = false;
  bool prompted = false;
  RunUntil([&] {
    // Latched, because the prompt may come and go before the end is reached.
    prompted = prompted || Sees("Tap to claim");
    return Sees("Complete!");
  });
  EXPECT_FALSE(prompted) << "the only perk was a locked booster's, so nothing is left to claim";
}

TEST_F(LevelEnd, OnlyTheMatchingTutorialIsCelebratedBriefly) {
  Boot();
  WinLevel();
  EXPECT_TRUE(Within(5, [this] { return CanTap("next"); }));
  EXPECT_TRUE(Shows("+10"));
  EXPECT_TRUE(Shows("1/3"));
  EXPECT_FALSE(Sees("Complete!"));

  Tap("next");
  WaitForText("Level 2");
  ScenarioRunner::Instance->DebugForceCompleteLevel();
  WaitForText("Level 2 Complete!");
}

TEST_F(LevelEnd, DamagedTalliesStillPayTheChest) {
  Own(0, 5);
  for (const auto key : {A::PROGRESSION_REWARDS_GIVEN, A::PROGRESSION_REWARDS_VARIANT}) {
    // One more reward on top of the largest int would wrap below zero, so the tally is checked to
    // stay positive. The variant lies past the table, pays the first row and moves on to 1.
    Preferences().SetInt(key, std::numeric_limits<int>::max());
  }
  BootAtLevel(kChestLevel);
  WinAtOnce();
  EXPECT_EQ(Coins(), 10 + 50);
  EXPECT_GT(Progression().ProgressionRewardsGiven, 0);
  EXPECT_EQ(Progression().ProgressionRewardsVariant, 1);
}

TEST_F(LevelEnd, AChestTableThatHasShrunkPaysItsFirstRow) {
  Own(0, 5);
  Preferences().SetInt(A::PROGRESSION_REWARDS_VARIANT, 9);
  // The stored variant 9 points past these two rows, so row 0 pays 7 coins on top of the level's
  // 10.
  SetConfig("progressionReward", R"({"RewardsProgressSizes":[3,4,10],"ChestRewards":[[7,1,0,0],[99,0,0,0]]})");
  BootAtLevel(kChestLevel);
  WinAtOnce();
  WaitForButton("claim");
  EXPECT_TRUE(Shows("+7"));
  EXPECT_EQ(Coins(), 17);
}

TEST_F(LevelEnd, TheLastCampaignLevelPaysAsOneAndTheNextAsAMasterLevel) {
  Own(0, 5);
  SetConfig("interstitial_min_level", 9999);
  Boot();
  const int last = MasterMode::GetLastCampaingLevelIndex();
  Quit();
  BootAtLevel(last);
  WinAtOnce();
  ASSERT_TRUE(MasterMode::IsMasterMode());
  WaitForText("Level " + std::to_string(last + 1) + " Complete!");
  // Winning the last campaign level already switches master mode on, yet its gems are still paid.
  // The master level that follows adds coins but leaves the gems at 5.
  EXPECT_EQ(std::pair(Coins(), Gems()), std::pair(10, 5));

  Tap("next");
  WaitForReload();
  WinAtOnce();
  WaitForText("Level 1 Complete!");
  EXPECT_TRUE(Shows("+20"));
  EXPECT_EQ(std::pair(Coins(), Gems()), std::pair(40, 5));
}

// Seconds after the win: before the panel, counting, fliers, the bar, the opening chest, and waiting for Claim.
class LeavingTheLevelEnd : public LevelEnd, public testing::WithParamInterface<std::tuple<double, bool>> {};

TEST_P(LeavingTheLevelEnd, KeepsEveryRewardOnce) {
  const auto [seconds, killed] = GetParam();
  Own(0, 5);
  BootAtLevel(kChestLevel);
  WaitForBoard();
  const int undos = Charges(BoosterType::UNDO);
  Pack(PERKS::PERK_COINS, 15);
  ASSERT_TRUE(ScenarioStagesData::Load());
  WinAtOnce();
  // The condition stays false on purpose, so this runs for the whole time and taps along whenever
  // asked.
  Within(seconds, [this] {
    if (Sees("Tap to claim")) TapAt(kEmptySpot);
    return false;
  });
  killed ? Kill() : Quit();
  Relaunch();

  EXPECT_EQ(Level(), kChestLevel + 1);
  // The coins are 10 for the level, 15 from the perk and 50 from the chest. No undo perk is
  // packed, so the six undos below belong to the chest as well.
  EXPECT_EQ(std::tuple(Coins(), Gems(), Hearts()), std::tuple(10 + 15 + 50, 5, 5));
  EXPECT_EQ(Charges(BoosterType::UNDO), undos + 6);
  EXPECT_FALSE(ScenarioStagesData::Load());
  EXPECT_EQ(Progression().ProgressionRewardsGiven, 1);
  // No claim may be left pending, or the chest would be handed out again after the relaunch.
  EXPECT_FALSE(Progression().RewardData);
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingTheLevelEnd,
                         testing::Combine(testing::Values(0, 2.4, 6, 8.5, 11, 15), testing::Bool()));

}  // namespace
}  // namespace game
