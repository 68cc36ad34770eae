/*
 * Sorts and groups copies of a package's patterns, leaving the package itself as it is. The sorts
 * give each pattern a key and let equal keys keep their order, which is how patterns of other
 * versions hold their places and how one sort can refine another. The groupings go by difficulty,
 * with a closing group of all of them, and by the text of the date.
 */
#include "tools/patterns/puzzle_filters.hpp"

#include <algorithm>
#include <tuple>

#include "core/text/string_extension.hpp"
#include "engine/data/enum_names.hpp"

namespace game {
namespace {

// Relies on the playable difficulties standing between EASY and ALL in the enum.
bool IsRealDifficulty(PuzzleDifficulty difficulty) {
  return difficulty >= PuzzleDifficulty::EASY && difficulty < PuzzleDifficulty::ALL;
}

}  // namespace

std::optional<std::array<int, 3>> DateParts(std::string_view date) {
  // A single slash in the text makes it the separator. Only the count and the sign of the numbers
  // are checked, so 2021-99-99 passes.
  const char separator = date.find('/') == std::string_view::npos ? '-' : '/';
  const auto texts = StringExtension::ConvertStringToStringList(date, separator);
  std::array<int, 3> parts{};
  if (texts.size() != parts.size()) return std::nullopt;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto number = StringExtension::TryParseInt(texts[i]);
    if (!number || *number < 0) return std::nullopt;
    parts[i] = *number;
  }
  return parts;
}

namespace PuzzleFilters {

bool HasVersion(const Data_Puzzle& header, std::string_view version) {
  return version.empty() || header.version == version;
}

std::vector<Entity> FilterPuzzlesByName(std::vector<Entity> puzzles, std::string_view version) {
  std::ranges::stable_sort(puzzles, {}, [version](const Entity& entity) {
    const bool sorted = HasVersion(entity.puzzleData, version);
    // False sorts before true, and the empty name makes the patterns of other versions equal to
    // each other.
    return std::pair(sorted, sorted ? entity.puzzleData.name : std::string());
  });
  return puzzles;
}

std::vector<Entity> FilterPuzzlesByDifficultyThenKnotCount(std::vector<Entity> puzzles, std::string_view version) {
  std::erase_if(puzzles, [](const Entity& entity) {
    return entity.puzzleData.group != PuzzleGroup::TUTORIAL && !IsRealDifficulty(entity.puzzleData.difficulty);
  });
  std::ranges::stable_sort(puzzles, {}, [version](const Entity& entity) {
    const Data_Puzzle& header = entity.puzzleData;
    // One key for all tutorials, so they keep their order among themselves.
    if (header.group == PuzzleGroup::TUTORIAL) return std::tuple(-1, false, 0);
    const bool sorted = HasVersion(header, version);
    return std::tuple(static_cast<int>(header.difficulty), sorted, sorted ? header.knots : 0);
  });
  return puzzles;
}

std::vector<Entity> FilterPuzzlesByTileCount(std::vector<Entity> puzzles) {
  std::ranges::stable_sort(puzzles, {}, [](const Entity& entity) {
    const Data_Puzzle_Content& body = entity.puzzleDataContent;
    // A `tilesCount` of 20, a `stackSize` of 5 and two `stackTiles` give 20 + 5 * 2 = 30.
    return body.tilesCount + body.stackSize * std::ssize(body.stackTiles);
  });
  return puzzles;
}

std::vector<PuzzlesByDifficulty> CreatePuzzlesByDifficultyFile(const DataPackage& dp, bool orderByTileCount) {
  std::vector<PuzzlesByDifficulty> groups;
  PuzzlesByDifficulty all{PuzzleDifficulty::ALL};
  for (const PuzzleDifficulty difficulty : engine::EnumValues<PuzzleDifficulty>()) {
    if (!IsRealDifficulty(difficulty)) continue;
    std::vector<Entity> puzzles;
    std::ranges::copy_if(dp.entities, std::back_inserter(puzzles),
                         [difficulty](const Entity& entity) { return entity.puzzleData.difficulty == difficulty; });
    if (orderByTileCount) puzzles = FilterPuzzlesByTileCount(std::move(puzzles));
    // Copied before the group is moved away below. The closing group thus runs difficulty by
    // difficulty, ordered by tiles within each and not overall.
    all.puzzles.insert(all.puzzles.end(), puzzles.begin(), puzzles.end());
    groups.push_back({difficulty, std::move(puzzles)});
  }
  groups.push_back(std::move(all));
  return groups;
}

std::vector<PuzzlesByDate> FilterPuzzlesByDataAdded(const DataPackage& dp, CalendarDateFormat format) {
  std::vector<PuzzlesByDate> groups;
  for (const Entity& entity : dp.entities) {
    const std::string& text = entity.puzzleData.creationdate;
    auto group = std::ranges::find(groups, text, &PuzzlesByDate::stringDate);
    // Groups go by the exact text, so one day written in two ways makes two groups. The numbers
    // are read once, for a group's first pattern.
    if (group == groups.end()) {
      const auto read = [format,
                         numbers = StringExtension::StringToListOfInt(text, '-', true)](CalendarDateElement element) {
        return CalendarDate::GetValueFromCalendarDateFormat(numbers, format, element);
      };
      // Here `group` is the end, so this appends; the returned iterator replaces the one that the
      // insertion invalidates.
      group = groups.insert(
          group,
          {text, {read(CalendarDateElement::Year), read(CalendarDateElement::Month), read(CalendarDateElement::Day)}});
    }
    group->puzzles.push_back(entity);
  }
  std::ranges::stable_sort(groups, std::greater(), [](const PuzzlesByDate& group) {
    return std::tuple(group.dateAded.year, group.dateAded.month, group.dateAded.day);
  });
  return groups;
}

}  // namespace PuzzleFilters
}  // namespace game
