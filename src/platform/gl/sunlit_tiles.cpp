/*
 * Finds the parts of the screen where the shadow of something moving could change a pixel, by
 * comparing each tile's bounds in the shadow map with the columns of the casters. `ShadedTiles`
 * takes many columns at once: it spreads them over a coarse grid of nearest depths, then looks
 * that grid up for each tile within the given boxes. `ShadeRuns` takes one column and tests it
 * against the tiles directly, through `Reaches`. Both cut their boxes to the area asked for, and a
 * smaller depth is nearer the sun throughout.
 */
#include "platform/gl/sunlit_tiles.hpp"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

using namespace engine;

// A grid over the shadow map's square that holds, in each cell, how near the sun the nearest of `columns` begins: a
// tile then looks up only the cells its pixels span.
class NearestCasters {
 public:
  static constexpr int kCells = 256;

  explicit NearestCasters(std::span<const ShadeColumn> columns)
      : _nearest(static_cast<std::size_t>(kCells) * kCells, std::numeric_limits<float>::max()) {
    for (const ShadeColumn& column : columns) {
      const glm::ivec2 low = CellOf(column.low);
      const glm::ivec2 high = CellOf(column.high);
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
          // A column marks the whole of each cell it touches, so a lookup may find a caster that
          // just misses the tile, but does not miss one that overlaps it.
          float& nearest = _nearest[static_cast<std::size_t>(y) * kCells + x];
          nearest = std::min(nearest, column.nearest);
        }
      }
    }
  }
  // The nearest over the cells that the square from `low` to `high` touches.
  float Over(Vec2 low, Vec2 high) const {
    const glm::ivec2 first = CellOf(low);
    const glm::ivec2 last = CellOf(high);
    float nearest = std::numeric_limits<float>::max();
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x)
        nearest = std::min(nearest, _nearest[static_cast<std::size_t>(y) * kCells + x]);
    }
    return nearest;
  }

 private:
  // Places at or past the map's edge fall into the border cells: 0.5 gives cell 128, while 1.0
  // gives 256 and is clamped to 255. Both ends of a range are thus valid indexes, and the loops
  // include them.
  static glm::ivec2 CellOf(Vec2 at) { return glm::clamp(glm::ivec2(glm::floor(at * float{kCells})), 0, kCells - 1); }

  std::vector<float> _nearest;
};

}  // namespace

// Tiles in the last column and row are cut at the screen's edge: on a screen 100 pixels wide, tile
// 12 spans 96 to 100.
PixelBox SunlitTiles::Box(glm::ivec2 tile) const { return {tile * kSide, glm::min((tile + 1) * kSide, screen)}; }

bool SunlitTiles::Reaches(glm::ivec2 tile, const ShadeColumn& column) const {
  const std::size_t at = static_cast<std::size_t>(tile.y) * count.x + tile.x;
  const Vec3& least = low[at];
  const Vec3& most = high[at];
  return least.x <= column.high.x && column.low.x <= most.x && least.y <= column.high.y && column.low.y <= most.y &&
         column.nearest <= most.z;
}

std::vector<PixelBox> ShadedTiles(const SunlitTiles& tiles, std::span<const ShadeColumn> columns,
                                  std::span<const PixelBox> within) {
  std::vector<PixelBox> shaded;
  if (columns.empty()) return shaded;
  const NearestCasters casters(columns);
  for (const PixelBox& box : within) {
    // The first tile is rounded down and the end, which is exclusive, is rounded up: a box from 5
    // to 17 takes tiles 0, 1 and 2.
    const glm::ivec2 first = glm::max(box.low, 0) / SunlitTiles::kSide;
    const glm::ivec2 last = glm::min((box.high + SunlitTiles::kSide - 1) / SunlitTiles::kSide, tiles.count);
    for (int y = first.y; y < last.y; ++y) {
      for (int x = first.x; x < last.x; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * tiles.count.x + x;
        const Vec3& least = tiles.low[at];
        const Vec3& most = tiles.high[at];
        // Without sunlit pixels the bounds are inverted and mean no place on the map, so they must
        // not reach the grid.
        if (least.x > most.x) continue;
        // Cells without a caster hold the largest float, which no ordinary depth reaches.
        if (casters.Over(Vec2(least), Vec2(most)) <= most.z) shaded.push_back(tiles.Box({x, y}).Intersection(box));
      }
    }
  }
  return shaded;
}

std::vector<PixelBox> ShadeRuns(const SunlitTiles& tiles, const ShadeColumn& column, const PixelBox& around,
                                std::span<const char> also) {
  const glm::ivec2 first = glm::max(around.low, 0) / SunlitTiles::kSide;
  const glm::ivec2 last = glm::min((around.high + SunlitTiles::kSide - 1) / SunlitTiles::kSide, tiles.count);
  return TileRuns(
      first, last,
      [&](glm::ivec2 tile) {
        return also[static_cast<std::size_t>(tile.y) * tiles.count.x + tile.x] != 0 || tiles.Reaches(tile, column);
      },
      [&](glm::ivec2 from, glm::ivec2 to) { return tiles.Box(from).Union(tiles.Box(to)).Intersection(around); });
}

}  // namespace platform
