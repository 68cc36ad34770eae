/*
 * Runs the game against its preferences store and checks what survives a launch, a quit, a kill, a
 * full disk and damaged contents. One group of tests uses a shared fixture that sets stored values
 * before a boot, changes them through the running game, then ends or restarts it and reads them
 * back. The other group writes a SQLite file by hand in a scratch folder and lets a player boot on
 * it, so the starting bytes are exact. Order matters throughout: values must be stored before the
 * boot that is to read them, and the way a session ends decides what is saved.
 */
#include <sqlite3.h>

#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/data/user_settings.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "driver/fixture.hpp"
#include "driver/process.hpp"
#include "driver/readable_rows.hpp"
#include "driver/reports.hpp"
#include "economy/progression/progression_rewards_data.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/render/mesh.hpp"
#include "meta/upgrades/upgrade_save_data.hpp"
#include "monetisation/store/store_data.hpp"
#include "monetisation/vip/vip_data.hpp"
#include "platform/storage/folders.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SavedData : public GameTest {
 protected:
  // Level 4 lies below the one at which the VIP offer opens by itself, so no offer gets in the way
  // of a boot.
  SavedData() { SetLevel(4); }

  static Data& data() { return Game::Instance()->EditableData(); }
  static int Coins() { return Wallet().Get(ResourceType::Coin); }
  static void Earn(int coins) { Wallet().Add(ResourceType::Coin, coins, ResourceFlow::DEBUG); }
};

// The two values are stored without the mark of an earlier launch, so the first boot replaces 999
// coins with 200 and 2 hearts with 5. The relaunch must not set the wallet again: 200 + 7 = 207.
TEST_F(SavedData, TheFirstLaunchSetsTheWalletOnce) {
  Preferences().SetInt("money_currency", 999);
  Preferences().SetInt("hearthstr", 2);
  Boot();
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Wallet().Get(ResourceType::Heart), 5);
  EXPECT_EQ(Wallet().Get(ResourceType::SpyGlass), 3);
  Earn(7);
  Relaunch();
  EXPECT_EQ(Coins(), 207);
}

TEST_F(SavedData, ARelaunchFindsEveryPartUnderItsStoredKey) {
  // Seconds since 1970, and larger than 2,147,483,647, so the claim time comes back whole only if
  // it is stored and read in 64 bits.
  constexpr std::int64_t kIn2040 = 2'220'000'000;
  const RewardData segment{.Max = 4, .Current = 2, .Previous = 1, .Type = ProgressionRewardType::Backpack};
  // A value beyond 0 and 1: the test expects the store to hold 1 after the quit, and sounds to be
  // off after the next boot.
  Preferences().SetInt(A::SOUNDS, 2);
  Boot();
  data().ProfileEditable().SetMasterLevel(6);
  data().Store().IncreasePurchasesCountOnLastLocation(ProductType::Coins3);
  data().VIPEditable().previousClaimTime = kIn2040;
  data().VIPEditable().plannedClaimTime = VIPData::kNever;
  data().ProgressionReward().RewardData = segment;
  Game::Instance()->UserSettingsModel().SetupShadows(false);
  Quit();

  // The literal key names pin the stored format, since a renamed key would lose the values of
  // existing players. Shadows are switched off and stored as 1, so these settings hold 1 for off
  // and 0 for on.
  const std::pair<const char*, int> stored[] = {
      {"user_data_current_master_level", 6},
      {"buyoptionindex2", 1},
      {"vip_planned_claim_time", -1},
      {"shadows_setting", 1},
      {"sounds_setting", 1},
      {"music_setting", 0},
  };
  // The fallback of -99 equals none of the expected values, so a missing key fails even where 0 or
  // -1 is expected.
  for (const auto& [key, value] : stored) EXPECT_EQ(Preferences().GetInt(key, -99), value) << key;

  SetConfig("inapp_enabled", 0);  // Or the membership would plan its claim anew.
  Boot();
  EXPECT_EQ(data().Profile().MasterLevel(), 6);
  EXPECT_EQ(data().Store().GetPurchasesCountOnLastLocation(ProductType::Coins3), 1);
  EXPECT_EQ(data().VIPEditable().previousClaimTime, kIn2040);
  EXPECT_EQ(data().VIP().PlannedClaimTime(), VIPData::kNever);
  EXPECT_EQ(data().ProgressionReward().RewardData, segment);
  EXPECT_FALSE(data().UserSettingsEditable().AreSoundsEnabled());
  EXPECT_EQ(quality::Shadows(), ShadowQuality::None);
}

