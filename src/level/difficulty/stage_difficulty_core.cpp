/*
 * Works out a stage's item count from a base value for the level, adjusted to the stage's
 * difficulty. In the campaign the base is drawn from the band table and kept in storage until
 * didCompleteLevel clears it. Master mode stores nothing and takes its base from a pool rebuilt on
 * each call. Both paths end in convertItemsCount.
 */
#include "level/difficulty/stage_difficulty_core.hpp"

#include <fmt/ranges.h>

#include "core/config/remote_json.hpp"
#include "core/config/settings.hpp"
#include "core/data/v.hpp"
#include "core/game.hpp"
#include "core/text/string_extension.hpp"
#include "engine/scene/random.hpp"
#include "level/master/master_mode.hpp"
#include "ui/matrix_extensions.hpp"

namespace game {
namespace {

// Fixed, so that the same runs mix into the same pool each time. Master mode relies on this, as it
// does not save its pool.
constexpr std::uint32_t difficulty_random_seed_integer = 7;
// The base value at which a stage gets exactly its configured starting value.
constexpr int kNeutralBase = 7;
constexpr int kFirstStageRelief = 3;
constexpr int kCachedStages = 5;
// For a table too short to give master mode a length of its own.
constexpr int kDefaultMasterCycle = 10;
constexpr std::string_view kBaseKey = "prev_difficulty_median";

Global<std::optional<StageDifficultyCore>> instance;

std::string StageKey(int stage) { return fmt::format("prev_difficulty_{}", stage); }

int DrawPercent() { return rng::Range(0, 101); }

// Each run keeps its length, but takes its entries from a shuffle of itself and the run before.
std::vector<int> mixArray(std::vector<std::vector<int>> runs) {
  // Runs of three 6s and two 7s make five shuffled entries: the first two become the next run and
  // the other three stay. The next run is then mixed with the one after it, so an entry can travel
  // forward through many runs but back by only one.
  for (int i = 0; i + 1 < std::ssize(runs); ++i) {
    std::vector<int>& carry = runs[i];
    std::vector<int>& next = runs[i + 1];
    carry.insert(carry.end(), next.begin(), next.end());
    std::mt19937 generator(difficulty_random_seed_integer);
    MatrixExtensions::ShuffleSeeded(carry, generator);
    const auto split = carry.begin() + std::ssize(next);
    next.assign(carry.begin(), split);
    carry.erase(carry.begin(), split);
  }
  return Joined(runs);
}

// Empty when any entry is damaged.
// The limit is far above the number of pictures: only a damaged value comes near it.
bool IsSoundCount(int stored) {
  constexpr int kLargest = 1000;
  return stored > 0 && stored <= kLargest;
}

std::vector<int> ReadPool(std::string_view key) {
  std::vector<int> pool;
  for (const std::string& entry : StringExtension::ConvertStringToStringList(V::GetString(key), '_')) {
    const auto value = StringExtension::TryParseInt(entry);
    // One bad entry discards the whole pool, which makes FairMixValue build it again.
    if (!value || !IsSoundCount(*value)) return {};
    pool.push_back(*value);
  }
  return pool;
}

// A band whose chances add up to less than 100 has a short pool, which then repeats.
int EntryOf(const std::vector<int>& pool, int index) { return pool[static_cast<std::size_t>(index) % pool.size()]; }

std::optional<int> DrawFrom(const LevelBand& band) {
  for (std::size_t attempt = 0; attempt < band.chances.size(); ++attempt) {
    // With chances of 30 and 70, a draw of 45 leaves 15 after the first value and falls below 0 at
    // the second, which is returned. When the chances add up to less than 100, a draw can pass
    // them all; there are as many tries as entries before giving up.
    int left = DrawPercent();
    for (const auto& [value, percent] : band.chances) {
      left -= percent;
      if (left <= 0) return value;
    }
  }
  return std::nullopt;
}

}  // namespace

StageDifficultyCore& StageDifficultyCore::Instance() {
  if (!*instance) instance->emplace().Init();
  return **instance;
}

void StageDifficultyCore::Init() {
  stage_data = ReadRemoteJson<std::vector<LevelBand>>("difficulty_data_info");
  systemType = static_cast<StageItemsSysyem>(Game::Instance()->Settings().Remote().Stage_difficulty_system());
}

StageDifficultyCore::StageInfo StageDifficultyCore::getStageInfo(int level, int stage,
                                                                 PuzzleDifficulty puzzle_type) const {
  if (MasterMode::IsMasterMode()) return getStageInfoMasterMode(level, stage, puzzle_type);
  // The 0 that didCompleteLevel writes is not a sound count, so a cleared stage falls through to
  // the computed value.
  if (const int stored = V::GetInt(StageKey(stage)); IsSoundCount(stored)) return {stored};
  return {convertItemsCount(LevelBase(level), stage, puzzle_type)};
}

void StageDifficultyCore::didCompleteLevel() {
  for (int stage = 0; stage < kCachedStages; ++stage) V::Save(StageKey(stage), 0);
  V::Save(kBaseKey, 0);
}

std::string StageDifficultyCore::getDifficultyName(PuzzleDifficulty difficulty) {
  if (difficulty == PuzzleDifficulty::HARD) return "HARD";
  return difficulty == PuzzleDifficulty::MASTER ? "SUPER HARD" : "";
}

// Stored, so that all stages and attempts of a level share it.
int StageDifficultyCore::LevelBase(int level) const {
  // A drawn 0 does not count as stored either, so it is drawn again at the next call.
  if (!IsSoundCount(V::GetInt(kBaseKey))) V::Save(kBaseKey, DrawBase(level));
  return V::GetInt(kBaseKey);
}

int StageDifficultyCore::DrawBase(int level) const {
  const bool pastTable = !stage_data.empty() && level + 1 >= stage_data.back().level_min;
  // The last band has no length to share a fair pool over, so levels there draw by percent
  // whatever the system. That draw is raised to at least 7; a fair value is taken as it is.
  if (pastTable || systemType == StageItemsSysyem::RandomByPercent) return std::max(DrawByPercent(level), kNeutralBase);
  return systemType == StageItemsSysyem::FairMix ? FairMixValue(level) : 0;
}

int StageDifficultyCore::DrawByPercent(int level) const {
  for (auto band = stage_data.rbegin(); band != stage_data.rend(); ++band) {
    if (band->level_min > level) continue;
    // A band whose draws all miss passes the level on to the band below it.
    if (const auto value = DrawFrom(*band)) return *value;
  }
  return 0;
}

int StageDifficultyCore::FairMixValue(int level) const {
  const auto index = FindBand(stage_data, level);
  if (!index) return 0;
  const LevelBand& band = stage_data[*index];
  const int length = BandLength(stage_data, *index);
  const auto runs = FairRuns(band, length);
  // Also catches a band of length 0, so the pool is not empty when EntryOf takes the index modulo
  // its size.
  if (runs.empty()) return 0;

  const std::string key = fmt::format("filtered_num_list_{}", band.level_min);
  std::vector<int> pool = ReadPool(key);
  // Chances below 100 can leave even a new pool shorter than the band. It is then built again on
  // each call, with the same result because the seed is fixed.
  if (std::ssize(pool) < length) {
    pool = mixArray(runs);
    V::Save(key, fmt::to_string(fmt::join(pool, "_")));
  }
  return EntryOf(pool, level - band.level_min);
}

StageDifficultyCore::StageInfo StageDifficultyCore::getStageInfoMasterMode(int level, int stage,
                                                                           PuzzleDifficulty puzzle_type) const {
  const int count = static_cast<int>(stage_data.size());
  // The last band has no end, so the cycle borrows the length of the band before it. With the last
  // two bands at 80 and 100 it is 20, and level 45 asks for entry 5.
  int cycle = count > 1 ? BandLength(stage_data, count - 2) : 0;
  if (cycle <= 0) cycle = kDefaultMasterCycle;
  const std::vector<int> pool = count > 0 ? mixArray(FairRuns(stage_data.back(), cycle)) : std::vector<int>();
  return {convertItemsCount(pool.empty() ? kNeutralBase : EntryOf(pool, level % cycle), stage, puzzle_type)};
}

int StageDifficultyCore::convertItemsCount(int base, int stage, PuzzleDifficulty puzzle_type) {
  const IRemoteSettings& remote = Game::Instance()->Settings().Remote();
  // A base of 9 shifts the count by 2, so a configured starting value of 12 gives 14 items.
  const int shift = base - kNeutralBase;
  if (puzzle_type == PuzzleDifficulty::HARD) return shift + remote.StageDifficultyStartingValueHard();
  if (puzzle_type == PuzzleDifficulty::MEDIUM) return shift + remote.StageDifficultyStartingValueMedium();
  if (puzzle_type != PuzzleDifficulty::EASY) return base;

  const int masterExtra = MasterMode::IsMasterMode() ? 1 : 0;
  // A base of 7 gives 4 items here, or 5 in master mode.
  if (stage != 1) return base - kFirstStageRelief + masterExtra;
  constexpr int kSecondValuePercent = 30;
  // Drawn anew at each call, so the same stage and base can give different counts.
  const int start = DrawPercent() > kSecondValuePercent ? remote.StageDifficultyStartingValueEasyOne()
                                                        : remote.StageDifficultyStartingValueEasyTwo();
  return shift + rng::Range(start, start + 2) + masterExtra;
}

}  // namespace game
