#include "engine/services/links.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <span>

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

struct Range {
  char32_t first;
  char32_t last;
};

// The ranges are sorted and apart.
bool IsIn(std::span<const Range> ranges, char32_t c) {
  const auto range = std::ranges::lower_bound(ranges, c, {}, &Range::last);
  return range != ranges.end() && range->first <= c;
}

constexpr Range kControls[] = {{0x0000, 0x001F}, {0x007F, 0x009F}};
// Of every width, the line and paragraph separators among them.
constexpr Range kSpaces[] = {{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
                             {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};
// Format characters too, named apart as the likeliest to make an address read as another.
constexpr Range kDirectionMarks[] = {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};
// Letters of Hangul that show as nothing at all.
constexpr Range kFillers[] = {{0x115F, 0x1160}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0}};
// Every character of general category Cf in Unicode 14.0, as Python's unicodedata lists them:
// [c for c in range(0x110000) if unicodedata.category(chr(c)) == "Cf"], merged into ranges.
constexpr Range kFormat[] = {{0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
                             {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
                             {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
                             {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
                             {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
                             {0xE0020, 0xE007F}};

struct Hiding {
  std::span<const Range> ranges;
  std::string_view kind;
};

// Each could hide a part of an address or make it read as another; the first that holds a character names it.
constexpr Hiding kHiding[] = {{kControls, "a control character"},
                              {kSpaces, "a space"},
                              {kDirectionMarks, "a mark of writing direction"},
                              {kFillers, "a blank filler"},
                              {kFormat, "an invisible formatting character"}};

std::optional<std::string_view> HidingKind(char32_t c) {
  const auto* found = std::ranges::find_if(kHiding, [c](const Hiding& each) { return IsIn(each.ranges, c); });
  return found == std::end(kHiding) ? std::nullopt : std::optional(found->kind);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Four numbers from 0 to 255, with no leading zero that could make one read as octal.
bool IsIpv4(std::string_view text) {
  int parts = 0;
  for (std::size_t start = 0; start <= text.size(); ++parts) {
    const auto end = std::min(text.find('.', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    if (part.empty() || part.size() > 3 || !std::ranges::all_of(part, IsDigit) ||
        (part.size() > 1 && part.front() == '0')) {
      return false;
    }
    int value = 0;
    for (const char digit : part) value = value * 10 + (digit - '0');
    if (value > 255) return false;
    start = end + 1;
  }
  return parts == 4;
}

// Groups of one to four hexadecimal digits between single colons, added to `groups`; a dotted IPv4 address, which
// counts as two, may end the address.
bool TakeIpv6Groups(std::string_view text, bool endsAddress, int& groups) {
  for (;;) {
    const auto colon = text.find(':');
    const std::string_view group = text.substr(0, colon);
    if (colon == std::string_view::npos && endsAddress && group.find('.') != std::string_view::npos) {
      groups += 2;
      return IsIpv4(group);
    }
    if (group.empty() || group.size() > 4 || !std::ranges::all_of(group, IsHexDigit)) return false;
    ++groups;
    if (colon == std::string_view::npos) return true;
    text.remove_prefix(colon + 1);
  }
}

// Eight groups, or fewer with one "::" standing for the zero groups left out. A zone names a network of the device's
// own, which no page of ours is on.
bool IsIpv6(std::string_view text) {
  constexpr int kGroups = 8;
  int groups = 0;
  const auto gap = text.find("::");
  if (gap == std::string_view::npos) return TakeIpv6Groups(text, true, groups) && groups == kGroups;
  const std::string_view head = text.substr(0, gap);
  const std::string_view tail = text.substr(gap + 2);
  return tail.find("::") == std::string_view::npos && (head.empty() || TakeIpv6Groups(head, false, groups)) &&
         (tail.empty() || TakeIpv6Groups(tail, true, groups)) && groups < kGroups;
}

bool IsLabelByte(char c) {
  return static_cast<unsigned char>(c) >= 0x80 || IsDigit(c) || c == '-' || (ToLower(c) >= 'a' && ToLower(c) <= 'z');
}

// ASCII letters, digits and hyphens, or any other character that the address may hold: a letter of an international
// name. A last dot is the root's. A name whose last label is a number is a dotted IPv4 address, as a browser reads it.
bool IsHostName(std::string_view host) {
  const std::string_view name = host.ends_with('.') ? host.substr(0, host.size() - 1) : host;
  if (name.empty()) return false;
  std::string_view last;
  for (std::size_t start = 0; start <= name.size();) {
    const auto end = std::min(name.find('.', start), name.size());
    last = name.substr(start, end - start);
    if (last.empty() || !std::ranges::all_of(last, IsLabelByte)) return false;
    start = end + 1;
  }
  return !std::ranges::all_of(last, IsDigit) || IsIpv4(name);
}

bool IsHost(std::string_view host) {
  if (host.starts_with('[')) return host.size() >= 2 && host.ends_with(']') && IsIpv6(host.substr(1, host.size() - 2));
  return IsHostName(host);
}

// The host and the port after the scheme, without the user before them, the path, the query or the fragment.
std::optional<std::string> WhyNotAuthority(std::string_view rest) {
  // Browsers end it at a backslash too, and the host judged here must be the one that they go to.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  if (const auto user = authority.rfind('@'); user != std::string_view::npos) authority.remove_prefix(user + 1);
  // An IPv6 address holds colons of its own, and whatever follows its brackets up to the port is still the host.
  const auto close = authority.starts_with('[') ? authority.find(']') : 0;
  const auto portAt = close == std::string_view::npos ? close : authority.find(':', close);
  const std::string_view host = authority.substr(0, portAt);
  if (host.empty()) return "the address names no host";
  if (!IsHost(host)) return fmt::format("the host \"{}\" is neither a valid host name nor an IP address", host);
  if (portAt == std::string_view::npos) return std::nullopt;
  const std::string_view port = authority.substr(portAt + 1);
  if (!std::ranges::all_of(port, IsDigit)) return fmt::format("the port \"{}\" is not a number", port);
  return std::nullopt;
}

constexpr std::string_view kSchemes[] = {"http", "https", "market"};
constexpr std::string_view kStoreScheme = "market";
constexpr std::string_view kSchemeEnd = "://";

// Of the address, in lower case; nothing for another.
std::optional<std::string_view> SchemeOf(std::string_view address) {
  const auto* scheme = std::ranges::find_if(kSchemes, [address](std::string_view each) {
    return address.size() >= each.size() + kSchemeEnd.size() && address.substr(each.size()).starts_with(kSchemeEnd) &&
           std::ranges::equal(address.substr(0, each.size()), each, {}, ToLower);
  });
  return scheme == std::end(kSchemes) ? std::nullopt : std::optional(*scheme);
}

}  // namespace

std::optional<std::string> WhyNotOpenable(std::string_view address) {
  const auto scheme = SchemeOf(address);
  if (!scheme) return "the address does not start with http://, https:// or market://";
  // A character takes at most four bytes.
  if (address.size() > 4 * kLongestLink) {
    return fmt::format("the address is {} bytes long, more than {} characters", address.size(), kLongestLink);
  }
  std::size_t characters = 0;
  for (std::string_view text = address; !text.empty();) {
    const std::size_t at = address.size() - text.size();
    const auto character = TakeCharacter(text);
    ++characters;
    if (!character) return fmt::format("the address is not well-formed UTF-8 at byte {}", at + 1);
    if (const auto kind = HidingKind(*character)) {
      return fmt::format("the address holds U+{:04X}, {}, at character {}", static_cast<std::uint32_t>(*character),
                         *kind, characters);
    }
  }
  if (characters > kLongestLink) return fmt::format("the address has more than {} characters", kLongestLink);
  // What it holds is sound by now, so any character beyond ASCII in the host is a letter.
  return WhyNotAuthority(address.substr(scheme->size() + kSchemeEnd.size()));
}

std::optional<std::string> WhyNotWebLink(std::string_view address) {
  auto problem = WhyNotOpenable(address);
  if (!problem && SchemeOf(address) == kStoreScheme) problem = "the address opens the store, not a web page";
  return problem;
}

std::string WithLowerCaseScheme(std::string_view address) {
  std::string lowered(address);
  if (const auto scheme = SchemeOf(address)) lowered.replace(0, scheme->size(), *scheme);
  return lowered;
}

}  // namespace engine