// The first kill drops what came after the autosave: 200 + 1 = 201, while the later 10 coins and
// the separately written key are gone. The second kill follows a save on leaving, so 201 + 100 =
// 301 stays.
TEST_F(SavedData, AKillFindsTheLastSave) {
  Boot();
  Earn(1);
  Wait(61);
  Earn(10);
  V::Save("written_since", 1);
  Kill();
  Boot();
  EXPECT_EQ(Coins(), 201) << "the autosave";
  EXPECT_FALSE(V::HasKey("written_since"));

  Earn(100);
  Leave();
  Kill();
  Boot();
  EXPECT_EQ(Coins(), 301) << "the save on leaving";
}

// A disk that stays full is told of once, with its cause, and told of again only after a save went through.
TEST_F(SavedData, AFailingSaveIsReportedOnceUntilASaveGoesThrough) {
  constexpr double kPastAutosave = 61;
  Boot();
  // Counts from the writes made so far, so the boot's own writes succeed and the next one is the
  // first to fail. Zero, set further down, lets writes through again.
  failWritesFrom = StoreWrites() + 1;
  Earn(1);
  Wait(kPastAutosave);
  Away(1);
  Wait(kPastAutosave);
  const int refused = StoreWrites();
  EXPECT_THAT(ReportedErrors(*this), ElementsAre(HasSubstr("could not be saved: the disk refused to write")));

  failWritesFrom = 0;
  // Going away saves, and this save succeeds with 201 coins. It also ends the first run of
  // failures, so the next refusal is reported anew.
  Away(1);
  failWritesFrom = StoreWrites() + 1;
  Earn(10);
  Wait(kPastAutosave);
  Wait(kPastAutosave);
  EXPECT_GE(refused, 3);
  // The list still holds the first report, so two entries mean that the second run of failures
  // added one, although two autosaves fell into it.
  EXPECT_THAT(ReportedErrors(*this), ElementsAre(HasSubstr("could not be saved: the disk refused to write"),
                                                 HasSubstr("could not be saved: the disk refused to write")));
  Kill();
  failWritesFrom = 0;
  Boot();
  EXPECT_EQ(Coins(), 201) << "the save that went through";
}

TEST_F(SavedData, ADamagedRecordIsReportedAndCountsAsAbsent) {
  // The JSON breaks off inside a member name, so the record cannot be parsed at all and not even
  // its whole "Max" is taken.
  Preferences().SetString(A::PROGRESSION_REWARD_DATA, R"({"Max": 3, "Curr)");
  Boot();
  EXPECT_FALSE(data().ProgressionReward().RewardData);
  Relaunch();
  EXPECT_THAT(ReportedErrors(*this), ElementsAre(HasSubstr("progression_reward_data"), HasSubstr("is kept as")));
}

TEST_F(SavedData, AWholeNumberStoredAsARealIsReadAndAnyOtherWrongKindIsReportedOnceByItsKey) {
  // Marks the store as launched before. Without it the boot would set the wallet to 200 coins and
  // hide how the stored values were read.
  Preferences().SetInt(A::INITIALIZED, 1);
  Preferences().SetFloat(A::CURRENT_LEVEL, 11.0f);
  Preferences().SetString("money_currency", "240 coins");
  Preferences().SetFloat("gems_currency", 2.5f);
  Boot();
  EXPECT_EQ(data().Profile().CampaignLevel(), 11);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Wallet().Get(ResourceType::Gem), 0);
  Earn(5);
  Relaunch();
  EXPECT_EQ(Coins(), 5);
  EnterLevel();
  // The stored level counts from 0, so 11 is shown as 12.
  WaitForText("Level 12");
  EXPECT_THAT(ReportedErrors(*this), testing::UnorderedElementsAre(HasSubstr("\"money_currency\" holds a text"),
                                                                   HasSubstr("\"gems_currency\" holds a real"),
                                                                   HasSubstr("preferences.db.damaged-1")));
}

