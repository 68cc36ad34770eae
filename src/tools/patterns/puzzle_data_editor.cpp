/*
 * Runs a package of patterns through a fixed series of edits and writes it as one package, as one
 * pattern a line and as lists of IDs. The edits work in place and depend on their order: the
 * ledger's headers come in first, dates and tiles are put in order, the sorts follow, and the
 * numbers in the names come from the sorted order. A second entry point rebuilds the package from
 * the line file without repeating the edits.
 */
#include "tools/patterns/puzzle_data_editor.hpp"

#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "core/text/string_extension.hpp"
#include "engine/data/records.hpp"
#include "level/content/data_utilities.hpp"
#include "level/content/load_puzzle_content.hpp"
#include "level/content/puzzle_data.hpp"
#include "tools/patterns/puzzle_filters.hpp"
#include "tools/patterns/report_file.hpp"

namespace game {
namespace {

using PuzzleFilters::HasVersion;

constexpr std::size_t kNumberLength = 3;
constexpr int kMonths = 12;

bool SaveLines(std::string_view name, const std::vector<std::string>& lines) {
  ReportFile file;
  for (const std::string& line : lines) file.Line(line);
  return file.Save(name);
}

bool ExportNewDataPackageJson(const DataPackage& package) {
  return SaveLines(PuzzleDataEditor::kPackageFile, {ToJson(package)});
}

// Reading these back splits the file at line breaks, so each text has to stay on a single line.
std::vector<std::string> GetIndividualPuzzleDataJsonString(const DataPackage& package) {
  std::vector<std::string> texts;
  for (const Entity& entity : package.entities) texts.push_back(ToJson(entity));
  return texts;
}

bool SaveGroups(const DataPackage& package) {
  ReportFile file;
  const auto list = [&file](std::string_view title, const std::vector<Entity>& puzzles) {
    file.Heading(title);
    for (const Entity& entity : puzzles) file.Line(entity.puzzleData.ID());
  };
  for (const auto& group : PuzzleFilters::CreatePuzzlesByDifficultyFile(package, true))
    list(EnumName(group.difficulty), group.puzzles);
  for (const auto& group : PuzzleFilters::FilterPuzzlesByDataAdded(package, CalendarDateFormat::YY_MM_DD))
    list(group.stringDate, group.puzzles);
  return file.Save(PuzzleDataEditor::kGroupsFile);
}

std::string Outcome(bool saved, const DataPackage& package) {
  if (!saved) return "The results could not be written";
  const auto path = services().files.Folder() / ReportFile::PathOf(PuzzleDataEditor::kPackageFile);
  return fmt::format("Wrote {} patterns to {}", package.entities.size(), path.string());
}

}  // namespace

std::string PuzzleDataEditor::StartEditor(std::string puzzleData, std::string_view version) {
  if (puzzleData.empty()) puzzleData = Load_PuzzleContent::GetAllPuzzlesJsonString();
  std::string problem;
  auto package = TryFromJson<DataPackage>(puzzleData, &problem);
  if (!package) return "The package cannot be read: " + problem;

  // Comes before the date edit because it overwrites whole headers with the ledger's, and before
  // the sort that uses the knots.
  AddKnotCountToPuzzles(*package, version);
  EditEntityCreationDate(*package, version);
  std::vector<Entity>& entities = package->entities;
  OrderAllPuzzleTilesByPosition(entities, version);
  // The sorts are stable, so the name order made here decides between patterns of equal difficulty
  // and knots in the next one.
  entities = PuzzleFilters::FilterPuzzlesByName(std::move(entities), version);
  entities = PuzzleFilters::FilterPuzzlesByDifficultyThenKnotCount(std::move(entities), version);
  RenameAllPuzzlePatterns(entities, version);
  // Taken after the renaming, so that the body gets the ID of the finished header.
  for (auto& [header, body] : entities) body.id = header.ID();
  const bool saved = ExportNewDataPackageJson(*package) &&
                     SaveLines(kPatternsFile, GetIndividualPuzzleDataJsonString(*package)) && SaveGroups(*package);
  return Outcome(saved, *package);
}

std::string PuzzleDataEditor::CombineIndividualToString() {
  const auto text = services().files.Read(ReportFile::PathOf(kPatternsFile));
  if (!text) return "There is nothing to combine: run the batch first";
  DataPackage package;
  for (const std::string& line : StringExtension::ConvertStringToStringList(*text, '\n')) {
    // A line that does not parse is left out, and the reported count covers only the patterns
    // kept.
    if (auto entity = TryFromJson<Entity>(line)) package.entities.push_back(std::move(*entity));
  }
  return Outcome(ExportNewDataPackageJson(package), package);
}

void PuzzleDataEditor::AddKnotCountToPuzzles(DataPackage& package, std::string_view version) {
  std::vector<Data_Puzzle>& listed = Game::Instance()->Data().Puzzle().AllPuzzles().allPuzzles;
  for (auto& [header, body] : package.entities) {
    const auto stored = std::ranges::find(listed, header.uid, &Data_Puzzle::uid);
    // The version is checked on the ledger's header, not the package's. A pattern that fails here
    // keeps the header it came with.
    if (stored == listed.end() || !HasVersion(*stored, version)) continue;
    // Set before the copy back, so that the package's header carries the count too.
    stored->knots = body.knots;
    header = *stored;
  }
  DataUtilities::SaveLedgerData(listed);
}

void PuzzleDataEditor::EditEntityCreationDate(DataPackage& package, std::string_view version) {
  for (auto& [header, body] : package.entities) {
    if (!HasVersion(header, version)) continue;
    const auto parts = DateParts(header.creationdate);
    if (!parts) {
      Logger::Error(fmt::format("Pattern {} has a malformed date, \"{}\"", header.uid, header.creationdate));
      continue;
    }
    auto [first, second, third] = *parts;
    // With slashes the outer numbers change places: 12/25/2021 becomes 2021-25-12. With hyphens a
    // middle number up to 12 is taken for the month and moved to the end, so 2021-12-25 gives the
    // same, while 2021-25-12 stays as it is.
    if (header.creationdate.find('/') != std::string::npos) {
      std::swap(first, third);
    } else if (second <= kMonths) {
      std::swap(second, third);
    }
    header.creationdate = fmt::format("{}-{:02}-{:02}", first, second, third);
  }
}

void PuzzleDataEditor::OrderAllPuzzleTilesByPosition(std::vector<Entity>& entities, std::string_view version) {
  for (Entity& entity : entities) {
    if (HasVersion(entity.puzzleData, version)) OrderSpecificPuzzleTiles(entity);
  }
}

void PuzzleDataEditor::OrderSpecificPuzzleTiles(Entity& entity) {
  std::vector<Data_Tile>& tiles = entity.puzzleDataContent.tiles;
  // With a and b swapped for z, that key runs downwards: lower y first, then higher z, then lower
  // x. The indexes are then dealt out again from 0 in this order.
  std::ranges::stable_sort(
      tiles, [](const Data_Tile& a, const Data_Tile& b) { return std::tie(a.y, b.z, a.x) < std::tie(b.y, a.z, b.x); });
  for (int index = 0; Data_Tile & tile : tiles) tile.index = index++;
}

void PuzzleDataEditor::RenameAllPuzzlePatterns(std::vector<Entity>& entities, std::string_view version) {
  PuzzleDifficulty running = PuzzleDifficulty::EASY;
  int number = 0;
  for (auto& [header, body] : entities) {
    // The exchange stores this difficulty and hands back the one before, so two EASY patterns and
    // one of another difficulty get 1, 2 and 1. Patterns skipped below are counted too, so a
    // number is the place within the run.
    number = std::exchange(running, header.difficulty) == header.difficulty ? number + 1 : 1;
    if (!HasVersion(header, version)) continue;
    // The underscore must be the fourth character, since exactly three are replaced: 012_name in
    // fifth place becomes 005_name.
    if (header.name.find('_') != kNumberLength) {
      Logger::Error(fmt::format("Pattern {} has a malformed name, \"{}\"", header.uid, header.name));
      continue;
    }
    header.name.replace(0, kNumberLength, fmt::format("{:03}", number));
  }
}

}  // namespace game
