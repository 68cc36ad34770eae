// Which addresses a device may open. The devices refuse any other, and the game shows no button for one.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The most characters of an address that is opened.
inline constexpr std::size_t kLongestLink = 2'048;

// An http, https or market address with a host, of at most `kLongestLink` characters of well-formed UTF-8, none of
// them a space, a control character or a mark of writing direction, whatever their script.
bool IsOpenableLink(std::string_view address);

// An openable address of a web page.
inline bool IsWebLink(std::string_view address) { return IsOpenableLink(address) && !address.starts_with("market://"); }

}  // namespace engine
