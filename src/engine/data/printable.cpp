/*
 * Copies text a character at a time: CharacterLength decodes the front and checks its form,
 * IsHidden judges the result, and Printable copies the bytes or escapes each of them.
 */
#include "engine/data/printable.hpp"

#include <array>
#include <fmt/format.h>

namespace engine {
namespace {

// The length of the well-formed character at the front, or 0.
std::size_t CharacterLength(std::string_view text, char32_t& character) {
  // The text must not be empty. C0 and C1 could only begin overlong forms and F5 upwards would
  // pass U+10FFFF, so they get length 0.
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0 || text.size() < length) return 0;
  constexpr std::array<unsigned char, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
  character = lead & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0U) != 0x80U) return 0;
    character = (character << 6U) | (next & 0x3FU);
  }
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below the least value for three bytes, 0x800, and is refused as
  // overlong.
  const bool sound = character >= kLeast[length] && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
  return sound ? length : 0;
}

// Controls move the cursor or end the line; direction marks make the rest of the line read in another order.
bool IsHidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t character = 0;
    const std::size_t length = CharacterLength(text, character);
    // A malformed sequence costs one byte, so the loop moves on and can find a good character
    // right after it. A9 alone becomes \xA9, and U+200E becomes \xE2\x80\x8E.
    const std::size_t taken = length == 0 ? 1 : length;
    if (length == 0 || IsHidden(character)) {
      for (const char byte : text.substr(0, taken)) {
        fmt::format_to(std::back_inserter(shown), "\\x{:02X}", static_cast<unsigned char>(byte));
      }
    } else {
      shown += text.substr(0, taken);
    }
    text.remove_prefix(taken);
  }
  return shown;
}

}  // namespace engine
