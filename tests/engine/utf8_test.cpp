#include "engine/data/utf8.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Printable, KeepsWhatShowsAndEscapesTheRest) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"a plain line, with C:\\ and 100%", "a plain line, with C:\\ and 100%"},
      {"accents é, ü and a ☕, 漢字, 🙂", "accents é, ü and a ☕, 漢字, 🙂"},
      {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
      {"nul \0, escape \x1b[31mred, delete \x7f"s, "nul \\x00, escape \\x1B[31mred, delete \\x7F"},
      {"a lone \xA9 byte, a cut \xE2\x98 one", "a lone \\xA9 byte, a cut \\xE2\\x98 one"},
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
    // What is shown is shown again as it is.
    EXPECT_EQ(Printable(shown), shown);
  }
}

}  // namespace
}  // namespace engine
