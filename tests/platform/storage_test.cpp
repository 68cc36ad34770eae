/*
 * Runs the preference store and the data folder against real files in a scratch folder, and checks
 * what a later opening of the same file finds there. Most tests write through one PreferenceStore,
 * disturb the disk, the file or the process, then open a second store on the same path and
 * compare. Damage is made by writing altered bytes over the file, and full disks and kills by a
 * size limit and by forked children. SQLite is also called directly, to plant values the setters
 * do not write or to hold a lock.
 */
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/driver.hpp"
#include "driver/interrupted_disk.hpp"
#include "driver/readable_rows.hpp"
#include "platform/storage/folders.hpp"
#include "platform/storage/preference_store.hpp"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
 protected:
  driver::ScratchFolder folder;
  // Built from folder, so it must stay declared after it: members are initialized in the order of
  // their declaration.
  std::filesystem::path file = folder.path() / "preferences.db";
};

TEST_F(Storage, OnlyWhatWasFlushedSurvivesAndEachKeyKeepsItsKind) {
  const std::string awkwardKey = "../x'); DROP TABLE preferences; --";
  // The s suffix keeps the text whole past its zero byte; a plain literal would end after "12",
  // and the check below would no longer prove that such texts survive.
  const std::string awkwardText = "12\0 é"s;
  {
    PreferenceStore store(file);
    store.SetInt("int", -7);
    store.SetFloat("float", 3.0f);
    store.SetString("digits", "12");
    store.SetString(awkwardKey, awkwardText);
    store.SetInt("removed", 1);
    ASSERT_EQ(store.Flush(), std::nullopt);
    store.Remove("removed");
    ASSERT_EQ(store.Flush(), std::nullopt);
    // Set after the last flush and dropped with the store, which is why the reopened one still
    // reads -7 and has no "unflushed".
    store.SetInt("int", 8);
    store.SetInt("unflushed", 1);
  }
  PreferenceStore store(file);
  EXPECT_THAT(store.Keys(), ElementsAre(awkwardKey, "digits", "float", "int"));
  EXPECT_EQ(store.GetInt("int", 0), -7);
  EXPECT_EQ(store.GetFloat("float", 0), 3.0f);
  EXPECT_EQ(store.GetString(awkwardKey, ""), awkwardText);
  // Digits stored as text can be read as a number, but a number is not turned into text: "int"
  // gives back the default.
  EXPECT_EQ(store.GetInt("digits", 5), 12);
  EXPECT_EQ(store.GetString("int", "none"), "none");

  // One flush carries both the removal and the later write, so their order counts: "fresh" must
  // outlive the RemoveAll before it.
  store.RemoveAll();
  store.SetInt("fresh", 1);
  ASSERT_EQ(store.Flush(), std::nullopt);
  EXPECT_THAT(PreferenceStore(file).Keys(), ElementsAre("fresh"));
}

TEST_F(Storage, AFlushOntoAFullDiskIsReportedAndTheNextOneCatchesUp) {
  PreferenceStore store(file);
  store.SetInt("coins", 1);
  ASSERT_EQ(store.Flush(), std::nullopt);
  store.SetInt("coins", 2);
  // One MiB, sixteen times the 64 KiB that a file may grow to below, so this flush cannot fit.
  store.SetString("patterns", std::string(1 << 20, 'x'));

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit is lowered. The hard one stays as it was, or an unprivileged process could
  // not raise the limit again afterwards.
  const rlimit full{1 << 16, roomy.rlim_max};
  // By default this signal ends the process at the limit; ignored, it lets the write fail with an
  // error that Flush can report.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const auto failure = store.Flush();
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_THAT(failure, testing::Optional(HasSubstr("preferences.db")));
  EXPECT_EQ(PreferenceStore(file).GetInt("coins", 0), 1);
  // Nothing is set again before this flush, so the store must have held on to the changes that
  // failed to reach the disk.
  EXPECT_EQ(store.Flush(), std::nullopt);
  EXPECT_EQ(PreferenceStore(file).GetInt("coins", 0), 2);
}

