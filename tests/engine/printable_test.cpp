#include "engine/data/printable.hpp"

namespace engine {
namespace {

TEST(Printable, KeepsWellFormedTextAndEscapesEveryByteThatCouldHideOrBreakTheLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"--data-dir \"my saves\\\"", "--data-dir \"my saves\\\""},
      {"\u00e9t\u00e9 \u0436 \u4e2d \U0001f600 \ufffd", "\u00e9t\u00e9 \u0436 \u4e2d \U0001f600 \ufffd"},
      // Controls, C1 controls among them.
      {"a\nb\tc\x1b[31md\x7f", "a\\x0Ab\\x09c\\x1B[31md\\x7F"},
      {"\u0085\u009f\u00a0", "\\xC2\\x85\\xC2\\x9F\u00a0"},
      // Marks of writing direction.
      {"gpj\u202e.exe \u2066x\u2069 \u200f \u061c",
       "gpj\\xE2\\x80\\xAE.exe \\xE2\\x81\\xA6x\\xE2\\x81\\xA9 \\xE2\\x80\\x8F \\xD8\\x9C"},
      // Not well-formed: a lone continuation, a cut sequence at the end and inside, overlong, a surrogate, past the
      // last character, and a lead byte that never begins one.
      {"\x80", "\\x80"},
      {"a\xe2\x80", "a\\xE2\\x80"},
      {"\xe2\x80z", "\\xE2\\x80z"},
      {"\xc0\xaf", "\\xC0\\xAF"},
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xff\xfe", "\\xFF\\xFE"},
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(Printable(text), shown) << Printable(text);
    // What is shown is shown again as it is.
    EXPECT_EQ(Printable(shown), shown);
  }
}

}  // namespace
}  // namespace engine
