/*
 * Drives the advert, premium, remote-document and analytics parts of the kit through its public
 * calls, with no game running. The fixture starts the driver, initialises Pellora with an empty
 * setup and gathers each rewarded-advert answer in one list, so a test can check both its value
 * and how often it came. The analytics tests write the log file by hand first, then let
 * AnalyticsLog append to it and read the events back.
 */
#include "kit/pellora.hpp"

#include "driver/fixture.hpp"
#include "driver/reports.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/node.hpp"
#include "kit/analytics_log.hpp"

namespace kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The kit alone, with no game on it.
class Kit : public game::GameTest {
 protected:
  Kit() {
    Start();
    Pellora::init({});
  }

  void ShowRewarded() {
    // The callback holds this, so an advert has to be answered while the fixture is alive. Answers
    // pile up in the order they arrive until a test clears them.
    Pellora::showRewarded("spot", engine::SceneRoot(), [this](bool watched) { answers.push_back(watched); });
  }

  std::vector<bool> answers;
};

TEST_F(Kit, ARewardedAdvertCountsAsWatchedOnlyAfterThreeSecondsOnScreen) {
  ShowRewarded();
  EXPECT_TRUE(Sees("TEST ADVERT"));
  Wait(2);
  // Time away from the game does not count: 2 + 0.8 leaves the advert at 2.8 seconds despite the
  // 60 between, and the 0.4 that follows takes it to 3.2, past the limit of three.
  Away(60);
  Wait(0.8);
  EXPECT_TRUE(engine::input::IsModal());
  EXPECT_THAT(answers, IsEmpty());
  Wait(0.4);
  EXPECT_THAT(answers, ElementsAre(true));

  ShowRewarded();
  // Asked for while the first advert is still up. Both requests are answered false, yet the three
  // requests of this test leave just two advert events.
  ShowRewarded();
  Tap("advert_close");
  // Longer than a whole advert, so a late true from the closed one would show up in the list.
  Wait(5);
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_FALSE(engine::input::IsModal());
  EXPECT_THAT(EventLines(*this, {"advert"}), ElementsAre("advert 0 [] [spot]", "advert 0 [] [spot]"));
}

TEST_F(Kit, ABadAdvertNetworkStillAnswersOnceOnALaterFrame) {
  const std::pair<Conditions::Service, bool> cases[] = {
      {{.available = false}, false}, {{.failing = true}, false}, {{.delay = 2}, true}};
  for (const auto& [conditions, watched] : cases) {
    Pellora::conditions().adverts = conditions;
    // Each case expects exactly one answer, so those of the case before must go.
    answers.clear();
    ShowRewarded();
    EXPECT_EQ(Pellora::isRewardedAvailable("spot"), conditions.available);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(CanTap("advert_close"));
    // Covers the slowest case: 2 seconds of delay and 3 of watching make 5.
    Wait(6);
    EXPECT_THAT(answers, ElementsAre(watched));
  }
}

TEST_F(Kit, PremiumAndHidingBothTakeTheBannerAway) {
  EXPECT_TRUE(Sees("TEST ADVERT"));
  Pellora::enablePremium();
  // With premium on, an interstitial must not bring up an advert either.
  Pellora::showInterstitial("spot");
  EXPECT_FALSE(Sees("TEST ADVERT"));
  Pellora::disablePremium();
  EXPECT_TRUE(Sees("TEST ADVERT"));
  Pellora::hideBanner();
  // Turning premium off brings back a banner that premium took away, but not one that was hidden
  // by hideBanner.
  Pellora::disablePremium();
  EXPECT_FALSE(Sees("TEST ADVERT"));
}

TEST_F(Kit, TheAnalyticsFileIsRotatedWhenFull) {
  // Leaves 120 bytes free: enough for the first event, too few for the second as well, so the
  // second moves the file aside and starts a new one.
  ASSERT_TRUE(Files().Write(AnalyticsLog::kFile, std::string(AnalyticsLog::kMaxBytes - 120, '\n')));
  AnalyticsLog log;
  log.Write("fits", "", {}, {});
  // The quotes and the line break have to be escaped in the file, since an event takes one line,
  // and must come back unchanged.
  log.Write("opens", "tag", {1, 2}, {"a \"quoted\"\nline"});
  EXPECT_THAT(EventLines(*this, {""}), ElementsAre("opens 0 tag [1,2] [a \"quoted\"\nline]"));
  EXPECT_THAT(*Files().Read(AnalyticsLog::kOlderFile), testing::HasSubstr("fits"));
}

