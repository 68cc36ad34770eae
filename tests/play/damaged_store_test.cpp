// A lived-in store is damaged one page at a time. Each relaunch must keep every row that SQLite can still read of it.
#include "core/data/a.hpp"
#include "core/data/user_profile.hpp"
#include "driver/decorating.hpp"
#include "driver/readable_rows.hpp"
#include "monetisation/shopper.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "platform/storage/folders.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLevel = 200;
constexpr std::size_t kPage = 4096;
constexpr std::size_t kDamagedBytes = 200;
// Each test takes every so-manyth page, so that they can run side by side.
constexpr int kShares = 4;

class DamagedStore : public Shopper, public testing::WithParamInterface<int> {
 protected:
  // A member at level 200 with the park finished, who has just played the map.
  void LiveIn() {
    Boot();
    OpenShopTab();
    Tap("get_vip_offer");
    Tap("get_vip");
    Purchase("vip_purchase");
    Tap("vip_claim");
    Quit();
    SetLevel(kLevel);
    SetLocationsReached(*this, {"PARK", "BURGER"});
    driver::SetLocationDone(*this, "PARK");
    Preferences().SetInt(A::VIP_FORCE_SHOW_COUNT, 1);
    Boot();
    Wait(5);
    coins = Wallet().Get(ResourceType::Coin);
    Quit();
  }

  // Boots on a copy of the data folder whose store has been damaged, and plays a little. Answers the store as the
  // game found it, before the game's own mending of what it could not use.
  driver::StoredRows Relaunch(const fs::path& folder, const std::function<void(std::string&)>& damage) {
    std::string bytes = platform::ReadFile(folder / "preferences.db").value();
    damage(bytes);
    EXPECT_TRUE(platform::WriteFile(folder / "preferences.db", bytes));
    readable = driver::ReadableRows(folder / "preferences.db", keys);

    driver::Player player(folder);
    player.Preferences();
    driver::StoredRows kept = driver::ReadableRows(folder / "preferences.db");
    player.Boot();
    player.Wait(5);
    const auto& profile = Game::Instance()->Data().Profile();
    if (readable.contains(A::CURRENT_LEVEL)) EXPECT_EQ(profile.CampaignLevel(), kLevel);
    // Without its mark of a first launch the game starts the wallet again, as on a new device.
    if (readable.contains("money_currency") && readable.contains(A::INITIALIZED)) {
      EXPECT_EQ(Wallet().Get(ResourceType::Coin), coins);
    }
    EXPECT_TRUE(Game::Instance()->VIPModel().IsVIPActive());
    damageReports.clear();
    for (const std::string& error : driver::ReportedErrors(player)) {
      if (error.find("preferences.db is damaged") != std::string::npos) damageReports.push_back(error);
    }
    player.Quit();
    player.TakeErrors();
    return kept;
  }

  std::vector<std::string> keys;
  int coins = 0;
  driver::StoredRows readable;
  std::vector<std::string> damageReports;
};

TEST_P(DamagedStore, EachPageDamagedInTurnLosesOnlyTheRowsThatSQLiteCannotRead) {
  LiveIn();
  const fs::path home = Files().Folder();
  const driver::StoredRows lived = driver::ReadableRows(home / "preferences.db");
  for (const auto& [key, value] : lived) keys.push_back(key);
  ASSERT_GT(lived.size(), 100u);

  const std::size_t pages = platform::ReadFile(home / "preferences.db")->size() / kPage;
  for (std::size_t page = GetParam(); page < pages; page += kShares) {
    SCOPED_TRACE(fmt::format("page {} of {}", page + 1, pages));
    const driver::ScratchFolder copy;
    fs::copy(home, copy.path());
    const driver::StoredRows kept = Relaunch(copy.path(), [page](std::string& bytes) {
      // Past the header of the first page, and over the cells of every other one.
      const std::size_t start = page * kPage + (page == 0 ? 100 : kPage / 2);
      for (std::size_t i = 0; i < kDamagedBytes; ++i) bytes[start + i] = static_cast<char>(i * 131 + page * 7 + 1);
    });
    EXPECT_THAT(driver::NotKept(readable, kept), testing::IsEmpty());
    const bool movedAside = fs::exists(copy.path() / "preferences.db.damaged-1");
    EXPECT_EQ(damageReports.size(), movedAside ? 1u : 0u);
  }
}

TEST_F(DamagedStore, ACutEndOrADamagedMiddleKeepsTheRestAndIsReportedOnce) {
  LiveIn();
  const fs::path home = Files().Folder();
  for (const auto& row : driver::ReadableRows(home / "preferences.db")) keys.push_back(row.first);
  const struct {
    const char* name;
    std::function<void(std::string&)> damage;
  } damages[] = {
      {"a byte cut off", [](std::string& bytes) { bytes.pop_back(); }},
      {"a page cut off", [](std::string& bytes) { bytes.resize(bytes.size() - kPage); }},
      {"512 bytes of the middle", [](std::string& bytes) { bytes.replace(bytes.size() / 2, 512, 512, '\x5a'); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    const driver::ScratchFolder copy;
    fs::copy(home, copy.path());
    const driver::StoredRows kept = Relaunch(copy.path(), damage);
    EXPECT_GT(readable.size(), keys.size() / 2);
    EXPECT_THAT(driver::NotKept(readable, kept), testing::IsEmpty());
    if (fs::exists(copy.path() / "preferences.db.damaged-1")) {
      EXPECT_THAT(damageReports, ElementsAre(HasSubstr("entries that could still be read")));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, DamagedStore, testing::Range(0, kShares));

}  // namespace
}  // namespace game
