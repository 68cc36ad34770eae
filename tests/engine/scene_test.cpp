/*
 * Steps a running engine frame by frame and checks the order in which nodes, components, scenes,
 * tweens, routines and events do their work. Many cases append strings to the fixture's `log` and
 * compare the whole of it, so an extra entry fails as surely as a missing one. `Take` empties the
 * log between steps; a case that reads `log` directly sees whatever has piled up since the last
 * `Take`. A `Ref` is tested as a boolean to learn whether its object still exists. `ErrorLines`
 * stands apart, working on plain descriptors without the engine fixture.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <thread>
#include <unistd.h>

#include "driver/fixture.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/errors.hpp"
#include "engine/scene/global.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Writes to a log it does not own, which therefore has to outlive the component's last hook. An
// entry is the node's name and the hook, such as "b enable".
class Probe : public Component {
 public:
  explicit Probe(Log& log) : _log(log) {}

 private:
  void Note(const char* hook) { _log.push_back(node().name + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

  Log& _log;
};

class Scenes : public EngineTest {
 protected:
  Log Take() { return std::exchange(log, {}); }
  Log log;
};

TEST_F(Scenes, HooksRunAfterTheLayoutIsBuiltAndInOrder) {
  Node& a = Instantiate([&](Node& parent) -> Node& {
    Node& root = parent.AddChild("a");
    root.Add<Probe>(log);
    root.AddChild("b").Add<Probe>(log);
    // Switched off while the layout is still being built, so its probe gets no hook at all: no
    // "hidden create" now and no "hidden destroy" at the end.
    root.AddChild("hidden").Add<Probe>(log)->node().SetActive(false);
    EXPECT_THAT(log, IsEmpty());
    return root;
  });
  EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("a start", "b start"));

  // Turned off twice, by its component and then by its node, the probe reports a single disable.
  // After that it hears neither focus nor pause, and the later destruction does not disable it
  // again.
  a.Find("b")->Get<Probe>()->SetEnabled(false);
  a.Find("b")->SetActive(false);
  Away(1);
  EXPECT_THAT(Take(), ElementsAre("b disable", "a blur", "a pause", "a focus", "a resume"));

  const Ref<Node> handle = a;
  a.Destroy();
  // The handle still holds right after `Destroy`; the hooks run and the object goes in the frame
  // that follows.
  EXPECT_TRUE(handle);
  Frames();
  EXPECT_THAT(Take(), ElementsAre("a disable", "a destroy", "b destroy"));
  // A node created afterwards must not bring the old handle back to life; using that handle throws
  // instead of reaching the newcomer.
  Node::Create("reuses the slot");
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->SetActive(true), std::logic_error);
}

TEST_F(Scenes, ALoadWaitsForActivationThenDisablesAllBeforeFreeingAndSparesWhatPersists) {
  scenes::Register("next", [&] { Node::Create("new").Add<Probe>(log); });
  for (const char* name : {"x", "y"}) Node::Create(name).Add<Probe>(log);
  const Ref<Node> kept = Node::Create("kept");
  kept->Persist();
  const auto load = scenes::LoadAsync("next", false);
  Frames(5);
  // Drops what x and y logged while the load was held, so that the next check sees nothing but the
  // change of scene.
  Take();
  EXPECT_EQ(load->progress, SceneLoad::kHeldProgress);
  EXPECT_EQ(Scene(), "");

  load->allowActivation = true;
  Frames();
  // Both old nodes are disabled before either is destroyed, and both are gone before the new scene
  // creates anything. "new start" is not due yet in this frame.
  EXPECT_THAT(Take(), ElementsAre("x disable", "y disable", "x destroy", "y destroy", "new create", "new enable"));
  EXPECT_EQ(Scene(), "next");
  EXPECT_TRUE(kept);
}

// Whichever piece of an object's work ends it, by itself or with its scene, none of its work runs in a later frame.
TEST_F(Scenes, WorkEndsSilentlyWithItsOwner) {
  scenes::Register("empty", [] {});
  Event<> event;
  for (const bool wholeScene : {false, true}) {
    for (const std::string ender : {"tween", "routine", "delay", "event"}) {
      SCOPED_TRACE(ender);
      const Ref<Component> victim = Node::Create("victim").Add<Component>();
      int calls = 0;
      // Each piece first touches the victim through its handle, which throws once the victim is
      // gone, and then counts itself. `kind == ender` compares text, as `ender` is a std::string;
      // the matching piece ends the owner from inside its own call.
      const auto work = [&, victim](const char* kind) {
        return [&, victim, kind] {
          victim->node().name += "!";
          ++calls;
          if (kind == ender) wholeScene ? scenes::Load("empty") : victim->node().Destroy();
        };
      };
      // The kill callback belongs to the scene root, not to the victim, so the victim's end does
      // not by itself take that callback's owner away.
      tween::MoveLocal(victim->node(), kOne, 1).OnUpdate(victim, work("tween")).OnKill(SceneRoot(), work("kill"));
      victim->After(0, work("delay"));
      // Due after 0.5 s, inside the 1.5 s wait below, so it would be counted there if it outlived
      // its owner.
      victim->After(0.5f, work("late"));
      event.Add(victim, work("event"));
      victim->StartRoutine([step = work("routine")]() -> Routine {
        while (true) {
          co_await NextFrame();
          step();
        }
      });
      event();
      Frames();
      ASSERT_FALSE(victim);

      // Work may still have run up to the frame that ended the victim, so the count starts again
      // from here.
      calls = 0;
      event();
      Wait(1.5);
      EXPECT_EQ(calls, 0);
    }
  }
}

TEST_F(Scenes, DeactivationStopsRoutinesButNotTweensOrDelayedCalls) {
  const Ref<Component> host = Node::Create("host").Add<Component>();
  // The part before the first `co_await` runs inside `StartRoutine` itself, even in a nested
  // routine. `Seconds(0)` still gives up the rest of the frame.
  const auto inner = [](Log& into) -> Routine {
    into.emplace_back("at once");
    co_await Seconds(0);
    into.emplace_back("a frame later");
  };
  const RoutineHandle routine = host->StartRoutine([&]() -> Routine {
    co_await inner(log);
    co_await Seconds(1);
    log.emplace_back("never");
  });
  EXPECT_THAT(Take(), ElementsAre("at once"));
  Frames();
  host->After(0.5f, [&] { log.emplace_back("delayed"); });
  tween::Scale(host->node(), 2, 0.5f);
  // The tween was started on the node and this names the component, so it does not stop the
  // scaling: the node still reaches 2 at the end.
  tween::Kill(host);

  host->node().SetActive(false);
  // Coming back on does not revive the routine. The node is then left inactive for the wait, which
  // the delayed call and the tween must get through.
  host->node().SetActive(true);
  EXPECT_FALSE(routine.IsRunning());
  host->node().SetActive(false);
  Wait(2);
  EXPECT_THAT(log, ElementsAre("a frame later", "delayed"));
  EXPECT_EQ(host->node().localScale(), Vec3(2));
}

TEST_F(Scenes, AnEventRunsASnapshotAndKeepsItsBindings) {
  Node& a = Node::Create("a");
  Node& b = Node::Create("b");
  Event<int> event;
  event.Bind(a, [&](int) { log.emplace_back("bound"); });
  event.Add(a, [&](int) {
    log.emplace_back("first");
    // The listener removes itself and "second" in the middle of a call. "second" still runs and
    // "joined" does not, because the call goes by the list as it stood at the start; "bound"
    // survives since it came through `Bind`.
    event.RemoveAll();
    event.Add(b, [&](int) { log.emplace_back("joined"); });
  });
  event.Add(b, [&](int) { log.emplace_back("second"); });
  event(1);
  EXPECT_THAT(Take(), ElementsAre("bound", "first", "second"));
  event(2);
  EXPECT_THAT(Take(), ElementsAre("bound", "joined"));
}

TEST_F(Scenes, OneFailureStaysOneFailure) {
  struct Failing : Component {
    void OnStart() override { throw std::runtime_error("failed hook"); }
  };
  const Ref<Component> host = Node::Create("host").Add<Failing>();
  // This tween lasts a second, far beyond the three frames run here. A total of four errors
  // therefore means that it was not called again after its first throw.
  tween::Value(host, 0, 1, 1, [](float) { throw std::runtime_error("failed tween"); });
  Post(host, [] { throw std::runtime_error("failed listener"); });
  host->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("failed routine");
  });
  host->After(0, [&] { log.emplace_back("the frame went on"); });
  Frames(3);
  EXPECT_EQ(TakeErrors("failed"), 4);
  EXPECT_THAT(log, ElementsAre("the frame went on"));
}

// A line longer than a pipe holds arrives whole, with its break. Where a line cannot go, it is lost and nothing else
// happens: the tests' `main` ignores SIGPIPE as every program's does.
TEST(ErrorLines, ArriveWholeOrAreLost) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  const std::string line = std::string(1 << 20, 'a') + "b";
  std::string received;
  // Reads on a second thread because the line is over a megabyte: the writer blocks as soon as the
  // pipe is full.
  std::thread reader([&] {
    std::array<char, 4096> bytes{};
    for (ssize_t count = 0; (count = read(ends[0], bytes.data(), bytes.size())) > 0;)
      received.append(bytes.data(), count);
  });
  EXPECT_TRUE(WriteLine(ends[1], line));
  // The reader's loop ends when `read` returns 0, which needs the writing end closed; joining
  // before this would wait forever.
  close(ends[1]);
  reader.join();
  close(ends[0]);
  // Compared inside EXPECT_TRUE so that a failure prints a size and not a megabyte of text.
  EXPECT_TRUE(received == line + '\n') << received.size() << " bytes";

  // Each write to this device fails with "no space left".
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  EXPECT_FALSE(WriteLine(full, "lost on a full disk"));
  close(full);
  EXPECT_FALSE(WriteLine(full, "lost on a closed descriptor"));
  ASSERT_EQ(pipe(ends.data()), 0);
  close(ends[0]);
  EXPECT_FALSE(WriteLine(ends[1], "lost in a pipe nobody reads"));
  close(ends[1]);
}

TEST_F(Scenes, StaticsStartAfreshInTheNextRun) {
  // A static local is initialised once per process, so the 7 seen after the restart has to be put
  // back by the engine.
  static Global<int> counter{7};
  static Ref<Node> remembered;
  counter = 8;
  remembered = Node::Create("old");
  Kill();
  Start();
  Node::Create("new");
  EXPECT_EQ(counter, 7);
  EXPECT_FALSE(remembered);
}

TEST_F(Scenes, ANodeKeepsItsWorldPoseUnderATurnedAndStretchedParent) {
  Node& parent = Node::Create("parent");
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalScale({2, 1, 2});
  Node& node = Node::Create("node");
  node.SetLocalEuler({90, 0, 0});
  node.SetLocalPosition({5, 0, 0});
  node.SetParent(parent, KeepWorld::Yes);
  EXPECT_LT(glm::distance(node.position(), Vec3(5, 0, 0)), 1e-5f);
  // Turned 90 degrees about X, the node's Y axis lies along the parent's Z, which is stretched by
  // 2, and its Z along the parent's unstretched Y. Undoing the stretch gives (0.5, 0.5, 1);
  // without the turn it would be (0.5, 1, 0.5).
  EXPECT_LT(glm::distance(node.localScale(), Vec3(0.5f, 0.5f, 1)), 1e-5f);
  EXPECT_LT(glm::distance(node.forward(), -kUp), 1e-5f);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 130, 300})), Vec3(20, 130, 300)), 1e-3f);
}

TEST_F(Scenes, RaysHitTheNearestLiveBoxAndTriggersTellOfOverlaps) {
  const auto box = [](const char* name, float height) -> Node& {
    Node& node = Node::Create(name);
    node.SetLocalPosition({0, height, 0});
    node.Add<BoxCollider>(Vec3(2, 0.2f, 2));
    return node;
  };
  Node& low = box("low", 1);
  Node& high = box("high", 2);
  const auto hit = [](Vec3 from, float length) {
    const auto found = physics::Raycast({from, -kUp}, length);
    return found ? found->node->name : "";
  };
  // The boxes reach 1 to each side, so 0.9 hits and 1.1 misses. Below, a ray of length 5 from
  // height 10 stops at 5, above both boxes.
  EXPECT_EQ(hit({0.9f, 10, 0}, 20), "high");
  EXPECT_EQ(hit({1.1f, 10, 0}, 20), "");
  EXPECT_EQ(hit({0, 10, 0}, 5), "");
  // Starts inside "high", which spans 1.9 to 2.1; a box that contains the origin is passed over.
  EXPECT_EQ(hit({0, 2, 0}, 20), "low");
  high.SetActive(false);
  EXPECT_EQ(hit({0, 10, 0}, 20), "low");

  const Ref<Trigger> trigger = Node::Create("trigger").Add<Trigger>();
  trigger->entered.Add(trigger, [&](Ref<BoxCollider> other) { log.push_back("in " + other->node().name); });
  trigger->exited.Add(trigger, [&](Ref<BoxCollider> other) { log.push_back("out " + other->node().name); });
  // Three positions give one entry and one exit: an overlap that goes on is not reported again.
  for (const float height : {0.0f, 0.1f, 5.0f}) {
    low.SetLocalPosition({0, height, 0});
    Frames();
  }
  EXPECT_THAT(log, ElementsAre("in low", "out low"));
}

}  // namespace
}  // namespace engine
