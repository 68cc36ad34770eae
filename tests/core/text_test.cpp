/*
 * Checks how times, numbers, lists and dates become text and are read back, how labels are
 * localised, and a few small utilities. The plain tests call functions directly. Those named
 * Localised and Shuffling run on the engine fixture, and the label tests build a node with a Text
 * for the localiser to rewrite.
 */
#include "engine/widgets/text.hpp"

#include "core/singleton.hpp"
#include "core/text/localization.hpp"
#include "core/text/string_extension.hpp"
#include "core/time/time_utils.hpp"
#include "core/utilities/calendar_date.hpp"
#include "core/utilities/utilities.hpp"
#include "driver/fixture.hpp"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Texts, OfTimes) {
  // Fractions are cut, not rounded, so 65.7 stays at 1:05, and a negative time reads as zero.
  const std::pair<float, const char*> clocks[] = {{65.7f, "1:05"}, {600, "10:00"}, {9, "0:09"}, {-3, "0:00"}};
  for (const auto& [seconds, text] : clocks) EXPECT_EQ(Utilities::ConvertTimeToReadable(seconds), text);
  // From a day upwards the hours are dropped: 90000 is 86400 + 3600, yet shows as "1d".
  const std::pair<int, const char*> countdowns[] = {
      {59, "00:00:59"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {90000, "1d"}};
  for (const auto& [seconds, text] : countdowns) EXPECT_EQ(TimeUtils::GetTimeString(seconds), text);
}

TEST(Texts, OfNumbersListsAndDates) {
  using namespace StringExtension;
  // The last text is one above the largest 32-bit int, so overflow is refused and not clamped.
  for (const char* text : {"", " ", "1x", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
  EXPECT_EQ(TryParseInt(" -12\n"), -12);
  // The empty piece between the commas gives 0, and "2-7" gives its two ends, not the numbers
  // between.
  EXPECT_THAT(StringToListOfInt("3,, 2-7", ',', true), ElementsAre(3, 0, 2, 7));
  EXPECT_THAT(ConvertStringToStringList(",a, b", ','), ElementsAre("", "a", " b"));
  // "7" is read as the month, and the missing day and year count as 0.
  EXPECT_THAT(CalendarDate::ConvertDateFormat({"01-05-2023", "12-31-2000", "7"}, CalendarDateFormat::MM_DD_YY,
                                              CalendarDateFormat::YY_MM_DD, true, '/'),
              ElementsAre("23/01/05", "2000/12/31", "0/07/00"));
}

using Localised = EngineTest;

TEST_F(Localised, TextsAreFormattedStyledAndMadeToFit) {
  const auto label = Node::Create("label").Add<Text>("", TextStyle{.size = 40});
  const struct {
    const char* key;
    const char* fallback;
    TEXT_STYLE style;
    bool highlighted;
    const char* shown;
  } cases[] = {
      {"tutorial_continue", "  hELLO  wORLD", TEXT_STYLE::TITLE, false, "  Hello  World"},
      {"two\\nLINES", "unused", TEXT_STYLE::SENTENCE, false, "Two\nlines"},
      {"", "{1} {0} tiles", TEXT_STYLE::UPPERCASE, true, "<COLOR=#FFD300>UNDO</COLOR> 3 TILES"},
      {"", "{ {5} {{2}} {0:x} {", TEXT_STYLE::DEFAULT, false, "{ {5} {Shuffle} {0:x} {"},
  };
  for (const auto& [key, fallback, style, highlighted, shown] : cases) {
    // The second case shows its key, with the typed backslash and n turned into a line break; the
    // others show their fallback. {1} becomes Undo and {0} becomes 3. Placeholders that match no
    // value, such as {5} and {0:x}, stay as written, and doubled braces are no escape: {{2}} gives
    // {Shuffle}.
    Localization::LocalizeText(label, key, fallback, style, true, highlighted);
    EXPECT_EQ(label->text(), shown);
  }
  EXPECT_GT(label->style().minSize, 0);
  EXPECT_EQ(label->style().size, 40);
}

TEST_F(Localised, ALabelLocalisesItsOwnTextWhenShown) {
  const auto label = Node::Create("label").Add<Text>("{2} the tiles", TextStyle{.size = 40});
  Build([&] { label->node().Add<Localization>()->isFormat = true; });
  EXPECT_EQ(label->text(), "Shuffle the tiles");
}

// Halfway, 10 * 0.25 * (2.70158 * 0.5 - 1.70158) is about -0.877, still below the start.
TEST(Utilities, BackCurveHasTheUsualOvershoot) { EXPECT_NEAR(Utilities::EaseInBack(0, 10, 0.5f), -0.877, 1e-3); }

class Registry : public Singleton<Registry> {
  friend class Singleton<Registry>;
  Registry() { ++made; }

 public:
  static inline int made = 0;
};

TEST(Singletons, APlainOneIsMadeOnceAtFirstUse) {
  EXPECT_EQ(&Registry::Instance(), &Registry::Instance());
  EXPECT_EQ(Registry::made, 1);
}

using Shuffling = EngineTest;

TEST_F(Shuffling, ReachesEveryOrderAboutEquallyOften) {
  std::map<std::string, int> orders;
  for (int i = 0; i < 6000; ++i) {
    // Starting from the same order in each round keeps a bias of the shuffle from averaging out
    // over the rounds.
    std::string order = "abc";
    Utilities::Shuffle(order);
    ++orders[order];
  }
  // An order that never came up has no entry, so the loop below could not notice it.
  EXPECT_EQ(orders.size(), 6U);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100) << order;
}

}  // namespace
}  // namespace game
