// The atlas pages that everything is drawn from. The bake gives each picture its place, and glyphs take theirs on a
// page of their own when first met. Pixels are only made when a renderer asks for them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/render/picture.hpp"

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

struct AtlasCell {
  // Counts from 0 over all cells.
  int id = 0;
  int page = 0;
  // The top left corner and the size of the content, without its margin.
  glm::ivec2 corner{0};
  glm::ivec2 size{0};
  // With straight alpha.
  std::function<Bitmap()> paint;

  // `min` is the content's bottom left corner.
  Box2 Uv() const;
};

namespace atlas {

// bake/art.py lays pictures out by the same figures.
inline constexpr int kPageSize = 2048;
inline constexpr int kLevels = 4;
// A cell with its margin starts and ends on a multiple of this, so no level mixes neighbours.
inline constexpr int kMargin = 1 << (kLevels - 1);

int PageCount();
// A place on the glyphs' page; null when that is full.
const AtlasCell* Reserve(glm::ivec2 size, std::function<Bitmap()> paint);
// The cell with its margin, premultiplied, at each level from the largest.
std::vector<Bitmap> PaintLevels(const AtlasCell& cell);

// Plain white, a round blur, and a white band with soft upper and lower edges.
Picture White();
Picture Dot();
Picture Stroke();

}  // namespace atlas
}  // namespace engine
