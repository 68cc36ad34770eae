/*
 * Checks tooltip bubbles on a bare scene, the rule for when the eye reminder is due, and that
 * reminder in the running game. The bubble tests start a tooltip at a target node, wait for it to
 * settle, then read the box, arrow and texts back from the scene tree. The schedule is tested as
 * plain data, without a scene.
 */
#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/widgets.hpp"
#include "tutorial/tooltips/eye_toggle_schedule.hpp"
#include "tutorial/tooltips/tooltip.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"

namespace game {
namespace {

class Tooltips : public EngineTest {
 protected:
  Tooltips() : _manager(Build([] { return BuildTooltips(SceneRoot()); })) {}

  void Show(TooltipType type, Vec2 at = {0, 0}) {
    Node& target = Node::Create("target");
    target.SetPosition({at, 0});
    _manager->StartTooltip(type, target);
  }

  // Skips inactive arrows and returns the first active one. With none active it throws, so callers
  // need no null check.
  const Node& ShownArrow() const {
    for (const auto& image : _manager->node().GetAllInChildren<Image>()) {
      if (image->node().name == "arrow" && image->node().IsActive()) return image->node();
    }
    throw std::runtime_error("The bubble shows no arrow");
  }

  Ref<TooltipManager> _manager;
};

TEST_F(Tooltips, EveryKindFitsItsBubbleAndTheScreenAndPointsAtItsTarget) {
  const Box2 screen = Box2::Around({0, 0}, CanvasSize());
  for (int kind = 1; kind <= static_cast<int>(TooltipType::HEARTS_MAX); ++kind) {
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
      // Puts the target 80 units in from both edges of a corner: with a screen.max of (540, 960),
      // corner (-1, 1) gives (-460, 880).
      const Vec2 at = corner * (screen.max - 80.0f);
      Show(static_cast<TooltipType>(kind), at);
      Wait(0.4);
      const Box2 box = RectOf(*_manager->node().Find("box")).WorldBounds();
      EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max) && !box.Contains(at)) << kind;
      EXPECT_EQ(widgets::OverflowingTexts(), std::vector<std::string>{});
      const Node& arrow = ShownArrow();
      // The arrow points along its own down axis, hence the minus. A dot product above 0.98 allows
      // about 11 degrees of error.
      EXPECT_GT(glm::dot(Vec2(-arrow.up()), glm::normalize(at - Vec2(arrow.position()))), 0.98f) << kind;
    }
  }
}

TEST_F(Tooltips, AnAlignedBubbleExtendsToOneSideOfItsTarget) {
  const Node& target = Node::Create("target");
  for (const auto [allignment, side] : {std::pair{Allignment::LEFT, 1}, {Allignment::RIGHT, -1}}) {
    // Goes past the manager straight to a tooltip, because Show offers no choice of alignment.
    _manager->tooltips.front()->StartTooltip({.defaultText = "Hello"}, {}, target, Direction::Up, allignment, false);
    Wait(0.4);
    EXPECT_GT(_manager->node().Find("box")->position().x * side, 100);
    EXPECT_NEAR(ShownArrow().position().x, 0, 1);
  }
}

TEST_F(Tooltips, ABubbleLivesItsOwnTimeAndSomeCloseOnATap) {
  Show(TooltipType::NO_INTERNET);
  Wait(0.9);
  Show(TooltipType::TUTORIAL_EYE_TOGGLE);
  TapAt({10, 10});
  // Long enough for the replaced NO_INTERNET bubble's time to run out, which must not close its
  // successor. The tap must not close this kind either.
  Wait(5);
  EXPECT_EQ(Texts(), std::vector<std::string>{"PREVIEW LOCATION HERE"});

  Show(TooltipType::NO_INTERNET);
  Wait(1.6);
  EXPECT_TRUE(Texts().empty());

  Show(TooltipType::VIP_PERKS);
  Wait(0.3);
  TapAt({10, 10});
  Wait(0.6);
  EXPECT_TRUE(Texts().empty());
}

TEST(EyeReminder, IsDueAtOnceThenEveryLevelThenLessAndLess) {
  const struct {
    EyeToggleTooltipSaveData saved;
    // The due levels are the saved third number plus a cooldown: 5 + 1 = 6, 6 + 10 = 16, 16 + 20 =
    // 36.
    int firstDueLevel;
  } cases[] = {{{0, 0, 0, 0}, 0}, {{0, 0, 5, 1}, 6}, {{1, 1, 6, 0}, 16}, {{1, 1, 16, 2}, 36}};
  EyeToggleSchedule schedule{.data = {.forcedLevelCooldown = {1}, .levelCooldown = {10, 15, 20}}};
  for (const auto& c : cases) {
    schedule.saveData = c.saved;
    EXPECT_FALSE(schedule.IsDue(c.firstDueLevel - 1));
    EXPECT_TRUE(schedule.IsDue(c.firstDueLevel));
  }
  // Three reminders use up the three level cooldowns, so no later level is due.
  schedule.saveData.currentReminderCount = 3;
  EXPECT_FALSE(schedule.IsDue(1000));
  EXPECT_FALSE(EyeToggleSchedule{}.IsDue(1000));
}

using EyeButton = GameTest;

TEST_F(EyeButton, IsPointedOutUntilItHasBeenPressed) {
  SetLevel(5);
  driver::SetLocationsReached(*this, {"PARK"});
  for (int id = 1; id <= 3; ++id) driver::SetPropDone(*this, "PARK", id);
  Boot();
  Tap("tab_upgrades");
  WaitForText("PREVIEW LOCATION HERE");
  Tap("eye");
  EXPECT_FALSE(Sees("PREVIEW LOCATION HERE"));
  SetLevel(6);
  Relaunch();
  Tap("tab_upgrades");
  // Polls for the full 8 seconds, so a reminder that appears late also fails the test.
  EXPECT_FALSE(Within(8, [this] { return Sees("PREVIEW LOCATION HERE"); }));
}

}  // namespace
}  // namespace game
