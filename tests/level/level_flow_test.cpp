/*
 * Plays campaign levels from launch to victory and checks which stages come up, what is saved
 * about them and what the player can tap. The tests set preferences or remote config before a
 * launch, enter a level through the driver, and then look at the current ScenarioRunner, the board
 * and the saved stages. Those saved stages link the tests: a stage is generated once, remembered,
 * and replayed by later attempts until the level is won or the record is cleared. Reports of bad
 * data are counted through the analytics events.
 */
#include <gmock/gmock.h>

#include "board/puzzle.hpp"
#include "core/config/puzzle_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/records.hpp"
#include "level/content/data_utilities.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"

namespace game {
namespace {

using testing::ElementsAre;

// Has perk picks and skips, no mechanics, and a hard last stage.
constexpr int kLevel = 12;

class LevelFlow : public GameTest {
 protected:
  // Looked up anew at each call, because a restart replaces the runner. There must be a level in
  // play.
  static ScenarioRunner& Runner() { return *ScenarioRunner::Instance; }
  static int CampaignLevel() { return Game::Instance()->Data().Profile().CampaignLevel(); }
  static std::string TableUid(int stage) { return Game::Instance()->Settings().Puzzle().Campaign.UidAt(kLevel, stage); }
  static Data_Puzzle OnBoard() { return Runner().startPuzzle()->puzzle()->parts.front().puzzleData; }
  // Needs a saved record: value() fails when there is none, as after a won level.
  static std::vector<PuzzleParameters> SavedStages() { return ScenarioStagesData::Load().value().stagesParameters; }
  static int Coins() { return Wallet().Get(ResourceType::Coin); }
  static void SetCoins(int coins) {
    // Empties the purse before filling it, so the result is exact whatever the player had earned.
    Wallet().Remove(ResourceType::Coin, Coins(), ResourceFlow::DEBUG);
    Wallet().Add(ResourceType::Coin, coins, ResourceFlow::DEBUG);
  }

  int CountOfReports(std::string_view text) {
    // Counts the reports of the whole test so far, across relaunches, which is why callers compare
    // with a running total.
    return static_cast<int>(std::ranges::count_if(
        Analytics("custom_error"),
        [text](const driver::AnalyticsEvent& event) { return event.texts.at(0).find(text) != std::string::npos; }));
  }

