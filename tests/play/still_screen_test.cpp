// A frame that would show the picture of the one before is not presented, and whatever changes on screen is.
#include "board/tiles/puzzle_tile.hpp"
#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tween.hpp"
#include "meta/characters/character_path_behavior.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/finger.hpp"

namespace game {
namespace {

class StillScreen : public GameTest {
 protected:
  // Those of the frames run by `play` that a window would present.
  std::int64_t Presented(const std::function<void()>& play) {
    const std::int64_t before = PresentedFrames();
    play();
    return PresentedFrames() - before;
  }
  // Until a frame shows nothing new.
  void Settle() {
    RunUntil([this] { return Presented([this] { Frames(); }) == 0; });
  }
  // Runs that many frames and answers in how many some part of those nodes moved, and how many of those were not
  // presented.
  template <class Part>
  std::pair<int, int> MovesAndMissed(const Refs<Part>& parts, int frames) {
    const auto places = [&] {
      std::vector<Mat4> each;
      for (const Ref<Part>& part : parts) AddPlaces(part->node(), each);
      return each;
    };
    int moves = 0;
    int missed = 0;
    for (int frame = 0; frame < frames; ++frame) {
      const std::vector<Mat4> before = places();
      const std::int64_t presented = Presented([this] { Frames(); });
      if (places() == before) continue;
      ++moves;
      if (presented != 1) ++missed;
    }
    return {moves, missed};
  }
  // A hidden node counts as shrunk to nothing.
  static void AddPlaces(const Node& node, std::vector<Mat4>& places) {
    places.push_back(node.IsActive() ? node.worldMatrix() : Mat4(0));
    for (const Node* child : node.children()) AddPlaces(*child, places);
  }
  // Runs frames while the condition holds, and answers how many ran and how many of those were presented.
  std::pair<int, std::int64_t> FramesWhile(const std::function<bool()>& condition) {
    int frames = 0;
    const std::int64_t presented = Presented([&] {
      for (; condition(); ++frames) Frames();
    });
    return {frames, presented};
  }
};

TEST_F(StillScreen, ABoardAtRestPresentsNothingAndEachChangeOnItBringsItsFrame) {
  BootAtLevel(3);
  WaitForBoard();
  WatchFrames();
  Settle();
  EXPECT_EQ(Presented([this] { Wait(1); }), 0);

  // The press lifts the tile in its own frame, and its flight to the belt shows in every frame.
  const driver::SeenTile tile = FreeTiles().front();
  EXPECT_EQ(Presented([&] { Press(tile.centre); }), 1);
  EXPECT_EQ(Presented([this] { Release(); }), 1);
  const auto [flying, presentedInFlight] = FramesWhile([&] { return tween::IsTweening(tile.tile->node()); });
  EXPECT_GT(flying, 5);
  EXPECT_EQ(presentedInFlight, flying);
  Settle();

  Wallet().Add(ResourceType::Coin, 1, ResourceFlow::DEBUG);
  EXPECT_EQ(Presented([this] { Frames(); }), 1);
  EXPECT_TRUE(Sees("201"));
  Settle();
  EXPECT_EQ(Presented([this] { Wait(1); }), 0);

  // Both the button's press and the panel's opening show at once.
  const driver::SeenButton menu = WaitForButton("menu");
  EXPECT_EQ(Presented([&] { TapAt(menu.centre); }), 2);
  EXPECT_EQ(Presented([this] { Frames(); }), 1);
  WaitForButton("close_menu");
  Settle();
  EXPECT_EQ(Presented([this] { Wait(1); }), 0);

  SetScreen(1080, 2400);
  EXPECT_EQ(Presented([this] { Frames(); }), 1);
  Settle();

  // The window's picture is gone while away, so the return draws again though nothing has changed.
  EXPECT_EQ(Presented([this] { Away(5); }), 1);
  EXPECT_EQ(Presented([this] { Frames(); }), 0);
}

TEST_F(StillScreen, EachStepOfACharacterIsPresented) {
  SetLevel(12);
  SetLocationsReached(*this, {"PARK"});
  Boot();
  WaitForHome(*this);
  WatchFrames();
  const auto walkers = engine::FindAll<Character_Path_Behavior>();
  ASSERT_FALSE(walkers.empty());
  const auto [steps, missed] = MovesAndMissed(walkers, 60);
  EXPECT_GT(steps, 50);
  EXPECT_EQ(missed, 0);
}

TEST_F(StillScreen, EachMoveOfTheFirstBoardsFingerIsPresented) {
  BootAtLevel(0, driver::Tutorials::On);
  RunUntil([] { return CoroutineAnimations::Instance && CoroutineAnimations::Instance->animStarted; });
  WatchFrames();
  // It is pressed and lifted again, over and over.
  const auto [moves, missed] = MovesAndMissed(engine::FindAll<HintFinger>(), 120);
  EXPECT_GE(moves, 4);
  EXPECT_EQ(missed, 0);

  // Its taps throw sparkles, which show in every frame that they live.
  const auto sparkling = [] {
    return std::ranges::any_of(engine::FindAll<ParticleSystem>(),
                               [](const auto& each) { return each->node().IsActive() && each->particleCount() > 0; });
  };
  RunUntil(sparkling);
  const auto [frames, presented] = FramesWhile(sparkling);
  EXPECT_GT(frames, 5);
  EXPECT_EQ(presented, frames);
}

}  // namespace
}  // namespace game
