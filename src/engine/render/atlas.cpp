/*
 * Registers atlas cells and turns their pictures into padded, premultiplied levels. AddCell stores
 * just a size and a paint function; PaintLevels later calls that function, pads the result and
 * halves it step by step. The plain shapes are cells too, white with their form in the alpha
 * channel, and are registered together when the first of them is asked for.
 */
#include "engine/render/atlas.hpp"

#include <deque>

namespace engine {
namespace {

using atlas::kMargin;

// `opacity` takes a place from -1 to 1 on both axes.
PictureInfo WhiteShape(std::string name, int side, float (*opacity)(Vec2)) {
  const AtlasCell& cell = atlas::AddCell({side, side}, [side, opacity] {
    Bitmap bitmap{side, side, std::vector<std::uint8_t>(4UL * side * side, 255)};
    for (int i = 0; i < side * side; ++i) {
      // Dividing by side - 1 puts the first and last pixels exactly on the edges: with side 8,
      // column 0 gives -1 and column 7 gives 1.
      const Vec2 place = Vec2(i % side, i / side) / static_cast<float>(side - 1) * 2.0f - 1.0f;
      bitmap.pixels[4 * i + 3] = static_cast<std::uint8_t>(255 * Clamp01(opacity(place)));
    }
    return bitmap;
  });
  return {std::move(name), &cell, Vec2(side)};
}

struct Shapes {
  PictureInfo white = WhiteShape("white", 8, [](Vec2) { return 1.0f; });
  PictureInfo dot = WhiteShape("dot", 64, [](Vec2 p) { return 1 - glm::smoothstep(0.35f, 1.0f, glm::length(p)); });
  // The clamped opacity is full up to |y| = 0.625 and reaches zero at 0.875, so the soft edge lies
  // inside the cell.
  PictureInfo stroke = WhiteShape("stroke", 16, [](Vec2 p) { return (1 - std::abs(p.y)) * 4 - 0.5f; });
};

const Shapes& TheShapes() {
  // Built once, as every construction would register three more cells.
  static const Shapes shapes;
  return shapes;
}

// The outermost pixels are repeated through the margin, so a picture that fills its box has no faint rim.
Bitmap PadAndPremultiply(const Bitmap& source) {
  const glm::ivec2 size = atlas::WithMargin({source.width, source.height});
  Bitmap padded{size.x, size.y, std::vector<std::uint8_t>(4UL * size.x * size.y)};
  std::uint8_t* to = padded.pixels.data();
  for (int y = 0; y < size.y; ++y) {
    // Clamping makes rows above and below the content read its first and last row; the columns
    // below work likewise.
    const std::uint8_t* row = &source.pixels[4UL * source.width * std::clamp(y - kMargin, 0, source.height - 1)];
    for (int x = 0; x < size.x; ++x) {
      const std::uint8_t* from = row + 4L * std::clamp(x - kMargin, 0, source.width - 1);
      // Premultiplying before the levels are averaged keeps the colour of transparent pixels out
      // of their neighbours. Adding 127 rounds to the nearest value.
      for (int channel = 0; channel < 3; ++channel) *to++ = (from[channel] * from[3] + 127) / 255;
      *to++ = from[3];
    }
  }
  return padded;
}

Bitmap Halve(const Bitmap& source) {
  Bitmap half{source.width / 2, source.height / 2, std::vector<std::uint8_t>(source.pixels.size() / 4)};
  std::uint8_t* to = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    // Two source rows of four bytes a pixel make 8 * width bytes for each row of the result. Width
    // and height must be even, which the multiples of kMargin ensure for all three halvings.
    const std::uint8_t* upper = &source.pixels[8UL * y * source.width];
    const std::uint8_t* lower = upper + 4L * source.width;
    for (int x = 0; x < half.width; ++x) {
      for (int i = 8 * x; i < 8 * x + 4; ++i) *to++ = (upper[i] + upper[i + 4] + lower[i] + lower[i + 4] + 2) / 4;
    }
  }
  return half;
}

}  // namespace

namespace atlas {

const AtlasCell& AddCell(glm::ivec2 size, std::function<Bitmap()> paint) {
  // A deque leaves its elements in place as it grows at the end, so the references handed out stay
  // valid; a vector would move them.
  static std::deque<AtlasCell> cells;
  return cells.emplace_back(static_cast<int>(cells.size()), size, std::move(paint));
}

// Rounds up to a multiple of the margin, then adds one margin on each side: 10 becomes 16, then
// 32.
glm::ivec2 WithMargin(glm::ivec2 size) { return (size + kMargin - 1) / kMargin * kMargin + 2 * kMargin; }

std::vector<Bitmap> PaintLevels(const AtlasCell& cell) {
  std::vector<Bitmap> levels;
  levels.push_back(PadAndPremultiply(cell.paint()));
  while (std::ssize(levels) < kLevels) levels.push_back(Halve(levels.back()));
  return levels;
}

Picture White() { return Picture(TheShapes().white); }
Picture Dot() { return Picture(TheShapes().dot); }
Picture Stroke() { return Picture(TheShapes().stroke); }

}  // namespace atlas
}  // namespace engine