TEST_F(Storage, AValueOfTheOtherNumericKindIsReadWhenItConvertsExactlyAndAnyOtherIsReportedOnce) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  // The value column has no declared type, so SQLite keeps each value in the kind it was written:
  // 11.0 stays a real and '4321' a text.
  ASSERT_EQ(sqlite3_exec(
                database,
                "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                "INSERT INTO preferences VALUES ('level', 11.0), ('zero', 0), ('half', 11.5), ('huge', 3e9),"
                "  ('coins', '240 coins'), ('odd', 16777217), ('seven', 7), ('blob', x'07'), ('none', NULL),"
                "  ('spelled', '4321'), ('spelled real', '0.25'), ('big', 1099511627776), ('big text', '3000000000'),"
                "  ('plus', '+5'), ('endless', 'inf')",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);

  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("level", 1), 11);
  EXPECT_EQ(store.GetFloat("level", 1), 11.0f);
  EXPECT_EQ(store.GetFloat("zero", 1), 0.0f);
  EXPECT_EQ(store.GetFloat("seven", 1), 7.0f);
  EXPECT_EQ(store.GetInt("spelled", 1), 4321);
  EXPECT_EQ(store.GetFloat("spelled", 1), 4321.0f);
  EXPECT_EQ(store.GetFloat("spelled real", 1), 0.25f);
  EXPECT_THAT(store.TakeProblems(), testing::IsEmpty());

  // Each default differs from what a loose conversion would give, so a wrong reading shows: 11.5
  // cut to 11 is not 1, and "240 coins" read as 240 is not 0. 16777217 is 2^24 + 1, which a float
  // cannot hold, and 3e9 is beyond a 32-bit int.
  const struct {
    std::function<bool()> readsTheDefault;
    std::string key;
  } misreads[] = {
      {[&] { return store.GetInt("half", 1) == 1; }, "half"},
      {[&] { return store.GetInt("huge", 1) == 1; }, "huge"},
      {[&] { return store.GetInt("coins", 0) == 0; }, "coins"},
      {[&] { return store.GetFloat("odd", 1) == 1.0f; }, "odd"},
      {[&] { return store.GetString("seven", "x") == "x"; }, "seven"},
      {[&] { return store.GetInt("blob", 2) == 2; }, "blob"},
      {[&] { return store.GetFloat("none", 2) == 2.0f; }, "none"},
      {[&] { return store.GetInt("big", 2) == 2; }, "big"},
      {[&] { return store.GetInt("big text", 2) == 2; }, "big text"},
      {[&] { return store.GetInt("spelled real", 2) == 2; }, "spelled real"},
      {[&] { return store.GetInt("plus", 2) == 2; }, "plus"},
      {[&] { return store.GetFloat("endless", 2) == 2.0f; }, "endless"},
  };
  for (const auto& [readsTheDefault, key] : misreads) {
    // Read twice, yet one problem is expected below. Taking the problems empties the list, so each
    // round sees only its own key.
    EXPECT_TRUE(readsTheDefault() && readsTheDefault()) << key;
    EXPECT_THAT(store.TakeProblems(), ElementsAre(HasSubstr("\"" + key + "\""))) << key;
  }
  EXPECT_EQ(store.GetInt("coins", 0), 0);
  EXPECT_THAT(store.TakeProblems(), testing::IsEmpty());
}

TEST_F(Storage, ADamagedFileIsKeptAsideAndTheNewStoreKeepsEveryRowThatCouldStillBeRead) {
  std::vector<std::string> keys;
  {
    PreferenceStore store(file);
    for (int i = 0; i < 300; ++i) {
      keys.push_back(fmt::format("key {:03}", i));
      i % 3 == 0 ? store.SetInt(keys.back(), i) : store.SetString(keys.back(), std::string(150 + i, 'a' + i % 26));
    }
    ASSERT_EQ(store.Flush(), std::nullopt);
  }
  const std::string sound = ReadFile(file).value();
  // The damage below reaches into page 5, counted from 0, and must fall inside the file.
  ASSERT_GT(sound.size(), 8 * 4096);
  std::string scrambled = sound;
  // Bytes 1900 to 2099 of the page change while its header stays, so SQLite may not notice. The
  // formula gives the same bytes in each run: 13, 110, 207, then 304 cut to 48.
  for (int i = 0; i < 200; ++i) scrambled[5 * 4096 + 1900 + i] = static_cast<char>(i * 97 + 13);
  const struct {
    std::string name;
    std::string bytes;
    std::size_t leastKept;
  } damaged[] = {
      {"not a database", "This is no database, whatever its name says.", 0},
      {"cut in half", sound.substr(0, sound.size() / 2), 1},
      {"cut by a byte", sound.substr(0, sound.size() - 1), keys.size() / 2},
      {"a page overwritten", std::string(sound).replace(3 * 4096, 4096, 4096, '\xff'), keys.size() / 2},
      {"a page scrambled", scrambled, keys.size() / 2},
  };
  int number = 0;
  for (const auto& [name, bytes, leastKept] : damaged) {
    SCOPED_TRACE(name);
    const std::filesystem::path damagedFile = folder.path() / fmt::format("{}.db", ++number);
    const std::filesystem::path aside = damagedFile.string() + ".damaged-1";
    ASSERT_TRUE(WriteFile(damagedFile, bytes));
    PreferenceStore store(damagedFile);
    const std::vector<std::string> problems = store.TakeProblems();
    // Once the store is rebuilt, the damaged bytes are found only under the aside name, so what
    // was readable is read from there.
    const driver::StoredRows readable = driver::ReadableRows(exists(aside) ? aside : damagedFile, keys);
    const driver::StoredRows kept = driver::ReadableRows(damagedFile);
    // Without this floor, a reader that found no rows would make the comparison below pass on
    // nothing.
    EXPECT_GE(readable.size(), leastKept);
    EXPECT_THAT(driver::NotKept(readable, kept), testing::IsEmpty());
    EXPECT_EQ(store.Keys().size(), kept.size());
    if (!exists(aside)) {
      // SQLite finds nothing wrong with some of them.
      EXPECT_THAT(problems, testing::IsEmpty());
      EXPECT_EQ(kept.size(), keys.size());
      continue;
    }
    EXPECT_TRUE(ReadFile(aside) == bytes);
    EXPECT_THAT(problems, ElementsAre(HasSubstr(aside.string())));
    if (kept.empty()) EXPECT_THAT(problems, ElementsAre(HasSubstr("a new one is started")));
    if (!kept.empty()) EXPECT_THAT(problems, ElementsAre(HasSubstr(fmt::format("the {} entries", kept.size()))));
    EXPECT_THAT(store.TakeProblems(), testing::IsEmpty());
  }
}

