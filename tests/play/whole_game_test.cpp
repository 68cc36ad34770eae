// The short editions of the long runs of tilebelt-bot, for the sanitizers.
#include "core/prelude.hpp"
#include "driver/bot.hpp"
#include "driver/fixture.hpp"
#include "driver/monkey.hpp"
#include "engine/widgets/widgets.hpp"

namespace game {
namespace {

using WholeGame = driver::Fixture<driver::Bot>;

TEST_F(WholeGame, ANewPlayerGetsThroughTheTutorialsWithTrueBooksAndNoClippedText) {
  std::set<std::string> clipped;
  // Gathered while the bot plays, not once at the end, and a text that overflows again is kept
  // only once.
  onStep = [&clipped] {
    for (const std::string& text : widgets::OverflowingTexts()) clipped.insert(text);
  };
  Boot();
  OpenBooks();
  FinishLevels(11);
  Audit();
  EXPECT_GT(tally["upgrade_prop"], 0);
  // Either card will do, so counts of 0 and 3 pass and only 0 and 0 fail.
  EXPECT_GT(tally["perk_card_0"] + tally["perk_card_1"], 0);
  // Compared with an empty set so that a failure prints the texts themselves.
  EXPECT_EQ(clipped, std::set<std::string>());
}

class Shaken : public testing::TestWithParam<int> {};

TEST_P(Shaken, TheBotStillFinishesALevelAfterTheMonkey) { EXPECT_GT(driver::RunMonkey(GetParam(), 2), 0); }

// The end of the range is left out, so the seeds are 0 to 14, each a test of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, Shaken, testing::Range(0, 15));

}  // namespace
}  // namespace game
