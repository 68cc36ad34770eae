/*
 * Checks the line protocol at two levels. The `DriverCommands` tests hand lines to
 * `driver::Answer` inside the test's own process, with the fixture as the driver. The
 * `DriverProgram` tests start the built tilebelt-driver, hand it a whole script of commands, and
 * judge it by its exit status, its output, its stderr and the data folder that it leaves. Where
 * the outputs of separate runs are compared, the seed, the starting time and the window size are
 * fixed, as any difference in them could change the text.
 */
#include "driver/commands.hpp"

#include "driver/fixture.hpp"
#include "driver/process.hpp"
#include "driver/read_back.hpp"
#include "engine/data/json.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/scene/node.hpp"
#include "level/mechanics/puzzle_mechanics_introduction_panel.hpp"
#include "platform/storage/folders.hpp"

namespace game {
namespace {

using driver::Process;
using engine::Json;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

using DriverCommands = GameTest;

// The look holds the game's time, so equal looks before and after also show that no slip let a
// frame run. "move 1 1" and "release" are well formed and fail only because no finger is down.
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
  // The message holds quotation marks, which JSON escapes, so the answer is parsed before it is
  // compared.
  EXPECT_EQ(Json::Parse(driver::Answer(*this, "key Down")).At("error").AsString(),
            R"(no key is called "Down"; keys go by lower-case name)");
}

// The introduction of a new tile lies over the whole screen and turns taps away for its first moments.
TEST_F(DriverCommands, LookListsAButtonOnlyWhileATapWouldReachIt) {
  // The test relies on this level opening with the introduction of a tile.
  BootAtLevel(15);
  WaitForText("New tile unlocked!");
  const auto introduction = engine::FindFirst<PuzzleMechanicsIntroductionPanel>();
  const auto listed = [this] {
    return driver::Answer(*this, "look").find(R"("name":"close_introduction")") != std::string::npos;
  };
  ASSERT_FALSE(listed());
  // The answer is "ok" although the tap achieves nothing: it says that the command ran, not that
  // the touch hit something.
  ASSERT_EQ(driver::Answer(*this, "tap 540 960"), R"({"ok":true})");
  EXPECT_TRUE(introduction->node().IsActive());
  // `Within` asks the condition before each frame, so the equality is checked all the way up to
  // the frame that first lists the button: it may appear neither earlier nor later than the panel
  // can be closed.
  EXPECT_TRUE(Within(PuzzleMechanicsIntroductionPanel::kClosableAfter, [&] {
    EXPECT_EQ(listed(), introduction->IsClosable());
    return listed();
  }));
  ASSERT_EQ(driver::Answer(*this, "tap 540 960"), R"({"ok":true})");
  EXPECT_FALSE(introduction->node().IsActive());
  EXPECT_FALSE(listed());
}

// All three endings run on one board and press the same tile, so the order matters: "release"
// takes the tile and has to come last, while the two before it must leave the belt empty. "away 5"
// also has to lift the finger, or the next round's press would throw.
TEST_F(DriverCommands, ACancelledTouchTakesNothingAndAReleasedOneTakesItsTile) {
  BootAtLevel(10);
  WaitForBoard();
  // Whole pixels, as the centre is printed into the command.
  const glm::ivec2 tile = FreeTiles().front().centre;
  for (const std::string ending : {"cancel", "away 5", "release"}) {
    for (const std::string& line : {fmt::format("press {} {}", tile.x, tile.y), ending, std::string("wait 1")}) {
      ASSERT_EQ(driver::Answer(*this, line), R"({"ok":true})") << line;
    }
    EXPECT_EQ(Json::Parse(driver::Answer(*this, "look")).At("belt").Items().size(), ending == "release" ? 1U : 0U);
  }
}

// `OnDestroy` flushes in both rounds, as the runtime is torn down either way; only `Kill` then
// puts the folder back. The kill has to come first: once the other round has saved the coins, a
// folder restored by a later kill would hold them too.
TEST_F(EngineTest, AKillLosesWhatOnlyTheRuntimesEndWouldHaveFlushed) {
  class Saver : public engine::Component {
    void OnDestroy() override { EXPECT_FALSE(engine::services().preferences.Flush()); }
  };
  for (const bool killed : {true, false}) {
    engine::Node::Create("saver").Add<Saver>();
    Preferences().SetInt("coins", 5);
    killed ? Kill() : Quit();
    // The run's host is gone by now, so this opens the store anew and reads what reached the disk.
    EXPECT_EQ(Preferences().Has("coins"), !killed);
    // The next round needs a run to put its node into.
    Start();
  }
}

// Both runs get the same commands up to the first look, so the output of the one that quits must
// begin with the whole output of the other. After that come just two answers, to "shot" and
// "quit"; the look behind "quit" gets none.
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
  // The blank in the name checks that "shot" takes the rest of its line as one path.
  const std::string picture = folder.path() / "a picture.png";
  // The commands end without "quit", which stands for a crash.
  const std::string crashed = run("crashed", "wait 9\nlook\n");
  EXPECT_THAT(crashed, testing::HasSubstr(R"("free":true)"));
  EXPECT_EQ(run("quit", "wait 9\nlook\nshot " + picture + "\nquit\nlook\n"),
            crashed + "{\"ok\":true}\n{\"ok\":true}\n");

