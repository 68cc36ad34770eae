/*
 * Turns item tags and tile layers into one tag per tile. The tags are shuffled and tripled, the
 * tiles are ordered with the top layers first, and the sequence is then laid along that order. All
 * randomness comes through the draw function, so a repeatable draw gives a repeatable deal.
 */
#include "board/items/deal.hpp"

#include <algorithm>
#include <set>

namespace game {
namespace {

template <class T>
void Shuffle(std::vector<T>& list, const IndexDraw& draw) {
  // Fisher-Yates: each place from the end swaps with itself or an earlier one. Lists of 0 or 1
  // draw nothing.
  for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) std::swap(list[last], list[draw(last + 1)]);
}

}  // namespace

TagList TripleSequence(TagList& tags, const IndexDraw& draw) {
  Shuffle(tags, draw);
  TagList sequence;
  for (const std::string& tag : tags) sequence.insert(sequence.end(), kMatchSize, tag);
  return sequence;
}

std::vector<int> DealOrder(std::span<const int> layers, int topLayers, const IndexDraw& draw) {
  std::set<int> highest(layers.begin(), layers.end());
  while (std::ssize(highest) > std::max(topLayers, 0)) highest.erase(highest.begin());

  std::vector<int> order;
  std::vector<int> rest;
  // With layers 0, 1, 2, 2 and one top layer, tiles 2 and 3 come first.
  for (int tile = 0; tile < std::ssize(layers); ++tile) (highest.contains(layers[tile]) ? order : rest).push_back(tile);
  Shuffle(order, draw);
  Shuffle(rest, draw);
  order.insert(order.end(), rest.begin(), rest.end());
  return order;
}

TagList DealSequence(TagList sequence, std::span<const int> order) {
  // Each index in the order must be below its size.
  TagList dealt(order.size());
  int next = 0;
  for (const int tile : order) {
    if (next == std::ssize(sequence)) {
      // A, A, A, Y, Y, Y over eight tiles ends with A, A, as the coins drop out on the repeat.
      std::erase_if(sequence, IsSpecialTag);
      next = 0;
    }
    // Nothing but coins and gems was left, so the remaining tiles keep empty tags.
    if (sequence.empty()) break;
    dealt[tile] = sequence[next++];
  }
  return dealt;
}

TagList Deal(std::span<const int> layers, TagList tags, int topLayers, const IndexDraw& draw) {
  TagList sequence = TripleSequence(tags, draw);
  return DealSequence(std::move(sequence), DealOrder(layers, topLayers, draw));
}

std::string PremadeItemTag(const std::string& premadeTag, const TagList& tags, std::vector<PremadeTile>& mapping) {
  auto known = std::ranges::find(mapping, premadeTag, &PremadeTile::premadeTag);
  // With two tags, a third new pattern tag wraps round to the first.
  if (known == mapping.end()) known = mapping.insert(known, {premadeTag, tags[mapping.size() % tags.size()]});
  return known->itemSpriteTag;
}

}  // namespace game
