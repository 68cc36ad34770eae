/*
 * Walks the game from the loading screen through the menu and a level to the closing curtain, once
 * per display, keeping pictures and checking the panels on the way. Size, notch and level are set
 * before Launch, so the loading screen already uses them.
 */
#include "core/boot/scene.hpp"
#include "driver/fixture.hpp"
#include "driver/looks.hpp"
#include "ui/frame/transition.hpp"

namespace game {
namespace {

class FrameScreens : public GameTest, public testing::WithParamInterface<driver::Display> {};

TEST_P(FrameScreens, FitAndCanBeTouchedFromTheLoadingScreenToTheCurtain) {
  SetScreen(GetParam().width, GetParam().height);
  SetNotch(GetParam().notch);
  SetLevel(10);
  SkipPerkPicks();
  Launch();
  Wait(1.4);
  EXPECT_TRUE(Sees("Tilebelt") && Sees("Loading...") && Sees(services().application.version));
  driver::KeepPicture(*this, "loading");
  WaitForScene(ScenesHelper::MenuSceneName);
  driver::KeepPicture(*this, "curtain_closed");

  EnterLevel();
  WaitForBoard();
  for (const auto& [button, screen] : {std::pair{"menu", "hot_keys"}, {"settings", "settings_panel"}}) {
    Tap(button);
    Wait(0.8);
    driver::ExpectPresentable(*this, screen);
  }
  Tap("close");
  Transition::Instance->StartCloseTransition(game::Scene::Menu);
  // Caught while the curtain is still moving: buttons must stop answering from the start of the
  // closing, not once they are covered.
  Wait(0.28);
  EXPECT_TRUE(Buttons().empty());
  driver::KeepPicture(*this, "curtain_closing");
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, FrameScreens, testing::ValuesIn(driver::kDisplays));

}  // namespace
}  // namespace game
