/*
 * Walks a player through the offers, dialogs, store sheets and prompts, and hands each one to
 * Judge together with the button that has to be within reach there. The tests are parameterised
 * over driver::kDisplays, so one route is repeated per display. The order of the steps matters,
 * because a tap on one screen brings up the next.
 */
#include "driver/looks.hpp"
#include "monetisation/rating/rate_app_model.hpp"
#include "monetisation/shopper.hpp"

namespace game {
namespace {

using SellingScreens = driver::AtEachDisplay<Shopper>;

TEST_P(SellingScreens, OfTheMapFitAndCanBeTouched) {
  SetConfigJson("rateAppSettings", R"({"values": [4, 1000]})");
  Boot();
  OpenShopTab();
  Judge("shop_tab", "get_vip_offer");
  Tap("get_vip_offer");
  Judge("vip_offer", "get_vip");
  Tap("get_vip");
  Judge("vip_confirmation", "vip_purchase");
  Tap("vip_purchase");
  Judge("store_sheet", "store_confirm");
  Tap("store_confirm");
  Judge("vip_rewards", "vip_claim");
  Tap("vip_claim");
  Tap("tab_settings");
  Judge("settings_page", "cancel_vip");
  Tap("cancel_vip");
  Judge("subscription_sheet", "store_cancel");
  Tap("store_cancel");
  Tap("tab_home");
  Game::Instance()->RateAppModel().SetWasInPuzzle();
  Game::Instance()->RateAppModel().TryDisplayRateApp();
  Judge("rate_prompt", "rate");
}

TEST_P(SellingScreens, OfThePuzzleFitAndCanBeTouched) {
  BootAtLevel(5);
  Judge("no_ads_offer", "no_ads_close");
  Tap("no_ads_close");
  WaitForBoard();
  InApp_Panel::Instance->OpenInApp(false);
  // Purchase waits just 0.6 seconds after confirming, so a two-second store delay leaves the
  // processing state on screen to be judged.
  kit::Pellora::conditions().store.delay = 2;
  Purchase("buy_coins_2");
  Judge("processing", "shop_close");
  RunUntil([] { return CoinsGained() > 0; });
  Wait(0.4);
  driver::KeepPicture(*this, "coins_bought");
  Judge("shop", "shop_close");
  Tap("shop_close");
  kit::Pellora::showRewarded("ad_rewarded_hearts_refill", SceneRoot(), [](bool) {});
  Judge("advert", "advert_close");
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, SellingScreens, testing::ValuesIn(driver::kDisplays));

}  // namespace
}  // namespace game
