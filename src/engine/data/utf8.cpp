/*
 * Decodes UTF-8 from the front of a view and uses that to show text with its hidden characters
 * escaped. TakeCharacter shortens the view on success only, and Printable depends on this to tell
 * how many bytes to copy or escape. IsHiddenCharacter decides between the two by searching three
 * sorted tables through IsIn.
 */
#include "engine/data/utf8.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace engine {
namespace {

// Neither is of category Cf, so kFormat lacks them.
constexpr unicode::Range kSeparators[] = {{0x2028, 0x2029}};

}  // namespace

std::optional<char32_t> TakeCharacter(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0 || text.size() < length) return std::nullopt;
  constexpr std::array<unsigned char, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
  // For C3 A9 the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
  char32_t character = lead & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0U) != 0x80U) return std::nullopt;
    character = (character << 6U) | (next & 0x3FU);
  }
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  if (character < kLeast[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
    return std::nullopt;
  }
  text.remove_prefix(length);
  return character;
}

bool IsIn(std::span<const unicode::Range> ranges, char32_t character) {
  // Finds the first range that ends at or after the character, which lies in it unless it starts
  // later: for U+2065 that is 2066 to 206F, so the answer is no.
  const auto range = std::ranges::lower_bound(ranges, character, {}, &unicode::Range::last);
  return range != ranges.end() && range->first <= character;
}

bool IsHiddenCharacter(char32_t character) {
  return IsIn(kControlCharacters, character) || IsIn(kSeparators, character) || IsIn(unicode::kFormat, character);
}

std::string Printable(std::string_view text) {
  const auto plain = [](char c) { return c >= ' ' && c < '\x7f' && c != '\\'; };
  if (std::ranges::all_of(text, plain)) return std::string(text);
  std::string shown;
  shown.reserve(text.size() + 16);
  while (!text.empty()) {
    const std::string_view rest = text;
    const std::optional<char32_t> character = TakeCharacter(text);
    if (!character) {
      // The view still starts at the bad byte; taking it off by hand keeps the loop moving.
      fmt::format_to(std::back_inserter(shown), "\\x{:02X}", static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
    } else if (*character == '\\') {
      shown += "\\\\";
    } else if (*character == '\n' || *character == '\r' || *character == '\t') {
      shown += *character == '\n' ? "\\n" : *character == '\r' ? "\\r" : "\\t";
    } else if (*character < 0x80 && IsHiddenCharacter(*character)) {
      // U+0085 must go to the next branch, because \x85 stands for a lone byte 0x85.
      fmt::format_to(std::back_inserter(shown), "\\x{:02X}", static_cast<unsigned>(*character));
    } else if (IsHiddenCharacter(*character)) {
      fmt::format_to(std::back_inserter(shown), "\\u{{{:04X}}}", static_cast<unsigned>(*character));
    } else {
      shown += rest.substr(0, rest.size() - text.size());
    }
  }
  return shown;
}

}  // namespace engine
