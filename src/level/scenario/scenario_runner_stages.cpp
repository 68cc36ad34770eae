// How the runner chooses a stage's pattern, difficulty and item count, and replays them in a later attempt.
#include "board/puzzle.hpp"
#include "core/config/puzzle_settings.hpp"
#include "core/config/remote_json.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/data/user_profile.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "level/content/data_utilities.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/difficulty/hard_stages.hpp"
#include "level/master/master_mode.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "level/start/start_puzzle.hpp"

namespace game {
namespace {

struct HardLevelsList {
  std::vector<int> values;
};
BOOST_DESCRIBE_STRUCT(HardLevelsList, (), (values))

const PuzzleByLevelPool& Campaign() { return Game::Instance()->Settings().Puzzle().Campaign; }

const std::vector<Data_Puzzle>& AllHeaders() { return Game::Instance()->Data().Puzzle().AllPuzzles().allPuzzles; }

}  // namespace

bool ScenarioRunner::IsHardPuzzle(int level, int stage, bool startAfterLevel5) {
  return IsHardStage(level, stage, startAfterLevel5, ReadRemoteJson<HardLevelsList>("hardLevelsList").values);
}

// Stages before the last are easy; the last is hard when IsHardPuzzle says so and medium
// otherwise.
PuzzleDifficulty ScenarioRunner::StageDifficulty(int level, int stage) {
  if (stage < kLastStage) return PuzzleDifficulty::EASY;
  return IsHardPuzzle(level, stage, true) ? PuzzleDifficulty::HARD : PuzzleDifficulty::MEDIUM;
}

std::optional<Data_Puzzle> ScenarioRunner::SelectPuzzleByLevel(int currentLevel, int currentStage) {
  if (MasterMode::IsMasterMode()) {
    const IData& data = Game::Instance()->Data();
    const PuzzleByLevelPool& pool = data.Puzzle().MasterMode().save.puzzles;
    // The saved index is held within the pool: with 10 patterns, 12 becomes 9 and a negative index
    // becomes 0. The max is applied last, so an empty pool gives 0 and not -1.
    const int index =
        std::max(0, std::min(data.Profile().MasterPoolIndex(), static_cast<int>(pool.patterns.size()) - 1));
    return GetPuzzleByUid(pool.UidAt(index, currentStage));
  }
  const std::string uid = Campaign().UidAt(currentLevel, currentStage);
  // Early levels name premade patterns, which are fetched by uid through TutorialPuzzles and not
  // from AllHeaders().
  if (currentLevel < TutorialPuzzles::totalPremadePuzzleLvl) return TutorialPuzzles::GetSpecificTutorialPuzzle(uid);
  return GetPuzzleByUid(uid);
}

std::optional<Data_Puzzle> ScenarioRunner::GetPuzzleByUid(std::string_view uid) {
  return DataUtilities::FindByUid(AllHeaders(), uid);
}

// Steps forward and wraps at the end: with 5 headers, 2 gives 3 and 4 gives 0. A `next` below -1
// gives the last index, here 4.
int ScenarioRunner::IncrementPuzzleIndex(std::span<const Data_Puzzle> headers, int next) {
  const int last = static_cast<int>(headers.size()) - 1;
  if (next + 1 > last) return 0;
  return next + 1 < 0 ? last : next + 1;
}

bool ScenarioRunner::IsPuzzleContentCompleted() {
  // Levels count from 0, so with 100 patterns the last is level 99, and reaching 100 means the
  // content is used up.
  return Game::Instance()->Data().Profile().CampaignLevel() >= GetTotalPuzzleContentLevelCount();
}

int ScenarioRunner::GetTotalPuzzleContentLevelCount() { return static_cast<int>(Campaign().patterns.size()); }

// False means that nothing was saved for this stage or that its pattern could not be started.
// `parameters` then keep their old value, as they are set only after a successful start.
bool ScenarioRunner::ReplayStage() {
  const auto saved = ScenarioStagesData::Load().value_or(ScenarioStagesData{}).Stage(_playableStage);
  if (!saved) return false;
  if (!startPuzzle()->StartPuzzleWithLoadedParameters(*saved)) {
    Logger::Error(fmt::format("Scenario Runner Error. The saved pattern {} cannot be replayed", saved->_uid));
    return false;
  }
  parameters = saved;
  return true;
}

bool ScenarioRunner::GenerateStage() {
  const int level = (*_profile)->CurrentLevel();
  const PuzzleDifficulty difficulty = StageDifficulty(level, _playableStage);
  const int items = Puzzle::GetTotalItemsInStage(_playableStage, static_cast<int>(difficulty));

  auto header = SelectPuzzleByLevel(level, _playableStage);
  // CreatePuzzle runs as part of the test, so the fallback covers both a missing header and one
  // that cannot be built.
  if (!header || !startPuzzle()->CreatePuzzle(*header)) {
    Logger::Error(fmt::format("Scenario Runner Error. Level {}, stage {} has no playable pattern", level + 1,
                              _playableStage + 1));
    // A pattern that was found but not built is replaced by one of its own difficulty; when none
    // was found, the stage's difficulty decides.
    header = CreateSubstitute(header ? header->difficulty : difficulty);
  }
  if (!header) {
    Logger::Error("Scenario Runner Error. No Puzzle Data was generated!");
    return false;
  }
  // The uid is that of the pattern really built, substitute or not, so that ReplayStage brings the
  // same one back. Difficulty and item count still follow the stage.
  parameters = PuzzleParameters(difficulty, header->uid, items, header->name);
  ScenarioStagesData::Remember(_playableStage, *parameters);
  return true;
}

// The handicap belongs to this attempt alone, so the saved stage never learns of it.
void ScenarioRunner::ApplyDifficultyShift() {
  // `parameters` must already describe the current stage: they are read here without a test.
  const PuzzleDifficulty difficulty = TryIncreaseDifficulty(parameters->_difficulty);
  if (difficulty == parameters->_difficulty) return;
  parameters->_difficulty = difficulty;
  parameters->_items = Puzzle::GetTotalItemsInStage(_playableStage, static_cast<int>(difficulty));
}

// One of that difficulty if any can be played. Where the search starts depends on the stage, for variety.
std::optional<Data_Puzzle> ScenarioRunner::CreateSubstitute(PuzzleDifficulty difficulty) {
  // A copy, because the partition and the rotation below reorder it.
  std::vector<Data_Puzzle> candidates = AllHeaders();
  const auto others = std::ranges::stable_partition(
      candidates, [difficulty](const Data_Puzzle& header) { return header.difficulty == difficulty; });
  if (const auto alike = others.begin() - candidates.begin(); alike > 0) {
    // Only the matching group is rotated. With 7 matches and stage number 17 the search starts at
    // 17 % 7 = 3, the fourth match. The 64-bit product cannot overflow, and the test above rules
    // out a division by zero.
    const std::int64_t stageNumber = std::int64_t{(*_profile)->CurrentLevel()} * kStagesPerLevel + _playableStage;
    std::rotate(candidates.begin(), candidates.begin() + std::abs(stageNumber) % alike, others.begin());
  }
  // Patterns of other difficulties come last and serve only when no match can be built.
  for (const Data_Puzzle& header : candidates) {
    if (startPuzzle()->CreatePuzzle(header)) return header;
  }
  return std::nullopt;
}

}  // namespace game
