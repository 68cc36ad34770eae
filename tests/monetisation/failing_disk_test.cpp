// Every product is bought on a disk that refuses each write of the purchase in turn, and the game is then lost. The
// next launch, on a sound disk, must grant at once exactly what the store charged for, and the one after it nothing.
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "driver/page_damage.hpp"
#include "driver/readable_rows.hpp"
#include "driver/reports.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/data/enum_names.hpp"
#include "monetisation/store/i_store_model.hpp"
#include "monetisation/store/product.hpp"
#include "monetisation/store/product_type.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "platform/storage/folders.hpp"
#include "platform/storage/preference_store.hpp"

namespace game {
namespace {

struct Holdings {
  int coins = 0;
  int spyglasses = 0;
  bool noAds = false;
  bool member = false;
  int charged = 0;

  bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
  return out << fmt::format("{} coins, {} spyglasses, no ads {}, member {}, charged {}", held.coins, held.spyglasses,
                            held.noAds, held.member, held.charged);
}

class FailingDisk : public testing::TestWithParam<ProductType> {
 protected:
  // A player on the map, whose store is ready.
  static void Launch(driver::Player& player) {
    player.Boot();
    player.RunUntil([] { return Game::Instance()->VIPModel().IsAvailable(); });
    player.Frames(2);
  }

  static Holdings Held(driver::Player& player) {
    const IResourcesModel& wallet = Game::Instance()->Data().Resources();
    const std::string charged = player.Files().OpenStore("purchases.db").GetString("transaction_count", "0");
    return {.coins = wallet.Get(ResourceType::Coin),
            .spyglasses = wallet.Get(ResourceType::SpyGlass),
            .noAds = Game::Instance()->Data().Store().IsNoAdsPurchased(),
            .member = Game::Instance()->VIPModel().IsVIPActive(),
            .charged = std::stoi(charged)};
  }

  // Launches at level 4, where the shop sells everything, and buys each product in turn.
  static void BuyFromLevelFour(driver::Player& player, std::initializer_list<ProductType> products) {
    player.SetLevel(4);
    Launch(player);
    for (const ProductType type : products) Buy(player, type);
  }

  // From level 4: buys the membership, no-ads and a pack, then charges a second pack whose granting save is refused,
  // and the game is lost. Answers what the player held then, with every charge counted.
  static Holdings BuyThreeAndAFourthLeftUngranted(driver::Player& player) {
    BuyFromLevelFour(player, {ProductType::VIP, ProductType::NoAds, ProductType::Coins1});
    Holdings held = Held(player);
    player.failWritesFrom = player.StoreWrites() + 2;
    Buy(player, ProductType::Coins2);
    held.charged = Held(player).charged;
    player.Kill();
    player.failWritesFrom = 0;
    return held;
  }

  // Buys the product as the shop does, lets the game save once more in the background, and answers how many writes
  // of the stores that took.
  static int Buy(driver::Player& player, ProductType type) {
    const int before = player.StoreWrites();
    type == ProductType::VIP ? Game::Instance()->VIPModel().BuyVIP() : Game::Instance()->StoreModel().Buy(type);
    player.Tap("store_confirm");
    player.Wait(1);
    player.Away(1);
    return player.StoreWrites() - before;
  }

