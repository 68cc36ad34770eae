// What every location must live up to. A new location file is picked up by itself.
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/widgets.hpp"
#include "meta/camera/framing.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/home_fixture.hpp"
#include "meta/upgrades/upgrade_ui_item.hpp"

namespace game {
namespace {

constexpr int kMostDrawCalls = 120;
constexpr int kMostTriangles = 80'000;
// 15 props plus the two customers that the queue holds beyond the bought ones.
constexpr std::size_t kFullQueue = 17;

class Location : public HomeTest, public testing::WithParamInterface<std::string> {
 protected:
  void BootFinished(int option) {
    SetLocationsReached(*this, {GetParam()});
    SetLocationDone(*this, GetParam(), option);
    BootHome();
    // When a location fails to load the first one stands in, with 15 props of its own, so without
    // this check the tests could measure the wrong location and pass.
    ASSERT_EQ(Reported("failed to load"), 0);
    ASSERT_EQ(Upgrades_Manager::Instance->upgrades_list.size(), 15U);
  }

  // In canvas units, through the real camera.
  static Box2 OnScreen(int id) {
    const auto [min, max] = Prop(id).upgrade_data.bounds;
    // Starts inside out, so the first corner sets both ends.
    Box2 box{Vec2(1e9f), Vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of the number pick the lower or upper bound on each axis: corner 5 gives 1, 0, 1,
      // which is upper x, lower y and upper z.
      const Vec3 point = glm::mix(min, max, Vec3(corner % 2, corner / 2 % 2, corner / 4));
      const Vec2 seen = PixelToCanvas(Camera::main->WorldToScreen(point));
      box = {glm::min(box.min, seen), glm::max(box.max, seen)};
    }
    return box;
  }
};

TEST_P(Location, EveryDotLiesOnItsPropAndOpensACloseUpAboveThePanel) {
  BootFinished(0);
  Tap("tab_upgrades");
  Wait(1);
  for (const int height : {2400, 1920}) {
    SCOPED_TRACE(testing::Message() << "1080x" << height);
    SetScreen(1080, height);
    Wait(0.1);
    for (int id = 1; id <= 15; ++id) {
      const auto dot = FindButton("dot_" + std::to_string(id));
      ASSERT_TRUE(dot) << "prop " << id;
      // Both sides are brought into canvas units, and 30 of them are allowed around the prop's
      // box.
      EXPECT_TRUE(OnScreen(id).Grown(30).Contains(PixelToCanvas(ToScreen(dot->centre)))) << "prop " << id;
    }

    for (int id = 1; id <= 15; ++id) {
      SCOPED_TRACE(Prop(id).upgrade_data.upgrade_name);
      Tap("dot_" + std::to_string(id));
      WaitForButton("decline");
      Wait(0.3);
      EXPECT_EQ(Customization_Manager::Instance->CurrentProp().get(), &Prop(id));
      const Box2 seen = OnScreen(id);
      // Canvas y grows upwards, so the prop's lowest point must lie above the panel's top edge.
      EXPECT_GT(seen.min.y, RectOf(*Customization_Manager::Instance->holder_obj).WorldBounds().max.y);
      // The overlap equals the box itself only if the prop lies wholly inside the area, give or
      // take 5 units.
      EXPECT_EQ(seen.Intersection(framing::kCloseUpArea.Grown(5)), seen);
      EXPECT_EQ(widgets::OverflowingTexts(), std::vector<std::string>{});
      Tap("decline");
      WaitForHome(*this);
    }
  }
}

TEST_P(Location, EveryPropsNameFitsItsRow) {
  SetLocationsReached(*this, {GetParam()});
  BootHome();
  Tap("upgrade");
  // Shows every row, so that the check also covers names that the panel would not list yet.
  for (const auto& prop : Upgrades_Manager::Instance->upgrades_list) prop->ui_itm->node().SetActive(true);
  Wait(1);
  EXPECT_EQ(widgets::OverflowingTexts(), std::vector<std::string>{});
}

TEST_P(Location, FinishedWithAFullQueueItStaysInsideTheBudget) {
  BootFinished(2);
  Que_System::Instance->Customization_Seq_Toggle(true);
  RunUntil([] { return Que_System::Instance->customersInQue.size() == kFullQueue; });
  Tap("tab_upgrades");
  Wait(1);
  // The budget must hold for each option, not just the one booted with, so the props all switch to
  // the same option before a frame is counted.
  for (int option = 0; option < kOptionCount; ++option) {
    for (const auto& prop : Upgrades_Manager::Instance->upgrades_list) {
      prop->View_Customization(prop->Customization_Options[option], true, true);
    }
    DrawList frame;
    DrawFrame(frame);
    EXPECT_LE(frame.DrawCallCount(), kMostDrawCalls) << "option " << option;
    EXPECT_LE(frame.TriangleCount(), kMostTriangles) << "option " << option;
  }
}

// The location id becomes part of the test's name, so ids must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, Location, testing::ValuesIn(driver::AuthoredLocations()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace game
