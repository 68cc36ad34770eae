// The cells that everything flat is drawn from: pictures, glyphs and a few plain shapes. A cell has neither pixels nor
// a place on a page until a renderer needs it.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/picture.hpp"

namespace engine {

struct AtlasCell {
  // Counts from 0 over all cells.
  int id = 0;
  // Of the content, without its margin.
  glm::ivec2 size{0};
  // With straight alpha. Called again if the cell has lost its place in between.
  std::function<Bitmap()> paint;
};

namespace atlas {

// bake/art.py refuses pictures that would not fit a page with their margin.
inline constexpr int kPageSize = 2048;
inline constexpr int kLevels = 4;
// A cell with its margin starts and ends on a multiple of this, so no level mixes neighbours.
inline constexpr int kMargin = 1 << (kLevels - 1);

// The assets never change while the process runs, so a cell outlives every runtime.
const AtlasCell& AddCell(glm::ivec2 size, std::function<Bitmap()> paint);
glm::ivec2 WithMargin(glm::ivec2 size);
// The cell with its margin, premultiplied, at each level from the largest.
std::vector<Bitmap> PaintLevels(const AtlasCell& cell);

// Plain white, a round blur, and a white band with soft upper and lower edges.
Picture White();
Picture Dot();
Picture Stroke();

}  // namespace atlas
}  // namespace engine
