/*
 * Plays the upgrade screens through taps: a prop is bought with gems from its row, then one of its
 * options is applied from the cards. Each prop's state is kept in the preferences under a key made
 * of the location and the prop id, which is how purchases outlive a relaunch and how tests plant a
 * finished or damaged prop before booting. A panel opened from a row returns to the rows, and one
 * opened from a dot returns to the dots.
 */
#include "meta/customization/customization_manager.hpp"
#include "meta/customization/upgrade_item_view.hpp"
#include "meta/home_fixture.hpp"
#include "meta/locations/location_progress_bar.hpp"

namespace game {
namespace {

class Upgrades : public HomeTest {
 protected:
  // Prop 3, the park's first, with its first option already applied.
  void OpenFirstPropFromItsDot() {
    SetPropDone(*this, "PARK", 3);
    BootHome();
    Tap("tab_upgrades");
    Wait(0.6);
    Tap("dot_3");
    WaitForButton("decline");
    Wait(0.3);
  }
  void FinishAdvert() {
    WaitForButton("advert_close");
    // Nothing is tapped here: the advert closes by itself once watched to its end, which is what
    // earns the reward.
    RunUntil([this] { return !CanTap("advert_close"); });
    Wait(0.2);
  }
};

TEST_F(Upgrades, ThePlayerFinishesTheParkAcrossARelaunchMovesOnAndComesBackToLook) {
  // 175 gems are the exact cost of the park's props and first options, so the purse must end at 0.
  SetPurse(*this, 175, 0);
  Preferences().Remove("cutsceneuses");
  BootHome();
  EXPECT_EQ(Preferences().GetString("cutsceneuses", ""), ",PARK");

  int done = 0;
  Tap("upgrade");
  for (const int id : Upgrades_Manager::Instance->upgr_dat.PropIds()) {
    BuyProp(*this, id);
    BuyOption(*this, 0);
    Tap("accept");
    // After the seventh prop the game is relaunched, so the other eight are bought on top of
    // restored records.
    if (++done != 7) continue;
    Relaunch();
    WaitForHome(*this);
    Tap("upgrade");
    WaitForText("7/15");
  }
  WaitForText("NEXT LOCATION UNLOCKED");
  EXPECT_TRUE(Sees("Burger Bar"));
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Stars(), 15);
  EXPECT_EQ(Analytics("buy_item").size(), 15U);

  TapThroughCurtain("start_location");
  EXPECT_EQ(Loader::instance->currentLvl, "BURGER");
  EXPECT_FALSE(Location_Progress_Bar::IsLevelCompleted);
  EXPECT_EQ(Coins(), 0);

  Tap("tab_map");
  Wait(0.5);
  TapThroughCurtain("visit_PARK");
  EXPECT_TRUE(Loader::instance->is_preview);
  EXPECT_EQ(OptionOnShow(13), 0);
  EXPECT_FALSE(CanTap("play"));

  TapThroughCurtain("go_back");
  EXPECT_EQ(Loader::instance->currentLvl, "BURGER");
  EXPECT_TRUE(CanTap("play"));
}

TEST_F(Upgrades, APurchaseBlocksInputAtOnceAndSurvivesQuittingBeforeItsReveal) {
  BootHome();
  Tap("upgrade");
  Wait(0.6);
  EXPECT_FALSE(CanTap("upgrade_7"));
  Tap("upgrade_3");
  // There is no wait before this check: input must be blocked from the tap itself, or a second tap
  // could get through.
  EXPECT_TRUE(Buttons().empty()) << Describe();

  Relaunch();
  WaitForHome(*this);
  EXPECT_EQ(Gems(), 497);
  EXPECT_TRUE(Prop(3).model->IsActive());
  EXPECT_FALSE(Prop(7).model->IsActive());
  Tap("upgrade");
  // The prop is paid for but has no option yet, so tapping its row opens the cards and charges
  // nothing: 500 less 3 stays 497.
  Tap("upgrade_3");
  WaitForButton("option_0");
  EXPECT_EQ(Gems(), 497);
}

TEST_F(Upgrades, ShortOfGemsThePanelGivesWayToTheRefillAndComesBack) {
  SetPurse(*this, 2, 0);
  BootHome();
  Wait(3);
  EXPECT_FALSE(Upgrades_Manager::Instance->upgrade_red_dot->IsActive());
  Tap("upgrade");
  Tap("upgrade_3");
  WaitForButton("play_for_gems");
  EXPECT_EQ(Gems(), 2);
  EXPECT_EQ(Prop(3).is_unlocked, 0);

  Wallet().Add(ResourceType::Gem, 1, ResourceFlow::DEBUG);
  Tap("close");
  Tap("upgrade_3");
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Prop(3).is_unlocked, 1);
}

TEST_F(Upgrades, OnlyTheFirstOptionIsForSaleAtFirstAndDecliningRestoresThePlainLook) {
  BootHome();
  Tap("upgrade");
  BuyProp(*this, 3);
  // No option has been bought yet, so accepting must leave the panel open for the next tap.
  Tap("accept");
  Tap("option_1");
  EXPECT_EQ(OptionOnShow(3), 1);
  EXPECT_FALSE(CanTap("accept"));
  EXPECT_TRUE(Sees("Buy Classic first"));

  Tap("decline");
  WaitForButton("upgrade_3");
  EXPECT_EQ(OptionOnShow(3), -1);
  EXPECT_TRUE(Prop(3).mesh_to_hide->IsActive());
  EXPECT_EQ(Gems(), 497);
  EXPECT_EQ(Coins(), 500);
}

