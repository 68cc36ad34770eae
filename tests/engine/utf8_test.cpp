/*
 * Checks that `Printable` turns arbitrary bytes into one visible line, and that `driver::ReadBack`
 * recovers the same bytes from it. The first test uses a table of fixed cases and the second
 * random mixtures. Together they require the escaping to be reversible, so no two different texts
 * may give the same line.
 */
#include "engine/data/utf8.hpp"

#include <gtest/gtest.h>
#include <random>

#include "driver/read_back.hpp"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Printable, KeepsWhatShowsAndEscapesTheRest) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"a plain line, with 100% and a \"quote\"", "a plain line, with 100% and a \"quote\""},
      {"a folder C:\\, a typed \\xA9 and \\u{202E}, a lone \\",
       R"(a folder C:\\, a typed \\xA9 and \\u{202E}, a lone \\)"},
      {"\\", R"(\\)"},
      {"\\\n\\", R"(\\\n\\)"},
      {"accents é, ü and a ☕, 漢字, 🙂", "accents é, ü and a ☕, 漢字, 🙂"},
      {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
      {"nul \0, escape \x1b[31mred, delete \x7f"s, "nul \\x00, escape \\x1B[31mred, delete \\x7F"},
      {"a lone \xA9 byte, a cut \xE2\x98 one", "a lone \\xA9 byte, a cut \\xE2\\x98 one"},
      {"a cut one at the end \xF0\x9F\x99", "a cut one at the end \\xF0\\x9F\\x99"},
      {"overlong \xC0\xAF, a surrogate \xED\xA0\x80, past the end \xF4\x90\x80\x80",
       "overlong \\xC0\\xAF, a surrogate \\xED\\xA0\\x80, past the end \\xF4\\x90\\x80\\x80"},
      {"a C1 control \xC2\x85 and a soft hyphen \xC2\xAD", "a C1 control \\u{0085} and a soft hyphen \\u{00AD}"},
      {"right to left \u202Etxt.exe, a separator \u2028, an isolate \u2066",
       "right to left \\u{202E}txt.exe, a separator \\u{2028}, an isolate \\u{2066}"},
      {"a tag \U000E0041, a hieroglyph control \U0001343F", "a tag \\u{E0041}, a hieroglyph control \\u{1343F}"},
      {"its neighbours show: \u2027 \u202F \U00013440", "its neighbours show: \u2027 \u202F \U00013440"},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(Printable(text), shown) << shown;
    // Every line reads back to its bytes.
    EXPECT_EQ(driver::ReadBack(shown), text) << shown;
  }
  // What no bytes are escaped to does not read back: a lone backslash among them.
  for (const std::string_view line :
       {"C:\\", "a \\q", "\\xa9", "\\x9", "\\u{41}", "\\u{202e}", "\\u{202E", "\n", "\xA9"}) {
    // Reading back is strict: lower-case digits, a missing digit or brace, an escape for a
    // character that shows, a raw newline and a stray byte are each turned down.
    EXPECT_EQ(driver::ReadBack(line), std::nullopt) << line;
  }
}

// Whatever the bytes, a backslash or the beginning of an escape among them, the line they make reads back to them.
TEST(Printable, EveryLineReadsBackToItsBytes) {
  // Fragments that can join into something else: E2, 80 and AE in a row make U+202E, which is
  // escaped, while a backslash, "u", "{", "202E" and "}" spell that escape as plain text. The two
  // must give different lines.
  constexpr std::string_view kParts[] = {"\\",   "x",    "u",    "{",    "}",  "A9",    "202E", "\xE2",
                                         "\x80", "\xAE", "\xC3", "\xA9", "\n", "\r",    "\t",   "\x1B",
                                         "\x7F", "\xF0", "\xFF", "a",    "é",  "\u2028"};
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(40);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    // The count is drawn once, in the loop's initialiser; a draw of 0 tests the empty text.
    for (int part = std::uniform_int_distribution(0, 12)(random); part > 0; --part) {
      text += kParts[std::uniform_int_distribution<std::size_t>(0, std::size(kParts) - 1)(random)];
    }
    ASSERT_EQ(driver::ReadBack(Printable(text)), text) << Printable(text);
  }
}

}  // namespace
}  // namespace engine
