#include <csignal>

#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "driver/process.hpp"
#include "platform/storage/folders.hpp"

namespace game {
namespace {

using driver::Process;

constexpr int kMostClicks = 1000;

class RealWindow : public GameTest {
 protected:
  RealWindow() {
    const std::string line = _server.ReadLine();
    display = "DISPLAY=:" + line.substr(0, line.find('\n'));
  }

  // The driver prepares a player at home, and finds where the button will be.
  void PrepareAPlayerAtHome() {
    SetScreen(640, 480);
    SetNow(std::time(nullptr) - 60);
    SetLevel(10);
    Boot();
    WaitForHome(*this);
    play = WaitForButton("play").centre;
    lived = Files().Folder();
    Quit();
  }

  // Runs the real game on the folder, clicks the button until a level has started, then sends SIGTERM, which must
  // save. Answers how it ended.
  Process::Result PlaysALevelAndSavesOnSigterm(const std::filesystem::path& folder,
                                               const std::vector<std::string>& options = {},
                                               driver::Streams streams = {}) const {
    // The system's D-Bus and graphics libraries leak a little as SDL unloads them.
    std::vector<std::string> command{display, "ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=x11",
                                     "SDL_AUDIODRIVER=dummy"};
    command.push_back(driver::BuiltProgram("tilebelt"));
    command.insert(command.end(), {"--data-dir", folder, "--size", "640x480"});
    command.insert(command.end(), options.begin(), options.end());
    Process game(command, {}, streams);
    // The real game runs on the real clock, so the click is repeated until the button is there to take it.
    const auto levelStarted = [&] {
      return platform::ReadFile(folder / "analytics.jsonl").value_or("").find("level_started") != std::string::npos;
    };
    for (int attempt = 0; attempt < kMostClicks && !levelStarted(); ++attempt) {
      Process({display, "xdotool", "search", "--name", "^Tilebelt$", "mousemove", "--window", "%1",
               std::to_string(play.x), std::to_string(play.y), "click", "--repeat", "2", "--delay", "150", "1"})
          .Finish();
    }
    EXPECT_TRUE(levelStarted());

    const std::int64_t signalled = std::time(nullptr);
    game.Signal(SIGTERM);
    Process::Result result = game.Finish();
    EXPECT_EQ(result.status, 0);
    const std::string endTime = platform::DataFolder(folder).Preferences().GetString("session_endtime", "0");
    EXPECT_GE(std::stoll(endTime), signalled);
    return result;
  }

  std::string display;
  glm::ivec2 play{};
  std::filesystem::path lived;

 private:
  Process _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(RealWindow, TakesAClickBetweenItsSideBarsAndSavesOnSigterm) {
  PrepareAPlayerAtHome();
  EXPECT_EQ(PlaysALevelAndSavesOnSigterm(lived).errors, "");
}

// A save damaged in its middle and a document with mistakes give lines on stderr from the first frame on.
TEST_F(RealWindow, PlaysAndSavesWhenItsStderrCannotBeWritten) {
  constexpr std::size_t kPage = 4096;
  PrepareAPlayerAtHome();
  std::string bytes = platform::ReadFile(lived / "preferences.db").value();
  ASSERT_GE(bytes.size(), 3 * kPage);
  const std::size_t middle = bytes.size() / kPage / 2 * kPage;
  for (std::size_t i = 0; i < kPage; ++i) bytes[middle + i] = static_cast<char>(i * 131 + 7);
  ASSERT_TRUE(platform::WriteFile(lived / "preferences.db", bytes));
  const driver::ScratchFolder folder;
  const std::string document = folder.path() / "mistaken.json";
  ASSERT_TRUE(platform::WriteFile(document, R"({"initial_coins": "abc", "no_such_key": 1})"));

  for (const auto& [name, sink] : {std::pair{"on a full disk", driver::Sink::Full},
                                   {"closed", driver::Sink::Closed},
                                   {"unread", driver::Sink::Unread}}) {
    SCOPED_TRACE(name);
    const std::filesystem::path data = folder.path() / name;
    std::filesystem::copy(lived, data);
    PlaysALevelAndSavesOnSigterm(data, {"--config", document}, {.errors = sink});
    // The log goes on past the line that stderr lost.
    EXPECT_THAT(platform::ReadFile(data / "analytics.jsonl").value_or(""), testing::HasSubstr("is damaged"));
  }
}

}  // namespace
}  // namespace game
