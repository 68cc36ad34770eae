// Reading a line that `engine::Printable` wrote back to the bytes it shows, so that a test can hold the two side by
// side.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/utf8.hpp"

namespace driver {

// A character beyond ASCII in UTF-8.
inline std::string Encoded(char32_t character) {
  const int continuations = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr unsigned kLeads[] = {0xC0, 0xE0, 0xF0};
  std::string bytes(1, static_cast<char>(kLeads[continuations - 1] | (character >> (6 * continuations))));
  for (int i = continuations - 1; i >= 0; --i) bytes += static_cast<char>(0x80U | ((character >> (6 * i)) & 0x3FU));
  return bytes;
}

// The bytes that the line shows. Nothing where the line is not what the escaping makes of any bytes: where it holds a
// character that it would escape, a byte that is not UTF-8, a backslash that begins no escape, or an escape that it
// would not write.
inline std::optional<std::string> ReadBack(std::string_view line) {
  std::string_view shown = line;
  std::string bytes;
  const auto hex = [&shown](std::size_t digits, std::uint32_t& value) {
    const char* const first = shown.data();
    const auto [end, error] = std::from_chars(first, first + std::min(digits, shown.size()), value, 16);
    // Printable writes its hexadecimal digits in upper case, and never a sign.
    const bool upper = std::ranges::none_of(std::string_view(first, end), [](char c) { return c >= 'a' && c <= 'f'; });
    if (error != std::errc() || end == first || !upper || (digits == 2 && end != first + 2)) return false;
    shown.remove_prefix(static_cast<std::size_t>(end - first));
    return true;
  };
  while (!shown.empty()) {
    const std::string_view rest = shown;
    const std::optional<char32_t> character = engine::TakeCharacter(shown);
    if (!character) return std::nullopt;
    if (*character != '\\') {
      bytes += rest.substr(0, rest.size() - shown.size());
      continue;
    }
    if (shown.empty()) return std::nullopt;
    const char kind = shown.front();
    shown.remove_prefix(1);
    std::uint32_t value = 0;
    if (kind == '\\' || kind == 'n' || kind == 'r' || kind == 't') {
      bytes += kind == 'n' ? '\n' : kind == 'r' ? '\r' : kind == 't' ? '\t' : '\\';
    } else if (kind == 'x' && hex(2, value)) {
      bytes += static_cast<char>(value);
    } else if (kind == 'u' && shown.starts_with('{') && (shown.remove_prefix(1), hex(6, value)) &&
               shown.starts_with('}')) {
      shown.remove_prefix(1);
      // The escaping names only characters beyond ASCII so.
      if (value < 0x80) return std::nullopt;
      bytes += Encoded(value);
    } else {
      return std::nullopt;
    }
  }
  if (engine::Printable(bytes) != line) return std::nullopt;
  return bytes;
}

}  // namespace driver
