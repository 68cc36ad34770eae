// Pixels in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// RGBA, four bytes a pixel, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // Throws for bytes that are no PNG.
  static Bitmap FromPng(std::string_view bytes);
  std::string ToPng() const;
};

}  // namespace engine
