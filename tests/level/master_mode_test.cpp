/*
 * Checks how master levels are drawn from the campaign and when a player's progress in them is
 * thrown away. MixMasterModePuzzles is tried alone, on locations spelled as letters, and the
 * remaining tests run the game past its last campaign level or launch it again after a change. The
 * pool, the place in it and the master level are saved, so each launch has to decide whether they
 * still fit the present configuration.
 */
#include "level/master/master_mode.hpp"

#include <gmock/gmock.h>

#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/master/master_mode_rules.hpp"
#include "level/scenario/scenario_runner.hpp"

namespace game {
namespace {

// A letter for each level; capitals are hard.
std::string Mixed(const std::vector<std::string>& locations, int hardEvery) {
  std::vector<LevelList> lists;
  for (const std::string& letters : locations) {
    lists.emplace_back();
    for (const char letter : letters) lists.back().push_back({{std::string(1, letter)}});
  }
  // The first test asks whether an entry is hard, and works because capitals sort before "a". The
  // second asks whether a slot must be hard: with hardEvery at 2, slots 1, 3 and 5.
  const HardLevelTests tests{[](const PuzzlesByLevel& entry) { return entry.uid[0] < "a"; },
                             [hardEvery](int level) { return (level + 1) % hardEvery == 0; }};
  std::string pool;
  for (const auto& entry : MixMasterModePuzzles(lists, MasterModePuzzleMixMethod::MIX_LEVELS, tests))
    pool += entry.uid[0];
  return pool;
}

TEST(MasterPool, TakesLocationsInTurnAndEndsOnAHardLevel) {
  // The easy letters a, h, p, b, i, q come from the three locations in turn. The last capital, I,
  // ends the pool, and c, d, j, k, r and s are left out, as no hard level is left to follow them.
  EXPECT_EQ(Mixed({"abAcBd", "hHiIjk", "pPqQrs"}, 2), "aAhBpHbPiQqI");
  EXPECT_EQ(Mixed({"aA", "hijklm", "pqP"}, 4), "ahpAiqjP");
  // Without a hard level the campaign order is kept, and the c that two locations share appears
  // once.
  EXPECT_EQ(Mixed({"abc", "cde"}, 2), "abcde") << "no hard level: a replay";
  EXPECT_EQ(Mixed({}, 2), "");
}

class MasterLevels : public GameTest {
 protected:
  static IUserProfile& Profile() { return Game::Instance()->Data().Profile(); }
  static const MasterModeSaveData& Saved() { return Game::Instance()->Data().Puzzle().MasterMode().save; }

  // Whether a launch takes away the master level that the player had.
  bool LaunchResets() {
    if (IsRunning()) Quit();
    // Written while the game is stopped, so that the launch finds it. Any number but 0 would do,
    // since 0 is what a reset leaves.
    Preferences().SetInt(A::CURRENT_MASTER_LEVEL, 9);
    Boot();
    return Profile().MasterLevel() == 0;
  }
};

TEST_F(MasterLevels, FollowTheLastCampaignLevelAndWrapRoundTheirPool) {
  SkipPerkPicks();
  BootAtLevel(419);
  Wallet().Add(ResourceType::Coin, 5000, ResourceFlow::DEBUG);
  WaitForText("Level 420");
  EXPECT_FALSE(MasterMode::IsMasterMode());
  WinLevel();
  EXPECT_TRUE(MasterMode::IsMasterMode());
  EXPECT_EQ(Profile().CurrentLevel(), 0);

  // A copy, because Saved() refers into the running game and the pool is needed after the Quit
  // below.
  const LevelList pool = Saved().puzzles.patterns;
  ASSERT_GT(pool.size(), 100);
  for (int level = 0; level < std::ssize(pool); ++level) {
    const bool isHard = ScenarioRunner::GetPuzzleByUid(pool[level].uid[2])->difficulty == PuzzleDifficulty::HARD;
    // A hard entry may stand only where the schedule wants a hard last stage, and each such place
    // must have one.
    EXPECT_EQ(isHard, ScenarioRunner::IsHardPuzzle(level, 2, false)) << level;
  }

  Quit();
  // Puts the player on the last entry, so one win has to take the index back to 0 while the master
  // level goes on to 1.
  Preferences().SetInt(A::CURRENT_MASTER_LEVEL_POOL_INDEX, static_cast<int>(pool.size()) - 1);
  Boot();
  EnterLevel();
  WaitForText("Master 1");
  EXPECT_EQ(ScenarioRunner::Instance->parameters->_uid, pool.back().uid[0]);
  WinLevel();
  EXPECT_EQ(Profile().CampaignLevel(), 420);
  EXPECT_EQ(Profile().MasterLevel(), 1);
  EXPECT_EQ(Profile().MasterPoolIndex(), 0);
}

TEST_F(MasterLevels, AreResetOnceForEachChange) {
  SetLevel(420);
  Boot();
  EXPECT_FALSE(LaunchResets());

  const std::vector<std::pair<std::string, std::string>> changes{
      {"location_sequence", "BURGER,PARK,GIFT,FARM,IT,CANDY,MAGIC,PET,SPORT"},
      {"location_sequence", "PARK,MOON,BURGER,GIFT,FARM,IT,CANDY,MAGIC,PET"},
      {"puzzle_starting_uids", R"({"puzzleUids":[]})"},
  };
  for (const auto& [key, text] : changes) {
    // Changes are not undone, so each is made on top of the one before. The first launch after it
    // resets and takes note, and the second finds nothing new.
    SetConfig(key, text);
    EXPECT_TRUE(LaunchResets()) << text;
    EXPECT_FALSE(LaunchResets()) << text;
  }
  // With the second sequence the campaign ends at index 369, where the test above has it end at
  // 419.
  EXPECT_EQ(MasterMode::GetLastCampaingLevelIndex(), 369);

  Quit();
  Preferences().SetString(A::CURRENT_VERSION, "0.9.0");
  EXPECT_TRUE(LaunchResets());
  EXPECT_FALSE(LaunchResets());
}

}  // namespace
}  // namespace game
