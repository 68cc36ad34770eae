#include "driver/commands.hpp"

#include "driver/fixture.hpp"
#include "driver/process.hpp"
#include "engine/data/json.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/scene/node.hpp"
#include "level/mechanics/puzzle_mechanics_introduction_panel.hpp"
#include "platform/storage/folders.hpp"

namespace game {
namespace {

using engine::Json;
using testing::StartsWith;

using DriverCommands = GameTest;

TEST_F(DriverCommands, ASlipIsAnsweredWithAnErrorAndChangesNothing) {
  Launch();
  const std::string before = driver::Answer(*this, "look");
  for (const char* line :
       {"", "jump", "wait", "wait -1", "wait nan", "wait 1 2", "wait 1e99", "tap 5", "tap a b", "move 1 1", "release",
        "key", "key Down", "key arrowdown", "key ctrl+v", "look closer", "away soon"}) {
    EXPECT_THAT(driver::Answer(*this, line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(driver::Answer(*this, "look"), before);
}

TEST_F(DriverCommands, KnowsAKeyByItsLowerCaseName) {
  Launch();
  for (const char* line : {"key down", "key a", "key 7", "key keypad3", "key f12", "key return", "key escape"}) {
    EXPECT_EQ(driver::Answer(*this, line), R"({"ok":true})") << line;
  }
  EXPECT_EQ(Json::Parse(driver::Answer(*this, "key Down")).At("error").AsString(),
            R"(no key is called "Down"; keys go by lower-case name)");
}

// The introduction of a new tile lies over the whole screen and turns taps away for its first moments.
TEST_F(DriverCommands, LookListsAButtonOnlyWhileATapWouldReachIt) {
  BootAtLevel(15);
  WaitForText("New tile unlocked!");
  const auto introduction = engine::FindFirst<PuzzleMechanicsIntroductionPanel>();
  const auto listed = [this] {
    return driver::Answer(*this, "look").find(R"("name":"close_introduction")") != std::string::npos;
  };
  ASSERT_FALSE(listed());
  ASSERT_EQ(driver::Answer(*this, "tap 540 960"), R"({"ok":true})");
  EXPECT_TRUE(introduction->node().IsActive());
  EXPECT_TRUE(Within(PuzzleMechanicsIntroductionPanel::kClosableAfter, [&] {
    EXPECT_EQ(listed(), introduction->IsClosable());
    return listed();
  }));
  ASSERT_EQ(driver::Answer(*this, "tap 540 960"), R"({"ok":true})");
  EXPECT_FALSE(introduction->node().IsActive());
  EXPECT_FALSE(listed());
}

TEST_F(DriverCommands, ACancelledTouchTakesNothingAndAReleasedOneTakesItsTile) {
  BootAtLevel(10);
  WaitForBoard();
  const glm::ivec2 tile = FreeTiles().front().centre;
  for (const std::string ending : {"cancel", "away 5", "release"}) {
    for (const std::string& line : {fmt::format("press {} {}", tile.x, tile.y), ending, std::string("wait 1")}) {
      ASSERT_EQ(driver::Answer(*this, line), R"({"ok":true})") << line;
    }
    EXPECT_EQ(Json::Parse(driver::Answer(*this, "look")).At("belt").Items().size(), ending == "release" ? 1U : 0U);
  }
}

TEST_F(EngineTest, AKillLosesWhatOnlyTheRuntimesEndWouldHaveFlushed) {
  class Saver : public engine::Component {
    void OnDestroy() override { EXPECT_FALSE(engine::services().preferences.Flush()); }
  };
  for (const bool killed : {true, false}) {
    engine::Node::Create("saver").Add<Saver>();
    Preferences().SetInt("coins", 5);
    killed ? Kill() : Quit();
    EXPECT_EQ(Preferences().Has("coins"), !killed);
    Start();
  }
}

TEST(DriverProgram, ReplaysARunFromItsSeedAndSavesOnlyOnQuit) {
  const driver::ScratchFolder folder;
  const auto run = [&](const char* data, const std::string& commands) {
    const auto result =
        driver::Process({"--chdir=/", driver::BuiltProgram("tilebelt-driver"), "--data-dir", folder.path() / data,
                         "--seed", "7", "--now", "1800000000", "--size", "400x480"},
                        commands)
            .Finish();
    EXPECT_EQ(result.status, 0) << result.errors;
    return result.output;
  };
  const std::string picture = folder.path() / "a picture.png";
  const std::string crashed = run("crashed", "wait 9\nlook\n");
  EXPECT_THAT(crashed, testing::HasSubstr(R"("free":true)"));
  EXPECT_EQ(run("quit", "wait 9\nlook\nshot " + picture + "\nquit\nlook\n"),
            crashed + "{\"ok\":true}\n{\"ok\":true}\n");

  const auto shot = engine::Bitmap::FromPng(platform::ReadFile(picture).value());
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(400, 480));
  const auto endTime = [&](const char* data) {
    return std::stoll(platform::DataFolder(folder.path() / data).Preferences().GetString("session_endtime", "0"));
  };
  EXPECT_EQ(endTime("quit"), 1800000009);
  EXPECT_LT(endTime("crashed"), 1800000009);
}

}  // namespace
}  // namespace game
