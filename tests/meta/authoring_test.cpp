// The aids for making a location, which no screen reaches.
#include "engine/render/camera.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/widgets.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/characters/customer_animation_controller.hpp"
#include "meta/characters/que_system.hpp"
#include "meta/characters/state_behaviours.hpp"
#include "meta/home_fixture.hpp"
#include "meta/locations/location_progress_bar.hpp"
#include "meta/map/home_pages.hpp"
#include "meta/upgrades/upgrade_panel_holder.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

using Authoring = HomeTest;

TEST_F(Authoring, ADraggedDotAndACapturedPoseHoldForTheScene) {
  SetPropDone(*this, "PARK", 3);
  BootHome();
  Tap("tab_upgrades");
  Wait(1);
  const Vec3 upgradesPlace = Camera::main->node().position();
  // Saved while the upgrades view is on show, so the home view takes over that pose and the home
  // tab should lead to the place noted above.
  Camera_Controller::Instance->Save_New_Home_Cam();
  Prop(3).Start_Creation_Of_Dot();
  TapAt({300, 500});
  Key("return");

  Tap("tab_home");
  Wait(1);
  EXPECT_LT(glm::distance(Camera::main->node().position(), upgradesPlace), 0.01f);
  Tap("tab_upgrades");
  Wait(1);
  // The dot's button is expected 26 units less in y than the tap that placed it, to within 2.
  EXPECT_LT(glm::distance(WaitForButton("dot_3").centre, Vec2(300, 474)), 2);
}

TEST_F(Authoring, ATestSwitchPlaysItsActionOnce) {
  BootHome();
  RunUntil([] { return Que_System::Instance->customersInQue.size() == 2; });
  const auto customer = Que_System::Instance->customersInQue.back();
  customer->testSadAnim = true;
  // The switch clears itself once the sad state has started, within two frames, so the action does
  // not start again.
  Frames(2);
  EXPECT_EQ(customer->node().Get<StateMachine>()->state(), "sad");
  EXPECT_FALSE(customer->testSadAnim);
}

TEST_F(Authoring, ThePanelCanShowAPercentageAndItsCompleteBlock) {
  // With PARK alone in the sequence nothing follows it, which is why the button on the complete
  // block ends at SOON.
  SetConfig("location_sequence", "PARK");
  BootHome();
  Tap("upgrade");
  Upgrades_Manager::Instance->locationProgressBar->update = true;
  // 41.6 tells rounding from truncation, which would show 41%.
  Upgrades_Manager::Instance->locationProgressBar->oldv = 41.6f;
  WaitForText("42%");
  Upgrades_Manager::Instance->upgr_panel->Toggle_Complete_Condition(true, Picture("locations/park"), "Sunny Park");
  WaitForText("LOCATION COMPLETE!");
  Tap("Next location");
  WaitForText("SOON");
}

using PageHelpers = EngineTest;

TEST_F(PageHelpers, ATurnerWaitsOnlyWhenThePageHasChanged) {
  Node& view = AddRect(SceneRoot(), "view", place::Centre({100, 100}));
  Node& pages = AddRow(view, "pages", place::Centre({200, 100}));
  for (int i = 0; i < 2; ++i) AddRect(pages, "page", place::Centre({100, 100}));
  view.Add<ScrollView>({.content = RectOf(pages), .horizontal = true});
  Node& target = Node::Create("target");
  const auto turner = SceneRoot().AddChild("turner").Add<Delayed_Turner>();
  turner->scroll = view.Add<PageSnap>();
  turner->targets = {target};
  turner->delay = 2;
  Frames(2);

  // The page has not changed since the scroll was noted, so the target goes off within 0.2 seconds
  // instead of after the delay.
  turner->Set_Old_Scroll();
  turner->Toggle(false);
  Wait(0.2);
  EXPECT_FALSE(target.activeSelf());

  turner->scroll->GoToPage(1);
  Wait(1);
  turner->Toggle(true);
  // The page now differs from the noted one, so the delay of 2 applies: the target is still off at
  // 1.8 seconds and on at 2.2.
  Wait(1.8);
  EXPECT_FALSE(target.activeSelf());
  Wait(0.4);
  EXPECT_TRUE(target.activeSelf());
}

TEST_F(PageHelpers, ATrialCutsceneShowsForItsTime) {
  const auto tester = Node::Create("tester").Add<Cutscene_Tester>();
  tester->cut1 = tester->node().AddChild("cut");
  tester->node().SetActive(false);
  tester->Start_Cut1();
  // The two waits bracket a showing time of three seconds: still on at 2.9, hidden by 3.1.
  Wait(2.9);
  EXPECT_TRUE(tester->cut1->IsActive());
  Wait(0.2);
  EXPECT_FALSE(tester->node().activeSelf());
}

}  // namespace
}  // namespace game
