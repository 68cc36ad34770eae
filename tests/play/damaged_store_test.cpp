// A lived-in store is damaged one page at a time. Each relaunch must keep every row that SQLite can still read of it,
// and take every other from the copy of the launch before.
#include "core/data/a.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "driver/decorating.hpp"
#include "driver/page_damage.hpp"
#include "driver/readable_rows.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "meta/upgrades/upgrade_save_data.hpp"
#include "monetisation/shopper.hpp"
#include "monetisation/vip/i_vip_model.hpp"
#include "platform/storage/folders.hpp"
#include "platform/storage/preference_store.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLevel = 200;
constexpr std::size_t kPage = driver::kStorePage;
constexpr std::size_t kDamagedBytes = 200;
// Each test takes every so-manyth page, so that they can run side by side.
constexpr int kShares = 4;

// A stored whole number, as `driver::ReadableRows` gives it.
int NumberIn(const driver::StoredRows& rows, const std::string& key) {
  const auto found = rows.find(key);
  return found == rows.end() ? -1 : std::stoi(found->second.substr(found->second.find(':') + 1));
}

// As the store checks a file when it opens it.
bool PassesItsCheck(const fs::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* check = nullptr;
  bool sound = sqlite3_prepare_v2(database, "PRAGMA integrity_check(1)", -1, &check, nullptr) == SQLITE_OK &&
               sqlite3_step(check) == SQLITE_ROW &&
               std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  sqlite3_close(database);
  return sound;
}

class DamagedStore : public Shopper, public testing::WithParamInterface<int> {
 protected:
  // A member at level 200 with the park finished, who has played the map once since, and then a last session that
  // earns and changes a prop: its save, written last, lies on the newest page.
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
    Quit();

    Boot();
    Wait(2);
    Wallet().Add(ResourceType::Coin, 30, ResourceFlow::DEBUG);
    Wallet().Add(ResourceType::Gem, 7, ResourceFlow::DEBUG);
    Wallet().Add(ResourceType::SpyGlass, 2, ResourceFlow::DEBUG);
    Game::Instance()->EditableData().ProfileEditable().SetCampaignLevel(kLevel + 1);
    Upgrade_Save_Data prop = Upgrade_Save_Data::Load("PARK", 1).value();
    prop.current_custom = (prop.current_custom + 1) % kOptionCount;
    prop.Save("PARK", 1);
    Wait(2);
    // Asking for it later would open the store again, which is a launch.
    home = Files().Folder();
    Quit();
  }

  // Boots on a copy of the data folder whose store has been damaged, and plays a little. Answers the store as the
  // game found it, before the game's own mending of what it could not use.
  driver::StoredRows Relaunch(const fs::path& folder, const std::function<void(std::string&)>& damage) {
    std::string bytes = platform::ReadFile(folder / "preferences.db").value();
    damage(bytes);
    EXPECT_TRUE(platform::WriteFile(folder / "preferences.db", bytes));
    readable = driver::ReadableRows(folder / "preferences.db", keys);
    foundDamaged = !PassesItsCheck(folder / "preferences.db");
    launched = driver::ReadableRows(platform::PreferenceStore::LaunchCopyOf(folder / "preferences.db"));

    driver::Player player(folder);
    player.Preferences();
    driver::StoredRows kept = driver::ReadableRows(folder / "preferences.db");
    player.Boot();
    player.Wait(5);
    // As left, as read whole at the launch before, or as SQLite still reads it: never as a first launch.
    const auto expectOneOf = [&](int now, const std::string& key) {
      EXPECT_THAT(now, testing::AnyOf(NumberIn(lived, key), NumberIn(launched, key), NumberIn(readable, key))) << key;
    };
    expectOneOf(Game::Instance()->Data().Profile().CampaignLevel(), A::CURRENT_LEVEL);
    expectOneOf(Wallet().Get(ResourceType::Coin), "money_currency");
    expectOneOf(Wallet().Get(ResourceType::Gem), "gems_currency");
    expectOneOf(Wallet().Get(ResourceType::SpyGlass), "glass_currency");
    EXPECT_TRUE(Game::Instance()->VIPModel().IsVIPActive());
    damageReports.clear();
    for (const std::string& error : driver::ReportedErrors(player)) {
      if (error.find("preferences.db is damaged") != std::string::npos) damageReports.push_back(error);
    }
    player.Quit();
    player.TakeErrors();
    return kept;
  }

  // Each key of the store as it was left is kept, or holds what SQLite still reads of it, or comes from the launch
  // copy with the copy's value and is named as such; only a key written since that launch may be lost.
  void ExpectEveryKeyKeptOrFromTheLaunchCopy(const driver::StoredRows& kept) const {
    for (const auto& [key, value] : lived) {
      const auto now = kept.find(key);
      if (now != kept.end() && now->second == value) continue;
      if (readable.contains(key)) continue;  // Held to what SQLite reads by `NotKept`.
      const auto copied = launched.find(key);
      if (copied == launched.end()) {
        EXPECT_EQ(now, kept.end()) << key << " was written since the launch";
        continue;
      }
      EXPECT_TRUE(now != kept.end() && now->second == copied->second) << key << " is not as the launch copy holds it";
      EXPECT_THAT(damageReports, ElementsAre(HasSubstr(fmt::format("\"{}\"", key))));
    }
  }

  void ExpectTheLastSessionChanged(const driver::StoredRows& atLaunch) const {
    for (const char* key : {"money_currency", "gems_currency", "glass_currency", A::CURRENT_LEVEL, "upgrdatPARK1"}) {
      ASSERT_NE(lived.at(key), atLaunch.at(key)) << key;
    }
  }

  fs::path home;
  bool foundDamaged = false;
  std::vector<std::string> keys;
  driver::StoredRows lived;
  driver::StoredRows readable;
  driver::StoredRows launched;
  std::vector<std::string> damageReports;
};

