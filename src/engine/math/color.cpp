/*
 * Turns #RRGGBB and #RRGGBBAA text into a Color and back, refusing text of another length or with
 * a character that is not a hex digit.
 */
#include "engine/math/color.hpp"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

#include "engine/math/math.hpp"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // #FF800080 splits into FF8000 and an alpha of 128 / 255.
  return text.size() == 7 ? Hex(bits) : Hex(bits >> 8U, static_cast<float>(bits & 0xFFU) / 255);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
  return a >= 1 ? opaque : fmt::format("{}{:02X}", opaque, byte(a));
}

}  // namespace engine