  static void ExpectNoCaughtErrors(driver::Player& player) {
    EXPECT_THAT(player.Errors(), testing::IsEmpty());
    player.TakeErrors();
  }
};

TEST_P(FailingDisk, AfterAnyRefusedWriteOfAPurchaseTheNextLaunchGrantsItAtOnceAndExactlyOnce) {
  const ProductType type = GetParam();
  Holdings start, bought;
  int writes = 0;
  {
    const driver::ScratchFolder folder;
    driver::Player player(folder.path());
    player.SetLevel(4);
    Launch(player);
    start = Held(player);
    writes = Buy(player, type);
    bought = Held(player);
    player.Quit();
    Launch(player);
    EXPECT_EQ(Held(player), bought);
    ExpectNoCaughtErrors(player);
  }
  ASSERT_EQ(bought.charged, start.charged + 1);
  ASSERT_NE(bought, (Holdings{start.coins, start.spyglasses, start.noAds, start.member, bought.charged}));
  ASSERT_GE(writes, 3);

  for (int refused = 1; refused <= writes; ++refused) {
    SCOPED_TRACE(fmt::format("from write {} of {}", refused, writes));
    const driver::ScratchFolder folder;
    driver::Player player(folder.path());
    player.SetLevel(4);
    Launch(player);
    ASSERT_EQ(Held(player), start);
    player.failWritesFrom = player.StoreWrites() + refused;
    Buy(player, type);
    player.Kill();

    player.failWritesFrom = 0;
    Launch(player);
    const Holdings after = Held(player);
    EXPECT_EQ(after, after.charged == start.charged ? start : bought);
    player.Quit();
    Launch(player);
    EXPECT_EQ(Held(player), after);
    ExpectNoCaughtErrors(player);
  }
}

// A ledger of purchases is damaged one page at a time, after a launch that granted a purchase that the last one had
// left unfinished. Each relaunch keeps every purchase, reports the damage, and grants nothing again.
using DamagedLedger = FailingDisk;

TEST_F(DamagedLedger, EachPageDamagedInTurnKeepsEveryPurchaseAndGrantsNothingTwice) {
  constexpr std::size_t kPage = 4096;
  const driver::ScratchFolder home;
  Holdings held;
  {
    driver::Player player(home.path());
    BuyThreeAndAFourthLeftUngranted(player);
    Launch(player);
    held = Held(player);
    player.Quit();
    ExpectNoCaughtErrors(player);
  }
  const std::filesystem::path ledger = home.path() / "purchases.db";
  const driver::StoredRows lived = driver::ReadableRows(ledger);
  const driver::StoredRows launched = driver::ReadableRows(platform::PreferenceStore::LaunchCopyOf(ledger));
  const auto unfinished = [](const driver::StoredRows& rows) {
    return std::ranges::count_if(rows, [](const auto& row) { return row.first.starts_with("unfinished/"); });
  };
  ASSERT_EQ(unfinished(launched), 0) << "a finished purchase stays finished in the launch copy";
  ASSERT_EQ(unfinished(lived), 0);
  ASSERT_TRUE(held.member && held.noAds);
  ASSERT_EQ(held.charged, 4);
  std::vector<std::string> keys;
  for (const auto& [key, value] : lived) keys.push_back(key);

  const std::string sound = platform::ReadFile(ledger).value();
  for (std::size_t page = 0; page < sound.size() / kPage; ++page) {
    SCOPED_TRACE(fmt::format("page {} of {}", page + 1, sound.size() / kPage));
    const driver::ScratchFolder copy;
    std::filesystem::copy(home.path(), copy.path());
    std::string bytes = sound;
    for (std::size_t i = page == 0 ? 100 : 0; i < kPage; ++i) bytes[page * kPage + i] = static_cast<char>(i * 131 + 7);
    ASSERT_TRUE(platform::WriteFile(copy.path() / "purchases.db", bytes));
    const driver::StoredRows readable = driver::ReadableRows(copy.path() / "purchases.db", keys);

    driver::Player player(copy.path());
    Launch(player);
    EXPECT_EQ(Held(player), held);
    EXPECT_THAT(driver::NotKept(readable, driver::ReadableRows(copy.path() / "purchases.db")), testing::IsEmpty());
    EXPECT_THAT(driver::NotKept(lived, driver::ReadableRows(copy.path() / "purchases.db")), testing::IsEmpty());
    const std::vector<std::string> errors = driver::ReportedErrors(player);
    const bool movedAside = std::filesystem::exists(copy.path() / "purchases.db.damaged-1");
    EXPECT_EQ(std::ranges::count_if(
                  errors,
                  [](const std::string& error) { return error.find("purchases.db is damaged") != std::string::npos; }),
              movedAside ? 1 : 0);
    player.Quit();
    Launch(player);
    EXPECT_EQ(Held(player), held) << "at the launch after";
    player.Quit();
    player.TakeErrors();
  }
}

// Bought in the session in which the ledger is then damaged, so that only a copy renewed since the launch holds them;
// the last is charged but not yet granted. With that copy, damage to any page keeps every purchase; with the copy gone
// too, each product whose record is lost is named, and so is a lost purchase not yet granted.
TEST_F(DamagedLedger, DamagedAfterPurchasesOfTheSameSessionItKeepsOrNamesEachAndGrantsNothingTwice) {
  const driver::ScratchFolder home;
  Holdings ungranted;
  {
    driver::Player player(home.path());
    ungranted = BuyThreeAndAFourthLeftUngranted(player);
  }
  const std::filesystem::path ledger = home.path() / "purchases.db";
  const driver::StoredRows lived = driver::ReadableRows(ledger);
  EXPECT_EQ(driver::ReadableRows(platform::PreferenceStore::LaunchCopyOf(ledger)), lived)
      << "the copy is renewed after each purchase";
  Holdings granted;
  {
    const driver::ScratchFolder sound;
    std::filesystem::copy(home.path(), sound.path());
    driver::Player player(sound.path());
    Launch(player);
    granted = Held(player);
    player.Quit();
    ExpectNoCaughtErrors(player);
  }
  ASSERT_TRUE(ungranted.member && ungranted.noAds);
  ASSERT_EQ(ungranted.charged, 4);
  ASSERT_EQ(granted, (Holdings{granted.coins, ungranted.spyglasses, true, true, 4}));
  ASSERT_GT(granted.coins, ungranted.coins);

  const std::string bytes = platform::ReadFile(ledger).value();
  const std::size_t pages = bytes.size() / driver::kStorePage;
  int named = 0;
  for (const bool keepsCopy : {true, false}) {
    for (std::size_t page = 0; page < pages; ++page) {
      for (const auto& [name, damage] : driver::DamagesOfPage(page * driver::kStorePage)) {
        SCOPED_TRACE(fmt::format("{} of page {} of {}, {}", name, page + 1, pages,
                                 keepsCopy ? "with the copy" : "with the copy gone"));
        const driver::ScratchFolder copy;
        std::filesystem::copy(home.path(), copy.path());
        std::string damaged = bytes;
        damage(damaged);
        ASSERT_TRUE(platform::WriteFile(copy.path() / "purchases.db", damaged));
        if (!keepsCopy) std::filesystem::remove(platform::PreferenceStore::LaunchCopyOf(copy.path() / "purchases.db"));

        driver::Player player(copy.path());
        Launch(player);
        const Holdings after = Held(player);
        const std::vector<std::string> lost = player.Files().OpenStore("purchases.db").LostKeys();
        const std::vector<std::string> errors = driver::ReportedErrors(player);
        // The store's own words on what it lost, apart from the report of the file.
        const auto told = [&errors](const std::string& what) {
          return std::ranges::count_if(errors, [&what](const std::string& error) {
            return error.find("The test store's ledger of purchases: ") != std::string::npos &&
                   error.find("purchases.db") == std::string::npos && error.find(what) != std::string::npos;
          });
        };
        const bool unfinishedLost =
            std::ranges::any_of(lost, [](const std::string& key) { return key.starts_with("unfinished/"); });
        EXPECT_EQ(told("not yet granted"), unfinishedLost ? 1 : 0);
        if (keepsCopy) {
          EXPECT_EQ(after, granted);
          EXPECT_THAT(lost, testing::IsEmpty());
          EXPECT_EQ(told(""), 0);
        } else {
          // The save still holds what it granted; the ledger holds the membership and the purchase not yet granted.
          EXPECT_THAT(after.coins, testing::AnyOf(ungranted.coins, granted.coins));
          EXPECT_EQ(after, (Holdings{after.coins, granted.spyglasses, true, after.member, after.charged}));
          EXPECT_LE(after.charged, granted.charged);
          for (const ProductType type : {ProductType::VIP, ProductType::NoAds}) {
            const kit::CatalogueEntry& product = StoreHelper::ListingOf(type);
            const bool recordLost = std::ranges::any_of(lost, [&product](const std::string& key) {
              return key.ends_with("/" + product.id) && !key.starts_with("unfinished/");
            });
            named += recordLost ? 1 : 0;
            EXPECT_EQ(told(fmt::format("\"{}\"", product.title)), recordLost ? 1 : 0) << product.title;
          }
        }
        player.Quit();
        Launch(player);
        EXPECT_EQ(Held(player), after) << "at the launch after";
        player.Quit();
        player.TakeErrors();
      }
    }
  }
  EXPECT_GT(named, 0) << "no damage lost a product's record, so none was named";
}

// The ledger is lost, damaged or deleted, and rebuilt at a launch in which no-ads is bought. Its copy is renewed from
// the rebuilt ledger all the same, so that when the ledger is lost again before the next launch, and the save's own
// mark of no-ads with it, the purchase is still owned, nothing is named lost, and buying it again charges nothing.
TEST_F(DamagedLedger, RebuiltAtALaunchItKeepsWhatIsBoughtThenThroughALaterLoss) {
  namespace fs = std::filesystem;
  const driver::ScratchFolder home;
  {
    driver::Player player(home.path());
    BuyFromLevelFour(player, {ProductType::VIP});
    player.Quit();
  }
  const fs::path ledger = home.path() / "purchases.db";
  const fs::path copyOfLedger = platform::PreferenceStore::LaunchCopyOf(ledger);
  ASSERT_TRUE(fs::exists(copyOfLedger));

  struct Loss {
    std::string name;
    std::function<void(const fs::path&)> apply;
  };
  const auto damaging = [](std::size_t page, const driver::PageDamage& damage) {
    return Loss{fmt::format("{} of page {}", damage.name, page + 1), [damage](const fs::path& file) {
                  std::string bytes = platform::ReadFile(file).value();
                  damage.damage(bytes);
                  ASSERT_TRUE(platform::WriteFile(file, bytes));
                }};
  };
  const Loss deleted{"deleted", [](const fs::path& file) { fs::remove(file); }};
  const Loss headerDamaged = damaging(0, driver::DamagesOfPage(0)[1]);

  const std::size_t pages = platform::ReadFile(ledger).value().size() / driver::kStorePage;
  for (const Loss& first : {headerDamaged, deleted}) {
    std::vector<Loss> later{deleted};
    for (std::size_t page = 0; page < pages; ++page) {
      for (const driver::PageDamage& damage : driver::DamagesOfPage(page * driver::kStorePage)) {
        later.push_back(damaging(page, damage));
      }
    }
    for (const Loss& second : later) {
      SCOPED_TRACE(fmt::format("{}, then {}", first.name, second.name));
      const driver::ScratchFolder place;
      fs::copy(home.path(), place.path());
      const fs::path file = place.path() / "purchases.db";
      first.apply(file);

      driver::Player player(place.path());
      Launch(player);
      ASSERT_TRUE(player.Files().OpenStore("purchases.db").WasRebuilt());
      Buy(player, ProductType::NoAds);
      const Holdings bought = Held(player);
      ASSERT_TRUE(bought.member && bought.noAds);
      ASSERT_EQ(bought.charged, 2);
      player.Quit();
      player.TakeErrors();
      EXPECT_EQ(driver::ReadableRows(platform::PreferenceStore::LaunchCopyOf(file)), driver::ReadableRows(file))
          << "the copy keeps what was bought after the rebuild";

      second.apply(file);
      player.Preferences().Remove(A::IS_NO_ADS_PURCHASED);
      Launch(player);
      EXPECT_THAT(player.Files().OpenStore("purchases.db").LostKeys(), testing::IsEmpty());
      EXPECT_THAT(driver::ReportedErrors(player), testing::Not(testing::Contains(testing::HasSubstr("is lost"))));
      EXPECT_EQ(Held(player), (Holdings{bought.coins, bought.spyglasses, false, true, 2}));
      Game::Instance()->StoreModel().Buy(ProductType::NoAds);
      player.Wait(0.3);
      EXPECT_TRUE(player.Sees("You already own this item"));
      EXPECT_FALSE(player.CanTap("store_confirm")) << "an owned product is not sold again";
      player.Tap("store_cancel");
      player.Wait(0.6);
      EXPECT_EQ(Held(player), (Holdings{bought.coins, bought.spyglasses, true, true, 2}));
      player.Quit();
      player.TakeErrors();
    }
  }
}

// The ledger is deleted, and of its copy only the index of its keys can be read. That launch says so as it does when
// the ledger is damaged too: the copy's damage once, and each product whose record is lost by its title. The ledger
// starts empty, and a purchase in that launch leaves the copy as it is.
TEST_F(DamagedLedger, MissingBesideACopyThatGivesNothingItNamesWhatIsLostAndKeepsTheCopy) {
  namespace fs = std::filesystem;
  const driver::ScratchFolder home;
  driver::Player player(home.path());
  BuyFromLevelFour(player, {ProductType::VIP, ProductType::NoAds});
  player.Quit();
  ExpectNoCaughtErrors(player);
  const fs::path ledger = home.path() / "purchases.db";
  const fs::path copy = platform::PreferenceStore::LaunchCopyOf(ledger);
  std::string damaged = platform::ReadFile(copy).value();
  // The table's only page; the index is the next one.
  driver::DamagesOfPage(driver::kStorePage)[2].damage(damaged);
  ASSERT_TRUE(platform::WriteFile(copy, damaged));
  fs::remove(ledger);

  Launch(player);
  const std::vector<std::string> errors = driver::ReportedErrors(player);
  const auto told = [&errors](const std::string& what, bool ofAFile) {
    return std::ranges::count_if(errors, [&](const std::string& error) {
      return error.find(what) != std::string::npos && (error.find("purchases.db") != std::string::npos) == ofAFile;
    });
  };
  EXPECT_EQ(told("purchases.db.launch is damaged too", true), 1);
  EXPECT_EQ(told("purchases.db is missing", true), 1);
  for (const ProductType type : {ProductType::VIP, ProductType::NoAds}) {
    const std::string title = StoreHelper::ListingOf(type).title;
    EXPECT_EQ(told(fmt::format("\"{}\"", title), false), 1) << title;
  }
  Buy(player, ProductType::Coins1);
  EXPECT_EQ(Held(player).charged, 1);
  player.Quit();
  player.TakeErrors();
  EXPECT_TRUE(platform::ReadFile(copy) == damaged) << "a ledger that started empty replaced the copy";
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, FailingDisk,
                         testing::Values(ProductType::Coins1, ProductType::Coins2, ProductType::Coins3,
                                         ProductType::Coins4, ProductType::VIP, ProductType::NoAds),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace game
