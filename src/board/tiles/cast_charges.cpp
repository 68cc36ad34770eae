/*
 * Counts coverage by charging the first tile under each unit cell of the box given to Cover, which
 * must therefore run before CastRays, and marks the tiles that turn out free.
 */
#include "board/tiles/cast_charges.hpp"

#include "board/board_space.hpp"
#include "board/play_area.hpp"
#include "board/tiles/puzzle_tile.hpp"

namespace game {
namespace {

// Above every layer and below the stash.
constexpr float kOriginHeight = 900;
constexpr float kRayLength = 1020;

}  // namespace

void CastCharges::Cover(const Box2& centres) { _cells = centres.Grown(kTileSize / 2); }

void CastCharges::CastRays(Action done) { StartRoutine(Count(std::move(done))); }

Routine CastCharges::Count(Action done) {
  const glm::ivec2 cells = glm::round(_cells.size());
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      const Vec2 centre = _cells.min + Vec2(column, row) + 0.5f;
      const Ray ray{node().ToWorld({centre.x, kOriginHeight, centre.y}), board_space::kDown};
      const auto tile = FirstTileAlong(ray, kRayLength);
      // A stacked or stashed tile gets nothing, yet it still ends the ray, so whatever lies
      // beneath it is not charged either.
      if (!tile || tile->_stacked || tile->_stashed) continue;
      ++tile->charges;
      if (tile->IsFree()) tile->_markedForEnable = true;
    }
  }
  co_await EndOfFrame();
  if (done) done();
}

}  // namespace game