// However many keys a document holds that the game does not know, they cost one line, which names the first few
// so that the line stays a line.
TEST_F(Kit, UnknownRemoteKeysAreCountedInOneLineThatNamesTheFirstFew) {
  const std::string longName(200, 'x');
  const struct {
    // As they stand in the document.
    std::vector<std::string> keys;
    // Keys are quoted with escapes: a real backslash is doubled, so the text \xA9 cannot be taken
    // for an escaped byte, while the control character becomes \x1B. A key of 200 letters is cut
    // to 40, and of seven keys five are named and 2 counted.
    std::string line;
  } cases[] = {
      {{"extra"}, R"(remote document: "extra" is not a known key and is ignored)"},
      {{"a", R"(b\nc)", R"(\\xA9\u001b)"},
       R"(remote document: 3 keys are not known and are ignored: "a", "b\nc", "\\xA9\x1B")"},
      {{longName, "d", "e", "f", "g", "h", "i"},
       R"(remote document: 7 keys are not known and are ignored: ")" + std::string(40, 'x') +
           R"(...", "d", "e", "f", "g" and 2 more)"},
  };
  for (const auto& [keys, line] : cases) {
    std::string document = "{";
    for (const std::string& key : keys) document += fmt::format(R"("{}": 1, )", key);
    // Closes the list after the trailing comma of the loop, and shows that a known key still takes
    // effect beside unknown ones.
    document += R"("initial_coins": 500})";
    testing::internal::CaptureStderr();
    Pellora::init({.remoteDocument = document});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + "\n");
    EXPECT_EQ(Pellora::gameConfig().initial_coins, 500);
  }
}

// A run lost in the middle of a write leaves a line unfinished, in the file of the next launch or in the one that it
// fills up and rotates.
TEST_F(Kit, EachEventIsALineOfItsOwnWhateverTheFileEndedWith) {
  const std::string torn = R"({"time":1,"name":"lost)";
  // The torn text is 22 bytes long, so 18 are left below the limit and the first event forces a
  // rotation.
  const std::string full = std::string(AnalyticsLog::kMaxBytes - 40, '\n') + torn;
  for (const std::string& before : {std::string(), std::string("\n"), torn, torn + "\n" + torn, full}) {
    SCOPED_TRACE(before.substr(0, 40));
    ASSERT_TRUE(Files().Write(AnalyticsLog::kFile, before));
    AnalyticsLog log;
    log.Write("first", "", {}, {});
    log.Write("second", "tag", {1}, {"a"});

    const bool rotated = before.size() > AnalyticsLog::kMaxBytes / 2;
    if (rotated) {
      const std::string older = Files().Read(AnalyticsLog::kOlderFile).value_or("");
      // Compared as a bool, so that a failure prints the last 300 bytes and not the whole file.
      EXPECT_TRUE(older == before) << older.size() << " bytes: "
                                   << older.substr(older.size() - std::min<std::size_t>(older.size(), 300));
    }
    const std::string kept = rotated ? "" : before;
    const std::string file = *Files().Read(AnalyticsLog::kFile);
    ASSERT_TRUE(file.starts_with(kept));
    std::string added = file.substr(kept.size());
    if (!kept.empty() && !kept.ends_with('\n')) {
      // An unfinished last line is ended first, or the new event would be joined to it and lost
      // with it. After an empty file or a finished line no break is added.
      ASSERT_TRUE(added.starts_with('\n')) << added;
      added.erase(0, 1);
    }
    // Puts back only what the log added, so that the torn lines do not reach EventLines.
    ASSERT_TRUE(Files().Write(AnalyticsLog::kFile, added));
    EXPECT_THAT(EventLines(*this, {""}), ElementsAre("first 0 [] []", "second 0 tag [1] [a]"));
  }
}

}  // namespace
}  // namespace kit