TEST_F(Storage, TheLaunchCopyIsMadeOnlyFromASoundFileAndGivesOnlyWhatTheDamageTook) {
  const std::filesystem::path copy = PreferenceStore::LaunchCopyOf(file);
  std::vector<std::string> keys;
  {
    PreferenceStore store(file);
    for (int i = 0; i < 300; ++i) keys.push_back(fmt::format("key {:03}", i));
    for (const std::string& key : keys) store.SetString(key, std::string(150, key.back()));
    ASSERT_EQ(store.Flush(), std::nullopt);
  }
  EXPECT_FALSE(exists(copy)) << "an empty store leaves no copy";
  const auto launch = [&] {
    PreferenceStore store(file);
    EXPECT_FALSE(store.WasRebuilt());
    store.SetString("key 000", "changed since the launch");
    store.SetString("written since the launch", "new");
    store.Remove("key 001");
    EXPECT_EQ(store.Flush(), std::nullopt);
  };
  launch();
  const std::string atLaunch = ReadFile(copy).value();
  const std::string sound = ReadFile(file).value();
  const driver::StoredRows copied = driver::ReadableRows(copy);
  EXPECT_EQ(copied.at("key 000"), "3:" + std::string(150, '0'));
  // The key was in the file when the session opened it, and the copy still has the old text of
  // "key 000". A flushed removal therefore reaches the copy while a flushed change does not;
  // otherwise a rebuild would bring the removed key back.
  EXPECT_FALSE(copied.contains("key 001")) << "a removed key stays removed";

  std::string scrambled = sound;
  for (int i = 0; i < 200; ++i) scrambled[5 * 4096 + 1900 + i] = static_cast<char>(i * 97 + 13);
  std::string scrambledCopy = atLaunch;
  for (int i = 0; i < 200; ++i) scrambledCopy[9 * 4096 + 1900 + i] = static_cast<char>(i * 89 + 5);
  const struct {
    const char* name;
    std::string store;
    std::string copy;
  } damages[] = {
      {"no database left", "This is no database, whatever its name says.", atLaunch},
      {"a page of each scrambled", scrambled, scrambledCopy},
  };
  for (const auto& [name, storeBytes, copyBytes] : damages) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(WriteFile(file, storeBytes));
    ASSERT_TRUE(WriteFile(copy, copyBytes));
    std::filesystem::remove(file.string() + ".damaged-1");
    // Both files are read before the store opens, since opening it puts the rebuilt store in place
    // of the damaged one.
    const driver::StoredRows readable = driver::ReadableRows(file, keys);
    const driver::StoredRows fromCopy = driver::ReadableRows(copy, keys);
    std::optional<PreferenceStore> store(std::in_place, file);
    EXPECT_TRUE(store->WasRebuilt());
    const std::vector<std::string> problems = store->TakeProblems();
    store.reset();
    const driver::StoredRows kept = driver::ReadableRows(file);
    EXPECT_THAT(driver::NotKept(readable, kept), testing::IsEmpty()) << "a readable row is never replaced";
    for (const auto& [key, value] : fromCopy) {
      // The store's own row wins over the copy's: where "key 000" can still be read, it keeps the
      // text changed since the launch.
      if (readable.contains(key)) continue;
      EXPECT_EQ(kept.at(key), value) << key;
      EXPECT_THAT(problems, Contains(HasSubstr(fmt::format("\"{}\"", key))));
    }
    // One line tells of the rebuild, and a second is added when the copy is damaged as well.
    EXPECT_EQ(problems.size(), copyBytes == atLaunch ? 1U : 2U);
    EXPECT_EQ(
        std::ranges::count_if(
            problems, [](const std::string& problem) { return problem.find("damaged too") != std::string::npos; }),
        copyBytes == atLaunch ? 0 : 1);
    EXPECT_FALSE(kept.contains("key 001"));
    EXPECT_TRUE(ReadFile(copy) == copyBytes) << "a rebuilt store is no launch";
  }
  launch();
  EXPECT_TRUE(ReadFile(copy) != scrambledCopy) << "the sound launch after it is";
}

