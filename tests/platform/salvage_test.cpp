// A damaged, missing or empty store is rebuilt from what is left of it and of its launch copy. A rebuild cut short at
// any of its steps, by a kill or a full disk, must leave what the next launch rebuilds the same way, and nothing that
// is read as a first launch.
#include <span>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/driver.hpp"
#include "driver/interrupted_disk.hpp"
#include "driver/page_damage.hpp"
#include "driver/readable_rows.hpp"
#include "platform/storage/folders.hpp"
#include "platform/storage/preference_store.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using driver::InterruptedDisk;
using driver::StoredRows;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using namespace std::string_literals;

constexpr std::size_t kPage = 4096;
constexpr const char* kWallet[] = {"money_currency", "gems_currency", "glass_currency", "user_data_current_level",
                                   "upgrdatPARK1"};

std::vector<fs::path> FilesNamed(const fs::path& folder, std::string_view part) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

void Write(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& values) {
  PreferenceStore store(file);
  for (const auto& [key, value] : values) {
    value.starts_with('#') ? store.SetInt(key, std::stoi(value.substr(1))) : store.SetString(key, value);
  }
  ASSERT_EQ(store.Flush(), std::nullopt);
}

// A player's store with its launch copy, and a last session that earned, went up a level and changed a prop.
class Salvage : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::pair<std::string, std::string>> values{
        {"initialized", "#1"},
        {"money_currency", "#4351"},
        {"gems_currency", "#847"},
        {"glass_currency", "#12"},
        {"user_data_current_level", "#200"},
        {"upgrdatPARK1", R"({"is_unlocked":1,"current_custom":1})"}};
    for (int i = 0; i < 80; ++i) values.emplace_back(fmt::format("filler {:02}", i), std::string(150, 'a' + i % 26));
    Write(file, values);
    Write(file, {{"money_currency", "#4400"},
                 {"gems_currency", "#850"},
                 {"user_data_current_level", "#201"},
                 {"upgrdatPARK1", R"({"is_unlocked":1,"current_custom":2})"}});
    atLaunch = driver::ReadableRows(copy);
    lived = driver::ReadableRows(file);
    ASSERT_EQ(atLaunch.at("money_currency"), "1:4351");
    for (int i = 0; i < 80; ++i) keys.push_back(fmt::format("filler {:02}", i));
    for (const char* key : kWallet) keys.emplace_back(key);
    sound = ReadFile(file).value();
  }

  // Lays the damaged store beside the launch copy in a folder of its own.
  fs::path Lay(const std::string& damaged) {
    const fs::path place = scratch.path() / fmt::format("try {}", ++tries);
    fs::create_directories(place);
    EXPECT_TRUE(WriteFile(place / "preferences.db", damaged));
    fs::copy_file(copy, PreferenceStore::LaunchCopyOf(place / "preferences.db"));
    return place;
  }

  driver::ScratchFolder folder;
  driver::ScratchFolder scratch;
  fs::path file = folder.path() / "preferences.db";
  fs::path copy = PreferenceStore::LaunchCopyOf(file);
  StoredRows atLaunch;
  StoredRows lived;
  std::vector<std::string> keys;
  std::string sound;
  int tries = 0;
};

// The whole file damaged, or only its newest page, where the last session's save lies.
class CutSalvage : public Salvage, public testing::WithParamInterface<std::tuple<bool, InterruptedDisk::Cut>> {};

