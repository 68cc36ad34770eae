// The batch tool: tidies the patterns of one version in a package, and writes the result to the data folder.
#pragma once

#include <string_view>

#include "level/content/data_package.hpp"

namespace game {

// An empty version stands for every version. A malformed date or name is reported and left as it is.
class PuzzleDataEditor {
 public:
  static constexpr std::string_view kDefaultVersion = "0.1";
  static constexpr std::string_view kPackageFile = "tlw_batch_package.txt";
  // A pattern a line, to be edited by hand and put together again.
  static constexpr std::string_view kPatternsFile = "tlw_batch_patterns.txt";
  static constexpr std::string_view kGroupsFile = "tlw_batch_groups.txt";

  // Both say how it went. An empty `puzzleData` stands for the shipped package.
  static std::string StartEditor(std::string puzzleData, std::string_view version);
  static std::string CombineIndividualToString();

  // Into the stored ledger, whose headers then replace the package's.
  static void AddKnotCountToPuzzles(DataPackage& package, std::string_view version);
  // To year, day, month.
  static void EditEntityCreationDate(DataPackage& package, std::string_view version);
  static void OrderAllPuzzleTilesByPosition(std::vector<Entity>& entities, std::string_view version);
  static void OrderSpecificPuzzleTiles(Entity& entity);
  // Each run of one difficulty is numbered from 001.
  static void RenameAllPuzzlePatterns(std::vector<Entity>& entities, std::string_view version);
};

}  // namespace game