TEST_F(Storage, AFileThatIsMerelyBusyIsLeftWhereItIs) {
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  // The open exclusive transaction keeps other connections out, which SQLite reports as busy, not
  // as damage.
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE held(x); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_THROW(PreferenceStore{file}, std::runtime_error);
  sqlite3_close(other);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

TEST_F(Storage, AProcessKilledAtAnyMomentOfAFlushLeavesTheOldOrTheNewContents) {
  constexpr int kKeys = 4;
  // Four such texts need more than two 4096-byte pages, so a half-done flush would leave letters
  // of two generations side by side.
  const auto textOf = [](int generation) { return std::string(3000, static_cast<char>('a' + generation % 26)); };
  const auto flushNext = [&](PreferenceStore& store) {
    const int generation = store.GetInt("generation", 0) + 1;
    for (int key = 0; key < kKeys; ++key) store.SetString(std::to_string(key), textOf(generation));
    store.SetInt("generation", generation);
    return !store.Flush();
  };
  PreferenceStore first(file);
  ASSERT_TRUE(flushNext(first));

  int kills = 0;
  // The status starts as nonzero only to enter the loop. Each round kills one call later, until a
  // child gets through both flushes and exits with 0.
  for (int before = 1, status = SIGKILL; status != 0; ++kills) {
    const pid_t writer = fork();
    if (writer == 0) {
      PreferenceStore store(file);
      // Armed after the opening, so that the kill falls in the flushes.
      driver::InterruptedDisk::CutAt(driver::InterruptedDisk::Cut::Kill, kills + 1);
      // _Exit runs no destructors or exit handlers, so the child does not tear down the fixture it
      // shares with the parent.
      std::_Exit(flushNext(store) && flushNext(store) ? 0 : 1);
    }
    waitpid(writer, &status, 0);
    ASSERT_TRUE(status == 0 || WIFSIGNALED(status));

    const PreferenceStore store(file);
    const int generation = store.GetInt("generation", 0);
    // Compares with the round before and remembers the new number in one step: with 1 before and 2
    // now, 2 >= 1 holds and the next round must find at least 2.
    ASSERT_GE(generation, std::exchange(before, generation));
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(store.GetString(std::to_string(key), ""), textOf(generation)) << "killed at call " << kills + 1;
    }
  }
  // The last round, which nobody killed, is counted too: 21 means 20 kills.
  EXPECT_GT(kills, 20);
}

TEST_F(Storage, TheDataFolderServesOneGameAtATime) {
  std::optional<DataFolder> running(folder.path());
  EXPECT_THAT([&] { DataFolder second(folder.path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  running.reset();
  EXPECT_NO_THROW(DataFolder{folder.path()});
}

TEST_F(Storage, FilesStayInsideTheDataFolder) {
  // A level below the scratch folder, so that "../outside.txt" names a file the test itself can
  // put there.
  DataFolder data(folder.path() / "data");
  ASSERT_TRUE(data.Write("logs/a.txt", "one"));
  ASSERT_TRUE(data.Append("logs/a.txt", " two"));
  ASSERT_TRUE(data.Rename("logs/a.txt", "old/a.txt"));
  EXPECT_EQ(data.Read("old/a.txt"), "one two");
  EXPECT_EQ(data.Size("logs/a.txt"), std::nullopt);

  const std::string outside = folder.path() / "outside.txt";
  // The file must exist, or a failed Read would show only that nothing was there.
  ASSERT_TRUE(WriteFile(outside, "kept"));
  for (const std::string& path : {"../outside.txt"s, "logs/../../outside.txt"s, outside}) {
    EXPECT_EQ(data.Read(path), std::nullopt) << path;
    // The source of the rename exists, so only its target can be the ground for refusing it.
    EXPECT_FALSE(data.Write(path, "x") || data.Append(path, "x") || data.Rename("old/a.txt", path)) << path;
  }
  EXPECT_EQ(ReadFile(outside), "kept");
}

}  // namespace
}  // namespace platform
