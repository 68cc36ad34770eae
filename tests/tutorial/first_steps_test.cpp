/*
 * Plays the tutorials from start to finish and under disturbance, and checks that the player is
 * led on and gets the board back. Act chooses one move at a time, the pointing finger first, and
 * WalkTheRoad repeats it until the last step of kRoad has been reported. StepsDone takes the
 * progress from the analytics events, so the tests judge the tutorials by what they report and by
 * what can be tapped. Several tests pass simply by reaching the end within the time limit.
 */
#include <random>
#include <set>

#include "board/board_space.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/canvas.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/bar/panel_boosters.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/puzzle/tutorial_backpack.hpp"
#include "tutorial/puzzle/tutorial_label.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

using Steps = std::vector<std::string>;

// In the order in which the steps are first reported, not sorted: the 02 steps fall between 01_2
// and 01_3.
const Steps kRoad{
    "01_0_match_tiles", "01_1_match_tiles", "01_2_match_tiles",       "02_0_use_shuffle",         "02_1_use_undo",
    "02_2_use_erase",   "01_3_upgrade_buy", "01_4_upgrade_customize", "01_5_upgrade_startpuzzle", "03_0_use_perk"};

// Plays as a newcomer does: follows the finger, and otherwise presses whatever leads on.
class FirstSteps : public GameTest {
 protected:
  static constexpr double kWholeRoad = 1500;

  // Keeps the first report of each step, in order of arrival. A step taught again after a relaunch
  // therefore counts once, and texts outside kRoad are ignored.
  Steps StepsDone() {
    Steps steps;
    for (const auto& event : Analytics("tutorial_step")) {
      for (const std::string& text : event.texts) {
        if (std::ranges::count(kRoad, text) > 0 && std::ranges::count(steps, text) == 0) steps.push_back(text);
      }
    }
    return steps;
  }

  // Null when there is no animator or its finger is not showing, so callers must check before they
  // use it.
  static Ref<Node> FingerTarget() {
    const auto finger = CoroutineAnimations::Instance;
    return finger && finger->animStarted ? finger->GetStartingPoint() : nullptr;
  }

  // Needs a finger on show. A tile on the board layer lies in the world and is converted by the
  // camera; other targets lie on the canvas.
  void FollowFinger() {
    const Node& target = *FingerTarget();
    const bool isTile = target.layer == board_space::kBoardLayer;
    TapAt(FromScreen(isTile ? Vec2(Camera::main->WorldToScreen(target.position())) : CanvasToPixel(target.position())));
    Wait(0.3);
  }

  // The order of the endings is the priority, whatever the order of the buttons: with both
  // "menu_close" and "stage_continue" on screen, the second is tapped. Ways forward come before
  // ways out.
  bool TapWayOn() {
    const auto buttons = Buttons();
    for (const std::string_view ending : {"continue", "claim", "play_on", "next", "perk_card_0", "close_introduction",
                                          "close", "decline", "play", "home"}) {
      const auto button = std::ranges::find_if(buttons, [&](const auto& b) { return b.name.ends_with(ending); });
      if (button == buttons.end()) continue;
      TapAt(button->centre);
      return true;
    }
    return false;
  }

  void Act() {
    const auto finger = CoroutineAnimations::Instance;
    if (FingerTarget()) return FollowFinger();
    // A finger that is busy but not yet showing is about to point somewhere, so a move now could
    // get ahead of the lesson.
    if (finger && finger->IsBusy()) return Wait(0.2);
    if (!FreeTiles().empty()) return TakeBestTile();
    Wait(0.5);
    // Looks again after the pause, as a finger may have appeared in the meantime and must not be
    // bypassed by pressing a button.
    if (!FingerTarget() && !(finger && finger->IsBusy())) TapWayOn();
  }

  // The condition given to RunUntil does the playing itself. It looks for the last step on every
  // fourth action, because StepsDone goes through the recorded events each time.
  void WalkTheRoad(const Action& meanwhile) {
    Boot();
    int actions = 0;
    RunUntil(
        [&] {
          Act();
          meanwhile();
          return ++actions % 4 == 0 && std::ranges::count(StepsDone(), kRoad.back()) > 0;
        },
        kWholeRoad);
    WaitForBoard();
  }
};

TEST_F(FirstSteps, TheFingerLeadsThroughEveryTutorial) {
  WalkTheRoad([] {});
  EXPECT_EQ(StepsDone(), kRoad);
  Wait(1);
  EXPECT_FALSE(Overlay::isOn);
}

