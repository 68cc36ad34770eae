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
// Hangul filler. No user name or password comes before its host, which is a dotted IPv4 address, a bracketed IPv6 one
// or a name as a strict reader takes it: labels of 1 to 63 bytes joined by dots, at most 253 in all besides a last dot
// (the root's), counted as written and, for international labels, in their ASCII form ("xn--" and Punycode) too. No
// label begins or ends with a hyphen, and one beyond ASCII holds only letters, marks and digits (Unicode's classes L, M
// and N, in the version that unicode_tables.hpp names), none of them a compatibility form that reads as another
// character. A port is a number from 1 to 65535.
std::optional<std::string> WhyNotOpenable(std::string_view address);
// The same for the address of a web page, which a market address is not.
std::optional<std::string> WhyNotWebLink(std::string_view address);

inline bool IsOpenableLink(std::string_view address) { return !WhyNotOpenable(address); }
inline bool IsWebLink(std::string_view address) { return !WhyNotWebLink(address); }

// An openable address with its scheme in lower case: some openers match schemes by their exact letters.
std::string WithLowerCaseScheme(std::string_view address);

}  // namespace engine
