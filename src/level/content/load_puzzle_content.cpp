/*
 * Decides whether the stored pattern ledger can be used as it is or the shipped package has to be
 * copied in again. A copy merges the package's headers into the stored ones by uid, saves each
 * body under its header's ID and then writes the ledger. Load returns the resulting ledger in
 * either case.
 */
#include "level/content/load_puzzle_content.hpp"

#include "core/boot/game_version.hpp"
#include "core/data/v.hpp"
#include "core/logger.hpp"
#include "engine/data/records.hpp"
#include "level/content/data_utilities.hpp"
#include "level/scenario/scenario_stages_data.hpp"

namespace game {
namespace {

// The bodies are only passed on, which spares reading tens of thousands of tiles into records.
struct ShippedEntity {
  Data_Puzzle puzzleData;
  Json puzzleDataContent;
};
BOOST_DESCRIBE_STRUCT(ShippedEntity, (), (puzzleData, puzzleDataContent))

struct ShippedPackage {
  std::vector<ShippedEntity> entities;
};
BOOST_DESCRIBE_STRUCT(ShippedPackage, (), (entities))

// Patterns that the package does not hold, such as the editor's, stay.
DataLedger CopyPackage(std::vector<Data_Puzzle> headers) {
  ScenarioStagesData::Clear();
  std::string problem;
  const auto package = TryFromJson<ShippedPackage>(Load_PuzzleContent::GetAllPuzzlesJsonString(), &problem);
  // On failure nothing is written, so the stored ledger and bodies stay, though the caller gets an
  // empty ledger.
  if (!package) {
    Logger::Error(fmt::format("{} cannot be read: {}", Load_PuzzleContent::puzzleFilePath, problem));
    return {};
  }

  std::unordered_map<std::string, int> positions;
  for (int i = 0; i < std::ssize(headers); ++i) positions.emplace(headers[i].uid, i);
  for (const auto& [header, body] : package->entities) {
    // The map takes the new position only for an unknown uid. With 5 headers a new one gets
    // position 5, the slot that emplace_back then adds; a known uid keeps its place and has its
    // header replaced.
    const auto [position, isNew] = positions.emplace(header.uid, headers.size());
    if (isNew) headers.emplace_back();
    headers[position->second] = header;
    V::Save(header.ID(), body.Dump());
  }

  DataLedger ledger = DataUtilities::LedgerOf(headers);
  DataUtilities::WriteLedger(ledger);
  // Set after the bodies and the ledger, so that 1 stands for a copy that got through.
  V::Save(A::CONTENT_LOADED, 1);
  return ledger;
}

}  // namespace

DataLedger Load_PuzzleContent::Load() {
  const auto stored = DataUtilities::ReadLedger();
  // With the switch off, the package is left alone even when nothing is stored.
  if (!loadFromFile) return stored.value_or(DataLedger{});
  if (!stored) return CopyPackage({});

  std::vector<Data_Puzzle> headers = DataUtilities::HeadersOf(*stored);
  // Damaged items were left out of the headers: 99 headers from 100 items means one was lost, and
  // a new copy brings it back if the package holds it.
  const bool intact = headers.size() == stored->items.size();
  if (intact && V::GetInt(A::CONTENT_LOADED) == 1 && !GameVersion::VersionChanged()) return *stored;
  return CopyPackage(std::move(headers));
}

std::string Load_PuzzleContent::GetAllPuzzlesJsonString() { return ReadPackageResource(puzzleFilePath); }

std::string ReadPackageResource(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  return services().assets.Has(file) ? services().assets.Read(file) : std::string();
}

}  // namespace game
