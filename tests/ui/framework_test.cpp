/*
 * Tests the shared interface layer: panels and the overlay, guarded buttons, settings, the scene
 * curtain, the safe area, seeded shuffles and easing curves. The Framework tests run the whole
 * game and reach its parts through their global instances, many of them from the level 10 board
 * that OpenBoard brings up. They act by taps or direct calls, let game time pass, then look at the
 * state. The shuffle and easing tests need no game and call the functions directly.
 */
#include <gmock/gmock.h>

#include "board/tiles/tile_touch.hpp"
#include "core/boot/scene.hpp"
#include "core/data/user_settings.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/buttons/btn_controller.hpp"
#include "ui/buttons/condition.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/effects/ease_utilities.hpp"
#include "ui/frame/canvases.hpp"
#include "ui/frame/transition.hpp"
#include "ui/input/input_model.hpp"
#include "ui/matrix_extensions.hpp"
#include "ui/panels/overlay.hpp"
#include "ui/panels/panel.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class Framework : public GameTest {
 protected:
  void OpenBoard() {
    SkipPerkPicks();
    BootAtLevel(10);
    WaitForBoard();
  }
  // The root is switched off before the panel is added, so the panel begins closed and a test
  // decides when it opens.
  static Ref<Panel> NewPanel() {
    Node& root = AddRect(*Canvases::instance->dialogs, "panel");
    root.SetActive(false);
    const Ref<Panel> panel = root.Add<Panel_Extended>();
    panel->closeable = true;
    return panel;
  }
  // Not the opposite of IsBoardFree: both demand that the overlay flag and the tile input agree.
  // If one changes without the other, both return false.
  static bool IsBoardBlocked() { return Overlay::isOn && !TileTouch::instance->node().activeSelf(); }
  static bool IsBoardFree() { return !Overlay::isOn && TileTouch::instance->node().activeSelf(); }
};

TEST_F(Framework, TheBoardStaysBlockedWhilePanelsDisplaceChainAndReopen) {
  OpenBoard();
  const Ref<Panel> first = NewPanel();
  const Ref<Panel> second = NewPanel();
  first->Show();
  second->Show();
  Wait(0.5);
  EXPECT_FALSE(first->IsLive());
  EXPECT_TRUE(IsBoardBlocked());

  // Opening second from first's node makes a chain: closing second brings first back, and the
  // board must stay blocked through the handover.
  second->Open(first->node());
  second->Close();
  Wait(0.5);
  EXPECT_TRUE(first->IsLive());
  EXPECT_TRUE(IsBoardBlocked());

  int closes = 0;
  first->OnClose.Add(first, [&] { ++closes; });
  first->Close();
  Frames(3);
  // A second Close soon after the first must not report OnClose again, and the Show that follows
  // must win over the closing still under way.
  first->Close();
  first->Show();
  Wait(0.5);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(first->IsLive());
  EXPECT_EQ(first->node().localScale(), kOne);

  first->Close();
  Wait(0.5);
  EXPECT_TRUE(IsBoardFree());
}

TEST_F(Framework, GuardsAreAskedByPriorityUntilOneRefusesAndOnlyForAReleaseOnTheButton) {
  // Notes its priority, then passes unless that priority is the refusing one. It keeps references
  // to the test's locals, so changing refuser between taps changes the guards already attached.
  struct Noting : BaseCondition {
    Noting(std::vector<int>& into, const int& refusing) : asked(into), refuser(refusing) {}
    bool IsValid() override { return asked.emplace_back(_priority) != refuser; }
    std::vector<int>& asked;
    const int& refuser;
  };
  constexpr int kAction = -1;
  std::vector<int> asked;
  int refuser = 5;
  OpenBoard();
  const auto button = theme::TextButton(*Canvases::instance->dialogs, "Guarded");
  // Added out of order, so being asked as 10, 5, 1 can come only from the priorities.
  for (const int priority : {5, 10, 1}) button.Guard<Noting>(priority, asked, refuser);
  button.OnPress([&] { asked.push_back(kAction); });
  device.hapticPulses = 0;

  Tap("guarded");
  // With refuser at 5, guard 10 passes, guard 5 refuses, and neither guard 1 nor the action is
  // reached. The exchange also empties the list for the next tap.
  EXPECT_THAT(std::exchange(asked, {}), ElementsAre(10, 5));
  EXPECT_EQ(device.hapticPulses, 1) << "a refused release still answers the finger";
  // No guard has priority 0, so all three pass and the action's -1 comes last.
  refuser = 0;
  Tap("guarded");
  EXPECT_THAT(std::exchange(asked, {}), ElementsAre(10, 5, 1, kAction));

  // A finger that slides off and a cancelled touch must neither ask the guards nor pulse: the
  // count stays at 2, one for each full tap.
  Press(WaitForButton("guarded").centre);
  Move({5, 5});
  Release();
  Press(WaitForButton("guarded").centre);
  Cancel();
  EXPECT_THAT(asked, ElementsAre());
  EXPECT_EQ(device.hapticPulses, 2);
}

