#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/driver.hpp"
#include "platform/storage/folders.hpp"
#include "platform/storage/preference_store.hpp"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
 protected:
  driver::ScratchFolder folder;
  std::filesystem::path file = folder.path() / "preferences.db";
};

TEST_F(Storage, OnlyWhatWasFlushedSurvivesAndEachKeyKeepsItsKind) {
  const std::string awkwardKey = "../x'); DROP TABLE preferences; --";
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
    store.SetInt("int", 8);
    store.SetInt("unflushed", 1);
  }
  PreferenceStore store(file);
  EXPECT_THAT(store.Keys(), ElementsAre(awkwardKey, "digits", "float", "int"));
  EXPECT_EQ(store.GetInt("int", 0), -7);
  EXPECT_EQ(store.GetFloat("float", 0), 3.0f);
  EXPECT_EQ(store.GetString(awkwardKey, ""), awkwardText);
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_EQ(store.GetInt("float", 5), 5);
  EXPECT_EQ(store.GetFloat("int", 5), 5);
  EXPECT_EQ(store.GetString("int", "none"), "none");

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
  store.SetString("patterns", std::string(1 << 20, 'x'));

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{1 << 16, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const auto failure = store.Flush();
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_THAT(failure, testing::Optional(HasSubstr("preferences.db")));
  EXPECT_EQ(PreferenceStore(file).GetInt("coins", 0), 1);
  EXPECT_EQ(store.Flush(), std::nullopt);
  EXPECT_EQ(PreferenceStore(file).GetInt("coins", 0), 2);
}

TEST_F(Storage, ADamagedFileIsMovedAsideWholeAndTheStoreStartsAnew) {
  {
    PreferenceStore store(file);
    for (int i = 0; i < 200; ++i) store.SetString(std::to_string(i), std::string(200, 'x'));
    ASSERT_EQ(store.Flush(), std::nullopt);
  }
  const std::string sound = ReadFile(file).value();
  const std::array damaged{"This is no database, whatever its name says."s, sound.substr(0, sound.size() / 2),
                           std::string(sound).replace(8192, 4096, 4096, '\xff')};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    ASSERT_TRUE(WriteFile(file, damaged[i]));
    PreferenceStore store(file);
    EXPECT_THAT(store.Keys(), testing::IsEmpty());
    store.SetInt("coins", 1);
    EXPECT_EQ(store.Flush(), std::nullopt);
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), i + 1)), damaged[i]);
  }
}

TEST_F(Storage, AFileThatIsMerelyBusyIsLeftWhereItIs) {
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE held(x); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_THROW(PreferenceStore{file}, std::runtime_error);
  sqlite3_close(other);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

// The writer dies at its nth call into the file system, for every n until it gets through its flushes unharmed.
int callsToLive = 0;

template <int kWhich, class Result, class... Args>
void DieInsideCall(const char* name) {
  static Result (*real)(Args...) = nullptr;
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  real = reinterpret_cast<Result (*)(Args...)>(system->xGetSystemCall(system, name));
  if (!real) return;
  Result (*fatal)(Args...) = [](Args... arguments) {
    if (--callsToLive == 0) std::raise(SIGKILL);
    return real(arguments...);
  };
  system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(fatal));
}

TEST_F(Storage, AProcessKilledAtAnyMomentOfAFlushLeavesTheOldOrTheNewContents) {
  constexpr int kKeys = 4;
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
  for (int before = 1, status = SIGKILL; status != 0; ++kills) {
    const pid_t writer = fork();
    if (writer == 0) {
      PreferenceStore store(file);
      callsToLive = kills + 1;
      DieInsideCall<0, ssize_t, int, const void*, std::size_t>("write");
      DieInsideCall<1, ssize_t, int, const void*, std::size_t, off_t>("pwrite");
      DieInsideCall<2, ssize_t, int, const void*, std::size_t, off_t>("pwrite64");
      DieInsideCall<3, int, const char*>("unlink");
      std::_Exit(flushNext(store) && flushNext(store) ? 0 : 1);
    }
    waitpid(writer, &status, 0);
    ASSERT_TRUE(status == 0 || WIFSIGNALED(status));

    const PreferenceStore store(file);
    const int generation = store.GetInt("generation", 0);
    ASSERT_GE(generation, std::exchange(before, generation));
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(store.GetString(std::to_string(key), ""), textOf(generation)) << "killed at call " << kills + 1;
    }
  }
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
  DataFolder data(folder.path() / "data");
  ASSERT_TRUE(data.Write("logs/a.txt", "one"));
  ASSERT_TRUE(data.Append("logs/a.txt", " two"));
  ASSERT_TRUE(data.Rename("logs/a.txt", "old/a.txt"));
  EXPECT_EQ(data.Read("old/a.txt"), "one two");
  EXPECT_EQ(data.Size("logs/a.txt"), std::nullopt);

  const std::string outside = folder.path() / "outside.txt";
  ASSERT_TRUE(WriteFile(outside, "kept"));
  for (const std::string& path : {"../outside.txt"s, "logs/../../outside.txt"s, outside}) {
    EXPECT_EQ(data.Read(path), std::nullopt) << path;
    EXPECT_FALSE(data.Write(path, "x") || data.Append(path, "x") || data.Rename("old/a.txt", path)) << path;
  }
  EXPECT_EQ(ReadFile(outside), "kept");
}

}  // namespace
}  // namespace platform
