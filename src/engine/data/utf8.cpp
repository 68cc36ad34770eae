#include "engine/data/utf8.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <span>

namespace engine {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// The ranges are sorted and apart.
bool IsIn(std::span<const Range> ranges, char32_t c) {
  const auto range = std::ranges::lower_bound(ranges, c, {}, &Range::last);
  return range != ranges.end() && range->first <= c;
}

// The controls, the two separators, and every character of general category Cf in Unicode 15.0, as Python's
// unicodedata lists them for 14.0 ([c for c in range(0x110000) if unicodedata.category(chr(c)) == "Cf"], merged into
// ranges) with the Egyptian hieroglyph format controls that 15.0 added, U+13439 to U+1343F.
constexpr Range kHidden[] = {{0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
                             {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
                             {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
                             {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
                             {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
                             {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}};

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

bool IsHiddenCharacter(char32_t character) { return IsIn(kHidden, character); }

std::string Printable(std::string_view text) {
  const auto plain = [](char c) { return c >= ' ' && c < '\x7f'; };
  if (std::ranges::all_of(text, plain)) return std::string(text);
  std::string shown;
  shown.reserve(text.size() + 16);
  while (!text.empty()) {
    const std::string_view rest = text;
    const std::optional<char32_t> character = TakeCharacter(text);
    if (!character) {
      fmt::format_to(std::back_inserter(shown), "\\x{:02X}", static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
    } else if (*character == '\n' || *character == '\r' || *character == '\t') {
      shown += *character == '\n' ? "\\n" : *character == '\r' ? "\\r" : "\\t";
    } else if (*character < 0x80 && IsHiddenCharacter(*character)) {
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
