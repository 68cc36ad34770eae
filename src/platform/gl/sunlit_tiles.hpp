// Where the shadows of what moves can fall on the kept layer, told tile by tile of the screen. A moving shadow changes
// a kept pixel only where the sun lights it past what stands still; over each tile, the places of those pixels in the
// shadow map bound which casters can reach it. Plain data: it needs no graphics device.
#pragma once

#include <span>
#include <vector>

#include "engine/math/math.hpp"
#include "platform/gl/damage.hpp"

namespace platform {

// The square of the shadow map, in its texture space, over which a caster's shadow can fall, and how near the sun it
// begins.
struct ShadeColumn {
  engine::Vec2 low{0};
  engine::Vec2 high{0};
  float nearest = 0;
};

struct SunlitTiles {
  static constexpr int kSide = 8;

  // Over the sunlit pixels of each tile, row by row from the bottom left, the least and the most of their places in
  // the shadow map's texture space; a tile with none has its least above its most.
  std::vector<engine::Vec3> low;
  std::vector<engine::Vec3> high;
  glm::ivec2 count{0};
  // What they were found for.
  glm::ivec2 screen{0};
  engine::Mat4 viewProjection{0};
  engine::Mat4 toShadow{0};

  bool Fit(glm::ivec2 size, const engine::Mat4& view, const engine::Mat4& sun) const {
    return !low.empty() && screen == size && viewProjection == view && toShadow == sun;
  }
  PixelBox Box(glm::ivec2 tile) const;
  // Whether the shadow over `column` can reach the sunlit pixels of `tile`.
  bool Reaches(glm::ivec2 tile, const ShadeColumn& column) const;
};

// The parts of the tiles within `within` that the shadows of `columns` can reach, as boxes of pixels.
std::vector<PixelBox> ShadedTiles(const SunlitTiles& tiles, std::span<const ShadeColumn> columns,
                                  std::span<const PixelBox> within);

// Within `around`, the tiles that the shadow over `column` can reach, and those marked in `also`, a flag for each tile:
// as runs along each row, which run on into the next rows while they span the same tiles.
std::vector<PixelBox> ShadeRuns(const SunlitTiles& tiles, const ShadeColumn& column, const PixelBox& around,
                                std::span<const char> also);

}  // namespace platform
