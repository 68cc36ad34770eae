/*
 * Plays levels in the running game to check when interstitials, the no-ads offer and the rating
 * prompt appear. Interstitials are read back from the analytics events, which carry the name of
 * the placement; the offer and the prompt are looked for as buttons on screen. Level numbers
 * passed to BootAtLevel count from 0, so 3 is the fourth level.
 */
#include "core/data/v.hpp"
#include "monetisation/adverts/ads_model.hpp"
#include "monetisation/rating/rate_app_model.hpp"
#include "monetisation/shopper.hpp"
#include "monetisation/store/store_data.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Adverts : public Shopper {
 protected:
  Adverts() {
    // Keeps the no-ads offer away, which would otherwise come up over the board and take the taps.
    SetConfig("minLevelToShowNoAdsDialog", -1);
    SetConfig("scenarioNoPerksRawData", R"({"_scnr":[{"_lvl":1,"steps":[0]}]})");
  }

  std::vector<std::string> Placements() {
    std::vector<std::string> placements;
    for (const auto& event : Analytics("advert")) placements.push_back(event.texts.at(0));
    return placements;
  }

  void LeaveLevelBy(std::string_view button) {
    WaitForBoard();
    Tap("menu");
    Tap("quit");
    Tap(button);
    // Leaves time for an interstitial to show, so that an empty list of placements means none
    // came.
    Wait(5);
  }

  void WinAndPress(std::string_view button) {
    WinLevel();
    // Past the sequence, and any reward that it hands out.
    RunUntil([&] {
      // Claiming happens inside the polled condition, since a reward may or may not come before
      // the button.
      if (CanTap("claim")) Tap("claim");
      return CanTap(button);
    });
    Tap(button);
    Wait(5);
  }
};

TEST_F(Adverts, EachInterstitialComesFromTheFifthLevelOnAndTheRatePromptFollowsAWin) {
  BootAtLevel(3);
  LeaveLevelBy("restart");
  EXPECT_THAT(Placements(), IsEmpty());

  // The win moves on from index 3 to index 4, the fifth level, so this press is the first to bring
  // an advert.
  WinAndPress("next");
  LeaveLevelBy("restart");
  LeaveLevelBy("exit");
  Quit();
  SetConfigJson("rateAppSettings", R"({"values": [6, 1000]})");
  BootAtLevel(5);
  WinAndPress("home");
  WaitForButton("rate");
  EXPECT_THAT(Placements(), ElementsAre("ad_interstitial_next", "ad_interstitial_restart", "ad_interstitial_exit",
                                        "ad_interstitial_home"));
}

TEST_F(Adverts, AnOwnerOfNoAdsSeesNoInterstitial) {
  Preferences().SetInt(A::IS_NO_ADS_PURCHASED, 1);
  BootAtLevel(5);
  LeaveLevelBy("exit");
  EXPECT_THAT(Placements(), IsEmpty());
}

TEST_F(Adverts, TheBoardTakesNoTapUnderOne) {
  BootAtLevel(5);
  WaitForBoard();
  const auto tile = FreeTiles().front();
  Game::Instance()->AdsControl().TryShowInterstitial("ad_interstitial_next", 0);
  WaitForButton("advert_close");
  TapAt(tile.centre);
  Wait(3);
  EXPECT_THAT(Belt(), IsEmpty());
  // The same tap now lands, which shows that the tile was free and that the advert held back the
  // first one.
  TapAt(tile.centre);
  Wait(1);
  EXPECT_THAT(Belt(), ElementsAre(tile.tag));
}

using NoAdsOffer = Shopper;

TEST_F(NoAdsOffer, ComesOnceAtItsLevelAndKeepsTapsFromTheTiles) {
  BootAtLevel(5);
  WaitForButton("no_ads_close");
  Wait(1);
  for (const auto& tile : Tiles()) {
    if (tile.centre.y > 700 && tile.centre.y < 1100) TapAt(tile.centre);
  }
  Wait(1);
  EXPECT_THAT(Belt(), IsEmpty());
  Tap("no_ads_close");
  WaitForBoard();

  Relaunch();
  EnterLevel();
  Wait(5);
  EXPECT_FALSE(CanTap("no_ads_buy"));
}

TEST_F(NoAdsOffer, StaysAfterACancelledPurchaseAndClosesAfterAConfirmedOne) {
  BootAtLevel(5);
  WaitForButton("no_ads_close");
  Purchase("no_ads_buy", "store_cancel");
  EXPECT_FALSE(Sees("Processing"));
  Purchase("no_ads_buy");
  EXPECT_FALSE(Sees("No ads"));
  EXPECT_TRUE(Game::Instance()->Data().Store().IsNoAdsPurchased());
}

using RatePrompt = Shopper;

TEST_F(RatePrompt, ComesAfterAWinAtItsLevelsUntilThePlayerRates) {
  SetConfigJson("rateAppSettings", R"({"values": [5, 2]})");
  const auto promptsAt = [this](int level, bool wonALevel) {
    if (IsRunning()) Quit();
    SetLevel(level);
    Boot();
    Wait(10);
    if (wonALevel) Game::Instance()->RateAppModel().SetWasInPuzzle();
    Game::Instance()->RateAppModel().TryDisplayRateApp();
    return Within(1, [this] { return CanTap("rate"); });
  };
  // The values 5 and 2 put the first prompt at 5 and the next one 2 levels later: 4 is early, 6
  // falls between, and 7 is due. Asking at 5 without a win does not use up that prompt.
  EXPECT_FALSE(promptsAt(4, true));
  EXPECT_FALSE(promptsAt(5, false));
  EXPECT_TRUE(promptsAt(5, true));
  Tap("rate_close");
  EXPECT_FALSE(promptsAt(6, true));
  EXPECT_TRUE(promptsAt(7, true));
  Tap("rate");
  Wait(1);
  EXPECT_FALSE(CanTap("rate"));
  EXPECT_FALSE(promptsAt(12, true));
  EXPECT_THAT(device.openedLinks, ElementsAre(StartsWith("market://details?id=")));
}

}  // namespace
}  // namespace game
