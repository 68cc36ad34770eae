/*
 * Runs tweens and sequences on one node and checks where it stands after a given number of frames
 * or seconds. Callbacks made by `Note` append to the fixture's `log`, which shows which of them
 * fired and in what order. The end of a tween is compared exactly, while points along the way get
 * a tolerance.
 */
#include <gmock/gmock.h>

#include "driver/fixture.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

class Tweens : public EngineTest {
 protected:
  Action Note(std::string text) {
    return [this, text] { log.push_back(text); };
  }
  float x() const { return node.localPosition().x; }

  // Created while the fixture is constructed, so the engine must be up once the `EngineTest`
  // constructor is done.
  Node& node = Node::Create("node");
  std::vector<std::string> log;
};

TEST_F(Tweens, EveryEaseLandsExactlyAndOnTime) {
  const std::vector<Easing> eases{ease::InExpo, ease::OutBack{0.65f}, ease::InOutSine, ease::OutElastic{0.15f, 0.35f},
                                  ease::OutBounce};
  for (const Easing& easing : eases) {
    node.SetLocalPosition(Vec3(0.1f));
    const Tween move = tween::MoveLocal(node, Vec3(0.7f), 0.5f).Ease(easing).Delay(0.1f);
    // The delay and the move take 0.1 + 0.5 = 0.6 s, which is 36 frames of 1/60 s: still running
    // after 35, finished on the next.
    Frames(35);
    EXPECT_TRUE(move.IsRunning());
    Frames();
    EXPECT_FALSE(move.IsRunning());
    EXPECT_EQ(node.localPosition(), Vec3(0.7f));
  }
  tween::PunchScale(node, Vec3(0.5f), 0.3f);
  // A punch swings out by about the given amount, here towards 1.5, and has to return to exactly
  // 1.
  Frames(3);
  EXPECT_GT(node.localScale().x, 1.4f);
  Wait(0.3);
  EXPECT_EQ(node.localScale(), kOne);
}

TEST_F(Tweens, TheKillCallbackFollowsBothCompletionAndKilling) {
  tween::Scale(node, 2, 0).OnComplete(node, Note("done")).OnKill(node, Note("killed"));
  tween::Scale(node, 3, 9).Id("slow").OnComplete(node, Note("never")).OnKill(node, Note("killed by id"));
  Frames();
  tween::KillId("slow");
  // Nothing is left to kill by now, so no callback may fire a second time.
  tween::Kill(node);
  EXPECT_THAT(log, ElementsAre("done", "killed", "killed by id"));
}

TEST_F(Tweens, OnlyUnscaledWorkRunsWhileTimeStandsStill) {
  clocks::SetTimeScale(0);
  tween::MoveLocal(node, Axis::X, 1, 0.1f);
  tween::MoveLocal(node, Axis::Y, 1, 0.1f).Unscaled();
  // A delayed call runs on unscaled time without being asked to, unlike a tween.
  tween::DelayedCall(node, 0.1f, Note("delayed"));
  Wait(1);
  EXPECT_EQ(node.localPosition(), Vec3(0, 1, 0));
  EXPECT_THAT(log, ElementsAre("delayed"));
}

TEST_F(Tweens, ASequenceChainsItsMembersAndLoops) {
  const auto to = [&](float target) { return tween::MoveLocal(node, Axis::X, target, 1).Ease(ease::Linear); };
  for (const LoopStyle style : {LoopStyle::Restart, LoopStyle::Yoyo}) {
    node.SetLocalPosition(kZero);
    // One lap lasts 3 s: 0 to 10, a pause, then 10 to 30. At 2.5 s x is 20. At 3.5 s Restart is at
    // 5 on its way up again, while Yoyo has come back from 30 to 20.
    Sequence(node).Append(to(10)).AppendCallback(Note("between")).AppendInterval(1).Append(to(30)).Loops(2, style);
    Wait(2.5);
    EXPECT_NEAR(x(), 20, 1e-3);
    Wait(1);
    EXPECT_NEAR(x(), style == LoopStyle::Restart ? 5 : 20, 1e-3);
    Wait(3);
    EXPECT_EQ(x(), style == LoopStyle::Restart ? 30 : 0);
    EXPECT_FALSE(tween::IsTweening(node));
  }
  // Restart passes the callback going forward in both laps; the total of three leaves one for
  // Yoyo, whose second lap runs backward.
  EXPECT_THAT(log, ElementsAre("between", "between", "between"));
}

}  // namespace
}  // namespace engine