TEST_F(FirstSteps, StrayTapsNeverBlockTheRoad) {
  // The fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
  std::mt19937 random(3);
  WalkTheRoad([&] { TapAt(Vec2(random() % 1080, random() % 1920)); });
}

TEST_F(FirstSteps, ARelaunchAtEachStepNeverBlocksTheRoad) {
  std::set<std::string> interrupted;
  WalkTheRoad([&] {
    // Once under each new finger, between-stage screen and backpack text.
    std::string step = CanTap("continue") ? "continue" : Sees("Use perks") ? "open backpack" : "";
    if (FingerTarget()) step = FingerTarget()->name;
    const std::string level = std::to_string(Game::Instance()->Data().Profile().CampaignLevel());
    // Level and step together form the key, such as "1continue". Relaunching once per key lets the
    // walk go on; without the set it would restart at the same step for ever.
    if (!step.empty() && interrupted.insert(level + step).second) Relaunch();
  });
  // Guards against a pass in which hardly any relaunch took place.
  EXPECT_GE(interrupted.size(), 10U);
}

TEST_F(FirstSteps, LeavingABetweenStageScreenDoesNotHoldUpTheNextScene) {
  Boot();
  WinStage();
  WaitForButton("continue");
  // Enters the level while the "continue" button is still waiting, instead of tapping it.
  EnterLevel();
  EXPECT_TRUE(Within(10, [this] { return !FreeTiles().empty(); }));
}

TEST_F(FirstSteps, ATutorialThatIsCutShortGivesTheBoardAndTheMenuBack) {
  BootAtLevel(1, driver::Tutorials::On);
  WaitForText("Shuffle");
  // Shows that the lesson really holds the board, so the free tiles after the stop are its doing.
  EXPECT_TRUE(FreeTiles().empty());
  TutorialMaster::Instance->StopTutorial(0, true);
  Wait(2);
  EXPECT_FALSE(FreeTiles().empty());
  EXPECT_TRUE(CanTap("menu"));
  EXPECT_FALSE(FingerTarget());
}

// Nothing remembers a finished tutorial, so a level played again teaches again.
TEST_F(FirstSteps, ARestartedLevelTeachesItsBoosterAgain) {
  constexpr std::string_view kLesson = "to mix up the tiles";
  BootAtLevel(1, driver::Tutorials::On);
  for (const int lesson : {1, 2}) {
    WaitForText(kLesson);
    // The text can appear before the finger, and FollowFinger needs the finger.
    RunUntil([] { return !!FingerTarget(); });
    FollowFinger();
    RunUntil([this] { return CanTap("menu"); });
    EXPECT_FALSE(Sees(kLesson));
    // One report after the first lesson and two after the second prove that the restart taught it
    // again.
    EXPECT_EQ(std::ranges::count(Analytics("tutorial_step"), "02_0_use_shuffle",
                                 [](const auto& event) { return event.texts.at(1); }),
              lesson);
    Tap("menu");
    Tap("quit");
    Tap("restart");
  }
}

TEST_F(FirstSteps, PlayWaitsForTheFirstUpgradeUnlessItIsBeyondThePlayersMeans) {
  for (const int gems : {500, 0}) {
    // Clears what the previous round stored. It has to come before the purse and the level are
    // set, or it would wipe them too.
    Preferences().RemoveAll();
    driver::SetPurse(*this, gems, 0);
    SetLevel(3, driver::Tutorials::On);
    Boot();
    Tap("play");
    Wait(0.3);
    // With 500 gems the upgrade can be bought, so play is held back with a message. With 0 it
    // cannot, and the puzzle must start.
    EXPECT_EQ(Sees("COMPLETE TASK FIRST"), gems > 0);
    EXPECT_EQ(Within(5, [this] { return Scene() == "Puzzle"; }), gems == 0);
    Quit();
  }
}

TEST_F(FirstSteps, WithoutTheSpotlightTheTutorialsDimTheScreenThemselves) {
  SetConfig("maskOverlayIsActive", 0);
  // Gathered over the whole walk, since the dimming shows only while the shuffle lesson is up.
  bool shuffleWasLit = false;
  WalkTheRoad([&] {
    if (MaskedOverlay::Instance) EXPECT_FALSE(MaskedOverlay::Instance->IsActive());
    if (Sees("Shuffle") && Overlay::isOn)
      shuffleWasLit |= CameraOverlay::Instance->currentState == CameraOverlay::OverlayObj::PUZZLE;
  });
  EXPECT_TRUE(shuffleWasLit);
  EXPECT_EQ(StepsDone(), kRoad);
  Wait(1);
  EXPECT_FALSE(Overlay::isOn);
}

