// An sRGB colour with straight alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Holds four channels as floats and does plain arithmetic on them. Nothing clamps, so sums and
// products may leave 0..1. The operators treat alpha like the other channels: halving a colour
// halves its opacity too, and callers that want only the shade changed put alpha back with
// WithAlpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // The mask drops the higher channels left by the shift: 0xFF8000 gives r = 255/255 = 1, g =
    // 128/255, about 0.502, and b = 0.
    constexpr auto channel = [](std::uint32_t bits) { return static_cast<float>(bits & 0xFFU) / 255.0f; };
    return {channel(rgb >> 16U), channel(rgb >> 8U), channel(rgb), alpha};
  }
  static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