  const auto shot = engine::Bitmap::FromPng(platform::ReadFile(picture).value());
  // The picture has the size of the whole window, whatever part of it the game fills.
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(400, 480));
  const auto endTime = [&](const char* data) {
    return std::stoll(platform::DataFolder(folder.path() / data).Preferences().GetString("session_endtime", "0"));
  };
  // The clock starts at 1800000000 and "wait 9" moves it by nine seconds, so quitting saves
  // 1800000009. The run without "quit" keeps an earlier time, or none, which reads as 0.
  EXPECT_EQ(endTime("quit"), 1800000009);
  EXPECT_LT(endTime("crashed"), 1800000009);
}

// A save damaged in its middle and a document with mistakes give lines on stderr from the first frame on. Wherever
// those lines go, the driver answers the same and saves on quitting; when its answers cannot go, it stops quietly.
TEST(DriverProgram, PlaysOnWhateverBecomesOfItsStderr) {
  using driver::Sink;
  constexpr std::size_t kPage = 4096;
  const driver::ScratchFolder folder;
  const std::string document = folder.path() / "mistaken.json";
  ASSERT_TRUE(platform::WriteFile(document, R"({"initial_coins": "abc", "no_such_key": 1, "other_key": [2]})"));
  const auto run = [&](const std::filesystem::path& data, const std::string& commands, driver::Streams streams) {
    return Process({"--chdir=/", driver::BuiltProgram("tilebelt-driver"), "--data-dir", data, "--config", document,
                    "--seed", "7", "--now", "1800000000", "--size", "400x480"},
                   commands, streams)
        .Finish();
  };
  const std::filesystem::path lived = folder.path() / "lived";
  // An orderly first run makes the store that is damaged below.
  ASSERT_EQ(run(lived, "wait 9\nquit\n", {}).status, 0);
  std::string bytes = platform::ReadFile(lived / "preferences.db").value();
  ASSERT_GE(bytes.size(), 3 * kPage);
  // Integer division gives the start of a middle page: five pages make 5 / 2 = 2, so the third is
  // overwritten, from byte 8192 on. With at least three pages, as asserted above, the first one
  // stays whole.
  const std::size_t middle = bytes.size() / kPage / 2 * kPage;
  // A fixed pattern, so that the damage is the same each time the test runs.
  for (std::size_t i = 0; i < kPage; ++i) bytes[middle + i] = static_cast<char>(i * 131 + 7);
  ASSERT_TRUE(platform::WriteFile(lived / "preferences.db", bytes));

  // The waits add up to 70 seconds. Six commands up to and including "quit" are answered, and the
  // last look is not.
  const std::string commands = "wait 9\nlook\ntap 200 240\nwait 61\nlook\nquit\nlook\n";
  const struct {
    const char* name;
    driver::Streams streams;
  } cases[] = {
      {"stderr kept", {}},
      {"stderr on a full disk", {.errors = Sink::Full}},
      {"stderr closed", {.errors = Sink::Closed}},
      {"stderr unread", {.errors = Sink::Unread}},
      {"answers on a full disk", {.output = Sink::Full}},
      {"answers unread", {.output = Sink::Unread}},
  };
  // Filled by the first case, with which the others are compared, so "stderr kept" has to stay at
  // the top of the table.
  std::string answers;
  std::string saved;
  for (const auto& [name, streams] : cases) {
    SCOPED_TRACE(name);
    const std::filesystem::path data = folder.path() / name;
    // Each case gets its own copy of the damaged folder, because a run saves into it and the next
    // would start from something else.
    std::filesystem::copy(lived, data);
    const Process::Result result = run(data, commands, streams);
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string endTime = platform::DataFolder(data).Preferences().GetString("session_endtime", "");
    // With the answers undeliverable there is nothing to compare, and the run need not reach
    // "quit", so the saved time is left out. What counts is status 0 and a stderr that holds the
    // game's lines but none that names the driver.
    if (streams.output != Sink::Test) {
      EXPECT_THAT(result.errors, HasSubstr("initial_coins"));
      EXPECT_THAT(result.errors, testing::Not(HasSubstr("tilebelt-driver")));
    } else if (streams.errors == Sink::Test) {
      for (const char* told : {"initial_coins", R"(2 keys are not known and are ignored: "no_such_key", "other_key")",
                               "preferences.db is damaged"}) {
        EXPECT_THAT(result.errors, HasSubstr(told));
      }
      answers = result.output;
      saved = endTime;
      EXPECT_EQ(std::ranges::count(answers, '\n'), 6) << answers;
      EXPECT_THAT(answers, testing::EndsWith("}\n{\"ok\":true}\n")) << "the answer to quit";
    } else {
      EXPECT_EQ(result.output, answers);
      EXPECT_EQ(endTime, saved);
    }
  }
  // At least, not exactly: the tap adds two frames to the 70 seconds waited.
  EXPECT_GE(std::stoll(saved), 1800000070) << "saved on quitting";
}

