/*
 * Drives the developer tools as a developer would, by keys and taps in the running game, and
 * checks what they leave behind: text on screen, the wallet, the profile, saved preferences,
 * screen captures and the clipboard. Most tests boot at a chosen level, wait for the board or a
 * button, act through the debug panel and then read the state back. Taps run in the order listed,
 * and many depend on the one before having opened a panel or a tab. One test checks the arithmetic
 * of the progression bar without a game.
 */
#include "board/puzzle.hpp"
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "economy/progression/progression_rewards_settings.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/motion/state_machine.hpp"
#include "engine/scene/clock.hpp"
#include "level/content/data_utilities.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"
#include "meta/characters/cast.hpp"
#include "meta/loader.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "tools/debug/debug_level_selector.hpp"
#include "tools/overlays/developer_controls.hpp"
#include "tools/patterns/simulate_puzzle_gameplay.hpp"
#include "tools/tools_fixture.hpp"

namespace game {
namespace {

class DebugPanels : public ToolsTest {
 protected:
  static IUserProfile& Profile() { return Game::Instance()->Data().Profile(); }
  // The first part of the puzzle now being played. It needs a running scenario with its board
  // dealt, so tests wait for the board or a button of the level first.
  static Entity OnBoard() { return ScenarioRunner::Instance->startPuzzle()->puzzle()->parts.front(); }
  // Counts distinct tags, so many tiles of one kind count once.
  std::size_t KindsOnBoard() const {
    std::set<std::string> tags;
    for (const auto& tile : Tiles()) tags.insert(tile.tag);
    return tags.size();
  }
};

TEST_F(DebugPanels, WithTheSwitchOffNoToolActs) {
  // Not just 0 but 2 as well: a value other than 1 must not pass for on.
  for (const int value : {0, 2}) {
    SetConfig("debug_isEnabled", value);
    BootAtLevel(3);
    WaitForBoard();
    const int coins = Wallet().Get(ResourceType::Coin);
    EXPECT_FALSE(CanTap("debug"));
    for (const char* key : {"f1", "escape", "space"}) Key(key);
    // Called directly, past the panel that cannot be opened, so the tools themselves have to
    // refuse.
    DebugCurrencyHandler::AddCoinsDebug(5);
    Simulate_Puzzle_Gameplay::Run();

    EXPECT_FALSE(Sees("Developer tools"));
    EXPECT_EQ(clocks::TimeScale(), 1);
    EXPECT_TRUE(device.captures.empty());
    EXPECT_EQ(Wallet().Get(ResourceType::Coin), coins);
    EXPECT_FALSE(Files().Read("Resources/tlw_Game_Simulator.txt"));
    Quit();
  }
}

TEST_F(DebugPanels, KeysAndDisplaySwitchesAct) {
  SetScreen(1242, 2688);
  BootAtLevel(3);
  WaitForBoard();
  Key("escape");
  Key("space");
  // Undoes the pause that the first escape began, which is why the time scale is back at 1 below.
  Key("escape");
  EXPECT_EQ(device.captures, std::vector<std::string>{"SS_X_MAX0_.png"});
  EXPECT_EQ(clocks::TimeScale(), 1);

  Key("f1");
  // With the panel open no tile may be left free to tap.
  EXPECT_TRUE(FreeTiles().empty());
  // Wiping before adding makes the total known, whatever the wallet held: the 1000 seen below.
  TapAll({"wipe_coins", "add_coins", "test_tab", "wallet_on", "pattern_name_on", "finger_style", "close_debug"});
  // The switches have to survive a restart to be seen afterwards.
  Relaunch();
  EnterLevel();
  WaitForBoard();
  EXPECT_TRUE(Sees("Coin: 1000"));
  EXPECT_TRUE(Sees(OnBoard().puzzleData.name + " | EASY | ITEMS"));
  // The single tap before the restart left the style at 2. Two more go through 3 and back round to
  // 1.
  TapAll({"debug", "test_tab", "Finger Style 2", "Finger Style 3"});
  EXPECT_TRUE(Sees("Finger Style 1"));
}

TEST_F(DebugPanels, APauseEndsWithItsScene) {
  BootAtLevel(3);
  Tap("debug");
  Key("escape");
  Tap("pattern_editor");
  WaitForScene("Editor");
  // The game was paused when the scene changed, and the editor must not inherit that.
  EXPECT_EQ(clocks::TimeScale(), 1);
}

TEST_F(DebugPanels, TheMenuPlaysTheTestAnimationAndKeepsALog) {
  SetLevel(12);
  Boot();
  WaitForButton("play");
  const Ref<StateMachine> hero = Main_Char_Identity::Instance->node().Get<StateMachine>();
  Key("k");
  Wait(0.1);
  EXPECT_EQ(hero->state(), "test");
  // Nothing else is pressed: the animation has to find its own way back to idle.
  RunUntil([&] { return hero->state() == "idle"; });

  TapAll({"debug", "test_tab", "log", "mark", "copy_history", "vip_times"});
  // The line break before the words shows that the mark starts a line of its own in the copied
  // log.
  EXPECT_NE(device.clipboard.find("\nMarked at 20"), std::string::npos) << device.clipboard;
  EXPECT_TRUE(Sees("Period start"));
  // The last tap replaced the log's text with the times, so the mark is gone from the screen
  // though it is still on the clipboard.
  EXPECT_FALSE(Sees("Marked at"));
}

TEST_F(DebugPanels, JumpsToACampaignAndAMasterLevel) {
  BootAtLevel(399);
  TapAll({"debug", "level_up_10", "level_down_1"});
  // 399 + 10 - 1 = 408, and the label counts one higher than the profile does.
  EXPECT_TRUE(Sees("Level 409"));
  Tap("go_to_level");
  WaitForBoard();
  EXPECT_EQ(Profile().CampaignLevel(), 408);
  EXPECT_EQ(OnBoard().puzzleData, ScenarioRunner::SelectPuzzleByLevel(408, 0));

  TapAll({"debug", "level_up_10", "level_up_10"});
  // Twenty further on is 428. The campaign stops at 420 and the remaining 8 are the master level,
  // which the label again shows as one more.
  EXPECT_TRUE(Sees("Master 9"));
  Tap("go_to_level");
  WaitForBoard();
  EXPECT_EQ(Profile().CampaignLevel(), 420);
  EXPECT_EQ(Profile().MasterLevel(), 8);
  EXPECT_EQ(OnBoard().puzzleData.uid, Game::Instance()->Data().Puzzle().MasterMode().save.puzzles.UidAt(8, 0));
}

TEST(DebugJump, SetsTheProgressionBarForTheLevel) {
  using enum ProgressionRewardType;
  ProgressionRewardsSettings settings{.RewardsProgressSizes = {5, 5, 10}};
  settings.CalculateThresholdsForUnlocks();
  // Level 7 lies 2 into the second segment, since the first takes 5. Level 25 is past the 20 that
  // the sizes add up to, so the last segment of 10 repeats and it stands 5 into it.
  const std::map<int, RewardData> expected{
      {3, {5, 3, 2, Key}}, {7, {5, 2, 1, Backpack}}, {15, {10, 5, 4, Chest}}, {25, {10, 5, 4, Chest}}};
  for (const auto& [level, segment] : expected)
    EXPECT_EQ(DebugLevelSelector::ProgressRewardData(settings, level, level), segment) << level;
}

TEST_F(DebugPanels, WinsStagesAndLevelsFromAnyPoint) {
  BootAtLevel(12);
  WaitForBoard();
  Tap("debug");
  EXPECT_TRUE(Sees("Stage 1"));
  Tap("win_stage");
  WaitForPerkPick();
  Tap("debug");
  EXPECT_TRUE(Sees("Stage 2"));
  Tap("close_debug");

  // Winning has to work from a lost stage too, not only from one in play.
  LoseStage();
  TapAll({"debug", "win_stage"});
  WaitForPerkPick();
  TapAll({"debug", "win_level"});
  Wait(2);
  TapAll({"debug", "win_level"});
  Wait(2);
  // The level was won twice in a row from the panel, yet 12 may become only 13.
  EXPECT_EQ(Profile().CampaignLevel(), 13);
  EXPECT_FALSE(Sees("Select one perk"));
}

TEST_F(DebugPanels, SwitchingTutorialsOffLeavesTheFirstLevel) {
  BootAtLevel(0, driver::Tutorials::On);
  TapAll({"debug", "tutorials_off"});
  WinLevel();
  // One win accounts for one level, so switching the tutorials off must itself have moved the game
  // on from 0.
  EXPECT_EQ(Profile().CampaignLevel(), 2);
  EXPECT_EQ(Preferences().GetInt(A::TUTORIAL_DEBUG, 0), 1);
}

TEST_F(DebugPanels, TheTestModeBrowsesAndFiltersPatterns) {
  BootAtLevel(12);
  WaitForPerkPick();
  TapAll({"debug", "test_mode_on", "previous_pattern", "filters"});
  // Stepping back has landed on the last of all the patterns.
  EXPECT_TRUE(Sees("398/398"));
  Choose("filter_difficulty", 2);
  Tap("apply_filters");
  WaitForBoard();
  // The filter starts the count again at the first of the 70 that match.
  EXPECT_TRUE(Sees("1/70"));
  EXPECT_EQ(KindsOnBoard(), 10);
  TapAll({"debug", "items_down_1", "close_debug"});
  EXPECT_EQ(KindsOnBoard(), 9);

  Key("right");
  WaitForBoard();
  EXPECT_TRUE(Sees("2/70"));
  const std::size_t dealt = Tiles().size();
  LoseStage();
  Tap("again");
  WaitForBoard();
  // Playing again deals the same pattern from the start, with nothing on the belt and no tile
  // missing.
  EXPECT_TRUE(Belt().empty());
  EXPECT_EQ(Tiles().size(), dealt);

  // The newest patterns are all hard ones.
  const std::string kept = OnBoard().puzzleData.uid;
  Tap("filters");
  Choose("filter_difficulty", 0);
  Choose("filter_date", 1);
  TapAll({"apply_filters", "next_pattern"});
  EXPECT_TRUE(Sees("0/0"));
  // With no pattern left to show, the next button must leave the board as it is.
  EXPECT_EQ(OnBoard().puzzleData.uid, kept);

  TapAll({"debug", "test_mode_off"});
  WaitForPerkPick();
}

TEST_F(DebugPanels, TheTestModeTakesOverFromTheTutorial) {
  BootAtLevel(0, driver::Tutorials::On);
  WaitForBoard();
  TapAll({"debug", "test_mode_on"});
  WaitForBoard();
  const auto [header, body] = OnBoard();
  // The board has to hold the pattern exactly as it is stored under its header, with nothing left
  // of the tutorial's own arrangement.
  EXPECT_EQ(body, DataUtilities::ReadBody(header));
  EXPECT_EQ(std::ssize(Tiles()), body.tilesCount);
  EXPECT_TRUE(CanTap("booster_shuffle"));
}

TEST_F(DebugPanels, TheMenuPanelFinishesAndSwitchesLocations) {
  SetLevel(12);
  Boot();
  WaitForButton("play");
  const int gems = Wallet().Get(ResourceType::Gem);
  TapAll({"debug", "complete_all_tasks"});
  EXPECT_TRUE(Location_Progress_Bar::IsLevelCompleted);
  // Finishing the tasks from the panel must not change the gems.
  EXPECT_EQ(Wallet().Get(ResourceType::Gem), gems);
  EXPECT_EQ(Wallet().Get(ResourceType::Star), 15);

  TapAll({"debug", "prev_loc", "next_loc", "go_there"});
  // The loader is tested before it is read, because there may be none while the scenes change.
  RunUntil([] { return Loader::instance && Loader::instance->currentLvl == "BURGER"; });
}

}  // namespace
}  // namespace game
