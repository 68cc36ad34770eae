#include "engine/services/links.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <idn2.h>
#include <memory>
#include <span>
#include <unicase.h>

#include "engine/data/unicode_tables.hpp"
#include "engine/data/utf8.hpp"

namespace engine {
namespace {

using unicode::Range;

// Of every width, the line and paragraph separators among them.
constexpr Range kSpaces[] = {{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
                             {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};
// Format characters too, named apart as the likeliest to make an address read as another.
constexpr Range kDirectionMarks[] = {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};
// Letters of Hangul that show as nothing at all.
constexpr Range kFillers[] = {{0x115F, 0x1160}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0}};

struct Hiding {
  std::span<const Range> ranges;
  std::string_view kind;
};

// Each could hide a part of an address or make it read as another; the first that holds a character names it.
constexpr Hiding kHiding[] = {{kControlCharacters, "a control character"},
                              {kSpaces, "a space"},
                              {kDirectionMarks, "a mark of writing direction"},
                              {kFillers, "a blank filler"},
                              {unicode::kFormat, "an invisible formatting character"}};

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

bool IsAsciiLetter(char c) { return ToLower(c) >= 'a' && ToLower(c) <= 'z'; }

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The most bytes of a label and of a whole host name less a last dot, in the ASCII form that goes to the name server.
constexpr std::size_t kLongestLabel = 63;
constexpr std::size_t kLongestHostName = 253;

std::string NotAHost(std::string_view host) {
  return fmt::format("the host \"{}\" is neither a valid host name nor an IP address", host);
}

// A number in decimal or, after "0x", in hexadecimal: a browser reads a host that ends in one as an IPv4 address, and
// takes the parts before it in any base, so "0x7f000001" and "127.0.0.0x1" are both 127.0.0.1.
bool IsNumber(std::string_view label) {
  if (label.size() >= 2 && label[0] == '0' && ToLower(label[1]) == 'x') {
    return std::ranges::all_of(label.substr(2), IsHexDigit);
  }
  return !label.empty() && std::ranges::all_of(label, IsDigit);
}

struct FreeName {
  void operator()(void* name) const { std::free(name); }
};

// A label as the name server is asked for it, or why it cannot be.
struct AsciiForm {
  std::string form;
  std::string refusal;
};

// Of a label that is international or says it is ("xn--"), as a strict reader of international names makes it: put in
// lower case, as a browser does, it must then be a label of IDNA2008 as it stands. So a compatibility form, an
// invisible character, a leading mark and a label of mixed writing directions are all refused, and so is an "xn--"
// label whose Punycode stands for any of them.
AsciiForm InternationalForm(std::string_view label) {
  std::size_t size = 0;
  const std::unique_ptr<std::uint8_t, FreeName> lowered(
      u8_tolower(reinterpret_cast<const std::uint8_t*>(label.data()), label.size(), nullptr, nullptr, nullptr, &size));
  if (!lowered) return {.refusal = "it cannot be put in lower case"};
  const std::string text(reinterpret_cast<const char*>(lowered.get()), size);
  std::uint8_t* looked = nullptr;
  const int status = idn2_lookup_u8(reinterpret_cast<const std::uint8_t*>(text.c_str()), &looked, IDN2_NO_TR46);
  const std::unique_ptr<std::uint8_t, FreeName> form(looked);
  if (status == IDN2_OK && form) return {.form = reinterpret_cast<const char*>(form.get())};
  // The reader stops where the form would pass the name server's limit.
  if (status == IDN2_PUNYCODE_BIG_OUTPUT || status == IDN2_TOO_BIG_LABEL) {
    return {.refusal = fmt::format("it is more than {} bytes long in its ASCII form", kLongestLabel)};
  }
  return {.refusal = idn2_strerror(status)};
}

// Labels of 1 to 63 bytes joined by dots, at most 253 in all, counted in the ASCII form; none begins or ends with a
// hyphen. A label all of ASCII is of letters, digits and hyphens; any other, and any that begins with "xn--", is judged
// by the reader of international names. A last dot is the root's. A name whose last label is a number is an address.
std::optional<std::string> WhyNotHostName(std::string_view host) {
  const std::string_view name = host.ends_with('.') ? host.substr(0, host.size() - 1) : host;
  if (name.empty()) return NotAHost(host);
  if (IsNumber(name.substr(name.rfind('.') + 1))) {
    if (IsIpv4(name)) return std::nullopt;
    return fmt::format(
        "the host \"{}\" ends in a number, so a browser takes it for an IPv4 address, but it is not one of four "
        "decimal numbers from 0 to 255",
        host);
  }
  std::size_t asciiSize = 0;
  for (std::size_t start = 0; start <= name.size();) {
    const auto end = std::min(name.find('.', start), name.size());
    const std::string_view label = name.substr(start, end - start);
    asciiSize += start == 0 ? 0 : 1;
    start = end + 1;
    if (label.empty()) return NotAHost(host);
    // The reader of international names lets these by in a label beyond ASCII, and the name servers do not.
    if (label.starts_with('-') || label.ends_with('-')) {
      return fmt::format("the host's label \"{}\" {} with a hyphen", label, label.starts_with('-') ? "begins" : "ends");
    }
    const bool ascii = IsAscii(label);
    if (ascii && !std::ranges::all_of(label, [](char c) { return IsAsciiLetter(c) || IsDigit(c) || c == '-'; })) {
      return NotAHost(host);
    }
    const bool international =
        !ascii || (label.size() >= 4 && std::ranges::equal(label.substr(0, 4), std::string_view("xn--"), {}, ToLower));
    if (!international && label.size() > kLongestLabel) {
      return fmt::format("the host's label \"{}\" is {} bytes long, more than {}", label, label.size(), kLongestLabel);
    }
    if (!international) {
      asciiSize += label.size();
      continue;
    }
    const AsciiForm form = InternationalForm(label);
    if (!form.refusal.empty()) {
      return fmt::format("the host's label \"{}\" is no international name that a strict reader takes: {}", label,
                         form.refusal);
    }
    asciiSize += form.form.size();
  }
  if (asciiSize > kLongestHostName) {
    return fmt::format("the host is {} bytes long{}, more than {}", asciiSize,
                       IsAscii(name) ? "" : " in its ASCII form", kLongestHostName);
  }
  return std::nullopt;
}

std::optional<std::string> WhyNotHost(std::string_view host) {
  if (!host.starts_with('[')) return WhyNotHostName(host);
  if (host.size() >= 2 && host.ends_with(']') && IsIpv6(host.substr(1, host.size() - 2))) return std::nullopt;
  return NotAHost(host);
}

constexpr int kLastPort = 65'535;

// The host and the port after the scheme, with no user before them, up to the path, the query or the fragment.
std::optional<std::string> WhyNotAuthority(std::string_view rest) {
  // Browsers end it at a backslash too, and the host judged here must be the one that they go to.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  const auto user = authority.rfind('@');
  if (user != std::string_view::npos) authority.remove_prefix(user + 1);
  // An IPv6 address holds colons of its own, and whatever follows its brackets up to the port is still the host.
  const auto close = authority.starts_with('[') ? authority.find(']') : 0;
  const auto portAt = close == std::string_view::npos ? close : authority.find(':', close);
  const std::string_view host = authority.substr(0, portAt);
  if (host.empty()) return "the address names no host";
  // What comes before an @ reads as a user name and a password, which makes "https://example.org@evil.example/" go to
  // evil.example.
  if (user != std::string_view::npos) {
    return fmt::format("the address puts a user name or password and an @ before its host \"{}\"", host);
  }
  if (auto problem = WhyNotHost(host)) return problem;
  if (portAt == std::string_view::npos) return std::nullopt;
  // An empty port is the scheme's own.
  const std::string_view port = authority.substr(portAt + 1);
  if (!std::ranges::all_of(port, IsDigit)) return fmt::format("the port \"{}\" is not a number", port);
  int value = 0;
  for (const char digit : port) {
    value = value * 10 + (digit - '0');
    if (value > kLastPort) break;
  }
  if (!port.empty() && (value == 0 || value > kLastPort)) {
    return fmt::format("the port \"{}\" is not a number from 1 to {}", port, kLastPort);
  }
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
  // What it holds is sound by now: well-formed, and nothing in it hidden.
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
