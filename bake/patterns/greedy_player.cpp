/*
 * Estimates how often a layout is won by dealing it many times and playing each deal greedily. The
 * layout becomes a list of slots once, with links between tiles that cover each other, and every
 * round reuses it. A round counts down the blockers of the tiles beneath each tile it takes, which
 * sets further tiles free. Slot indices tie it all together: the layers handed to the deal and the
 * kinds that come back must keep the same order.
 */
#include "patterns/greedy_player.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "board/items/deal.hpp"
#include "board/play_area.hpp"

namespace patterns {
namespace {

constexpr int kBeltSlots = 7;
constexpr unsigned kAllQuarters = 0b1111;

struct Slot {
  int layer = 0;
  // The slots this one lies over.
  std::vector<int> covers;
  // The slots over this one, and the quarters of it that each hides.
  std::vector<std::pair<int, unsigned>> coveredBy;
};

unsigned HiddenQuarters(Spot lower, Spot upper) {
  // One bit for each quarter. An upper tile shifted down in both x and z hides only 0b0101 &
  // 0b0011 = 0b0001; one straight above hides all four. The two spots must overlap, since the
  // distance is not checked here.
  const unsigned columns = upper.x == lower.x ? kAllQuarters : upper.x < lower.x ? 0b0101 : 0b1010;
  const unsigned rows = upper.z == lower.z ? kAllQuarters : upper.z < lower.z ? 0b0011 : 0b1100;
  return columns & rows;
}

// In the order the board builds its tiles.
std::vector<Slot> SlotsOf(const Layout& layout) {
  std::vector<Slot> slots;
  const auto cover = [&slots](int lower, unsigned quarters) {
    // The upper tile is the slot pushed last, so it must be in the list before this is called.
    slots.back().covers.push_back(lower);
    slots[lower].coveredBy.emplace_back(static_cast<int>(slots.size()) - 1, quarters);
  };

  std::vector<Spot> spots;
  const int topLayer = static_cast<int>(layout.layers.size()) - 1;
  for (int layer = 0; layer <= topLayer; ++layer) {
    for (const Spot spot : layout.layers[layer]) {
      slots.push_back({.layer = layer});
      // Looks at all earlier spots and not just the layer beneath, so a tile can also block one
      // several layers down. Spot and slot indices agree because the stacks are added afterwards.
      for (int lower = 0; lower < std::ssize(spots); ++lower) {
        if (spots[lower].Overlaps(spot)) cover(lower, HiddenQuarters(spots[lower], spot));
      }
      spots.push_back(spot);
    }
  }
  for (int stack = 0; stack < layout.stackCount; ++stack) {
    for (int level = 0; level < layout.stackSize; ++level) {
      slots.push_back({.layer = game::StackTileLayer(topLayer, layout.stackSize, level)});
      if (level > 0) cover(static_cast<int>(slots.size()) - 2, kAllQuarters);
    }
  }
  return slots;
}

class Round {
 public:
  Round(const std::vector<Slot>& slots, std::vector<int> kinds, int kindCount)
      : _slots(slots), _kinds(std::move(kinds)), _taken(slots.size()), _onBelt(kindCount), _free(kindCount) {
    for (int tile = 0; tile < std::ssize(slots); ++tile) {
      _blockers.push_back(static_cast<int>(slots[tile].coveredBy.size()));
      if (_blockers.back() == 0) Release(tile);
    }
  }

  bool Play() {
    while (!_freeTiles.empty() && _beltSize < kBeltSlots) {
      Take(std::ranges::max(_freeTiles, {}, [this](int tile) { return Appeal(tile); }));
    }
    // The loop ends with an empty belt only when no free tile remains. Any leftover tile, or a
    // full belt, is a loss.
    return _beltSize == 0;
  }

 private:
  // A match that can be made now; failing that, the nearest to one; among equals, whatever opens the board most.
  int Appeal(int tile) const {
    constexpr int kMatchNow = 10'000;
    constexpr int kMatchInSight = 1'000;
    constexpr int kPerTileOnBelt = 100;
    constexpr int kPerFreeTile = 40;
    constexpr int kPerOpened = 8;

    const int kind = _kinds[tile];
    int opened = 0;
    int openedAlike = 0;
    for (const int lower : _slots[tile].covers) {
      // Taking this tile frees a lower one only if it is the last blocker.
      if (_blockers[lower] != 1) continue;
      ++opened;
      if (_kinds[lower] == kind && IsVisible(lower)) ++openedAlike;
    }

    int appeal = _onBelt[kind] * kPerTileOnBelt + _free[kind] * kPerFreeTile + opened * kPerOpened + _slots[tile].layer;
    // The tile itself is among those counted in _free. With matches of three and one alike on the
    // belt, two are missing, so this tile and one other free one make a match, if the belt has two
    // slots left.
    const int missing = game::kMatchSize - _onBelt[kind];
    if (missing <= kBeltSlots - _beltSize) {
      if (_free[kind] >= missing) return appeal + kMatchNow;
      if (_free[kind] + openedAlike >= missing) appeal += kMatchInSight;
    }
    return appeal;
  }

  bool IsVisible(int tile) const {
    unsigned hidden = 0;
    // Partial covers add up: 0b0101 and 0b1010 from two tiles hide a tile completely. Tiles
    // already taken hide nothing.
    for (const auto& [upper, quarters] : _slots[tile].coveredBy) hidden |= _taken[upper] ? 0 : quarters;
    return hidden != kAllQuarters;
  }

  void Release(int tile) {
    _freeTiles.push_back(tile);
    ++_free[_kinds[tile]];
  }

  void Take(int tile) {
    const int kind = _kinds[tile];
    _taken[tile] = true;
    std::erase(_freeTiles, tile);
    --_free[kind];
    ++_beltSize;
    // A match leaves the belt at once, so a seventh tile that completes a triple brings it down to
    // four and play goes on.
    if (++_onBelt[kind] == game::kMatchSize) {
      _onBelt[kind] = 0;
      _beltSize -= game::kMatchSize;
    }
    for (const int lower : _slots[tile].covers) {
      if (--_blockers[lower] == 0) Release(lower);
    }
  }

  const std::vector<Slot>& _slots;
  std::vector<int> _kinds;
  std::vector<bool> _taken;
  std::vector<int> _blockers;
  std::vector<int> _freeTiles;
  // By kind.
  std::vector<int> _onBelt;
  std::vector<int> _free;
  int _beltSize = 0;
};

}  // namespace

double WinRate(const Layout& layout, DealSettings deal, int games, Dice& dice) {
  const std::vector<Slot> slots = SlotsOf(layout);
  std::vector<int> layers;
  for (const Slot& slot : slots) layers.push_back(slot.layer);
  game::TagList tags;
  for (int kind = 0; kind < deal.itemKinds; ++kind) tags.push_back(std::to_string(kind));

  const game::IndexDraw draw = [&dice](int count) { return dice.Below(count); };

  int wins = 0;
  for (int round = 0; round < games; ++round) {
    std::vector<int> kinds;
    // Tags are the kind numbers as text, so they convert straight back to indices for the per-kind
    // counters.
    for (const std::string& tag : game::Deal(layers, tags, deal.topLayers, draw)) kinds.push_back(std::stoi(tag));
    if (Round(slots, std::move(kinds), deal.itemKinds).Play()) ++wins;
  }
  return 100.0 * wins / games;
}

}  // namespace patterns