TEST_F(Framework, AForcedActionWaitsForTheUpgradeTutorial) {
  for (const auto& [tutorials, expected] : {std::pair{driver::Tutorials::On, 0}, {driver::Tutorials::Off, 1}}) {
    SetLevel(3, tutorials);
    Boot();
    Wait(8);
    int actions = 0;
    theme::TextButton(*Canvases::instance->dialogs, "Forced").OnPress([&] { ++actions; }).controller->Force_Invoke();
    EXPECT_EQ(actions, expected);
    // Ends this run so that the next pass boots afresh with its own tutorial setting.
    Quit();
  }
}

TEST_F(Framework, AOneTimePushButtonActsOnceASecond) {
  OpenBoard();
  const auto button = theme::TextButton(*Canvases::instance->dialogs, "Once", {.behaviour = theme::Behaviour::General});
  button.general->isOneTimePush = true;
  int presses = 0;
  button.OnPress([&] { ++presses; });
  for (int i = 0; i < 3; ++i) Tap("once");
  EXPECT_EQ(presses, 1);
  Wait(1);
  Tap("once");
  EXPECT_EQ(presses, 2);
}

TEST_F(Framework, ASettingChangedInThePuzzleSurvivesARelaunch) {
  OpenBoard();
  for (const char* button : {"menu", "settings", "music_off"}) {
    // Gives the screen opened by the previous tap time to settle before the next button is looked
    // for.
    Wait(0.6);
    Tap(button);
  }
  EXPECT_TRUE(CanTap("music_on"));
  Tap("close");
  Wait(0.5);
  EXPECT_TRUE(IsBoardFree());

  Relaunch();
  // Fetched after the relaunch, so the values come from the new game and not from the one that
  // made the change.
  const IUserSettings& settings = Game::Instance()->UserSettingsModel().Data();
  EXPECT_FALSE(settings.IsMusicEnabled());
  EXPECT_TRUE(settings.AreSoundsEnabled());
}

TEST_F(Framework, TheSceneChangesOnceBehindTheCurtainAndForgetsItsAnimations) {
  OpenBoard();
  int loads = 0;
  scenes::activeChanged.Add(Game::Instance(), [&](const std::string&) { ++loads; });
  IInputModel& input = Game::Instance()->InputModel();
  // Left without its matching end on purpose: the scene change has to drop it.
  input.OnAnimation(true);
  Transition::Instance->StartCloseTransition(game::Scene::Menu);
  Wait(0.5);
  // Restart arrives while the curtain is already closing; the single load counted below shows that
  // it does not add a second scene change.
  Transition::Instance->Restart();
  EXPECT_EQ(Scene(), ScenesHelper::PuzzleSceneName);
  EXPECT_TRUE(Buttons().empty());

  WaitForScene(ScenesHelper::MenuSceneName);
  EXPECT_TRUE(Buttons().empty());
  RunUntil([] { return Transition::Instance->transitionFinished; });
  Wait(2);
  EXPECT_EQ(loads, 1);
  EXPECT_LT(input.LastTouchTime(), clocks::Time() - 2);

  // An end reported twice must not cancel the next animation's start.
  input.OnAnimation(false);
  input.OnAnimation(true);
  EXPECT_EQ(input.LastTouchTime(), clocks::Time());
}

