/*
 * Counts and measures a layout's tiles, and converts layouts to and from the stored puzzle body. A
 * layer's index is the body's y, and stacks are kept only as a count and a size.
 */
#include "patterns/layout.hpp"

#include <algorithm>
#include <limits>

#include "board/items/deal.hpp"

namespace patterns {
namespace {

constexpr int kGridCentre = 7;

}  // namespace

int Layout::BoardTiles() const {
  int count = 0;
  for (const Layer& layer : layers) count += static_cast<int>(layer.size());
  return count;
}

bool Layout::IsCovered(int layer, Spot spot) const {
  return std::any_of(layers.begin() + layer + 1, layers.end(), [spot](const Layer& above) {
    return std::ranges::any_of(above, [spot](Spot other) { return other.Overlaps(spot); });
  });
}

int Layout::FreeTiles() const {
  // Each stack offers just its top tile.
  int count = stackCount;
  for (int layer = 0; layer < std::ssize(layers); ++layer) {
    for (const Spot spot : layers[layer]) count += IsCovered(layer, spot) ? 0 : 1;
  }
  return count;
}

engine::Box2 Layout::Centres() const {
  constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so the first spot sets both corners. Stacks do not count towards the box.
  engine::Box2 box{engine::Vec2(kFar), engine::Vec2(-kFar)};
  for (const Layer& layer : layers) {
    for (const Spot spot : layer) {
      const engine::Vec2 centre(spot.x, spot.z);
      box = {glm::min(box.min, centre), glm::max(box.max, centre)};
    }
  }
  return box;
}

game::Data_Puzzle_Content ToBody(const Layout& layout) {
  game::Data_Puzzle_Content body{.tilesCount = layout.Tiles(),
                                 .knots = layout.Tiles() / game::kMatchSize,
                                 .stackSize = layout.stackSize,
                                 .stackCount = layout.stackCount};
  // The shift is whole, to keep spots on the grid. Centres from 0 to 5 have their middle at 2.5,
  // rounded up to 3, so they move by 4 to 4 through 9.
  const glm::ivec2 shift = kGridCentre - glm::ivec2(glm::ceil(layout.Centres().centre()));
  for (int layer = 0; layer < std::ssize(layout.layers); ++layer) {
    for (const Spot spot : layout.layers[layer]) {
      const int index = static_cast<int>(body.tiles.size());
      body.tiles.push_back({.x = spot.x + shift.x, .y = layer, .z = spot.z + shift.y, .index = index});
    }
  }
  return body;
}

Layout FromBody(const game::Data_Puzzle_Content& body) {
  Layout layout{.stackCount = body.stackCount, .stackSize = body.stackSize};
  for (const game::Data_Tile& tile : body.tiles) {
    // Tiles may come in any layer order, and a skipped layer stays empty. The grid shift is not
    // undone.
    if (tile.y >= std::ssize(layout.layers)) layout.layers.resize(tile.y + 1);
    layout.layers.at(tile.y).push_back({tile.x, tile.z});
  }
  return layout;
}

}  // namespace patterns
