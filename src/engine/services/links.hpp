// Which addresses a device may open. The devices refuse any other, and the game shows no button for one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The most characters of an address that is opened.
inline constexpr std::size_t kLongestLink = 2'048;

// Why the address may not be opened, in words for whoever set it, or nothing when it may. It may be an http, https or
// market address, its scheme in any case, of at most `kLongestLink` characters of well-formed UTF-8, with none of them
// a space, a control character, a format character of any script (marks of writing direction among them) or a blank
// Hangul filler. No user name or password comes before its host, which is a dotted IPv4 address of four decimal
// numbers, a bracketed IPv6 one or a name: labels joined by dots, each of ASCII letters, digits and hyphens or, beyond
// ASCII or after "xn--", put in lower case and taken by libidn2's IDNA2008 lookup as it stands. No label begins or ends
// with a hyphen, and in the ASCII form that goes to the name server a label is at most 63 bytes and the whole name at
// most 253 besides a last dot (the root's). A name that ends in a number, decimal or after "0x", is taken for an
// address, and must be one. A port is a number from 1 to 65535.
std::optional<std::string> WhyNotOpenable(std::string_view address);
// The same for the address of a web page, which a market address is not.
std::optional<std::string> WhyNotWebLink(std::string_view address);

inline bool IsOpenableLink(std::string_view address) { return !WhyNotOpenable(address); }
inline bool IsWebLink(std::string_view address) { return !WhyNotWebLink(address); }

// An openable address with its scheme in lower case: some openers match schemes by their exact letters.
std::string WithLowerCaseScheme(std::string_view address);

}  // namespace engine