// The reader of a JSON file quotes what it last read, which may be anything at all, and a key that the game does not
// know is named as it stands: each line shows it once escaped, and reads back to it.
TEST(DriverProgram, ShowsWhatIsNotPrintableInAGarbledConfigurationAsEscapes) {
  const driver::ScratchFolder folder;
  const struct {
    std::string document;
    // 2 where the document cannot be parsed, 0 where it merely holds a key that is not known.
    int status;
    // The bytes that the line shows, and the line.
    std::string quoted;
    std::string says;
  } cases[] = {
      {"{\"a\": \xA9\x1B[31m\n}", 2, "last read: '\"a\": \xA9'", R"(last read: '"a": \xA9')"},
      {"{\"a\tb\": 1}", 2, "last read: '\"a\t'", R"(must be escaped to \\u0009 or \\t; last read: '"a\t')"},
      {R"({"a\nb": 1})", 0, "\"a\nb\" is not", R"(remote document: "a\nb" is not a known key and is ignored)"},
      {R"({"C:\\x41\u00e9\u202e": 1})", 0, "\"C:\\x41\u00e9\u202e\"", R"("C:\\x41é\u{202E}" is not a known key)"},
  };
  for (const auto& [text, status, quoted, says] : cases) {
    const std::string document = folder.path() / "config.json";
    // Each case overwrites the same document and goes on with the same data folder.
    ASSERT_TRUE(platform::WriteFile(document, text));
    const Process::Result result =
        Process({driver::BuiltProgram("tilebelt-driver"), "--data-dir", folder.path() / "data", "--config", document},
                "quit\n")
            .Finish();
    EXPECT_EQ(result.status, status) << text;
    EXPECT_THAT(result.errors, HasSubstr(says)) << text;
    // One line feed in all shows that a line feed inside a key did not split the message. The next
    // check cuts off the last character and relies on this, hence the assertion.
    ASSERT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    // Undoing the escapes must give back the very bytes quoted, so nothing was dropped or escaped
    // twice.
    EXPECT_THAT(driver::ReadBack(result.errors.substr(0, result.errors.size() - 1)), Optional(HasSubstr(quoted)))
        << result.errors;
  }
}

}  // namespace
}  // namespace game