TEST_P(CutSalvage, AtAnyStepByAKillOrAFullDiskLeavesWhatTheNextLaunchesRebuildAsAWholeOne) {
  const auto [newestPage, cut] = GetParam();
  const std::string bytes = newestPage ? std::string(sound).replace(sound.size() - kPage, kPage, kPage, '\xff')
                                       : "This is no database, whatever its name says.";
  const fs::path uncut = Lay(bytes);
  PreferenceStore{uncut / "preferences.db"};
  const StoredRows rebuilt = driver::ReadableRows(uncut / "preferences.db");
  // What the player had at the launch, or earned since and could still be read: never a first launch.
  for (const char* key : kWallet) {
    EXPECT_THAT(rebuilt.at(key), testing::AnyOf(lived.at(key), atLaunch.at(key))) << key;
  }

  int steps = 0;
  for (bool wasCut = true; wasCut; ++steps) {
    SCOPED_TRACE(fmt::format("{} at call {}", cut == InterruptedDisk::Cut::Kill ? "killed" : "full", steps + 1));
    const fs::path place = Lay(bytes);
    const fs::path store = place / "preferences.db";
    const fs::path launchCopy = PreferenceStore::LaunchCopyOf(store);
    if (cut == InterruptedDisk::Cut::Kill) {
      const pid_t child = fork();
      if (child == 0) {
        InterruptedDisk::CutAt(cut, steps + 1);
        {
          PreferenceStore salvaged(store, InterruptedDisk::Step);
        }
        std::_Exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
      wasCut = status != 0;
    } else {
      InterruptedDisk::CutAt(cut, steps + 1);
      std::optional<PreferenceStore> salvaged(std::in_place, store, InterruptedDisk::Step);
      wasCut = InterruptedDisk::WasCut();
      InterruptedDisk::Mend();
      const std::vector<std::string> problems = salvaged->TakeProblems();
      // Until it is replaced whole, the store's name holds the damaged file.
      const bool replaced = ReadFile(store) != bytes;
      if (!replaced) EXPECT_THAT(problems, testing::Contains(HasSubstr("left as it is until it can be")));
      // The store in memory is whole all the same.
      for (const char* key : kWallet) EXPECT_TRUE(salvaged->Has(key)) << key;
    }
    const std::string leftAtTheName = ReadFile(store).value_or("");
    EXPECT_TRUE(leftAtTheName == bytes || driver::ReadableRows(store) == rebuilt) << "neither old nor whole";

    for (int launch = 0; launch < 2; ++launch) {
      PreferenceStore relaunched(store);
      EXPECT_EQ(relaunched.WasRebuilt(), launch == 0 && leftAtTheName == bytes);
      const StoredRows copied = driver::ReadableRows(launchCopy);
      EXPECT_TRUE(copied == atLaunch || copied == rebuilt) << "the copy became poorer at launch " << launch;
      EXPECT_THAT(FilesNamed(place, ".part"), testing::IsEmpty());
    }
    EXPECT_EQ(driver::ReadableRows(store), rebuilt);
    EXPECT_EQ(driver::ReadableRows(launchCopy), rebuilt);
    EXPECT_THAT(FilesNamed(place, ".damaged-"), testing::SizeIs(1)) << "one copy of the damaged file is kept";
    fs::remove_all(place);
  }
  EXPECT_GT(steps, 8);
}

INSTANTIATE_TEST_SUITE_P(EachDamageAndCut, CutSalvage,
                         testing::Combine(testing::Bool(),
                                          testing::Values(InterruptedDisk::Cut::Kill, InterruptedDisk::Cut::Fill)));

TEST_F(Salvage, AStoreMissingOrEmptyIsRebuiltFromWhatIsLeftAndOnlyWithNothingLeftIsItAFirstLaunch) {
  const std::string damaged = std::string(sound).replace(3 * kPage, kPage, kPage, '\xff');
  std::string emptyStore;
  {
    const fs::path empty = scratch.path() / "empty.db";
    PreferenceStore{empty};
    emptyStore = ReadFile(empty).value();
  }
  enum class Aside { None, Newer, Older };
  const struct {
    const char* name;
    std::optional<std::string> store;
    bool withCopy;
    Aside aside;
    // Where the keys come from; nothing for a first launch.
    const char* from;
  } cases[] = {
      {"missing", std::nullopt, false, Aside::None, nullptr},
      {"missing, with a copy", std::nullopt, true, Aside::None, "copy"},
      {"of no bytes", "", false, Aside::None, nullptr},
      {"of no bytes, with a copy", "", true, Aside::None, "copy"},
      {"empty", emptyStore, false, Aside::None, nullptr},
      {"empty, with a copy", emptyStore, true, Aside::None, "copy"},
      {"empty beside a damaged file", emptyStore, false, Aside::Newer, "aside"},
      {"empty beside a damaged file, with a copy", emptyStore, true, Aside::Newer, "aside and copy"},
      {"empty beside a damaged file older than the copy", emptyStore, true, Aside::Older, "copy"},
  };
  for (const auto& [name, storeBytes, withCopy, aside, from] : cases) {
    SCOPED_TRACE(name);
    const fs::path place = scratch.path() / fmt::format("case {}", ++tries);
    fs::create_directories(place);
    const fs::path store = place / "preferences.db";
    const fs::path asideFile = place / "preferences.db.damaged-1";
    if (withCopy) fs::copy_file(copy, PreferenceStore::LaunchCopyOf(store));
    if (aside != Aside::None) {
      ASSERT_TRUE(WriteFile(asideFile, damaged));
      const auto copyTime = fs::last_write_time(copy);
      fs::last_write_time(
          asideFile, aside == Aside::Newer ? copyTime + std::chrono::seconds(1) : copyTime - std::chrono::seconds(1));
    }
    if (storeBytes) ASSERT_TRUE(WriteFile(store, *storeBytes));
    const StoredRows fromAside = driver::ReadableRows(asideFile, keys);

    std::optional<PreferenceStore> opened(std::in_place, store);
    const std::vector<std::string> problems = opened->TakeProblems();
    EXPECT_EQ(opened->WasRebuilt(), from != nullptr);
    opened.reset();
    const StoredRows kept = driver::ReadableRows(store);
    if (!from) {
      EXPECT_THAT(kept, testing::IsEmpty());
      EXPECT_THAT(problems, testing::IsEmpty());
      continue;
    }
    ASSERT_THAT(problems, testing::ElementsAre(HasSubstr("the store is rebuilt from")));
    EXPECT_THAT(problems[0], HasSubstr(storeBytes ? "holds nothing" : "is missing"));
    const std::string_view source = from;
    if (source.find("aside") != std::string_view::npos) {
      EXPECT_THAT(problems[0], HasSubstr(asideFile.string()));
      EXPECT_THAT(driver::NotKept(fromAside, kept), testing::IsEmpty()) << "a readable row is never replaced";
    }
    if (source.find("copy") != std::string_view::npos) {
      EXPECT_THAT(problems[0], HasSubstr(PreferenceStore::LaunchCopyOf(store).string()));
    }
    for (const auto& [key, value] : source == "copy" ? atLaunch : lived) {
      if (source == "copy" || fromAside.contains(key)) EXPECT_EQ(kept.at(key), value) << key;
    }
    for (const char* key : kWallet) {
      EXPECT_THAT(kept.at(key), testing::AnyOf(lived.at(key), atLaunch.at(key))) << key;
    }
    // The next launch reads it sound, and it becomes the copy.
    EXPECT_FALSE(PreferenceStore(store).WasRebuilt());
    EXPECT_EQ(driver::ReadableRows(PreferenceStore::LaunchCopyOf(store)), kept);
  }
}

// What a rebuilt store saves reaches its copy once the store stands whole at its name, as a sound one's does. A store
// rebuilt from nothing, one not yet written whole, and a file damaged again since it was opened leave the copy alone.
TEST_F(Salvage, ARebuiltStoreRenewsItsCopyOnlyOnceItStandsWholeAndSound) {
  const std::string damagedPage = std::string(sound).replace(3 * kPage, kPage, kPage, '\xff');
  const std::string noDatabase = "This is no database, whatever its name says.";
  const struct {
    const char* name;
    std::string store;
    // Written in the copy's place, or the copy kept as it is.
    std::optional<std::string> copy;
    bool fullDiskFirst;
    bool renews;
  } cases[] = {
      {"a damaged page", damagedPage, std::nullopt, false, true},
      {"no database left", noDatabase, std::nullopt, false, true},
      {"a damaged page, on a full disk until a later save", damagedPage, std::nullopt, true, true},
      {"nothing readable of it or of its copy", noDatabase, noDatabase, false, false},
  };
  for (const auto& [name, storeBytes, copyBytes, fullDiskFirst, renews] : cases) {
    SCOPED_TRACE(name);
    const fs::path place = Lay(storeBytes);
    const fs::path store = place / "preferences.db";
    const fs::path launchCopy = PreferenceStore::LaunchCopyOf(store);
    if (copyBytes) ASSERT_TRUE(WriteFile(launchCopy, *copyBytes));
    bool full = fullDiskFirst;
    PreferenceStore opened(store, [&full](std::string_view step) -> std::optional<std::string> {
      if (full && step.starts_with("rename to")) return "No space left on device";
      return std::nullopt;
    });
    ASSERT_TRUE(opened.WasRebuilt());
    const std::string copyAtLaunch = ReadFile(launchCopy).value();

    opened.SetInt("money_currency", 5000);
    if (fullDiskFirst) {
      EXPECT_NE(opened.Flush(), std::nullopt);
      EXPECT_EQ(opened.RenewCopy(), std::nullopt) << "nothing is renewed from a store not yet written";
      EXPECT_TRUE(ReadFile(launchCopy) == copyAtLaunch);
      full = false;
    }
    ASSERT_EQ(opened.Flush(), std::nullopt);
    EXPECT_EQ(opened.RenewCopy(), std::nullopt);
    if (!renews) {
      EXPECT_TRUE(ReadFile(launchCopy) == copyAtLaunch) << "a store rebuilt from nothing is no better than the copy";
      continue;
    }
    const StoredRows saved = driver::ReadableRows(store);
    ASSERT_EQ(saved.at("money_currency"), "1:5000");
    EXPECT_EQ(driver::ReadableRows(launchCopy), saved);

    // Damaged again while it is open: its copy stays as it was, for the next launch to salvage from.
    const std::string renewed = ReadFile(launchCopy).value();
    ASSERT_TRUE(WriteFile(store, ReadFile(store).value().replace(2 * kPage, kPage, kPage, '\x3c')));
    EXPECT_THAT(opened.RenewCopy(), testing::Optional(HasSubstr("is damaged since it was opened")));
    EXPECT_TRUE(ReadFile(launchCopy) == renewed);
    EXPECT_THAT(FilesNamed(place, ".part"), testing::IsEmpty());
  }
}

// A copy spoiled as it is written, its draft changed once the write is done, fails its check: the copy that was there
// stays as it was, or none is made, and the line names the copy, not the store, which is sound. SQLite's own check
// finds a page's header spoiled, but not 200 bytes of its cells.
TEST_F(Salvage, ACopySpoiledAsItIsWrittenLeavesTheOneBeforeAndIsNamed) {
  const std::string damagedPage = std::string(sound).replace(3 * kPage, kPage, kPage, '\xff');
  const struct {
    const char* name;
    std::string store;
    bool hadCopy;
    bool atLaunch;
  } cases[] = {
      {"the launch copy", sound, true, true},
      {"the first launch copy", sound, false, true},
      {"a renewed copy", sound, true, false},
      {"a renewed copy of a rebuilt store", damagedPage, true, false},
  };
  const std::vector<driver::PageDamage> damages = driver::DamagesOfPage(2 * kPage);
  for (const auto& [name, storeBytes, hadCopy, atLaunch] : cases) {
    for (const driver::PageDamage& spoil : std::span(damages).first(2)) {
      SCOPED_TRACE(fmt::format("{}, {} spoiled", name, spoil.name));
      const fs::path place = Lay(storeBytes);
      const fs::path store = place / "preferences.db";
      const fs::path launchCopy = PreferenceStore::LaunchCopyOf(store);
      const fs::path draft = launchCopy.string() + ".part";
      if (!hadCopy) fs::remove(launchCopy);
      std::optional<std::string> before = ReadFile(launchCopy);
      bool spoiling = atLaunch;
      PreferenceStore opened(store, [&](std::string_view step) -> std::optional<std::string> {
        if (spoiling && step == "check " + draft.filename().string()) {
          std::string bytes = ReadFile(draft).value();
          spoil.damage(bytes);
          EXPECT_TRUE(WriteFile(draft, bytes));
        }
        return std::nullopt;
      });
      std::vector<std::string> problems = opened.TakeProblems();
      if (!atLaunch) {
        before = ReadFile(launchCopy);
        opened.SetInt("money_currency", 5000);
        ASSERT_EQ(opened.Flush(), std::nullopt);
        spoiling = true;
        if (auto problem = opened.RenewCopy()) problems.push_back(std::move(*problem));
      }
      EXPECT_THAT(problems, Contains(HasSubstr(draft.string() + " is damaged as it was written")));
      EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("since it was opened"))));
      EXPECT_TRUE(ReadFile(launchCopy) == before) << "the copy was replaced";
      EXPECT_THAT(FilesNamed(place, ".part"), testing::IsEmpty());

      spoiling = false;
      if (atLaunch) continue;
      EXPECT_EQ(opened.RenewCopy(), std::nullopt);
      EXPECT_EQ(driver::ReadableRows(launchCopy), driver::ReadableRows(store)) << "a sound draft takes the name";
    }
  }
}