TEST_F(Upgrades, ApplyAfterADeclinedPreviewBuysNothing) {
  OpenFirstPropFromItsDot();
  Tap("option_2");
  Tap("decline");
  Tap("dot_3");
  // The panel must forget the declined preview; otherwise this would act on option 2 rather than
  // on the owned option 0.
  Tap("accept");
  WaitForButton("dot_3");
  EXPECT_EQ(OptionOnShow(3), 0);
  EXPECT_EQ(Prop(3).GetUnlockedCustomizationCount(), 1);
  EXPECT_FALSE(CanTap("upgrade_7")) << "a close-up that began at a dot returns to the dots";
}

TEST_F(Upgrades, EveryOptionThatCostsSomethingShowsItsPrice) {
  // The park's finest option takes an advert alone, the gift shop's a gem as well.
  for (const std::string location : {"PARK", "GIFT"}) {
    SCOPED_TRACE(location);
    SetLocationsReached(*this, {location});
    SetPropDone(*this, location, 1);
    BootHome();
    Tap("tab_upgrades");
    Wait(0.6);
    Tap("dot_1");
    WaitForButton("decline");
    // Rows of prices go by prop id, with prop 1 in row 0. Entry 2 is the price of the second
    // option, and entry 3 that of the finest.
    const auto prices = Upgrades_Manager::Get_UpgradesData(location).prices.at(0);
    EXPECT_THAT(WaitForButton("option_1").text, testing::HasSubstr(std::to_string(prices[2])));
    const std::string finest = WaitForButton("option_2").text;
    EXPECT_EQ(finest.find_first_of("0123456789") != std::string::npos, prices[3] > 0) << finest;
    if (prices[3] > 0) EXPECT_THAT(finest, testing::HasSubstr(std::to_string(prices[3])));
    Quit();
  }
}

TEST_F(Upgrades, TheThirdOptionTakesAWholeAdvertAndTheSecondCoins) {
  OpenFirstPropFromItsDot();
  Tap("option_2");
  EXPECT_FALSE(CanTap("accept"));
  Tap("watch_advert");
  Tap("advert_close");
  Wait(1.2);
  EXPECT_EQ(Stars(), 0);

  Tap("watch_advert");
  // Whatever is chosen by the time it ends, the advert pays for the option that it was asked for.
  Customization_Manager::Instance->choices[1]->OnSelectUpgradeButtonClick();
  FinishAdvert();
  EXPECT_EQ(Stars(), 2);
  EXPECT_EQ(Coins(), 500);

  WaitForButton("decline");
  Wait(0.3);
  BuyOption(*this, 1);
  // The finest option has already brought these 2 stars, so owning the second adds none.
  EXPECT_EQ(Stars(), 2);
  EXPECT_EQ(Coins(), 497);
  EXPECT_EQ(Preferences().GetString("upgrdatPARK3", ""),
            R"({"is_unlocked":1,"is_painted":1,"customizables_count":3,"customizables_data":"1,1,1",)"
            R"("current_custom":1})");
}

TEST_F(Upgrades, AnAdvertThatOutlastsItsPanelBuysNothing) {
  OpenFirstPropFromItsDot();
  Tap("option_2");
  Tap("watch_advert");
  Customization_Manager::Instance->Decline();
  FinishAdvert();
  EXPECT_EQ(Prop(3).GetUnlockedCustomizationCount(), 1);
}

TEST_F(Upgrades, TheOpenPanelsFlagEndsWithItsScene) {
  OpenFirstPropFromItsDot();
  EXPECT_TRUE(Customization_Manager::isPanelActive);
  EnterLevel();
  // The flag is static, so it would stay true in the level unless the end of the scene cleared it.
  EXPECT_FALSE(Customization_Manager::isPanelActive);
}

TEST_F(Upgrades, DamagedRecordsAndUnknownTaskIdsDoNotStallTheLocation) {
  // Prop 99 has no row of prices and prop 5 has a short one, so four props are left to count.
  SetConfig("location_upgrades", R"({"upgrade_data":[{"location_id":"PARK","tasks":[[1,99],[2,3,4],[5]],
      "prices":[[1,1,1,0],[1,1,1,0],[1,1,1,0],[1,1,1,0],[1,1]]}]})");
  Preferences().SetString("upgrdatPARK1",
                          R"({"is_unlocked":1,"is_painted":1,"customizables_data":"1,x,1,1","current_custom":7})");
  Preferences().SetString("upgrdatPARK2", "{not json");
  Preferences().SetString("upgrdatPARK3", R"({"is_unlocked":1,"is_painted":1})");
  BootHome();
  // A broken list and the index 7 still end on option 2, the last there is, while the unreadable
  // record of prop 2 counts as not bought.
  EXPECT_EQ(OptionOnShow(1), 2);
  EXPECT_EQ(Prop(2).is_unlocked, 0);

  Tap("upgrade");
  Wait(0.6);
  EXPECT_TRUE(Sees("1/4"));
  // Those still to buy come before the one that awaits its option.
  EXPECT_LT(WaitForButton("upgrade_2").centre.y, WaitForButton("upgrade_4").centre.y);
  EXPECT_LT(WaitForButton("upgrade_4").centre.y, WaitForButton("upgrade_3").centre.y);
}

}  // namespace
}  // namespace game
