#include "engine/services/links.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {

// The next character of well-formed UTF-8, which it takes off the front; nothing for a malformed, overlong or
// surrogate sequence.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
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

// Spaces of every width, the zero-width ones among them, line and paragraph separators, control characters, and the
// marks, embeddings, overrides and isolates of writing direction: each could make an address read as another.
bool IsHidingCharacter(char32_t c) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  constexpr Range kRanges[] = {{0x0000, 0x0020}, {0x007F, 0x00A0}, {0x061C, 0x061C}, {0x1680, 0x1680},
                               {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x2060}, {0x2066, 0x2069},
                               {0x3000, 0x3000}, {0xFEFF, 0xFEFF}};
  return std::ranges::any_of(kRanges, [c](const Range& range) { return c >= range.first && c <= range.last; });
}

// What follows the scheme up to the path, the query or the fragment, without a user or a port.
std::string_view HostOf(std::string_view rest) {
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto user = authority.rfind('@'); user != std::string_view::npos) authority.remove_prefix(user + 1);
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool IsOpenableLink(std::string_view address) {
  constexpr std::string_view kSchemes[] = {"http://", "https://", "market://"};
  const auto* scheme =
      std::ranges::find_if(kSchemes, [address](std::string_view each) { return address.starts_with(each); });
  // A character takes at most four bytes.
  if (scheme == std::end(kSchemes) || address.size() > 4 * kLongestLink) return false;
  const std::string_view host = HostOf(address.substr(scheme->size()));
  if (host.empty() || host == "[]") return false;

  std::size_t characters = 0;
  for (std::string_view text = address; !text.empty(); ++characters) {
    const auto character = TakeCharacter(text);
    if (!character || IsHidingCharacter(*character)) return false;
  }
  return characters <= kLongestLink;
}

}  // namespace engine
