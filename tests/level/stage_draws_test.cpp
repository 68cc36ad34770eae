/*
 * Checks the numbers drawn for a stage: whether it is hard, how many item kinds it has and which
 * mechanics. The fixture only sets the level, and each test boots by itself, because remote tables
 * have to be in place before the launch. Item counts hang on one base per level, held until
 * didCompleteLevel is called, and the lists behind them are stored in preferences. Several tests
 * damage those lists or shorten the tables, and expect usable values all the same.
 */
#include <gmock/gmock.h>

#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "level/difficulty/stage_difficulty_core.hpp"
#include "level/mechanics/puzzle_mechanics_core.hpp"
#include "level/scenario/scenario_runner.hpp"

namespace game {
namespace {

using enum MECHANICS;
using enum PuzzleDifficulty;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class StageDraws : public GameTest {
 protected:
  StageDraws() { SetLevel(3); }

  static int Items(int level, int stage, PuzzleDifficulty difficulty) {
    return StageDifficultyCore::Instance().getStageInfo(level, stage, difficulty).difficulty;
  }

  // A medium stage shows exactly the level's base value.
  static std::vector<int> Bases(int from, int count) {
    std::vector<int> bases;
    for (int level = from; level < from + count; ++level) {
      // Lets go of the base of the level before. Without it the next level would show the old one
      // again, and after the loop the base of the last level stays in force.
      StageDifficultyCore::didCompleteLevel();
      bases.push_back(Items(level, 2, MEDIUM));
    }
    return bases;
  }

  static std::vector<PuzzleMechanic> Story(int level, int stage) {
    return Game::Instance()->PuzzleMechanicsCore().GetPuzzleMechanics(level, stage);
  }
  static std::vector<PuzzleMechanic> Master(int level, int stage) {
    return Game::Instance()->PuzzleMechanicsMasterMode().GetPuzzleMechanics(level, stage);
  }
};

TEST_F(StageDraws, HardStagesAreEveryFifthLastStageAndTheListedOnes) {
  Boot();
  std::vector<int> hard;
  for (int level = 0; level < 25; ++level) {
    if (ScenarioRunner::IsHardPuzzle(level, 2, true)) hard.push_back(level + 1);
    EXPECT_FALSE(ScenarioRunner::IsHardPuzzle(level, 1, true));
  }
  // Counted from 1: 10, 15, 20 and 25 follow the rule of five, and 7, 13 and 24 come from the
  // list. Level 5 is missing here and is hard only when the last argument is false, as the next
  // check shows.
  EXPECT_THAT(hard, ElementsAre(7, 10, 13, 15, 20, 24, 25));
  EXPECT_TRUE(ScenarioRunner::IsHardPuzzle(4, 2, false));
}

TEST_F(StageDraws, ItemCountsShareOneBaseThatEachBandSpreadsFairly) {
  Boot();
  const std::vector<int> band = Bases(5, 5);
  // The five levels of a band share out five fixed values, one each, and only their order is left
  // to chance.
  EXPECT_THAT(band, UnorderedElementsAre(7, 8, 8, 9, 9));

  // The base of level 9, the last of the band. It still holds for the draws below, as no level is
  // completed between them.
  const int base = band.back();
  EXPECT_EQ(Items(9, 0, EASY), base - 3);
  EXPECT_EQ(Items(9, 2, HARD), base + 2);
  std::set<int> second;
  // Only the second stage varies by itself, by 0 to 2 below the base.
  for (int draw = 0; draw < 100; ++draw) second.insert(Items(9, 1, EASY) - base);
  EXPECT_THAT(second, ElementsAre(-2, -1, 0));

  const std::vector<int> pastTable = Bases(189, 100);
  EXPECT_THAT(std::set(pastTable.begin(), pastTable.end()), ElementsAre(7, 8, 9, 10, 11));

  for (const std::string_view damaged : {"", "7_8", "7_x_8_9_9", "7__8_9_9", "0_0_0_0_0"}) {
    Preferences().SetString("filtered_num_list_5", damaged);
    // A stored list that cannot be used is replaced by one in the very same order as before, so
    // damage does not change a player's levels. Five zeros are well formed and still refused.
    EXPECT_EQ(Bases(5, 5), band) << damaged;
  }
  // A sound list is taken as it stands, first value for level 5 and last for level 9.
  Preferences().SetString("filtered_num_list_5", "4_5_6_7_8");
  EXPECT_THAT(Bases(5, 5), ElementsAre(4, 5, 6, 7, 8));
}

TEST_F(StageDraws, ItemCountsSurviveTablesThatAreTooShort) {
  struct Case {
    int campaignLevel;
    const char* table;
    int base;
  };
  constexpr int kMaster = 420;
  // The level chooses the mode, campaign at 3 and master at 420. The tables run out early, lack a
  // closing row, start at level 5 though level 0 is asked for, or are empty, in which case the
  // base is 7.
  for (const auto& [campaignLevel, table, base] : {
           Case{3, R"([{"level_min":0,"chances":[[8,10]]},{"level_min":20,"chances":[]}])", 8},
           Case{kMaster, R"([{"level_min":0,"chances":[[9,20]]}])", 9},
           Case{kMaster, R"([{"level_min":5,"chances":[]},{"level_min":5,"chances":[[10,100]]}])", 10},
           Case{kMaster, "[]", 7},
       }) {
    SetLevel(campaignLevel);
    SetConfig("difficulty_data_info", table);
    Boot();
    // All 12 levels must give the one value that the table still offers.
    EXPECT_EQ(Bases(0, 12), std::vector(12, base)) << table;
    Quit();
  }
}

TEST_F(StageDraws, MechanicsFollowTheSchedule) {
  Boot();
  EXPECT_THAT(Story(14, 0), IsEmpty());
  for (int stage = 0; stage < 3; ++stage)
    EXPECT_THAT(Story(15, stage), ElementsAre(PuzzleMechanic{MECHANIC_SECRET_TILE, 2 + stage}));
  EXPECT_THAT(Story(250, 0), IsEmpty());

  // Ten master levels hold each id once: nothing, the five mechanics and the four mixes.
  std::multiset<std::size_t> sizes;
  for (int level = 0; level < 10; ++level) {
    sizes.insert(Master(level, 2).size());
    // The order repeats after whole rounds of ten, so 110 levels later each level has the same
    // mechanics.
    EXPECT_EQ(Master(level + 110, 2), Master(level, 2));
  }
  EXPECT_THAT(sizes, ElementsAre(0, 1, 1, 1, 1, 1, 2, 2, 2, 2));
}

TEST_F(StageDraws, MechanicsSurviveTablesWithGaps) {
  // The first stage has an empty list, so it gets no mechanic even when the level has one.
  SetConfig("mechanics_info_story", R"({"mechanics_data":[{"id":1,"stage1":[],"stage2":[3],"stage3":[4]}]})");
  SetConfig("mechanics_chance_story", R"([{"level_min":2,"chances":[[1000,10]]},{"level_min":12,"chances":[]}])");
  SetConfig("mechanics_chance_mastermode", R"([{"level_min":0,"chances":[[1,100]]}])");
  Boot();
  // Level 1 lies before the first row, which starts at 2.
  EXPECT_THAT(Story(1, 1), IsEmpty());
  EXPECT_THAT(Story(2, 0), IsEmpty());
  EXPECT_THAT(Story(2, 1), ElementsAre(PuzzleMechanic{MECHANIC_SECRET_TILE, 3}));
  // A stage past the third uses the values of the third.
  EXPECT_THAT(Story(2, 7), ElementsAre(PuzzleMechanic{MECHANIC_SECRET_TILE, 4}));
  EXPECT_THAT(Story(9, 1), IsEmpty());
  EXPECT_THAT(Master(3, 1), IsEmpty());
}

}  // namespace
}  // namespace game
