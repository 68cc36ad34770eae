/*
 * Works out which mechanics a level gets and how many tiles of each. The constructor loads two
 * tables and a seed for its mode; GetPuzzleMechanics then draws from the level's band through
 * getMechanicsInfoFairMix and looks up the count for the stage. Nothing changes after
 * construction, so the same level and tables give the same answer.
 */
#include "level/mechanics/puzzle_mechanics_core.hpp"

#include "core/config/remote_json.hpp"
#include "ui/matrix_extensions.hpp"

namespace game {
namespace {

using enum MECHANICS;
using enum PuzzleMechanicsCore::MECHANICS_CONTEXT;

constexpr std::uint32_t kStorySeed = 123;
constexpr std::uint32_t kMasterSeed = 456;

struct MechanicsInfo {
  std::vector<PuzzleMechanicsCore::PuzzleMechanicData> mechanics_data;
};
BOOST_DESCRIBE_STRUCT(MechanicsInfo, (), (mechanics_data))

// Stages past the third play as the third.
const std::vector<int>& CountsOf(const PuzzleMechanicsCore::PuzzleMechanicData& record, int stage) {
  // Stages count from 0: stage 1 reads stage2, while stage 2 and later read stage3.
  if (stage <= 0) return record.stage1;
  return stage == 1 ? record.stage2 : record.stage3;
}

}  // namespace

PuzzleMechanicsCore::PuzzleMechanicsCore(MECHANICS_CONTEXT context) : mechanics_context(context) {
  if (context != MECHANICS_CONTEXT_STORY && context != MECHANICS_CONTEXT_MASTER_MODE) return;
  const bool isStory = context == MECHANICS_CONTEXT_STORY;
  const std::string mode = isStory ? "story" : "mastermode";
  random_seed = isStory ? kStorySeed : kMasterSeed;
  mechanics_data = ReadRemoteJson<MechanicsInfo>("mechanics_info_" + mode).mechanics_data;
  mechanics_chances_data = ReadRemoteJson<std::vector<LevelBand>>("mechanics_chance_" + mode);
}

std::vector<PuzzleMechanic> PuzzleMechanicsCore::GetPuzzleMechanics(int level, int stage) const {
  std::vector<PuzzleMechanic> mechanics;
  for (const MECHANICS type : getMechanicsInfoFairMix(level)) {
    const auto record = std::ranges::find(mechanics_data, type, &PuzzleMechanicData::id);
    if (type == MECHANIC_NONE || record == mechanics_data.end()) continue;
    const std::vector<int>& counts = CountsOf(*record, stage);
    if (!counts.empty()) mechanics.push_back({type, counts.front()});
  }
  return mechanics;
}

// isMixMechanics takes every value from the first mix upward, so a mix added to the enum needs its
// case here or it yields nothing.
std::vector<MECHANICS> PuzzleMechanicsCore::convertMixMechanics(MECHANICS mix) {
  switch (mix) {
    case MECHANIC_MIX_SECRET_ROPE:
      return {MECHANIC_SECRET_TILE, MECHANIC_ROPE};
    case MECHANIC_MIX_SECRET_CLOSING_TILE:
      return {MECHANIC_SECRET_TILE, MECHANIC_CLOSING_TILE};
    case MECHANIC_MIX_CLOSING_TILE_ROPE:
      return {MECHANIC_CLOSING_TILE, MECHANIC_ROPE};
    case MECHANIC_MIX_SWITCHING_TILE_JOKER_TILE:
      return {MECHANIC_SWITCHING_TILE, MECHANIC_JOKER_TILE};
    default:
      return {};
  }
}

std::vector<MECHANICS> PuzzleMechanicsCore::getMechanicsInfoFairMix(int level) const {
  const std::vector<LevelBand>& bands = mechanics_chances_data;
  const bool isMaster = mechanics_context == MECHANICS_CONTEXT_MASTER_MODE;
  // Master mode repeats the schedule: with a last band from level 50, level 50 plays as 0 and 120
  // as 20. The test for a positive level_min keeps the remainder from dividing by zero.
  if (isMaster && !bands.empty() && bands.back().level_min > 0) level %= bands.back().level_min;

  const auto band = FindBand(bands, level);
  if (!band) return {};
  std::vector<int> pool = Joined(FairRuns(bands[*band], BandLength(bands, *band)));
  const int index = level - bands[*band].level_min;
  if (index >= std::ssize(pool)) return {};

  // Seeded afresh on each call, so every level of a band indexes the same shuffled pool and takes
  // its own slot: in a band from 20, level 23 takes slot 3.
  std::mt19937 generator(random_seed);
  const auto drawn = static_cast<MECHANICS>(MatrixExtensions::ShuffleSeeded(pool, generator)[index]);
  return isMixMechanics(drawn) ? convertMixMechanics(drawn) : std::vector{drawn};
}

}  // namespace game
