/*
 * Drives the shop through its real buttons and compares the wallet, the saved preferences and the
 * store's own ledger afterwards. The store is steered by kit::Pellora::conditions(), whose
 * failing, delay and available switches decide how the next purchase ends. Switches stay as they
 * were set, so a test that wants a normal purchase after a failure has to reset them first. Two
 * databases take part: preferences.db holds what the game saved and purchases.db what the store
 * charged, and several tests make the two disagree on purpose.
 */
#include <sqlite3.h>

#include "board/tiles/tile_touch.hpp"
#include "core/data/v.hpp"
#include "monetisation/shopper.hpp"
#include "monetisation/store/i_store_model.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "tutorial/tooltips/tooltip_manager.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Shop = Shopper;

// While it lives, nothing else can write to the database.
class DatabaseLock {
 public:
  // BEGIN IMMEDIATE takes SQLite's write lock at once, whereas a plain BEGIN would wait for the
  // first write and leave the file open to others until then.
  explicit DatabaseLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &_database);
    EXPECT_EQ(sqlite3_exec(_database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // Closing the connection rolls the open transaction back, which gives up the lock and leaves the
  // file unchanged.
  ~DatabaseLock() { sqlite3_close(_database); }

 private:
  sqlite3* _database = nullptr;
};

TEST_F(Shop, EachPackPaysDoubleOnceAndNothingWhenCancelledOrFailed) {
  Boot();
  OpenShopTab();
  const std::pair<const char*, int> packs[] = {
      {"buy_coins_1", 90}, {"buy_coins_2", 450}, {"buy_coins_3", 900}, {"buy_coins_4", 2250}};
  // Counts the packs that may still show their "x2" badge. It is lowered before the comparison, so
  // the limits are 3, 2, 1 and 0.
  int badges = 4;
  for (const auto& [button, coins] : packs) {
    // A cancelled and a failed attempt come first, to show that neither uses up the doubling. For
    // the first pack the gain then goes from 0 to 180 and, at the single rate, to 270.
    const int before = CoinsGained();
    Purchase(button, "store_cancel");
    kit::Pellora::conditions().store.failing = true;
    Purchase(button);
    kit::Pellora::conditions().store.failing = false;
    EXPECT_EQ(CoinsGained(), before) << button;

    Purchase(button);
    EXPECT_EQ(CoinsGained(), before + 2 * coins);
    EXPECT_LE(std::ranges::count(Texts(), "x2"), --badges);
    Purchase(button);
    EXPECT_EQ(CoinsGained(), before + 3 * coins);
  }
  // The packs add up to 90 + 450 + 900 + 2250 = 3690. Each was paid once doubled and once single,
  // so the wallet shows 200 + 11070 = 11270.
  WaitForText(std::to_string(kStartingCoins + 3 * 3690));
  EXPECT_THAT(EventLines(*this, {"hard_income"}), Contains("hard_income 5 [180,200] [in_apps]"));

  // Clearing the purchase count brings the doubling back, so the last pack pays 2 * 2250 = 4500
  // again.
  Game::Instance()->Data().Store().ResetPurchasesCountOnLastLocation();
  Purchase("buy_coins_4");
  EXPECT_EQ(CoinsGained(), 3 * 3690 + 4500);
}

TEST_F(Shop, TheSheetSaysThatNothingIsChargedAndHoldsAllInput) {
  Boot();
  OpenShopTab();
  Tap("buy_coins_2");
  Wait(0.3);
  for (const char* text : {"No money is charged", "$7.99", "Stack of coins"}) EXPECT_TRUE(Sees(text)) << text;
  // The shop's own buttons lie under the sheet, so a reachable name without the store_ prefix
  // means that input gets through.
  EXPECT_THAT(Buttons(), testing::Each(testing::Field(&driver::SeenButton::name, testing::StartsWith("store_"))));
}

TEST_F(Shop, NoAdsIsBoughtOnceAndRestoredAfterTheSaveIsLost) {
  const auto owned = [] { return Game::Instance()->Data().Store().IsNoAdsPurchased(); };
  Boot();
  OpenShopTab();
  Purchase("buy_no_ads", "store_cancel");
  kit::Pellora::conditions().store.failing = true;
  Purchase("buy_no_ads");
  EXPECT_FALSE(owned());
  kit::Pellora::conditions().store.failing = false;
  Purchase("buy_no_ads");
  EXPECT_FALSE(CanTap("buy_no_ads"));
  // Killed without an orderly exit, so the flag must have been written when the purchase was
  // granted.
  Kill();
  EXPECT_EQ(Preferences().GetInt(A::IS_NO_ADS_PURCHASED, 0), 1);

  // Wiping the preferences loses the flag but not the store's record, which is what the
  // restoration draws on. The level is set again because the constructor set it before the wipe.
  Preferences().RemoveAll();
  SetLevel(4);
  Boot();
  Frames(2);
  EXPECT_FALSE(owned());
  Tap("tab_settings");
  Wait(1);
  Tap("restore_purchases");
  WaitForText("Purchases restored");
  EXPECT_TRUE(owned());
}

// The save lost the flag while the ledger still holds the purchase: the store says so and gives it back, as a real one
// does, and charges nothing.
TEST_F(Shop, NoAdsBoughtAgainOverAnOwnedOneChargesNothingAndComesBackOwned) {
  const auto owned = [] { return Game::Instance()->Data().Store().IsNoAdsPurchased(); };
  // Reads the ledger's own count of transactions, which shows a second charge even if the game's
  // state looks right.
  const auto charged = [this] { return Files().OpenStore("purchases.db").GetString("transaction_count", "0"); };
  Boot();
  OpenShopTab();
  Purchase("buy_no_ads");
  ASSERT_TRUE(owned());
  Quit();
  Preferences().Remove(A::IS_NO_ADS_PURCHASED);
  Boot();
  OpenShopTab();
  ASSERT_FALSE(owned());
  const std::string before = charged();
  ASSERT_EQ(before, "1");

  kit::Pellora::conditions().store.failing = true;
  Purchase("buy_no_ads", "store_cancel");
  EXPECT_FALSE(owned());
  kit::Pellora::conditions().store.failing = false;
  // Purchase would not do here: it taps store_confirm by default, and that button must be out of
  // reach for an item already owned.
  ScrollTo("buy_no_ads");
  Tap("buy_no_ads");
  Wait(0.3);
  EXPECT_TRUE(Sees("You already own this item"));
  EXPECT_FALSE(CanTap("store_confirm"));
  // The sheet is dismissed with its cancel button, and ownership must come back all the same.
  Tap("store_cancel");
  Wait(0.6);
  EXPECT_TRUE(owned());
  EXPECT_TRUE(Sees("Owned"));
  EXPECT_FALSE(CanTap("buy_no_ads"));
  EXPECT_EQ(charged(), before);

  Relaunch();
  Frames(2);
  EXPECT_TRUE(owned());
  EXPECT_EQ(charged(), before);
}

TEST_F(Shop, RestoringSaysWhenItFailsOrFindsNothingAndALaterPurchaseIsNoRestoration) {
  Boot();
  Tap("tab_settings");
  Wait(1);
  for (const auto& [failing, answer] : {std::pair{true, "Store unavailable"}, {false, "Nothing to restore"}}) {
    kit::Pellora::conditions().store.failing = failing;
    Tap("restore_purchases");
    WaitForText(answer, 1);
    WaitForText("Restore purchases");
  }
  OpenShopTab();
  Purchase("buy_coins_1");
  // Had the coin purchase been taken for a restoration, the caption would not read "Restore
  // purchases" within the second allowed.
  Tap("tab_settings");
  WaitForText("Restore purchases", 1);
}

TEST_F(Shop, AConfirmedPurchasePaysExactlyOnceWhereverTheGameIsKilled) {
  const struct {
    const char* when;
    float waited;
    // Names the database held shut until the kill, or null for none. Together with the store's
    // delay of one second it picks the moment: no wait kills before the report, while two seconds
    // let the report arrive but block the one write that would follow.
    const char* locked;
  } kills[] = {
      {"before the store reports", 0, nullptr},
      {"between the grant and its save", 2, "preferences.db"},
      {"between the save and the store's hearing of it", 2, "purchases.db"},
      {"after everything", 2, nullptr},
  };
  // With these values a purchase is worth a flat 90, so the expected totals are 90, 180, 270 and
  // 360, and a lost or repeated payment shows at once.
  SetConfigJson("inapp_pricing", R"({"inapp_coins_values": [90, 1, 1, 1], "inapp_multipliers": [0, 0, 0, 0],
                                     "inapp_multiplier_use_times": [1, 1, 1, 1]})");
  Boot();
  int paidFor = 0;
  for (const auto& [when, waited, locked] : kills) {
    Frames(2);
    kit::Pellora::conditions().store.delay = 1;
    ASSERT_TRUE(Game::Instance()->StoreModel().Buy(ProductType::Coins1));
    Tap("store_confirm");
    paidFor += 90;
    {
      // The lock has to outlive the kill and be gone before the relaunch, or the game could not
      // write when it catches up on the payment. The inner block sets that span.
      std::optional<DatabaseLock> lock;
      if (locked) lock.emplace(Files().Folder() / locked);
      Wait(waited);
      Kill();
    }
    // The first launch has to deliver what is still owed, and the second shows that it is not
    // delivered again.
    for (int launch = 0; launch < 2; ++launch) {
      Relaunch();
      Frames(2);
      EXPECT_EQ(CoinsGained(), paidFor) << when;
    }
  }
  // Just one of the four kills, the one that locks preferences.db, makes a save fail, so one
  // report is expected in total.
  EXPECT_THAT(ReportedErrors(*this), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(Shop, ClosedDuringASlowPurchaseItDropsItsOverlayAndTheCoinsStillCome) {
  BootAtLevel(4);
  WaitForBoard();
  kit::Pellora::conditions().store.delay = 5;
  InApp_Panel::Instance->OpenInApp(false);
  Purchase("buy_coins_1");
  EXPECT_TRUE(Sees("Processing"));
  EXPECT_TRUE(FreeTiles().empty());

  Tap("shop_close");
  Wait(0.5);
  EXPECT_FALSE(FreeTiles().empty());
  InApp_Panel::Instance->OpenInApp(false);
  EXPECT_FALSE(Sees("Processing"));
  // Together with the waits before it, this passes the five-second delay. The pack's first
  // purchase is doubled, hence 2 * 90 = 180.
  Wait(5);
  EXPECT_EQ(CoinsGained(), 180);

  EnterLevel();
  EXPECT_FALSE(InApp_Panel::isPanelActive);
}

TEST_F(Shop, WithoutAStoreItShowsDefaultPricesAndSaysWhyNothingHappens) {
  // Set before Boot, so that the game starts without a store and has no prices from it to show.
  setup.conditions.store.available = false;
  SetConfig("showNoAdsInShop", 0);
  Boot();
  OpenShopTab();
  EXPECT_TRUE(Sees("$29.99"));
  EXPECT_FALSE(Sees("VIP") || Sees("No ads"));
  Tap("buy_coins_1");
  Wait(0.3);
  EXPECT_EQ(TooltipManager::Instance->lastType, TooltipType::NO_INTERNET);
  EXPECT_FALSE(Sees("Processing"));
}

TEST_F(Shop, SwitchedOffItLeavesTheScreenAsItWas) {
  SetConfig("inapp_enabled", 0);
  BootAtLevel(5);
  WaitForBoard();
  // Taken once the board is ready, as the reference for the screen after the refused opening.
  const auto before = Texts();
  InApp_Panel::Instance->OnCloseAddListener(SceneRoot(), [] {});
  InApp_Panel::Instance->OpenInApp(false);
  Wait(4);
  EXPECT_EQ(Texts(), before);
  EXPECT_FALSE(Game::Instance()->VIPModel().IsAvailable());
  EXPECT_FALSE(Game::Instance()->StoreModel().Buy(ProductType::Coins1));
  // Winning the stage shows that the refused opening did not leave the game blocked.
  WinStage();

  Relaunch();
  WaitForButton("tab_home");
  EXPECT_FALSE(CanTap("tab_shop"));
}

}  // namespace
}  // namespace game
