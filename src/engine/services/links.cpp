#include "engine/services/links.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <span>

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

bool IsLabelByte(char c) {
  return static_cast<unsigned char>(c) >= 0x80 || IsDigit(c) || c == '-' || (ToLower(c) >= 'a' && ToLower(c) <= 'z');
}

// The most bytes of a label and of a whole host name less a last dot, as a strict reader counts them in the ASCII
// form, and as counted here in UTF-8 too.
constexpr std::size_t kLongestLabel = 63;
constexpr std::size_t kLongestHostName = 253;

// The ASCII form of a label, as a reader of international names makes it: an ASCII label as it is, any other as
// "xn--" and its Punycode (RFC 3492), of its characters as written. The label is well-formed UTF-8.
std::string AsciiForm(std::string_view label) {
  if (std::ranges::all_of(label, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::string(label);
  }
  std::u32string characters;
  for (std::string_view text = label; !text.empty();) characters += *TakeCharacter(text);
  constexpr std::uint64_t kBase = 36;
  constexpr std::uint64_t kTMin = 1;
  constexpr std::uint64_t kTMax = 26;
  constexpr std::uint64_t kSkew = 38;
  constexpr std::uint64_t kDamp = 700;
  const auto digit = [](std::uint64_t value) {
    return static_cast<char>(value < 26 ? 'a' + value : '0' + (value - 26));
  };
  const auto adapt = [](std::uint64_t delta, std::uint64_t points, bool first) {
    delta = first ? delta / kDamp : delta / 2;
    delta += delta / points;
    std::uint64_t k = 0;
    for (; delta > ((kBase - kTMin) * kTMax) / 2; k += kBase) delta /= kBase - kTMin;
    return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
  };
  std::string form = "xn--";
  for (const char32_t c : characters) {
    if (c < 0x80) form += static_cast<char>(c);
  }
  const std::size_t basic = form.size() - 4;
  if (basic > 0) form += '-';
  std::uint64_t n = 0x80;
  std::uint64_t delta = 0;
  std::uint64_t bias = 72;
  for (std::size_t done = basic; done < characters.size(); ++delta, ++n) {
    std::uint64_t next = 0x10FFFF;
    for (const char32_t c : characters) {
      if (c >= n) next = std::min<std::uint64_t>(next, c);
    }
    delta += (next - n) * (done + 1);
    n = next;
    for (const char32_t c : characters) {
      if (c < n) ++delta;
      if (c != n) continue;
      std::uint64_t q = delta;
      for (std::uint64_t k = kBase;; k += kBase) {
        const std::uint64_t t = k <= bias ? kTMin : k >= bias + kTMax ? kTMax : k - bias;
        if (q < t) break;
        form += digit(t + (q - t) % (kBase - t));
        q = (q - t) / (kBase - t);
      }
      form += digit(q);
      bias = adapt(delta, done + 1, done == basic);
      delta = 0;
      ++done;
    }
  }
  return form;
}

std::string NotAHost(std::string_view host) {
  return fmt::format("the host \"{}\" is neither a valid host name nor an IP address", host);
}

// Labels of ASCII letters, digits and hyphens, and in an international name any letter, mark or digit, of 1 to 63
// bytes each and at most 253 in all, as written and in the ASCII form; none begins or ends with a hyphen. A last dot is
// the root's. A name whose last label is a number is a dotted IPv4 address, as a browser reads it.
std::optional<std::string> WhyNotHostName(std::string_view host) {
  const std::string_view name = host.ends_with('.') ? host.substr(0, host.size() - 1) : host;
  if (name.empty()) return NotAHost(host);
  std::string_view last;
  std::size_t asciiSize = 0;
  for (std::size_t start = 0; start <= name.size();) {
    const auto end = std::min(name.find('.', start), name.size());
    last = name.substr(start, end - start);
    if (last.empty() || !std::ranges::all_of(last, IsLabelByte)) return NotAHost(host);
    for (std::string_view text = last; !text.empty();) {
      const char32_t c = *TakeCharacter(text);
      if (c >= 0x80 && !IsIn(unicode::kHostLetters, c)) {
        // A compatibility form would take a browser to the host that it stands for, which may be one refused here,
        // such as "0x7f.1" for a full-width zero.
        return fmt::format(
            "the host \"{}\" holds U+{:04X}, which is not a letter, a mark or a digit that stands for "
            "itself",
            host, static_cast<std::uint32_t>(c));
      }
    }
    if (last.size() > kLongestLabel) {
      return fmt::format("the host's label \"{}\" is {} bytes long, more than {}", last, last.size(), kLongestLabel);
    }
    const std::string form = AsciiForm(last);
    if (form.size() > kLongestLabel) {
      return fmt::format("the host's label \"{}\" is {} bytes long in its ASCII form \"{}\", more than {}", last,
                         form.size(), form, kLongestLabel);
    }
    if (last.starts_with('-') || last.ends_with('-')) {
      return fmt::format("the host's label \"{}\" {} with a hyphen", last, last.starts_with('-') ? "begins" : "ends");
    }
    asciiSize += (start == 0 ? 0 : 1) + form.size();
    start = end + 1;
  }
  if (name.size() > kLongestHostName) {
    return fmt::format("the host is {} bytes long, more than {}", name.size(), kLongestHostName);
  }
  if (asciiSize > kLongestHostName) {
    return fmt::format("the host is {} bytes long in its ASCII form, more than {}", asciiSize, kLongestHostName);
  }
  if (std::ranges::all_of(last, IsDigit) && !IsIpv4(name)) return NotAHost(host);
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
