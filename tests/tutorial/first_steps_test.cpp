#include <random>
#include <set>

#include "board/board_space.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/canvas.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/finger_anim.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/tutorial_master.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

using Steps = std::vector<std::string>;

const Steps kRoad{
    "01_0_match_tiles", "01_1_match_tiles", "01_2_match_tiles",       "02_0_use_shuffle",         "02_1_use_undo",
    "02_2_use_erase",   "01_3_upgrade_buy", "01_4_upgrade_customize", "01_5_upgrade_startpuzzle", "03_0_use_perk"};

// Plays as a newcomer does: follows the finger, and otherwise presses whatever leads on.
class FirstSteps : public GameTest {
 protected:
  static constexpr double kWholeRoad = 1500;

  Steps StepsDone() {
    Steps steps;
    for (const auto& event : Analytics("tutorial_step")) {
      for (const std::string& text : event.texts) {
        if (std::ranges::count(kRoad, text) > 0 && std::ranges::count(steps, text) == 0) steps.push_back(text);
      }
    }
    return steps;
  }

  static Ref<Node> FingerTarget() {
    const auto finger = CoroutineAnimations::Instance;
    return finger && finger->animStarted ? finger->GetStartingPoint() : nullptr;
  }

  void FollowFinger() {
    const Node& target = *FingerTarget();
    const bool isTile = target.layer == board_space::kBoardLayer;
    TapAt(FromScreen(isTile ? Vec2(Camera::main->WorldToScreen(target.position())) : CanvasToPixel(target.position())));
    Wait(0.3);
  }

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
    if (finger && finger->IsBusy()) return Wait(0.2);
    if (!FreeTiles().empty()) return TakeBestTile();
    Wait(0.5);
    if (!FingerTarget() && !(finger && finger->IsBusy())) TapWayOn();
  }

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
    if (!step.empty() && interrupted.insert(level + step).second) Relaunch();
  });
  EXPECT_GE(interrupted.size(), 10U);
}

TEST_F(FirstSteps, LeavingABetweenStageScreenDoesNotHoldUpTheNextScene) {
  Boot();
  WinStage();
  WaitForButton("continue");
  EnterLevel();
  EXPECT_TRUE(Within(10, [this] { return !FreeTiles().empty(); }));
}

TEST_F(FirstSteps, ATutorialThatIsCutShortGivesTheBoardAndTheMenuBack) {
  BootAtLevel(1, driver::Tutorials::On);
  WaitForText("Shuffle");
  EXPECT_TRUE(FreeTiles().empty());
  TutorialMaster::Instance->StopTutorial(0, true);
  Wait(2);
  EXPECT_FALSE(FreeTiles().empty());
  EXPECT_TRUE(CanTap("menu"));
  EXPECT_FALSE(FingerTarget());
}

TEST_F(FirstSteps, PlayWaitsForTheFirstUpgradeUnlessItIsBeyondThePlayersMeans) {
  for (const int gems : {500, 0}) {
    Preferences().RemoveAll();
    driver::SetPurse(*this, gems, 0);
    SetLevel(3, driver::Tutorials::On);
    Boot();
    Tap("play");
    Wait(0.3);
    EXPECT_EQ(Sees("COMPLETE TASK FIRST"), gems > 0);
    EXPECT_EQ(Within(5, [this] { return Scene() == "Puzzle"; }), gems == 0);
    Quit();
  }
}

TEST_F(FirstSteps, AStopCancelsADelayedFingerAndANewSpotlightOutlivesTheLast) {
  BootAtLevel(4);
  WaitForBoard();
  Node& target = Node::Create("target");
  const auto hint = target.Add<FingerAnim>(target);
  hint->TryStartNewAnimation({0, 0}, kFingerKeepsLayer, 0.5f, FingerType::UI);
  hint->TryToStopAnimation();
  Wait(1);
  EXPECT_FALSE(FingerTarget());
  hint->TryStartNewAnimation({0, 0}, kFingerKeepsLayer, 0.5f, FingerType::UI);
  Wait(1);
  EXPECT_TRUE(FingerTarget());

  MaskedOverlay& spotlight = *MaskedOverlay::Instance;
  spotlight.StartOverlayMask(target, 0);
  Wait(1);
  spotlight.StopOverlayMask();
  spotlight.StartOverlayMask(target, 0.1f);
  Wait(1);
  EXPECT_TRUE(spotlight.IsActive());
}

}  // namespace
}  // namespace game
