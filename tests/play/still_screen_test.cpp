// A frame that would show the picture of the one before is not presented, and whatever changes on screen is.
#include "board/tiles/puzzle_tile.hpp"
#include "core/game.hpp"
#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tween.hpp"
#include "engine/render/draw_list.hpp"
#include "meta/characters/character_path_behavior.hpp"
#include "monetisation/adverts/no_ads_model.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "platform/gl/renderer.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/finger.hpp"
#include "ui/catalogues/catalogues.hpp"
#include "ui/frame/view_system.hpp"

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

// The no-ads offer comes up over a board; here it is put over the home screen, where only its looks matter.
class PriceOnly final : public Object, public INoAdsModel {
 public:
  void Buy() override {}
  std::string GetPrice() const override { return "$1.99"; }
};

// Over a finished location whose customers walk on: a tab that hides it presents nothing, the shop only the frames
// in which its own sparkles move, and a dialog that lets the location show through each step of theirs. When the tab
// slides away, every frame of the slide is presented and the location shows where time has taken it, as a renderer
// that has kept nothing draws it.
TEST_F(StillScreen, WhatATabHidesCostsNothingAndShowsAgainAsItStands) {
  SetScreen(540, 960);
  SetLevel(12);
  SetLocationsReached(*this, {"PARK"});
  SetLocationDone(*this, "PARK");
  Boot();
  WaitForHome(*this);
  WatchFrames(Presenting::Drawn);
  Wait(0.5);
  const auto walkers = engine::FindAll<Character_Path_Behavior>();
  ASSERT_FALSE(walkers.empty());
  const auto places = [&walkers] {
    std::vector<Mat4> each;
    for (const auto& walker : walkers) AddPlaces(walker->node(), each);
    return each;
  };
  const auto showsLocation = [this] {
    return std::ranges::any_of(PresentedList().passes, [](const DrawPass& pass) { return !pass.meshes.empty(); });
  };
  const Node& strip = engine::FindAll<ViewSystem>().front()->node();
  const auto slide = [&](std::string_view tab) {
    Tap(tab);
    const auto [frames, presented] = FramesWhile([&] { return tween::IsTweening(strip); });
    EXPECT_GT(frames, 10) << tab;
    EXPECT_EQ(presented, frames) << tab;
  };

  for (const std::string_view tab : {"tab_map", "tab_settings"}) {
    slide(tab);
    Wait(0.5);
    const std::vector<Mat4> before = places();
    EXPECT_EQ(Presented([this] { Wait(1); }), 0) << tab;
    EXPECT_FALSE(showsLocation()) << tab;
    EXPECT_NE(places(), before) << tab << ": the customers stood still while hidden";
  }

  slide("tab_shop");
  Wait(0.5);
  int sparkling = 0;
  int presented = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const bool shown = Presented([this] { Frames(); }) == 1;
    presented += shown ? 1 : 0;
    sparkling +=
        std::ranges::any_of(InApp_Panel::Instance->node().GetAllInChildren<ParticleSystem>(),
                            [](const auto& each) { return each->node().IsActive() && each->particleCount() > 0; })
            ? 1
            : 0;
    EXPECT_FALSE(shown && showsLocation()) << "frame " << frame;
  }
  EXPECT_GT(sparkling, 50);
  EXPECT_EQ(presented, sparkling);

  slide("tab_home");
  Frames();
  DrawList list;
  DrawFrame(list);
  ASSERT_TRUE(list.ShowsSameAs(PresentedList()));
  EXPECT_LT(driver::ValuesApartFromAFreshRender(list, driver::OffscreenRenderer().Capture(list)), 40);

  // Both dialogs dim the location, which shows through them.
  Game::Instance()->VIPModel().ShowVIPDialog();
  Wait(1.5);
  const auto [vipSteps, vipMissed] = MovesAndMissed(walkers, 60);
  EXPECT_GT(vipSteps, 50);
  EXPECT_EQ(vipMissed, 0);
  EXPECT_TRUE(showsLocation());
  Tap("vip_close");
  Wait(1);
  PriceOnly price;
  NoAdsTempUIController noAds(MakeUIEntitiesCollection());
  noAds.ShowNoAdsDialog().Initialize(price, noAds);
  Wait(4);
  const auto [noAdsSteps, noAdsMissed] = MovesAndMissed(walkers, 60);
  EXPECT_GT(noAdsSteps, 50);
  EXPECT_EQ(noAdsMissed, 0);
  EXPECT_TRUE(showsLocation());
}

}  // namespace
}  // namespace game