// A value that the game cannot read is reported once and kept in a copy of the file before it is saved over; what
// can be read of it is still taken.
TEST(UnreadableValue, IsKeptAsideBeforeItIsReplacedAndReportedOnce) {
  const auto prop = [] { return Upgrade_Save_Data::Load("PARK", 1).value_or(Upgrade_Save_Data{}); };
  const struct {
    const char* key;
    // As SQLite writes it.
    const char* stored;
    // Runs twice, after the first boot and after the relaunch, so the value must read the same
    // before and after the game has saved over it.
    std::function<void()> check;
    // The game's own write of the key, where its next save does not make one.
    std::function<void()> replace;
    // Decides whether a report and a copy are expected. A text of digits alone is still readable;
    // a number outside the range of int is not. Cut to 32 bits, 2 to the power of 40 would also
    // give 0, so there the report is what tells a refusal from a silent cut.
    bool unreadable;
  } cases[] = {
      {"money_currency", "'4321'", [] { EXPECT_EQ(Wallet().Get(ResourceType::Coin), 4321); }, nullptr, false},
      {"money_currency", "'4321 coins'", [] { EXPECT_EQ(Wallet().Get(ResourceType::Coin), 0); }, nullptr, true},
      {"money_currency", "1099511627776", [] { EXPECT_EQ(Wallet().Get(ResourceType::Coin), 0); }, nullptr, true},
      {"gems_currency", "-2147483649", [] { EXPECT_EQ(Wallet().Get(ResourceType::Gem), 0); }, nullptr, true},
      {"upgrdatPARK1", R"('{"is_unlocked": 1, "is_painted": "yes", "customizables_data": "1,0,1"}')",
       [&prop] {
         // The painted flag holds a text and is unreadable, yet the members on both sides of it
         // are taken.
         EXPECT_EQ(prop().is_unlocked, 1);
         EXPECT_EQ(prop().customizables_data, "1,0,1");
       },
       [&prop] { prop().Save("PARK", 1); }, true},
      // With nothing of it readable, a record counts as absent, as one that does not parse does.
      {A::PROGRESSION_REWARD_DATA, R"('{"Max": "three"}')",
       [] { EXPECT_FALSE(Game::Instance()->Data().ProgressionReward().RewardData); }, nullptr, true},
  };
  for (const auto& [key, stored, check, replace, unreadable] : cases) {
    SCOPED_TRACE(stored);
    // A new folder for each case, so a copy made by one case cannot satisfy another and the first
    // copy has the number 1.
    const driver::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "preferences.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // The value column has no declared type, so SQLite keeps the kind of each literal: '4321'
    // stays a text and does not become an integer.
    ASSERT_EQ(sqlite3_exec(database,
                           fmt::format("CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                                       "INSERT INTO preferences VALUES ('initialized', 1), ('{}', {})",
                                       key, stored)
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    const std::string before = driver::ReadableRows(file).at(key);

    driver::Player player(folder.path());
    player.SetLevel(4);
    player.Boot();
    check();
    if (replace) replace();
    // The save writes over the stored value, so a copy made any later could no longer hold the
    // original.
    ASSERT_TRUE(Game::Instance()->Data().Save());
    player.Relaunch();
    check();
    player.Quit();

    const std::vector<std::string> errors = ReportedErrors(player);
    const auto naming = std::ranges::count_if(errors, [key](const std::string& error) {
      return error.find(fmt::format("\"{}\"", key)) != std::string::npos;
    });
    player.TakeErrors();
    EXPECT_EQ(naming, unreadable ? 1 : 0);
    const std::filesystem::path aside = file.string() + ".damaged-1";
    EXPECT_EQ(std::filesystem::exists(aside), unreadable);
    if (!unreadable) continue;
    EXPECT_EQ(driver::ReadableRows(aside).at(key), before);
    EXPECT_NE(driver::ReadableRows(file).at(key), before);
  }
}

// A store whose page that holds "initialized" is lost, and that has no launch copy.
void LayStoreThatLostItsFirstLaunchMark(const std::filesystem::path& file) {
  std::string rows = "('initialized', 1), ('beside it', 'BESIDE')";
  // Sixty rows of 200 characters take at least 12,000 bytes, which spreads the table over several
  // pages and puts the wallet rows far from the two first rows.
  for (int i = 0; i < 60; ++i) rows += fmt::format(", ('filler {}', '{}')", i, std::string(200, 'f'));
  rows += ", ('money_currency', 4351), ('gems_currency', 847), ('glass_currency', 12)";
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  ASSERT_EQ(
      sqlite3_exec(
          database,
          ("CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES " + rows).c_str(),
          nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(database);
  std::string bytes = platform::ReadFile(file).value();
  // Rounds down to the start of a 4096-byte page: offset 8100 would give 4096. The search is for
  // the value because keys also stand in the primary key's index, while this value stands in the
  // table alone.
  const std::size_t page = bytes.find("BESIDE") / 4096 * 4096;
  // The first page holds the file header and the schema, and losing it would be a different kind
  // of damage.
  ASSERT_GT(page, 0u);
  bytes.replace(page, 4096, 4096, '\x5a');
  ASSERT_TRUE(platform::WriteFile(file, bytes));
  ASSERT_FALSE(driver::ReadableRows(file, {"initialized"}).contains("initialized"));
}

// The amounts match the rows laid into the store and differ from the 200 coins and 3 spyglasses of
// a first launch.
void ExpectTheWalletAsItWas() {
  EXPECT_EQ(Wallet().Get(ResourceType::Coin), 4351);
  EXPECT_EQ(Wallet().Get(ResourceType::Gem), 847);
  EXPECT_EQ(Wallet().Get(ResourceType::SpyGlass), 12);
}

// The rows that survived were written by a save, so this is no first launch.
TEST(RebuiltStore, CountsAsLaunchedBeforeWhenAnyRowSurvived) {
  const driver::ScratchFolder folder;
  const std::filesystem::path file = folder.path() / "preferences.db";
  LayStoreThatLostItsFirstLaunchMark(file);

  driver::Player player(folder.path());
  player.SetLevel(4);
  player.Boot();
  ExpectTheWalletAsItWas();
  player.Quit();
  EXPECT_THAT(ReportedErrors(player), ElementsAre(HasSubstr("preferences.db is damaged")));
  player.TakeErrors();
  // And it stays so once the rebuilt store is read sound.
  EXPECT_EQ(driver::ReadableRows(file).at("initialized"), "1:1");
  player.Boot();
  ExpectTheWalletAsItWas();
  player.Quit();
}

// With no room to keep the damaged file aside, the game plays on with what could be read, leaves the file as it is,
// and the next launch with room salvages it the same way.
TEST(RebuiltStore, OnAFullDiskThePlayerKeepsWhatCouldBeReadAndTheNextLaunchWithRoomSavesIt) {
  const driver::ScratchFolder folder;
  const std::filesystem::path file = folder.path() / "preferences.db";
  LayStoreThatLostItsFirstLaunchMark(file);
  const std::string damaged = platform::ReadFile(file).value();

  // Files may grow to half of the store, in kibibytes.
  const std::string limit = std::to_string(damaged.size() / 2 / 1024);
  // The limit holds for the shell and the program it turns into, so the test itself can still
  // write. Bash passes the two extra arguments as $0 and $1. A store of 24,576 bytes would give a
  // limit of 12, too little for a full copy.
  driver::Process full({"bash", "-c", "ulimit -f " + limit + " && exec \"$0\" --data-dir \"$1\"",
                        driver::BuiltProgram("tilebelt-driver"), folder.path().string()},
                       "wait 8\nlook\nquit\n");
  const driver::Process::Result played = full.Finish();
  EXPECT_EQ(played.status, 0) << played.errors;
  EXPECT_THAT(played.output, HasSubstr("\"4351\""));
  EXPECT_THAT(played.errors, HasSubstr("is left as it is until it can be kept aside"));
  EXPECT_TRUE(platform::ReadFile(file) == damaged);

  driver::Player player(folder.path());
  // The first launch salvages the damaged file, and the second must find the same wallet in the
  // rebuilt one.
  for (int launch = 0; launch < 2; ++launch) {
    player.Boot();
    ExpectTheWalletAsItWas();
    player.Quit();
  }
  EXPECT_EQ(driver::ReadableRows(file).at("money_currency"), "1:4351");
  EXPECT_THAT(ReportedErrors(player), testing::Contains(HasSubstr("It is kept as")));
  player.TakeErrors();
}

}  // namespace
}  // namespace game
