/*
 * Checks the dealing of items and the search for hints as plain functions, without booting the
 * game. Layers, tags and free slots go in, and tags or tile positions come out.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

#include "board/hints/hint_search.hpp"
#include "board/items/deal.hpp"

namespace game {
namespace {

TagList Letters(std::string_view text) {
  TagList tags;
  for (const char letter : text) tags.push_back({letter});
  return tags;
}

TEST(Deal, GivesWholeTriplesTopFirstAndEachGemOnce) {
  // Six tiles on the two top layers, then 24 on the ground.
  std::vector<int> layers(30, 0);
  std::fill_n(layers.begin(), 3, 2);
  std::fill_n(layers.begin() + 3, 3, 1);
  for (unsigned seed = 0; seed < 50; ++seed) {
    std::mt19937 random(seed);
    const TagList dealt = Deal(layers, Letters("Zabcdefg"), 2, [&](int count) { return random() % count; });
    // One triple of gems in thirty tiles, however the random numbers fall.
    EXPECT_EQ(std::ranges::count(dealt, "Z"), 3);
    for (const std::string& tag : dealt) {
      EXPECT_EQ(std::ranges::count(dealt, tag) % 3, 0);
      // The six uppermost tiles hold whole triples of their own, so they can be matched before the
      // ground is reached.
      EXPECT_EQ(std::count(dealt.begin(), dealt.begin() + 6, tag) % 3, 0);
    }
  }
}

// A letter keeps the tag it was first given, so both p become a. When the items run out they start
// over: q takes b and r gets a again.
TEST(Deal, FollowsAPremadePatternsTags) {
  std::vector<PremadeTile> mapping;
  TagList dealt;
  for (const std::string& tag : Letters("pqpr")) dealt.push_back(PremadeItemTag(tag, Letters("ab"), mapping));
  EXPECT_EQ(dealt, Letters("abaa"));
}

TEST(HintSearch, FindsTheFewestTilesThatFit) {
  // Two b on the belt need only tile 3. With one b, two more are needed and two slots suffice, but
  // three a do not fit into two slots. Three a already on the belt are a match and need no fourth.
  const struct {
    const char* pressable;
    const char* belt;
    int freeSlots;
    std::vector<int> hint;
  } cases[] = {
      {"aaab", "bb", 5, {3}},   {"bbbaaa", "", 7, {3, 4, 5}}, {"aaa", "", 2, {}},
      {"abab", "b", 2, {1, 3}}, {"aa", "a", 1, {}},           {"a", "aaa", 4, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindHint(Letters(c.pressable), Letters(c.belt), c.freeSlots), c.hint) << c.pressable << '/' << c.belt;
  }
}

}  // namespace
}  // namespace game
