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

  std::string display;

 private:
  Process _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(RealWindow, TakesAClickBetweenItsSideBarsAndSavesOnSigterm) {
  // The driver prepares a player at home, and finds where the button will be.
  SetScreen(640, 480);
  SetNow(std::time(nullptr) - 60);
  SetLevel(10);
  Boot();
  WaitForHome(*this);
  const glm::ivec2 play = WaitForButton("play").centre;
  const std::filesystem::path folder = Files().Folder();
  Quit();

  // The system's D-Bus and graphics libraries leak a little as SDL unloads them.
  Process game({display, "ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                driver::BuiltProgram("tilebelt"), "--data-dir", folder, "--size", "640x480"});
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
  const Process::Result result = game.Finish();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
  EXPECT_GE(std::stoll(Preferences().GetString("session_endtime", "0")), signalled);
}

}  // namespace
}  // namespace game
