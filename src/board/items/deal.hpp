// The deal: which tile of a board gets which item tag. Plain rules, shared by the game and the pattern generator.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kMatchSize = 3;
inline constexpr std::string_view kCoinTag = "Y";
inline constexpr std::string_view kGemTag = "Z";

constexpr bool IsSpecialTag(std::string_view tag) { return tag == kCoinTag || tag == kGemTag; }

using TagList = std::vector<std::string>;
// Gives a uniform index in [0, count).
using IndexDraw = std::function<int(int count)>;

// Shuffles `tags` in place and returns each of them three times in a row.
TagList TripleSequence(TagList& tags, const IndexDraw& draw);

// Indexes into `layers`: the tiles of the `topLayers` highest layers in random order, then the others likewise.
std::vector<int> DealOrder(std::span<const int> layers, int topLayers, const IndexDraw& draw);

// One tag per tile. The sequence repeats along `order`, its coin and gem triples only the first time round.
TagList DealSequence(TagList sequence, std::span<const int> order);

// The whole deal: one tag per entry of `layers`, which lists the pattern's tiles and then its side stacks' tiles.
TagList Deal(std::span<const int> layers, TagList tags, int topLayers, const IndexDraw& draw);

struct PremadeTile {
  std::string premadeTag;
  std::string itemSpriteTag;
};

// On a hand-made pattern, tiles that share a pattern tag share an item. A new one takes the next of `tags`, which must
// not be empty, and joins `mapping`.
std::string PremadeItemTag(const std::string& premadeTag, const TagList& tags, std::vector<PremadeTile>& mapping);

}  // namespace game