TEST_P(DamagedStore, EachPageDamagedInTurnLosesOnlyWhatChangedSinceTheLaunch) {
  LiveIn();
  lived = driver::ReadableRows(home / "preferences.db");
  for (const auto& [key, value] : lived) keys.push_back(key);
  ASSERT_GT(lived.size(), 100u);
  const driver::StoredRows atLaunch =
      driver::ReadableRows(platform::PreferenceStore::LaunchCopyOf(home / "preferences.db"));
  ExpectTheLastSessionChanged(atLaunch);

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
    ExpectEveryKeyKeptOrFromTheLaunchCopy(kept);
    // A value that SQLite reads but the game cannot is kept aside too, but is no damage of the file.
    EXPECT_EQ(damageReports.size(), foundDamaged ? 1u : 0u);
    if (foundDamaged) EXPECT_TRUE(fs::exists(copy.path() / "preferences.db.damaged-1"));
  }
}

TEST_F(DamagedStore, TheNewestPageDamagedInEachWayLosesNothingThatWasThereAtTheLaunch) {
  LiveIn();
  lived = driver::ReadableRows(home / "preferences.db");
  for (const auto& [key, value] : lived) keys.push_back(key);
  ExpectTheLastSessionChanged(driver::ReadableRows(platform::PreferenceStore::LaunchCopyOf(home / "preferences.db")));
  // The page that holds the prop's record, which the last save wrote, and not the index: the text of the value.
  const std::string file = platform::ReadFile(home / "preferences.db").value();
  const std::string record = lived.at("upgrdatPARK1").substr(2);
  ASSERT_NE(file.find(record), std::string::npos);
  ASSERT_EQ(file.find(record, file.find(record) + 1), std::string::npos);
  const std::size_t at = file.find(record) / kPage * kPage;
  for (const auto& [name, damage] : driver::DamagesOfPage(at)) {
    SCOPED_TRACE(name);
    const driver::ScratchFolder copy;
    fs::copy(home, copy.path());
    const driver::StoredRows kept = Relaunch(copy.path(), damage);
    ASSERT_TRUE(foundDamaged);
    EXPECT_THAT(driver::NotKept(readable, kept), testing::IsEmpty());
    ExpectEveryKeyKeptOrFromTheLaunchCopy(kept);
    // Unless it changed since, or SQLite reads the damaged row in its place.
    EXPECT_THAT(driver::NotKept(launched, kept), testing::Each(testing::Truly([&](const std::string& key) {
                  return (lived.contains(key) && lived.at(key) != launched.at(key)) || readable.contains(key);
                })));
  }
}

TEST_F(DamagedStore, ACutEndOrADamagedMiddleKeepsTheRestAndIsReportedOnce) {
  LiveIn();
  lived = driver::ReadableRows(home / "preferences.db");
  for (const auto& row : lived) keys.push_back(row.first);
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
    ExpectEveryKeyKeptOrFromTheLaunchCopy(kept);
    EXPECT_THAT(driver::NotKept(readable, kept), testing::IsEmpty());
    if (foundDamaged) EXPECT_THAT(damageReports, ElementsAre(HasSubstr("entries that could still be read")));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, DamagedStore, testing::Range(0, kShares));

}  // namespace
}  // namespace game
