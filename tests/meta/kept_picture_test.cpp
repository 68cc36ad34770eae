// A finished location's home view draws what stood still from a layer kept from the frame before, and lays the shadows
// of what moves over it. Every frame must look as a renderer that has kept nothing draws it: at rest with customers
// walking, in the whole frame that the view is owed when a swipe comes to rest, in the kept frames after it, and once
// the view has come back.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "driver/decorating.hpp"
#include "engine/render/draw_list.hpp"
#include "meta/characters/que_system.hpp"
#include "platform/gl/renderer.hpp"

namespace game {
namespace {

// As the tests of the kept layer on their own scenes allow: fewer than 40 values apart on their screen of 270 by 480
// pixels, and as many again for each such share of a larger screen.
constexpr double kMostDifferingAPixel = 40.0 / (270 * 480);

class LocationFrames {
 public:
  LocationFrames(const std::string& id, glm::ivec2 size) : _size(size) {
    _player.SetScreen(size.x, size.y);
    _player.SetLevel(12);
    SetLocationsReached(_player, {id});
    SetLocationDone(_player, id, 2);
    _player.Boot();
    WaitForHome(_player);
    Que_System::Instance->Customization_Seq_Toggle(true);
    _player.RunUntil([] { return !Que_System::Instance->customersInQue.empty(); });
  }
  LocationFrames(const LocationFrames&) = delete;
  LocationFrames& operator=(const LocationFrames&) = delete;
  ~LocationFrames() {
    for (const std::string& error : _player.Errors()) ADD_FAILURE() << "Caught: " << error;
  }

  // A frame through the renderer that keeps what it drew before, as the window draws one every frame.
  engine::Bitmap Frame() {
    _player.Frames();
    DrawFrame(_list);
    return driver::OffscreenRenderer().Capture(_list);
  }
  void ExpectAsIfDrawnWhole(const engine::Bitmap& kept, std::string_view when) const {
    EXPECT_LT(driver::ValuesApartFromAFreshRender(_list, kept), kMostDifferingAPixel * kept.width * kept.height)
        << when;
  }
  // A finger drags the view sideways and holds it there, then lets it spring back. Each time the view rests, the
  // frame that it is owed then and a kept one after it are compared.
  void SwipeAndRest(float by, std::string_view way) {
    constexpr int kSteps = 8;
    Vec2 finger = Vec2(_size) * Vec2(0.5f, 0.55f);
    _player.Press(finger);
    for (int step = 0; step < kSteps; ++step) {
      finger.x += by / kSteps;
      _player.Move(finger);
      Frame();
    }
    ExpectAsIfDrawnWhenItRests(fmt::format("turned {}", way));
    _player.Release();
    // The first frames of the spring back are drawn; the long and slowing rest of it is played without drawing, and
    // only its last step before the view rests is.
    for (int step = 0; step < kSteps; ++step) Frame();
    const engine::Mat4 start = View();
    engine::Mat4 last = start;
    for (int still = 0, frames = 0; still < kSteps; ++frames) {
      ASSERT_LT(frames, 1200) << "the view never came back to rest from " << way;
      _player.Frames();
      const engine::Mat4 now = View();
      still = now == last ? still + 1 : 0;
      last = now;
    }
    ASSERT_NE(last, start) << "the view did not spring back from " << way;
    ExpectAsIfDrawnWhenItRests(fmt::format("back from {}", way));
  }

 private:
  // The view of the pass with meshes, as the frame stands now.
  engine::Mat4 View() {
    DrawFrame(_list);
    const auto pass =
        std::ranges::find_if(_list.passes, [](const engine::DrawPass& each) { return !each.meshes.empty(); });
    return pass == _list.passes.end() ? engine::Mat4(0) : pass->viewProjection;
  }
  // Draws frames until one shows the view at rest, compares that one, and a kept one after it.
  void ExpectAsIfDrawnWhenItRests(const std::string& where) {
    engine::Bitmap rested = Frame();
    for (int frames = 0; driver::OffscreenRenderer().OwesStillFrame(); ++frames) {
      ASSERT_LT(frames, 60) << "the view still moves " << where;
      rested = Frame();
    }
    ExpectAsIfDrawnWhole(rested, "as the view comes to rest " + where);
    Frame();
    ExpectAsIfDrawnWhole(Frame(), "in a kept frame after the view rests " + where);
  }

  driver::Player _player;
  glm::ivec2 _size;
  engine::DrawList _list;
};

class KeptPicture : public testing::TestWithParam<std::tuple<std::string, glm::ivec2>> {};

TEST_P(KeptPicture, OfAFinishedLocationLooksAsAFreshOneAtRestAfterASwipeAndBack) {
  const auto& [id, size] = GetParam();
  LocationFrames location(id, size);
  // Customers walk in and out of the queue while the view rests.
  for (int i = 0; i < 3; ++i) location.Frame();
  location.ExpectAsIfDrawnWhole(location.Frame(), "at rest");
  location.SwipeAndRest(static_cast<float>(size.x) * 0.3f, "left");
  location.SwipeAndRest(static_cast<float>(size.x) * -0.3f, "right");
}

INSTANTIATE_TEST_SUITE_P(EveryLocationOnTwoScreens, KeptPicture,
                         testing::Combine(testing::ValuesIn(driver::AuthoredLocations()),
                                          testing::Values(glm::ivec2(540, 1170), glm::ivec2(1080, 2400))),
                         [](const testing::TestParamInfo<KeptPicture::ParamType>& info) {
                           const glm::ivec2 size = std::get<1>(info.param);
                           return fmt::format("{}_{}x{}", std::get<0>(info.param), size.x, size.y);
                         });

}  // namespace
}  // namespace game