TEST_F(FirstSteps, FrozenBoostersThawForTheirTutorialAndFreezeAgain) {
  SetConfigJson("boostersUnlockSettings", R"({"boosters":[{"name":"undo","lvl":5,"stg":1}]})");
  SkipPerkPicks();
  BootAtLevel(4, driver::Tutorials::On);
  WaitForBoard();
  // Frozen by hand before a tile goes to the belt, which gives the undo lesson something to take
  // back.
  Panel_boosters::Instance->FreezeBoosters();
  TakeUnmatched(1);
  RunUntil([] { return !!FingerTarget(); });
  EXPECT_FALSE(Panel_boosters::Instance->AreBoostersFrozen());
  FollowFinger();
  Wait(2);
  // The belt is empty because following the finger undid the one tile taken.
  EXPECT_TRUE(Belt().empty());
  EXPECT_TRUE(Panel_boosters::Instance->AreBoostersFrozen());
  EXPECT_FALSE(FreeTiles().empty());
}

TEST_F(FirstSteps, TheBackpackTutorialWaitsOutAFreezeAndCanOpenTheBackpackItself) {
  BootAtLevel(7, driver::Tutorials::On);
  WaitForBoard();
  BackpackController& backpack = *Panel_boosters::Instance->backpackController;
  // Makes the tutorial open the backpack itself, so the test does not tap it before it checks
  // IsOpen.
  TutorialMaster::Instance->node().GetInChildren<Tutorial_Backpack>()->open_Backpack_auto = true;
  backpack.Freeze();
  TakeUnmatched(2);
  Wait(3);
  // Free tiles show that no lesson has taken over the board during the freeze.
  ASSERT_FALSE(FreeTiles().empty());

  backpack.Unfreeze();
  Wait(3);
  TakeUnmatched(1);
  WaitForText("Use perks");
  EXPECT_TRUE(backpack.IsOpen());
  Tap("close");
  Wait(2);
  EXPECT_EQ(StepsDone(), Steps{"03_0_use_perk"});
  EXPECT_FALSE(FreeTiles().empty());
  EXPECT_FALSE(Overlay::isOn);
}

TEST_F(FirstSteps, TheMovedTilesArePointedOutOnceNothingElseIsLeft) {
  BootAtLevel(1, driver::Tutorials::On);
  // The comma operator plays one move and then tests for the step.
  RunUntil([this] { return Act(), std::ranges::count(StepsDone(), "02_2_use_erase") > 0; }, kWholeRoad);
  Wait(2);
  // Stashed tiles are the moved ones. They are left alone until the board has no others.
  const auto onTheBoard = [](const driver::SeenTile& seen) { return !seen.tile->_stashed; };
  while (std::ranges::any_of(Tiles(), onTheBoard)) {
    EXPECT_FALSE(FingerTarget());
    auto tiles = FreeTiles();
    std::erase_if(tiles, std::not_fn(onTheBoard));
    // Taking the greatest of an empty range is undefined, so the test has to stop here.
    ASSERT_FALSE(tiles.empty());
    // Prefers the tile whose tag is most frequent on the belt, which completes matches and keeps
    // the belt from filling up.
    TakeTile(std::ranges::max(tiles, {}, [this](const auto& seen) { return std::ranges::count(Belt(), seen.tag); }));
  }
  Wait(2);
  ASSERT_TRUE(FingerTarget());
  EXPECT_TRUE(Overlay::isOn);
  FollowFinger();
  Wait(1);
  EXPECT_FALSE(FingerTarget());
  EXPECT_FALSE(Overlay::isOn);
}

TEST_F(FirstSteps, ACaptionThatStaysUpCountsTheStages) {
  BootAtLevel(1, driver::Tutorials::On);
  RunUntil([] { return !!TutorialMaster::Instance; });
  TutorialMaster::Instance->node().GetInChildren<TutorialLabel>()->displayType = TutorialLabelDisplay::BetweenStages;
  // Awaited in this order while play goes on, so a caption that is skipped runs into the time
  // limit.
  for (const char* caption : {"Boosters Tutorial-1", "Tutorial 2-2", "Boosters Tutorial-2", "Tutorial 2-3"}) {
    RunUntil([&] { return Act(), Sees(caption); }, kWholeRoad);
  }
}

}  // namespace
}  // namespace game
