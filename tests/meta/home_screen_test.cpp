/*
 * Plays the home screen as a player would: the tests prepare the save, purse or config, start the
 * game, tap, and then read buttons, texts, balances and live objects. State has to be in place
 * before the boot that is meant to read it, which is why some tests quit or relaunch halfway. Taps
 * that reload the scene go through a helper that waits for the old loader to go, so the checks
 * after them see the new scene.
 */
#include "core/game.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/widgets.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/home_fixture.hpp"
#include "meta/locations/location_unlocked_dialog.hpp"
#include "meta/locations/locations_model.hpp"
#include "meta/map/map_visual_controller.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "tutorial/hints/finger_anim.hpp"
#include "ui/buttons/btn_controller.hpp"

namespace game {
namespace {

class HomeScreen : public HomeTest {
 protected:
  // Signed, so a heading of 350 degrees reads as -10 and differences near zero do not jump by a
  // full turn.
  static float Yaw() { return DeltaAngle(0, ToEuler(Camera::main->node().rotation()).y); }
};

TEST_F(HomeScreen, TheTabsChangeTheViewAndPlayStartsTheLevel) {
  using enum ViewTransitionTypes;
  BootHome();
  // Home comes last because the boot already shows it, so each tap makes a real change, and
  // because the play button is needed afterwards.
  for (const auto& [tab, view] : {std::pair{"tab_upgrades", UPGRADES},
                                  {"tab_map", LOCATIONS},
                                  {"tab_settings", SETTINGS},
                                  {"tab_shop", INAPP},
                                  {"tab_home", HOME}}) {
    SCOPED_TRACE(tab);
    Tap(tab);
    Wait(1);
    EXPECT_EQ(Camera_Controller::Instance->GetCurrentView(), view);
    EXPECT_EQ(CanTap("play"), view == HOME || view == UPGRADES);
    EXPECT_EQ(CanTap("eye"), view == UPGRADES);
    EXPECT_EQ(InApp_Panel::isPanelActive, view == INAPP);
    EXPECT_EQ(widgets::OverflowingTexts(), std::vector<std::string>{});
  }
  EXPECT_TRUE(Sees("Level 13"));
  Tap("play");
  WaitForScene("Puzzle");
}

TEST_F(HomeScreen, TheEyeClearsTheScreenAndBringsBackOnlyTheBoughtPropsDots) {
  SetPropDone(*this, "PARK", 3);
  BootHome();
  Tap("tab_upgrades");
  Tap("eye");
  Wait(0.5);
  ASSERT_EQ(Buttons().size(), 1U) << Describe();
  Tap("eye_off");
  Wait(0.5);
  EXPECT_TRUE(CanTap("dot_3"));
  EXPECT_FALSE(CanTap("dot_7"));
  EXPECT_TRUE(CanTap("play"));
}

TEST_F(HomeScreen, AnAffordableUpgradeDrawsAFingerOnlyInTheFirstTenLevelsAndUntilItIsPressed) {
  const auto isPointing = [] {
    return Upgrades_Manager::Instance->upgrade_btn->node().Get<FingerAnim>()->AnimationStarted();
  };
  // The stored level is one behind the level on show, so 10 is already the eleventh and 9, used
  // below, the last of the first ten. The red dot shows that the upgrade is affordable here too,
  // so only the level keeps the finger away.
  SetLevel(10);
  BootHome();
  EXPECT_FALSE(Within(4, isPointing));
  EXPECT_TRUE(Upgrades_Manager::Instance->upgrade_red_dot->IsActive());

  Quit();
  SetLevel(9);
  BootHome();
  EXPECT_TRUE(Within(4, isPointing));
  Tap("upgrade");
  Tap("close");
  EXPECT_FALSE(Within(4, isPointing));
}

TEST_F(HomeScreen, ALevelsEndThatWouldOfferNoButtonOffersHome) {
  // The upgrade tutorial's level hides Next, and this list hides Home.
  SetConfig("endLevelSettings", R"({"levelsToForceShowOnlyNextButton": [3]})");
  BootAtLevel(2, driver::Tutorials::On);
  WinLevel();
  // The condition also acts: it taps claim whenever that comes up, as home may not be reachable
  // until then.
  RunUntil([this] {
    if (CanTap("claim")) Tap("claim");
    return CanTap("home");
  });
  EXPECT_FALSE(CanTap("next"));
}

TEST_F(HomeScreen, TheFirstVisitHoldsTheInterfaceBackOnlyOnce) {
  // PARKING begins with PARK but is another id, so this must still count as PARK's first visit;
  // matching part of an entry would skip the hold.
  Preferences().SetString("cutsceneuses", ",PARKING");
  Boot();
  Wait(3);
  EXPECT_TRUE(Buttons().empty()) << Describe();
  Relaunch();
  Wait(3);
  EXPECT_TRUE(CanTap("play"));
}

TEST_F(HomeScreen, ASwipeTurnsOnlyTheHomeViewStopsAtItsBorderAndSpringsBack) {
  BootHome();
  const float rest = Yaw();
  const auto swipe = [this] {
    Press({20, 900});
    for (int step = 1; step <= 50; ++step) Move({20 + step * 20, 900});
  };
  swipe();
  const float border = Loader::instance->staging.leftCameraBorderRotation.y;
  // Dividing by the border cancels its sign, so 1 means at the border whichever way it lies: with
  // a border of -20, a turn of -15 gives 0.75.
  EXPECT_GT((Yaw() - rest) / border, 0.5f);
  EXPECT_LE((Yaw() - rest) / border, 1.001f);
  Release();
  Wait(3);
  EXPECT_NEAR(Yaw(), rest, 0.5f);

  Tap("tab_upgrades");
  Wait(1);
  const float upgradesYaw = Yaw();
  swipe();
  EXPECT_NEAR(Yaw(), upgradesYaw, 0.01f);
}

TEST_F(HomeScreen, AFreshMapHasNineCardsAndNoWayToAnother) {
  BootHome();
  Tap("tab_map");
  Wait(0.5);
  const auto map = FindFirst<Map_Visual_Controller>();
  const auto& cards = map->spawned_objs;
  ASSERT_EQ(cards.size(), 9U);
  // The scroll content is the cards and nothing else.
  EXPECT_EQ(map->node().Get<ScrollView>()->content().size().y, Map_Visual_Controller::ContentSize * 9);
  for (const auto& card : cards) {
    EXPECT_EQ(card->lockedHolder->IsActive(), card != cards.front());
    EXPECT_EQ(card->totalStars, 45);
    EXPECT_FALSE(CanTap("visit_" + card->locationDataThis->location_id));
  }
  EXPECT_TRUE(Sees("Sunny Park"));
  EXPECT_TRUE(Sees("0/15"));
}

TEST_F(HomeScreen, APreviewsDotsOpenOnceItsUnlockIsPaidFor) {
  SetLocationsReached(*this, {"PARK", "BURGER"});
  SetLocationDone(*this, "PARK");
  // One gem short of the price: the unlock is refused and the purse left alone, until the single
  // gem added later makes up exactly the 100 that it takes.
  SetPurse(*this, 99, 50);
  BootHome();
  Tap("tab_map");
  Wait(0.5);
  TapThroughCurtain("visit_PARK");
  Tap("customize");
  Wait(1);
  Tap("unlock_customization");
  EXPECT_FALSE(CanTap("dot_3"));
  EXPECT_EQ(Gems(), 99);

  Wallet().Add(ResourceType::Gem, 1, ResourceFlow::DEBUG);
  Wait(0.5);
  Tap("unlock_customization");
  EXPECT_EQ(Gems(), 0);
  Tap("dot_3");
  BuyOption(*this, 1);
  Tap("accept");
  // The purchase is stored under the previewed location; the one that the player has reached gets
  // no record for the same prop id.
  EXPECT_TRUE(Upgrade_Save_Data::Load("PARK", 3)->Owned().flags[1]);
  EXPECT_FALSE(Upgrade_Save_Data::Load("BURGER", 3));

  Tap("tab_map");
  Wait(0.5);
  EXPECT_EQ(WaitForButton("visit_BURGER").text, "HOME");
  TapThroughCurtain("visit_BURGER");
  EXPECT_FALSE(Loader::instance->is_preview);
}

TEST_F(HomeScreen, TheLastLocationIsTheOneThatNothingKnownFollows) {
  // MOON has no location behind it, so PARK counts as the last although the sequence goes on.
  SetConfig("location_sequence", "PARK,MOON");
  SetLocationDone(*this, "PARK");
  BootHome();
  Tap("upgrade");
  WaitForText("NEXT LOCATION COMING SOON");
  Game::Instance()->LocationsModel().ShowLocationUnlockedDialog();
  Wait(1);
  EXPECT_EQ(FindAll<LocationUnlockedDialog>().size(), 1U);
  EXPECT_TRUE(Sees("BUFFET"));
  EXPECT_FALSE(CanTap("start_location"));
  Tap("close");
  WaitForButton("play");
}

TEST_F(HomeScreen, TheNextLocationDialogOffersNoExchangeAndStartingLeavesTheBalancesAlone) {
  SetLocationDone(*this, "PARK");
  SetPurse(*this, 7, 40);
  BootHome();
  // Three for each of the 7 gems. The dialog's texts are then searched for this 21 to show that no
  // exchange is offered.
  EXPECT_EQ(Game::Instance()->LocationsModel().GetResourcesExchangeResultValue(), 21);
  Tap("upgrade");
  WaitForText("NEXT LOCATION UNLOCKED");
  EXPECT_EQ(std::ranges::count(Texts(), "21"), 0) << Describe();
  TapThroughCurtain("start_location");
  EXPECT_EQ(Loader::instance->currentLvl, "BURGER");
  EXPECT_EQ(Gems(), 7);
  EXPECT_EQ(Coins(), 40);

  // The value that a later exchange would give is truncated.
  Quit();
  SetConfig("startNewLocationSettings", R"({"exchangeRate": 0.5})");
  BootHome();
  Wallet().TryRemove(ResourceType::Gem, 4, ResourceFlow::DEBUG);
  // 3 gems are left of 7, and 3 times 0.5 is 1.5, so rounding would give 2.
  EXPECT_EQ(Game::Instance()->LocationsModel().GetResourcesExchangeResultValue(), 1);
}

TEST_F(HomeScreen, TheDownKeyMovesOnOnlyForDevelopers) {
  BootHome();
  Key("down");
  Frames(2);
  EXPECT_EQ(Loader::instance->loc_data.location_current, "PARK");

  SetConfig("debug_isEnabled", 1);
  Relaunch();
  Loader::instance->Go_To_Location("FARM");
  WaitForHome(*this);
  EXPECT_EQ(Loader::instance->currentLvl, "FARM");
  Key("down");
  Frames(2);
  // BURGER follows PARK, so the key counts on from the player's own location and not from FARM,
  // which is only on show.
  EXPECT_EQ(Loader::instance->loc_data.location_current, "BURGER");
}

TEST_F(HomeScreen, ALocationThatFailsToLoadIsReportedAndTheFirstStandsIn) {
  SetLocationsReached(*this, {"PARK", "BURGER"});
  Launch();
  // Pointed at a file that holds no location, after the launch and before the home screen has
  // loaded, so that reading the location is what fails.
  const_cast<LocationData*>(FindLocation("BURGER"))->objAdress = "config/player.json";
  WaitForHome(*this);
  EXPECT_EQ(Reported("BURGER failed to load"), 1);
  EXPECT_EQ(Upgrades_Manager::Instance->upgrades_list.size(), 15U);
}

}  // namespace
}  // namespace game
