/*
 * Checks the hints that point at things: the animated finger, the spotlight, the tap reminder and
 * a bird that flies in. The Hints fixture boots a level and waits for its board, after which the
 * tests place bare nodes as targets and start the shared animator on them directly. They then step
 * through frames to see where the finger goes and when it disappears. The animator is a single
 * instance, so a new animation takes over from the one before.
 */
#include "driver/fixture.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/finger.hpp"
#include "tutorial/hints/finger_anim.hpp"
#include "tutorial/hints/finger_tap_reminder.hpp"
#include "tutorial/hints/masked_overlay.hpp"
#include "tutorial/puzzle/tutorial_intermission.hpp"

namespace game {
namespace {

class Hints : public GameTest {
 protected:
  Hints() {
    BootAtLevel(4);
    WaitForBoard();
  }

  static CoroutineAnimations& Animator() { return *CoroutineAnimations::Instance; }

  // Makes a new node on each call, which lives until it is destroyed; the tests do that where its
  // end matters.
  static Node& PointAt(Vec2 position) {
    Node& point = Node::Create("point");
    point.SetPosition({position, 0});
    return point;
  }

  // The least and the greatest x that the node takes.
  Vec2 Sweep(const Node& node, int frames) {
    // One argument fills both components, so least and greatest start from the present x.
    Vec2 range(node.position().x);
    for (int frame = 0; frame < frames; ++frame) {
      Frames();
      range = {std::min(range.x, node.position().x), std::max(range.y, node.position().x)};
    }
    return range;
  }
};

TEST_F(Hints, AStopCancelsADelayedFingerAndANewSpotlightOutlivesTheLast) {
  Node& target = Node::Create("target");
  const auto hint = target.Add<FingerAnim>(target);
  hint->TryStartNewAnimation({0, 0}, kFingerKeepsLayer, 0.5f, FingerType::UI);
  // Stops the hint within its delay of half a second. The wait of one second would reveal a finger
  // that still came.
  hint->TryToStopAnimation();
  Wait(1);
  EXPECT_FALSE(Animator().animStarted);
  // The same call without a stop must show the finger, so the check above cannot pass merely
  // because the hint does not work.
  hint->TryStartNewAnimation({0, 0}, kFingerKeepsLayer, 0.5f, FingerType::UI);
  Wait(1);
  EXPECT_TRUE(Animator().animStarted);

  MaskedOverlay& spotlight = *MaskedOverlay::Instance;
  spotlight.StartOverlayMask(target, 0);
  Wait(1);
  spotlight.StopOverlayMask();
  // Starts again while the first spotlight may still be closing; the end of that one must not
  // switch the new one off.
  spotlight.StartOverlayMask(target, 0.1f);
  Wait(1);
  EXPECT_TRUE(spotlight.IsActive());
}

TEST_F(Hints, TheGlidingAndThePointingFingerRepeatUntilTheirTargetGoes) {
  const FingerReference& hand = FingerUI::Instance->reference;
  Node& goal = PointAt({100, 0});
  Animator().StartAnimation(AnimationType::MOVE, PointAt({-200, 0}), goal, 0, 0, kFingerKeepsLayer, 0, FingerType::UI);
  Wait(3);
  // The sweep starts after three seconds, so covering the full way from -200 to 100 shows that the
  // glide repeats.
  EXPECT_LT(glm::distance(Sweep(*hand.finger, 120), Vec2(-200, 100)), 1);

  const Node& pointing = *Animator().node().Find("finger_left");
  Animator().StartAnimation(AnimationType::POINT_LEFT, {}, goal, 0, 0, kFingerKeepsLayer, 0, FingerType::UI);
  Wait(3);
  EXPECT_TRUE(pointing.IsActive() && !hand.on->IsActive() && !hand.off->IsActive());
  // The finger that points left stays on the right of its goal: with the goal at x 100 it moves
  // between 99 and 198 beyond it.
  EXPECT_LT(glm::distance(Sweep(pointing, 120), Vec2(199, 298)), 1);

  // No stop is called from here on; the finger has to go because its target has.
  goal.Destroy();
  Wait(2);
  EXPECT_FALSE(Animator().animStarted || pointing.IsActive());
}

TEST_F(Hints, TheHandStaysOnScreenBesideEveryEdge) {
  constexpr float kInset = 130;
  const Box2 screen = Box2::Around({0, 0}, CanvasSize());
  const FingerReference& hand = FingerUI::Instance->reference;
  // The corners, and a target left of the edge whose fingertip is set off towards it.
  const std::pair<Vec2, float> cases[] = {{{-1, -1}, 0}, {{-1, 1}, 0}, {{1, -1}, 0}, {{1, 1}, 0}, {{0.5f, 0}, 110}};
  for (const auto& [corner, offset] : cases) {
    // The screen is centred on the origin, so its max is half its size. On a canvas 1080 wide,
    // corner 1 would give x = 540 - 130 = 410.
    Node& target = PointAt(corner * (screen.max - kInset));
    Animator().StartAnimation(AnimationType::TAP, target, {}, offset, 0, kFingerKeepsLayer, 0, FingerType::UI);
    for (int frame = 0; frame < 90; ++frame) {
      Frames();
      for (const Ref<Node>& pose : {hand.on, hand.off}) {
        // A hidden pose is not drawn, so where it lies does not matter.
        if (!pose->IsActive()) continue;
        const Box2 drawn = RectOf(*pose).WorldBounds();
        ASSERT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max)) << corner.x << ", " << corner.y;
      }
    }
    // Ends the animation before its target goes, so that the next case starts afresh.
    Animator().StopAnimation();
    target.Destroy();
  }
}

TEST_F(Hints, AReminderReturnsUntilItHasBeenPressedOftenEnough) {
  Node& button = PointAt({0, 0});
  button.Add<FingerAnim>(button);
  const auto reminder = button.Add<FingerTapReminder>();
  reminder->_remindTimes = 2;
  // With _remindTimes at 2 the finger comes back until two presses are counted: the first two
  // rounds show it and the third does not.
  for (const bool shows : {true, true, false}) {
    reminder->SetActivityValue(true, false);
    Wait(1);
    EXPECT_EQ(Animator().animStarted, shows);
    // The second argument marks the end as a press, which is what uses up a reminder.
    reminder->SetActivityValue(false, true);
    EXPECT_FALSE(Animator().animStarted);
  }
}

using MockingBird = EngineTest;

TEST_F(MockingBird, FliesInAnArc) {
  Node& bird = Node::Create("bird");
  bird.Add<Tutorial_Mocking_Bird>();
  Wait(1);
  EXPECT_LT(glm::distance(Vec2(bird.position()), Vec2(1.5f, 0.5f)), 0.05f);
}

}  // namespace
}  // namespace game
