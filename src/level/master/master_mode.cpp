/*
 * Prepares the data for the levels past the campaign and tells whether the player has reached
 * them. InitMasterModeData takes the saved record or a fresh one, fills its pool if needed, bounds
 * the player's index and flags whether anything changed. The location ranges have to be settled
 * first, because both the pool and the end of the campaign are worked out from them.
 */
#include "level/master/master_mode.hpp"

#include "core/boot/game_version.hpp"
#include "core/config/puzzle_settings.hpp"
#include "core/config/remote_json.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/saved_json.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "core/text/string_extension.hpp"
#include "level/content/data_utilities.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/difficulty/hard_stages.hpp"
#include "level/master/master_mode_rules.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "meta/upgrades/upgrades_data.hpp"

namespace game {
namespace {

const IRemoteSettings& Remote() { return Game::Instance()->Settings().Remote(); }

const PuzzleByLevelPool& Campaign() { return Game::Instance()->Settings().Puzzle().Campaign; }

std::vector<std::string> IdsOf(const LocationsLevelRange& ranges) {
  std::vector<std::string> ids;
  for (const LevelRange& range : ranges.list) ids.push_back(range.locationID);
  return ids;
}

LocationsLevelRange GetLevelRangeEachLocation() {
  return CreateLocationLevelRange(StringExtension::ConvertStringToStringList(Remote().Location_sequence(), ','),
                                  Upgrades_Data_Hld::Configured(), Remote().Lvl_complete_reward_gems());
}

// Everything but the pool.
MasterModeSaveData FreshSave() {
  MasterModeSaveData save{.lastGameVersionString = GameVersion::GetVersionString(),
                          .locationUpgradesDataLastJsonString = Remote().Location_upgrades(),
                          .locationLevelRange = GetLevelRangeEachLocation()};
  // Taken from the ranges and not from the configured sequence, so locations without upgrade data
  // are left out.
  save.lastLocationOrder = IdsOf(save.locationLevelRange);
  return save;
}

// None after an update of the game.
std::optional<MasterModeSaveData> LoadAdditionalData() {
  return GameVersion::VersionChanged() ? std::nullopt : V::GetRecord<MasterModeSaveData>(A::MASTER_MODE_DATA);
}

// The saved ranges hold as long as they are of the same prices and the same locations, in whatever order.
MasterModeSaveData UpToDate(MasterModeSaveData saved, MasterModeSaveData fresh) {
  const std::vector<std::string> savedIds = IdsOf(saved.locationLevelRange);
  std::vector<std::string> order = fresh.lastLocationOrder;
  // Only as many locations as were saved are compared. With A, B, C saved, a new order B, A, C, D
  // keeps the saved ranges, while A, D, B, C brings D into the first three and gives up the saved
  // record, pool included.
  order.resize(std::min(order.size(), savedIds.size()));
  if (savedIds.empty() || saved.locationUpgradesDataLastJsonString != fresh.locationUpgradesDataLastJsonString ||
      !std::ranges::is_permutation(savedIds, order)) {
    return fresh;
  }
  // Remembering a new order is what makes it count as a change only once.
  if (!saved.lastLocationOrder.empty() || order != savedIds) saved.lastLocationOrder = order;
  return saved;
}

LevelList CreateMasterModePuzzlePool(const LocationsLevelRange& ranges, const AllPuzzleData& puzzles) {
  const HardLevelTests tests{
      .isHardEntry =
          [&puzzles](const PuzzlesByLevel& entry) {
            // An entry with fewer than three patterns has no last stage to judge, and the index
            // below would run past its end.
            if (std::ssize(entry.uid) <= kLastStage) return false;
            const auto header = DataUtilities::FindByUid(puzzles.allPuzzles, entry.uid[kLastStage]);
            return header && header->difficulty == PuzzleDifficulty::HARD;
          },
      .isHardPosition = [](int level) { return ScenarioRunner::IsHardPuzzle(level, kLastStage, false); }};
  const auto locations =
      LastLocationsLevels(ranges, Campaign(), ReadRemoteJson<SpecialPatternsPool>("puzzle_starting_uids"));
  return MixMasterModePuzzles(locations, MasterModePuzzleMixMethod::MIX_LEVELS, tests);
}

void TryToInitMasterModePuzzlePool(MasterModeSaveData& save, const AllPuzzleData& puzzles) {
  const std::string& startingText = Remote().Puzzle_starting_uids();
  // A pool is kept while the starting patterns it was filtered by stay the same. A fresh record
  // arrives with an empty pool, so it is filled here too.
  if (save.startingPuzzlePoolLastJsonString == startingText && !save.puzzles.patterns.empty()) return;
  save.puzzles.patterns = CreateMasterModePuzzlePool(save.locationLevelRange, puzzles);
  save.startingPuzzlePoolLastJsonString = startingText;
}

}  // namespace

bool MasterMode::IsMasterMode() {
  // The order matters: the profile is reached only once the game and its data exist.
  return Game::IsInstanceAlive() && Game::Instance()->HasData() &&
         IsMasterModeInternal(Game::Instance()->Data().Profile());
}

bool MasterMode::IsMasterModeInternal(const IUserProfile& profile) {
  const int last = GetLastCampaingLevelIndex();
  // With a last campaign level of 49, level 50 is the first in master mode.
  return last == -1 ? profile.CampaignLevel() >= std::ssize(Campaign().patterns) : profile.CampaignLevel() > last;
}

int MasterMode::GetLastCampaingLevelIndex() {
  const auto& ranges = Game::Instance()->Data().Puzzle().MasterMode().save.locationLevelRange.list;
  const auto tableLength = std::ssize(Campaign().patterns);
  // Goes back from the last location to the nearest one that ends inside the campaign table: with
  // ranges ending at 39, 59 and 79 and a table of 60 levels, the result is 59. An empty table
  // accepts the last range as it is.
  for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
    if (tableLength == 0 || range->Last() < tableLength) return range->Last();
  }
  return -1;
}

int MasterMode::GetCurrentSeason() { return Remote().PuzzleMasterModeSeason(); }

void MasterMode::InitMasterModeData(MasterModeData& data, const IUserProfile& profile,
                                    const AllPuzzleData& puzzleData) {
  const auto saved = LoadAdditionalData();
  data.save = saved ? UpToDate(*saved, FreshSave()) : FreshSave();
  TryToInitMasterModePuzzlePool(data.save, puzzleData);

  const int lastIndex = static_cast<int>(data.save.puzzles.patterns.size()) - 1;
  // A saved index of 57 with a pool of 40 becomes 39. An empty pool makes the upper limit -1,
  // which is raised to 0.
  data.masterModePoolIndexSave = std::max(0, std::min(profile.MasterPoolIndex(), lastIndex));
  // Only a real change costs the player the master level: building the same data again is none.
  NewMasterModeDataCreated = !saved || ToJson(*saved) != ToJson(data.save);
  KeepMasterModeLevel = false;
}

}  // namespace game
