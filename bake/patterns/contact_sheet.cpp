/*
 * Draws puzzle entities as one SVG text, in a grid with a caption under each board. Each body is
 * turned back into a layout and drawn around its own centre, then scaled and moved to its cell.
 * Layers are drawn from the ground up, because SVG paints later shapes over earlier ones.
 */
#include "patterns/contact_sheet.hpp"

#include <fmt/format.h>

#include "board/play_area.hpp"
#include "patterns/layout.hpp"

namespace patterns {
namespace {

constexpr int kColumns = 12;
constexpr int kCell = 20;
constexpr int kPixelsPerUnit = 8;

std::string Tile(engine::Vec2 centre, int lightness) {
  // SVG's y grows downwards, so z is negated. A centre at (3, 4) puts the rectangle's corner at
  // (2, -5).
  return fmt::format(R"svg(<rect x="{}" y="{}" width="2" height="2" rx=".3" fill="hsl(35,55%,{}%)"/>)svg", centre.x - 1,
                     -centre.y - 1, lightness);
}

std::string Board(const Layout& layout) {
  constexpr int kFree = 100;
  constexpr int kGround = 42;
  constexpr int kRise = 36;
  const engine::Box2 centres = layout.Centres();
  const int layers = static_cast<int>(layout.layers.size());
  std::string svg;
  for (int layer = 0; layer < layers; ++layer) {
    for (const Spot spot : layout.layers[layer]) {
      // Multiplied before dividing, to keep the steps: four layers get 42, 51, 60 and 69.
      const int lightness = layout.IsCovered(layer, spot) ? kGround + kRise * layer / layers : kFree;
      svg += Tile(engine::Vec2(spot.x, spot.z) - centres.centre(), lightness);
    }
  }
  for (int stack = 0; stack < layout.stackCount; ++stack) {
    for (int level = 0; level < layout.stackSize; ++level) {
      svg += Tile(game::StackTilePosition(centres, layout.stackCount, stack, level) - centres.centre(),
                  level == layout.stackSize - 1 ? kFree : kGround);
    }
  }
  return fmt::format(R"svg(<g transform="scale({})" stroke="#3B2A55" stroke-width=".1">{}</g>)svg",
                     game::BoardScale(centres), svg);
}

}  // namespace

std::string ContactSheet(std::span<const game::Entity> entities) {
  const int width = kColumns * kCell;
  // Rounds up to whole rows: 13 entities give 24 / 12 = 2 rows, 40 units high.
  const int height = (static_cast<int>(entities.size()) + kColumns - 1) / kColumns * kCell;
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">)"
                                R"(<rect width="100%" height="100%" fill="#2F8F9D"/>)",
                                width * kPixelsPerUnit, height * kPixelsPerUnit, width, height);
  for (int index = 0; const auto& [header, body] : entities) {
    // Index 13 lands at column 1, row 1, so its origin is (30, 29), and the caption's baseline is
    // one unit above the cell's lower edge.
    svg += fmt::format(R"svg(<g transform="translate({} {})">{})svg"
                       R"(<text y="10" font-size="1.3" text-anchor="middle" fill="white">{} ({})</text></g>)"
                       "\n",
                       index % kColumns * kCell + kCell / 2, index / kColumns * kCell + kCell / 2 - 1,
                       Board(FromBody(body)), header.name, body.tilesCount);
    ++index;
  }
  return svg + "</svg>\n";
}

}  // namespace patterns