// A store that starts with nothing, missing or empty, beside a copy that gives nothing back, is reported as a damaged
// one is: the copy's damage once, and the keys that the copy's index lists as lost. It counts as launched before, and
// for the rest of the launch its saves leave the copy as it is. With no copy at all, it is a first launch, and its
// first save makes the copy.
TEST_F(Salvage, AStoreThatStartsEmptyNeverReplacesTheCopyThatGaveNothing) {
  std::string emptyStore;
  std::string tableGone;
  {
    const fs::path empty = scratch.path() / "empty.db";
    PreferenceStore{empty};
    emptyStore = ReadFile(empty).value();
    const fs::path few = scratch.path() / "few.db";
    Write(few, {{"money_currency", "#4351"}, {"gems_currency", "#847"}, {"initialized", "#1"}});
    // The table's only page: its index, the next one, still lists the keys.
    tableGone = ReadFile(few).value();
    driver::DamagesOfPage(kPage)[2].damage(tableGone);
  }
  const struct {
    const char* name;
    std::optional<std::string> store;
    std::optional<std::string> copy;
    std::vector<std::string> lost;
  } cases[] = {
      {"missing, with no database for a copy", std::nullopt, "This is no database.", {}},
      {"missing, with the copy's table gone",
       std::nullopt,
       tableGone,
       {"gems_currency", "initialized", "money_currency"}},
      {"empty, with the copy's table gone", emptyStore, tableGone, {"gems_currency", "initialized", "money_currency"}},
      {"missing, with no copy", std::nullopt, std::nullopt, {}},
  };
  for (const auto& [name, storeBytes, copyBytes, lost] : cases) {
    SCOPED_TRACE(name);
    const fs::path place = scratch.path() / fmt::format("case {}", ++tries);
    fs::create_directories(place);
    const fs::path store = place / "preferences.db";
    const fs::path launchCopy = PreferenceStore::LaunchCopyOf(store);
    if (storeBytes) ASSERT_TRUE(WriteFile(store, *storeBytes));
    if (copyBytes) ASSERT_TRUE(WriteFile(launchCopy, *copyBytes));

    PreferenceStore opened(store);
    const std::vector<std::string> problems = opened.TakeProblems();
    EXPECT_FALSE(opened.WasRebuilt()) << "nothing came back that a first launch's values would replace";
    EXPECT_EQ(opened.LostKeys(), lost);
    EXPECT_THAT(opened.Keys(), testing::IsEmpty());
    if (copyBytes) {
      EXPECT_EQ(std::ranges::count_if(problems,
                                      [](const std::string& problem) {
                                        return problem.find("launch is damaged too") != std::string::npos;
                                      }),
                1);
      EXPECT_THAT(problems, Contains(AllOf(HasSubstr(store.string() + (storeBytes ? " holds nothing" : " is missing")),
                                           HasSubstr("a new one is started"))));
    } else {
      EXPECT_THAT(problems, testing::IsEmpty());
    }
    opened.SetInt("money_currency", 5);
    ASSERT_EQ(opened.Flush(), std::nullopt);
    EXPECT_EQ(opened.RenewCopy(), std::nullopt);
    EXPECT_EQ(driver::ReadableRows(store), (StoredRows{{"money_currency", "1:5"}}));
    if (copyBytes) {
      EXPECT_TRUE(ReadFile(launchCopy) == copyBytes) << "the copy was replaced";
    } else {
      EXPECT_EQ(driver::ReadableRows(launchCopy), driver::ReadableRows(store)) << "the first save makes the copy";
    }
  }
}

