// Makes the graded patterns and deals them out over the campaign's levels.
#pragma once

#include <span>

#include "level/content/puzzle_by_level_pool.hpp"
#include "patterns/greedy_player.hpp"
#include "patterns/shapes.hpp"

namespace patterns {

template <class T>
struct Range {
  T min;
  T max;

  bool Contains(T value) const { return value >= min && value <= max; }
};

// A kind of pattern the campaign needs, and what a layout has to measure to be one.
struct Grade {
  std::string_view title;
  int count;
  game::PuzzleDifficulty difficulty;
  game::PuzzleGroup group;
  Range<int> tiles;
  DealSettings deal;
  Range<double> winRate;
};

struct Pattern {
  const Grade* grade = nullptr;
  std::string label;
  Layout layout;
  double winRate = 0;
  std::string uid;
};

struct Campaign {
  std::vector<Pattern> patterns;
  game::PuzzleByLevelPool table;
};

std::span<const Grade> Grades();
Campaign MakeCampaign(std::span<const Shape> shapes, std::span<const TaggedPattern> tutorial, Dice& dice);

}  // namespace patterns
