// Which addresses a device may open. The devices refuse any other, and the game shows no button for one.
#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

// An http, https or market address with no space or control character in it.
inline bool IsOpenableLink(std::string_view address) {
  const bool known =
      address.starts_with("http://") || address.starts_with("https://") || address.starts_with("market://");
  return known && std::ranges::none_of(address, [](unsigned char each) { return each <= ' ' || each == '\x7f'; });
}

// An openable address of a web page.
inline bool IsWebLink(std::string_view address) { return IsOpenableLink(address) && !address.starts_with("market://"); }

}  // namespace engine