TEST_F(Salvage, StartingOverOnPurposeTakesTheLaunchCopyWithIt) {
  {
    PreferenceStore store(file);
    store.RemoveAll();
    ASSERT_EQ(store.Flush(), std::nullopt);
  }
  EXPECT_FALSE(fs::exists(copy));
  PreferenceStore store(file);
  EXPECT_FALSE(store.WasRebuilt());
  EXPECT_THAT(store.Keys(), testing::IsEmpty());
}

// Kinds that the game never writes are kept all the same.
TEST_F(Salvage, KeepsBytesAndEmptyValuesAsTheyStood) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  ASSERT_EQ(sqlite3_exec(database, "INSERT INTO preferences VALUES ('bytes', x'00ff10'), ('nothing', NULL)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  const StoredRows before = driver::ReadableRows(file);
  ASSERT_EQ(before.at("bytes"), "4:"s + std::string("\0\xff\x10", 3));
  ASSERT_EQ(before.at("nothing"), "5:");
  ASSERT_TRUE(WriteFile(file, ReadFile(file).value().replace(3 * kPage, kPage, kPage, '\xff')));
  {
    PreferenceStore store(file);
    ASSERT_TRUE(store.WasRebuilt());
    EXPECT_EQ(store.GetString("bytes", "none"), "none");
    EXPECT_THAT(store.TakeProblems(), testing::Contains(HasSubstr("\"bytes\" holds raw bytes where a text belongs")));
  }
  const StoredRows after = driver::ReadableRows(file);
  EXPECT_EQ(after.at("bytes"), before.at("bytes"));
  EXPECT_EQ(after.at("nothing"), before.at("nothing"));
}

}  // namespace
}  // namespace platform
