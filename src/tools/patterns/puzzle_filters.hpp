// Groups and orders the patterns of a package. Every sort is stable, and an empty version stands for every version.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/utilities/calendar_date.hpp"
#include "level/content/data_package.hpp"

namespace game {

struct PuzzlesByDifficulty {
  PuzzleDifficulty difficulty = PuzzleDifficulty::EASY;
  std::vector<Entity> puzzles;
};

struct PuzzlesByDate {
  std::string stringDate;
  CalendarDate dateAded;
  std::vector<Entity> puzzles;
};

namespace PuzzleFilters {

bool HasVersion(const Data_Puzzle& header, std::string_view version);

// Those of other versions come first, as they were.
std::vector<Entity> FilterPuzzlesByName(std::vector<Entity> puzzles, std::string_view version);
// The tutorial's first; then by difficulty, and within one, other versions as they were before this one by knots.
std::vector<Entity> FilterPuzzlesByDifficultyThenKnotCount(std::vector<Entity> puzzles, std::string_view version);
std::vector<Entity> FilterPuzzlesByTileCount(std::vector<Entity> puzzles);
// One entry for each difficulty, `ALL` included, in the enum's order.
std::vector<PuzzlesByDifficulty> CreatePuzzlesByDifficultyFile(const DataPackage& dp, bool orderByTileCount);
// Newest first.
std::vector<PuzzlesByDate> FilterPuzzlesByDataAdded(const DataPackage& dp, CalendarDateFormat format);

}  // namespace PuzzleFilters

// The three numbers of a date, as written; none unless it is three numbers with hyphens or slashes between them.
std::optional<std::array<int, 3>> DateParts(std::string_view date);

}  // namespace game
