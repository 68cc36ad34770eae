#include "patterns/builder.hpp"

#include <algorithm>
#include <set>

#include "board/items/deal.hpp"
#include "board/play_area.hpp"

namespace patterns {
namespace {

constexpr int kMaxLayers = 12;
constexpr int kMinFreeTiles = 5;
constexpr int kMaxFreePercent = 66;
constexpr int kMaxStackSize = 11;
constexpr int kQuarters = 4;

// Where a layer's tiles sit against the ground's.
enum class Offset { Straight, Sideways, Lengthways, Seams, Corners };
// Which tiles a layer takes first when it cannot have them all.
enum class Focus { Centre, Rim, Spine, Flanks };

struct Style {
  // Odd layers take the first, even layers the second.
  std::array<Offset, 2> offsets;
  Focus focus;
  // How many of a tile's quarters lie on the layer below: all four make a slope, fewer a wall.
  int support;
  // The most a layer may hold, in percent of the last one with the same offset.
  int taper;
  // The top layer's tiles stand apart.
  bool peaks;
};

Style DrawStyle(Dice& dice) {
  using enum Offset;
  using Offsets = std::array<Offset, 2>;
  return {.offsets = dice.OneOf<Offsets>({{Corners, Straight},
                                          {Corners, Straight},
                                          {Corners, Straight},
                                          {Seams, Straight},
                                          {Sideways, Straight},
                                          {Lengthways, Straight},
                                          {Sideways, Corners},
                                          {Lengthways, Corners},
                                          {Sideways, Lengthways}}),
          .focus = dice.OneOf({Focus::Centre, Focus::Centre, Focus::Rim, Focus::Spine, Focus::Flanks}),
          .support = dice.OneOf({kQuarters, kQuarters, 2, 2, 1}),
          .taper = dice.OneOf({100, 100, 85, 70}),
          .peaks = dice.Chance(50)};
}

std::vector<Spot> Shifts(Offset offset) {
  switch (offset) {
    case Offset::Straight:
      return {{0, 0}};
    case Offset::Sideways:
      return {{-1, 0}, {1, 0}};
    case Offset::Lengthways:
      return {{0, -1}, {0, 1}};
    case Offset::Seams:
      return {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    case Offset::Corners:
      return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  }
  return {};
}

int QuartersOn(const Layer& layer, Spot spot) {
  int quarters = 0;
  for (const Spot below : layer) {
    if (below.Overlaps(spot)) quarters += (2 - std::abs(below.x - spot.x)) * (2 - std::abs(below.z - spot.z));
  }
  return quarters;
}

// Lower comes first.
int Rank(const Shape& shape, Focus focus, Spot spot) {
  constexpr int kDominant = 100;
  const int across = std::abs(2 * spot.x - shape.extent.x);
  const int along = std::abs(2 * spot.z - shape.extent.z);
  switch (focus) {
    case Focus::Centre:
      return across * across + along * along;
    case Focus::Rim:
      return -(across * across + along * along);
    case Focus::Spine:
      return across * kDominant + along;
    case Focus::Flanks:
      return -across * kDominant + along;
  }
  return 0;
}

// Adds the whole orbit, unless two tiles would come closer than `distance`.
bool TryPlace(Layer& layer, const Layer& orbit, int distance) {
  Layer grown = layer;
  for (const Spot spot : orbit) {
    const auto crowds = [&](Spot other) {
      return std::abs(other.x - spot.x) < distance && std::abs(other.z - spot.z) < distance;
    };
    if (std::ranges::any_of(grown, crowds)) return false;
    grown.push_back(spot);
  }
  layer = std::move(grown);
  return true;
}

Layer NextLayer(const Shape& shape, const Layout& layout, const Style& style, int room, int distance) {
  const Layer& below = layout.layers.back();
  std::set<std::pair<int, Spot>> candidates;
  for (const Spot base : shape.ground) {
    for (const Spot shift : Shifts(style.offsets[(layout.layers.size() + 1) % 2])) {
      const Spot spot{base.x + shift.x, base.z + shift.z};
      const bool fits = QuartersOn(shape.ground, spot) == kQuarters && QuartersOn(below, spot) >= style.support;
      if (fits) candidates.insert({Rank(shape, style.focus, spot), spot});
    }
  }

  Layer layer;
  for (const auto& [rank, spot] : candidates) {
    const Layer orbit = shape.Orbit(spot);
    if (std::ssize(layer) + std::ssize(orbit) <= room) TryPlace(layer, orbit, distance);
  }
  return layer;
}

void Pile(const Shape& shape, const Style& style, int tiles, Layout& layout) {
  constexpr int kTouching = 2;
  constexpr int kApart = 3;
  while (std::ssize(layout.layers) < kMaxLayers) {
    const int left = tiles - layout.Tiles();
    const int alike = static_cast<int>(layout.layers[std::max<int>(0, std::ssize(layout.layers) - 2)].size());
    const int room = std::min(left, alike * style.taper / 100);
    Layer layer = NextLayer(shape, layout, style, room, kTouching);
    const bool last = std::ssize(layer) + kQuarters > left;
    if (last && style.peaks) layer = NextLayer(shape, layout, style, room, kApart);
    if (layer.empty()) return;
    layout.layers.push_back(std::move(layer));
    if (last) return;
  }
}

// Takes the top layer's least wanted tiles away, symmetrically, until the board's tiles come in threes.
bool TrimToTriples(const Shape& shape, Focus focus, Layout& layout) {
  while (layout.layers.size() > 1 && layout.BoardTiles() % game::kMatchSize != 0) {
    Layer& top = layout.layers.back();
    const Spot worst = std::ranges::max(top, {}, [&](Spot spot) { return Rank(shape, focus, spot); });
    for (const Spot spot : shape.Orbit(worst)) std::erase(top, spot);
    if (top.empty()) layout.layers.pop_back();
  }
  return layout.layers.size() > 1;
}

void AddStacks(int tiles, Dice& dice, Layout& layout) {
  const int count = dice.Between(2, 4);
  int size = std::min(kMaxStackSize, tiles / (dice.Between(3, 5) * count) + 1);
  while (size * count % game::kMatchSize != 0) --size;
  if (size < game::kMatchSize) return;
  layout.stackCount = count;
  layout.stackSize = size;
}

}  // namespace

std::optional<Layout> BuildLayout(const Shape& shape, int tiles, Dice& dice) {
  constexpr int kStacksPercent = 85;
  Layout layout{{shape.ground}};
  if (game::FitsPlayArea(layout.Centres(), 1) && dice.Chance(kStacksPercent)) AddStacks(tiles, dice, layout);

  const Style style = DrawStyle(dice);
  Pile(shape, style, tiles, layout);
  if (!TrimToTriples(shape, style.focus, layout)) return std::nullopt;
  // Covered nearly all over by free tiles, a pile would look flat.
  const int mostFree = layout.stackCount + static_cast<int>(shape.ground.size()) * kMaxFreePercent / 100;
  if (layout.FreeTiles() < kMinFreeTiles || layout.FreeTiles() > mostFree) return std::nullopt;

  // Back to front, which is also what makes equal layouts compare equal.
  for (Layer& layer : layout.layers) std::ranges::sort(layer, {}, [](Spot spot) { return std::pair(-spot.z, spot.x); });
  return layout;
}

}  // namespace patterns
