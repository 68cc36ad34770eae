/*
 * Runs clips, a state machine, particles and a trail on a small node tree and checks them at
 * chosen moments. The fixture's arm hangs under its body and is what the clips move, so its height
 * tells how far a clip has come, while the log collects cues and state changes in order. Waits add
 * up within a test, so changing one shifts every later expectation.
 */
#include <gmock/gmock.h>

#include "driver/fixture.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/state_machine.hpp"
#include "engine/motion/trail_renderer.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

class Motion : public EngineTest {
 protected:
  // A rest position away from zero shows whether a clip adds to the rest pose or replaces it.
  Motion() { arm.SetLocalPosition({5, 0, 0}); }

  // Raises the arm by `height` over a second.
  static std::shared_ptr<const KeyClip> Lift(std::string name, float height, bool loop = false) {
    return std::make_shared<KeyClip>(
        KeyClip{.name = name,
                .loop = loop,
                .tracks = {{"arm", Channel::Position, {{0, 0}, {1, kUp * height, ease::Linear}}}},
                .cues = {{0, name}}});
  }
  float Height() const { return arm.localPosition().y; }

  Node& body = Node::Create("body");
  Node& arm = body.AddChild("arm");
  std::vector<std::string> log;
};

TEST_F(Motion, ClipsMoveFromTheRestPoseQueueLoopAndHoldWhileDisabled) {
  const auto player = body.Add<ClipPlayer>(KeyClips{Lift("once", 2), Lift("round", -4, true)});
  player->cued.Add(body, [this](const std::string& cue) { log.push_back(cue); });
  player->Play("once");
  player->Queue("round");
  Wait(0.5);
  EXPECT_LT(glm::distance(arm.localPosition(), Vec3(5, 1, 0)), 0.01f);
  player->SetEnabled(false);
  Wait(3);
  EXPECT_NEAR(Height(), 1, 0.01f);
  player->SetEnabled(true);
  // Half a second finishes the first clip at 2. The loop then runs for 1.5 seconds, so it is
  // halfway through its second pass, at -2, and its cue at time 0 has fired twice.
  Wait(2);
  EXPECT_NEAR(Height(), -2, 0.1f);
  EXPECT_THAT(log, ElementsAre("once", "round", "round"));

  // The fade starts from the pose of the moment, so the height must not jump on the call itself.
  player->Play("once", 0.5f);
  EXPECT_NEAR(Height(), -2, 0.1f);
  Wait(2);
  EXPECT_EQ(Height(), 2);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_THROW(player->Play("unknown"), std::runtime_error);
}

TEST_F(Motion, AMachineFollowsTheTriggersItsStateHearsAtTheSpeedOfItsFloat) {
  struct Witness : StateBehaviour {
    explicit Witness(std::vector<std::string>& into) : log(into) {}
    // The state is still the old one during OnExit, as the expected "exit show" relies on.
    void OnEnter(StateMachine& machine) override { log.push_back("enter " + std::string(machine.state())); }
    void OnExit(StateMachine& machine) override { log.push_back("exit " + std::string(machine.state())); }
    std::vector<std::string>& log;
  };
  const auto machine = body.Add<StateMachine>({.clips = {Lift("show", 2)},
                                               .states = {{.name = "hidden"},
                                                          {.name = "show", .next = "shown", .speedFloat = "speed"},
                                                          {.name = "shown"},
                                                          {.name = "spin", .from = {"shown"}}},
                                               .floats = {{"speed", 1}}});
  machine->AddBehaviour("show", std::make_shared<Witness>(log));
  // From hidden, spin is not heard, as it may only come from shown, and it is not remembered for
  // later either. An unknown trigger is ignored, whereas the clip player throws on an unknown
  // name.
  for (const char* trigger : {"spin", "unknown", "show"}) machine->SetTrigger(trigger);
  Wait(0.5);
  EXPECT_EQ(machine->state(), "show");
  EXPECT_NEAR(Height(), 1, 0.05f);

  // Far past the clip's end in one frame: the arm must still stop at exactly 2 before the machine
  // moves on to shown.
  machine->SetFloat("speed", 9999);
  Frames(2);
  EXPECT_EQ(machine->state(), "shown");
  EXPECT_EQ(Height(), 2);
  EXPECT_THAT(log, ElementsAre("enter show", "exit show"));
  machine->SetTrigger("spin");
  Frames();
  EXPECT_EQ(machine->state(), "spin");
}

TEST_F(Motion, ParticlesRestartOnEnableOutliveAStopAndCanTakeTheirNodeWithThem) {
  const auto effect = arm.Add<ParticleSystem>({.burst = 5, .rate = 10, .duration = 5, .delay = 0.5f, .lifetime = 2});
  Wait(0.4);
  EXPECT_EQ(effect->particleCount(), 0);
  Wait(1.15);
  // 1.55 seconds less the delay leaves 1.05 of emission: the burst of 5 and 10 more.
  EXPECT_EQ(effect->particleCount(), 15);
  arm.SetActive(false);
  arm.SetActive(true);
  // Switching the node off and on cleared the particles and began the delay again, so just the new
  // burst is out when Stop comes.
  Wait(0.55);
  effect->Stop();
  Wait(1);
  EXPECT_EQ(effect->particleCount(), 5);
  effect->recipe.destroyWhenDone = true;
  // The burst is now past its lifetime of 2, and the arm goes with it; neither arm nor effect may
  // be used after this.
  Wait(1.1);
  EXPECT_EQ(body.childCount(), 0);
}

TEST_F(Motion, ATrailKeepsOnlyItsLastMoments) {
  const auto trail = arm.Add<TrailRenderer>();
  trail->time = 0.11f;
  for (int frame = 0; frame < 30; ++frame) {
    arm.SetLocalPosition(Vec3(frame));
    Frames();
  }
  // At 60 frames a second, ages of 0 to 6 frames reach 0.1 seconds and fit; a seventh would be
  // 0.117.
  EXPECT_EQ(trail->pointCount(), 7);
  Wait(0.2);
  EXPECT_EQ(trail->pointCount(), 1);
}

}  // namespace
}  // namespace engine