  // As after an attempt that failed on the last stage.
  void BootWithTwoStagesBeaten(int level = kLevel) {
    // Set before the launch. With 2 stages beaten, the first two stages offer a skip and the third
    // does not.
    Preferences().SetInt(A::CURRENT_SCENARIO_LAST_COMPLETED_STAGE, 2);
    BootAtLevel(level);
    WaitForPerkPick();
  }
};

TEST_F(LevelFlow, AlternatesPicksAndStagesAndThenMovesOn) {
  SetLevel(kLevel);
  Boot();
  SetCoins(5000);
  const Object listener;
  std::string events;
  ScenarioRunner::PlayableStageChanged.Add(listener, [&](int stage) { events += std::to_string(stage); });
  ScenarioRunner::PlayableStageFinished.Add(listener, [&] { events += "f"; });
  EnterLevel();

  for (int stage = 0; stage < 3; ++stage) {
    WaitForPerkPick();
    EXPECT_TRUE(Sees("Level 13"));
    EXPECT_EQ(Sees("HARD"), stage == 2);
    // No stage of this level was beaten in an earlier attempt, so there is nothing to skip.
    EXPECT_FALSE(CanTap("skip_stage"));
    WaitForBoard();
    EXPECT_EQ(OnBoard().uid, TableUid(stage));
    EXPECT_EQ(Runner().parameters->_difficulty, stage == 2 ? PuzzleDifficulty::HARD : PuzzleDifficulty::EASY);
    WinStage();
  }
  WinLevel();
  // The run opens with stage 0, and each win announces the next number before it reports the
  // finish: 0, then 1f, 2f and 3f. The number 3 comes after the last stage, so listeners must
  // accept one past the end.
  EXPECT_EQ(events, "01f2f3f");
  EXPECT_EQ(CampaignLevel(), kLevel + 1);
  EXPECT_FALSE(ScenarioStagesData::Load());
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Preferences().GetInt(A::CURRENT_SCENARIO_LAST_COMPLETED_STAGE, -1), 0);
}

TEST_F(LevelFlow, ARestartAndARelaunchReplayTheSameStages) {
  SkipPerkPicks();
  BootAtLevel(kLevel);
  WinStage();
  WaitForBoard();
  // Another pattern and count than the table would give, so that only a replay can produce them.
  const PuzzleParameters planted(PuzzleDifficulty::EASY, "1661161899", 3, "planted");
  // Stage 1 is already on the board, so this changes just the record from which later attempts are
  // built.
  ScenarioStagesData::Remember(1, planted);
  const std::vector<PuzzleParameters> saved = SavedStages();

  const auto expectReplay = [&] {
    for (const PuzzleParameters& stage : saved) {
      WaitForBoard();
      EXPECT_EQ(OnBoard().uid, stage._uid);
      EXPECT_EQ(*StartPuzzle::totalItemCount, stage._items);
      // Stops on the planted stage, the last one saved. Winning it would generate a third stage
      // and the record would no longer equal the saved one.
      if (stage != planted) WinStage();
    }
    EXPECT_EQ(SavedStages(), saved);
  };

  const Ref<ScenarioRunner> firstAttempt = ScenarioRunner::Instance;
  Tap("menu");
  Tap("quit");
  Tap("restart");
  // The reference turns null once the old runner is gone. Without this wait the checks could still
  // look at the board of the first attempt.
  RunUntil([&] { return !firstAttempt; });
  expectReplay();

  Runner().RestartScenario();
  expectReplay();

  Relaunch();
  EnterLevel();
  expectReplay();
}

TEST_F(LevelFlow, APatternThatCannotBePlayedGivesWayToAnother) {
  SkipPerkPicks();
  SetLevel(kLevel);
  Boot();
  const Data_Puzzle header = ScenarioRunner::GetPuzzleByUid(TableUid(0)).value();
  Data_Puzzle_Content uneven = DataUtilities::ReadBody(header).value();
  // One tile short, the body still parses, but its tiles no longer form whole groups.
  uneven.tiles.pop_back();

  int reports = 0;
  for (const std::string& body : {std::string(), std::string("{\"tiles\":[]}"), std::string("[oops"), ToJson(uneven)}) {
    SCOPED_TRACE(body.substr(0, 20));
    Preferences().SetString(header.ID(), body);
    // Without this the replacement remembered in the round before would be replayed, and the
    // damaged pattern would not be tried again.
    ScenarioStagesData::Clear();
    EnterLevel();
    WaitForBoard();
    EXPECT_NE(OnBoard().uid, header.uid);
    EXPECT_EQ(OnBoard().difficulty, header.difficulty);
    // The replacement is what gets saved, so a restart brings back the same board and not another
    // draw.
    EXPECT_EQ(SavedStages().at(0)._uid, OnBoard().uid);
    EXPECT_EQ(CountOfReports("no playable pattern"), ++reports);
  }

  // A remembered stage may name a pattern that does not exist. The level must still be winnable,
  // with one report of the missing uid.
  ScenarioStagesData::Remember(0, {PuzzleDifficulty::EASY, "404", 5, "gone"});
  EnterLevel();
  WinStage();
  EXPECT_EQ(CountOfReports("404"), 1);

  // The table names a pattern that the ledger no longer holds.
  std::vector<Data_Puzzle> others = DataUtilities::HeadersOf(DataUtilities::ReadLedger().value());
  std::erase(others, header);
  DataUtilities::SaveLedgerData(others);
  ScenarioStagesData::Clear();
  // Read again, since the rounds above and the 404 case share the same log.
  reports = CountOfReports("no playable pattern");
  // The version is unchanged, so this launch keeps the shortened ledger and does not copy the
  // shipped one over it.
  Relaunch();
  EnterLevel();
  WaitForBoard();
  EXPECT_FALSE(ScenarioRunner::GetPuzzleByUid(header.uid));
  EXPECT_EQ(OnBoard().difficulty, header.difficulty);
  EXPECT_EQ(SavedStages().at(0)._uid, OnBoard().uid);
  EXPECT_EQ(CountOfReports("no playable pattern"), ++reports);
}

TEST_F(LevelFlow, AScenarioThatMakesNoSenseGivesWayToTheBuiltInOne) {
  SetLevel(kLevel);
  int reports = 0;
  // No scenario at all, a null one, and one with a step that is not accepted. Each falls back to
  // the same six steps and costs one report.
  for (const char* text : {R"({"_scnr":[]})", R"({"_scnr":[null]})", R"({"_scnr":[{"steps":[0,7]}]})"}) {
    SetConfig("scenarioRawData", text);
    Relaunch();
    EnterLevel();
    EXPECT_THAT(Runner().ScenarioDataInstance().steps, ElementsAre(100, 0, 100, 0, 100, 1)) << text;
    EXPECT_EQ(CountOfReports("ScenarioData incorrect"), ++reports);
  }
}

TEST_F(LevelFlow, PlaysScenariosOfOtherShapes) {
  // Differs from the built-in scenario in its length, its first and last steps and in having two
  // equal steps in a row.
  SetConfig("scenarioRawData", R"({"_scnr":[{"steps":[0,100,0,0,3]}]})");
  BootAtLevel(10);
  SetCoins(5000);
  WinLevel();
  EXPECT_EQ(CampaignLevel(), 11);
}

TEST_F(LevelFlow, APerkMakesTheNextStageHardForThatAttemptOnly) {
  BootAtLevel(kLevel);
  // The first attempt generates the stage, and the others replay it.
  for (const bool handicapped : {true, false, true, false}) {
    WaitForPerkPick();
    // Has to be set while the perk pick is up, before the stage is built.
    if (handicapped) Runner().DifficultyShift = 1;
    WaitForBoard();
    // Read after the board has come up. With a base of 8, a handicapped attempt gets 10 item kinds
    // and a plain one 5.
    const int base = Preferences().GetInt("prev_difficulty_median", 0);
    EXPECT_EQ(Runner().parameters->_difficulty, handicapped ? PuzzleDifficulty::HARD : PuzzleDifficulty::EASY);
    EXPECT_EQ(Runner().parameters->_items, handicapped ? base + 2 : base - 3);
    EXPECT_EQ(*StartPuzzle::totalItemCount > base - 3, handicapped);
    // Building the stage uses the shift up, so the next attempt starts without it, and its easy
    // result shows that the saved stage was not made hard.
    EXPECT_EQ(Runner().DifficultyShift, ScenarioRunner::kNoShift);
    EnterLevel();
  }
}

TEST_F(LevelFlow, IntroducesAMechanicOnceAndNotTooBriefly) {
  BootAtLevel(15);
  // At 2.6 seconds the introduction is visible but still locked. The 0.2 added below brings it to
  // 2.8, when a tap closes it.
  Wait(2.6);
  EXPECT_TRUE(Sees("Secret tile"));
  // The close button covers the screen, but takes no tap yet.
  TapAt(FromScreen(screen::Size() / 2.0f));
  EXPECT_TRUE(Sees("Secret tile"));
  Wait(0.2);
  Tap("close_introduction", 0);
  EXPECT_FALSE(Sees("Secret tile"));
  EXPECT_FALSE(CanTap("close_introduction"));

  Relaunch();
  EnterLevel();
  // Longer than the introduction needed above, so one that came up again would be open to a tap by
  // now.
  Wait(4);
  EXPECT_FALSE(CanTap("close_introduction"));
}

// Every stage holds secret and rope tiles, and a stage introduces its first mechanic alone.
TEST_F(LevelFlow, IntroducesOnlyTheFirstMechanicOfAStage) {
  const std::string shown = A::IS_MECHANICS_INTRODUCTION_SHOWN;
  SetConfig("mechanics_chance_story", R"([{"level_min":0,"chances":[[1000,100]]},{"level_min":500,"chances":[]}])");
  for (const bool secretShown : {false, true}) {
    SCOPED_TRACE(secretShown);
    Preferences().SetInt(shown + "MECHANIC_SECRET_TILE", secretShown ? 1 : 0);
    BootAtLevel(kLevel);
    // Long enough for the introduction to take the tap that closes it.
    Wait(3);
    EXPECT_EQ(CanTap("close_introduction"), !secretShown);
    EXPECT_EQ(Sees("Secret tile"), !secretShown);
    EXPECT_FALSE(Sees("Rope"));
    Quit();
    // The flag is set in both rounds, while that of the rope stays 0: a mechanic that was present
    // but not introduced keeps its introduction for later.
    EXPECT_EQ(Preferences().GetInt(shown + "MECHANIC_SECRET_TILE", 0), 1);
    EXPECT_EQ(Preferences().GetInt(shown + "MECHANIC_ROPE", 0), 0);
  }
}

TEST_F(LevelFlow, CoinsSkipBeatenStagesAndEachAttemptPaysMore) {
  BootWithTwoStagesBeaten();
  // Prices rise by 10 with each skip in an attempt, and the next attempt starts 10 higher: 50 and
  // 60, then 60 and 70. In the first round 110 coins become 60 and then 0.
  for (const auto& [first, second] : {std::pair(50, 60), std::pair(60, 70)}) {
    SetCoins(first + second);
    // The position is kept so that the second tap lands on the very same spot, as a double tap
    // does.
    const Vec2 finger = WaitForButton("skip_stage").centre;
    TapAt(finger);
    EXPECT_EQ(Coins(), second);
    // The next stage's button comes up partly under the finger, and turns it away for a moment.
    EXPECT_FALSE(CanTap("skip_stage"));
    TapAt(finger);
    EXPECT_EQ(Coins(), second) << "a double tap buys one skip";
    Wait(1);
    Tap("skip_stage");
    EXPECT_EQ(Coins(), 0);
    WaitForPerkPick();
    EXPECT_FALSE(CanTap("skip_stage"));

    WaitForBoard();
    EXPECT_EQ(OnBoard().uid, TableUid(2));
    // Skipped stages are recorded too, each with its own pattern from the table, so a later
    // attempt can replay them.
    ASSERT_EQ(SavedStages().size(), 3);
    for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(SavedStages()[stage]._uid, TableUid(stage));
    EnterLevel();
    WaitForPerkPick();
  }
}

TEST_F(LevelFlow, ASkipThatCannotBePaidOpensTheShopIfThereIsOne) {
  for (const int hasShop : {0, 1}) {
    SetConfig("inapp_enabled", hasShop);
    BootWithTwoStagesBeaten();
    // One coin short of the first price of 50.
    SetCoins(49);
    Tap("skip_stage");
    Wait(1);
    // The shop covers the button. Without a shop the button just stays, and in both cases neither
    // coins nor progress may change.
    EXPECT_EQ(CanTap("skip_stage"), !hasShop);
    if (hasShop) Tap("shop_close");
    WaitForButton("skip_stage");
    EXPECT_EQ(Coins(), 49);
    EXPECT_EQ(Runner().ScenarioProgress(), 0);
    Quit();
  }
}

}  // namespace
}  // namespace game