TEST_F(Framework, AClosingDuringAnOpeningCancelsTheOpeningsLaterSteps) {
  OpenBoard();
  Transition::Instance->StartCloseTransition(game::Scene::None);
  // Lets a first closing finish, so that the opening starts from a closed curtain. Scene::None
  // keeps a scene change out of it.
  RunUntil([] { return !Transition::Instance->IsAnyTransitonActive(); });
  Transition::Instance->Open_Transition_Anim();
  Wait(0.3);
  int covered = 0;
  Transition::Instance->On_Close.Add(Transition::Instance, [&] { ++covered; });
  Transition::Instance->StartCloseTransition(game::Scene::None);
  // By now 0.8 seconds have passed since the opening began, but only 0.5 since the closing did.
  // The closing must still be running and not yet have reported On_Close.
  Wait(0.5);
  EXPECT_TRUE(Transition::Instance->IsAnyTransitonActive()) << "the opening's end must not end the closing";
  EXPECT_EQ(covered, 0);
  RunUntil([] { return !Transition::Instance->IsAnyTransitonActive(); });
  EXPECT_EQ(covered, 1);
}

TEST_F(Framework, TheSafeAreaGivesUpAtMostItsThresholdToANotch) {
  SetScreen(1080, 2400);
  // The area loses 0, 56 and 83 units: a notch more than twice as deep as 48 costs only 27 more,
  // because the loss is capped.
  for (const auto& [notch, height] : {std::pair{0, 2760}, {48, 2704}, {100, 2677}}) {
    SetNotch(notch);
    IsRunning() ? Relaunch() : Boot();
    Frames(2);
    const Box2 area = RectOf(*Canvases::instance->dialogs).WorldBounds();
    EXPECT_NEAR(area.size().y, height, 0.01) << notch;
    // The bottom edge stays at -1380 throughout, so the height is given up at the top alone.
    EXPECT_NEAR(area.min.y, -2760 / 2.0, 0.01) << notch;
  }
}

TEST(SeededShuffle, KeepsTheOrdersThatSavedProgressReliesOn) {
  const std::pair<unsigned, std::vector<int>> cases[]{
      {7, {1, 3, 2, 4, 0}}, {123, {0, 5, 4, 8, 3, 1, 7, 2, 9, 6}}, {456, {9, 5, 0, 3, 6, 4, 7, 1, 8, 2}}};
  for (const auto& [seed, expected] : cases) {
    // Sorting the expected order gives back the input, so {1, 3, 2, 4, 0} starts as {0, 1, 2, 3,
    // 4}. The standard fixes mt19937's numbers for a seed, which makes the exact orders testable.
    std::vector<int> list = expected;
    std::ranges::sort(list);
    std::mt19937 generator(seed);
    EXPECT_EQ(MatrixExtensions::ShuffleSeeded(list, generator), expected);
  }
}

TEST(SeededShuffle, ADrawThatRoundsUpToOneStaysInsideTheList) {
  // Seed 1's number 18,743,124 is so near 2^32 that it rounds to 1 in single precision.
  std::mt19937 generator(1);
  generator.discard(18'743'123);
  // The check draws from a copy, so the critical number is still next for the shuffle. A draw of 1
  // scaled by a length of 5 would give index 5, one past the end.
  std::mt19937 peek = generator;
  ASSERT_EQ(MatrixExtensions::RandomExclusive(peek), 1.0f);
  std::vector<int> list{0, 1, 2, 3, 4};
  EXPECT_THAT(MatrixExtensions::ShuffleSeeded(list, generator), ElementsAre(0, 3, 2, 1, 4));
}

TEST(EaseUtilities, RatesAreTheSlopesOfTheirCurves) {
  using namespace EaseUtilities;
  const std::pair<decltype(&Linear), decltype(&Linear)> curves[]{
      {EaseOutCubic, EaseOutCubicD},    {EaseInOutSine, EaseInOutSineD}, {EaseInExpo, EaseInExpoD},
      {EaseOutCirc, EaseOutCircD},      {EaseOutBack, EaseOutBackD},     {EaseOutBounce, EaseOutBounceD},
      {EaseOutElastic, EaseOutElasticD}};
  for (const auto& [curve, rate] : curves) {
    // Compares each rate with the slope measured across 0.001 on either side. A straight line from
    // 1 to 3 would give (1.402 - 1.398) / 0.002 = 2 at t = 0.2.
    for (const float t : {0.2f, 0.6f})
      EXPECT_NEAR(rate(1, 3, t), (curve(1, 3, t + 1e-3f) - curve(1, 3, t - 1e-3f)) / 2e-3f, 0.02);
  }
  // Halfway through, the spring is already past its end value of 1, so callers must expect
  // overshoot.
  EXPECT_NEAR(Spring(0, 1, 0.5f), 1.051, 1e-3);
}

}  // namespace
}  // namespace game
