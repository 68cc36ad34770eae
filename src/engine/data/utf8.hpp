// Reading UTF-8 a character at a time, and showing outside text in a line without letting it change the line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/unicode_tables.hpp"

namespace engine {

// The next character of well-formed UTF-8, which it takes off the front; nothing, and the text left as it was, for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> TakeCharacter(std::string_view& text);

// Those of ASCII and its C1 extension.
inline constexpr unicode::Range kControlCharacters[] = {{0x0000, 0x001F}, {0x007F, 0x009F}};

// Whether the character lies in one of the ranges, which are sorted and apart.
bool IsIn(std::span<const unicode::Range> ranges, char32_t character);

// Whether the character shows as nothing, or acts on the text around it instead of showing: the controls, the line
// and paragraph separators, and the format characters (marks of writing direction among them).
bool IsHiddenCharacter(char32_t character);

// The text as it stands where it is well-formed and shows, with everything else escaped: "\n", "\r" and "\t" for
// those, "\xA9" for each byte that is not well-formed UTF-8 or is another control of ASCII, "\u{202E}" for any other
// hidden character, and "\\" for a backslash, so that the line reads back to the bytes it came from.
std::string Printable(std::string_view text);

}  // namespace engine
