/*
 * Goes through a range of levels without playing them, picks the difficulty, item count and
 * pattern of each stage, and writes the outcome as text reports. The constructor reads the shipped
 * package and deals its headers into one pool for each difficulty. The level loop opens an entry
 * in both result lists, which its stages then fill: campaign levels take their patterns by uid,
 * later ones draw from the pools, whose cursors carry over between stages. The saving step turns
 * the results it is given into files.
 */
#include "tools/patterns/simulate_puzzle_gameplay.hpp"

#include "core/config/puzzle_settings.hpp"
#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "engine/data/records.hpp"
#include "level/content/load_puzzle_content.hpp"
#include "level/content/puzzle_data.hpp"
#include "level/content/tutorial_puzzles.hpp"
#include "level/difficulty/hard_stages.hpp"
#include "level/difficulty/stage_difficulty_core.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "tools/patterns/puzzle_filters.hpp"
#include "tools/patterns/report_file.hpp"

namespace game {
namespace {

char LetterOf(PuzzleDifficulty type) { return EnumName(type).front(); }

// A level with fewer entries than stages gives NONE, so each list keeps one line for a level. The
// view points into `list`, which has to outlive it.
std::string_view EntryOf(const std::vector<std::string>& list, int stage) {
  return stage < std::ssize(list) ? std::string_view(list[stage]) : "NONE";
}

ReportFile SimulationReport(const std::vector<Level_Simulation>& levels, const std::vector<int>& poolCounts) {
  ReportFile report;
  report.Heading("SIMULATING PUZZLE GAMEPLAY");
  for (const Level_Simulation& level : levels) {
    report.Heading(level.level);
    for (const std::string& stage : level.stages) report.Line(stage);
  }
  report.Heading("PUZZLE DATA");
  // The position in the list is cast to the difficulty, so the counts must follow the enum from 0
  // without gaps.
  for (int difficulty = 0; const int count : poolCounts) {
    report.Line(fmt::format("{} pool Count \uFFFD {}", EnumName(static_cast<PuzzleDifficulty>(difficulty++)), count));
  }
  report.Heading("SIMULATION RESULT LOG");
  for (const Level_Simulation& level : levels) {
    for (const std::string& message : level.messages) report.Line(message);
  }
  return report;
}

ReportFile PuzzlesReport(const std::vector<LevelPuzzles>& levels) {
  ReportFile report;
  report.Heading("PUZZLES");
  // Goes stage by stage with one line for each level, so the same line of each list belongs to the
  // same level.
  for (int stage = 0; stage < kStagesPerLevel; ++stage) {
    report.Heading(fmt::format("UID STAGE {}", stage + 1));
    for (const LevelPuzzles& level : levels) report.Quoted(EntryOf(level.puzzleUid, stage));
    report.Heading(fmt::format("NAME STAGE {}", stage + 1));
    for (const LevelPuzzles& level : levels) report.Line(EntryOf(level.puzzleName, stage));
  }
  return report;
}

ReportFile PackageReport(const DataPackage& package) {
  ReportFile report;
  report.Heading("ALL PUZZLE UIDS");
  for (const auto& [difficulty, puzzles] : PuzzleFilters::CreatePuzzlesByDifficultyFile(package, false)) {
    // This group would only repeat the patterns listed under the others.
    if (difficulty == PuzzleDifficulty::ALL) continue;
    report.Heading(EnumName(difficulty) + " Difficulty UIDS");
    for (const Entity& entity : puzzles) report.Quoted(entity.puzzleData.uid);
  }
  return report;
}

ReportFile MasterModeReport(const std::vector<PuzzlesByLevel>& levels) {
  ReportFile report;
  report.Heading("MASTER MODE PUZZLES");
  for (int stage = 0; stage < kStagesPerLevel; ++stage) {
    report.Heading(fmt::format("UID STAGE {}", stage + 1));
    for (const PuzzlesByLevel& level : levels) report.Quoted(EntryOf(level.uid, stage));
  }
  return report;
}

constexpr char kSwitchedOff[] = "The developer tools are switched off";

std::string Outcome(bool saved, std::string_view done) {
  if (!saved) return "The reports could not be written";
  return fmt::format("{} into {}", done, (services().files.Folder() / ReportFile::kFolder).string());
}

}  // namespace

std::string Simulate_Puzzle_Gameplay::Run(int levelsToTrack) {
  if (!DebugPuzzleScene::IsDebugEnabledInRemote()) return kSwitchedOff;
  Simulate_Puzzle_Gameplay simulation;
  simulation.SimulatePuzzleLevels(0, levelsToTrack, true);
  const bool saved = simulation.SaveToTxtFile({&simulation.simulatedLevels, &simulation.levelPuzzles});
  return Outcome(saved && simulation.PrintAllUids(), fmt::format("Simulated {} levels", levelsToTrack));
}

std::string Simulate_Puzzle_Gameplay::ReportMasterPool() {
  if (!DebugPuzzleScene::IsDebugEnabledInRemote()) return kSwitchedOff;
  const auto& pool = Game::Instance()->Data().Puzzle().MasterMode().save.puzzles.patterns;
  // The saved pool is passed by pointer, without a copy; the other reports stay null and are
  // skipped.
  return Outcome(Simulate_Puzzle_Gameplay().SaveToTxtFile({.masterModeLevels = &pool}),
                 fmt::format("Listed {} master levels", pool.size()));
}

// A package that does not parse becomes an empty one. The pools are then empty too, and a stage
// past the campaign is logged as having no pattern.
Simulate_Puzzle_Gameplay::Simulate_Puzzle_Gameplay()
    : _package(TryFromJson<DataPackage>(Load_PuzzleContent::GetAllPuzzlesJsonString()).value_or(DataPackage{})) {
  for (const Entity& entity : _package.entities)
    _pools[entity.puzzleData.difficulty].headers.push_back(entity.puzzleData);
}

void Simulate_Puzzle_Gameplay::SimulatePuzzleLevels(int from, int lvlCount, bool includeTutorial) {
  simulatedLevels.clear();
  levelPuzzles.clear();
  // -1 stands before the first pattern. Clearing the lists and cursors lets one object run again
  // from the start.
  for (auto& [difficulty, pool] : _pools) pool.cursor = -1;
  // Or the first level would take the base value of the level being played.
  StageDifficultyCore::didCompleteLevel();

  // `lvlCount` is the end of the range, not its length: from 5 with 8 simulates levels 5 to 7,
  // titled LVL 06 to LVL 08.
  for (int level = from; level < lvlCount; ++level) {
    simulatedLevels.push_back({.level = fmt::format("LVL {:02}", level + 1)});
    levelPuzzles.emplace_back();
    for (int stage = 0; stage < kStagesPerLevel; ++stage) SimulateStage(level, stage, includeTutorial);
    StageDifficultyCore::didCompleteLevel();
  }
}

void Simulate_Puzzle_Gameplay::SimulateStage(int level, int stage, bool includeTutorial) {
  constexpr int kTooFewItems = 2;
  const PuzzleByLevelPool& campaign = Game::Instance()->Settings().Puzzle().Campaign;
  const PuzzleDifficulty type = ScenarioRunner::StageDifficulty(level, stage);
  int items = StageDifficultyCore::Instance().getStageInfo(level, stage, type).difficulty;
  Level_Simulation& log = simulatedLevels.back();

  std::optional<Data_Puzzle> header;
  if (level >= std::ssize(campaign.patterns)) {
    // Stages count from 0, so this is the second one. The message is only logged, and the stage
    // still gets its pattern.
    if (stage == 1 && items <= kTooFewItems) {
      log.messages.push_back(fmt::format("ERROR! {} stage 1 has more items than stage 2 {} - {} ", 2, 3, items));
    }
    header = NextOfPool(type, level, stage);
  } else {
    const std::string uid = campaign.UidAt(level, stage);
    const bool isPremade = includeTutorial && level < TutorialPuzzles::totalPremadePuzzleLvl;
    // Premade levels bring their own item count in place of the computed one.
    if (isPremade) items = TutorialPuzzles::GetTutorialItemCount(level, stage);
    header = isPremade ? TutorialPuzzles::GetSpecificTutorialPuzzle(uid) : ScenarioRunner::GetPuzzleByUid(uid);
    Pool& pool = _pools[type];
    // Leaves the cursor on the campaign's pattern, so that draws after the campaign go on from
    // there. A pattern found at index 7 sets 7; one that is not in the pool of this stage's
    // difficulty sets -1.
    const auto used = std::ranges::find(pool.headers, uid, &Data_Puzzle::uid);
    pool.cursor = used == pool.headers.end() ? -1 : static_cast<int>(used - pool.headers.begin());
  }

  // The stage gets a message but no line and no uid, and the run goes on.
  if (!header) {
    log.messages.push_back(fmt::format("No pattern for level {} stage {}", level + 1, stage + 1));
    return;
  }
  log.stages.push_back(
      fmt::format("STG {} - {} | ITEMS {:02} | PUZZLE {} ", stage + 1, LetterOf(type), items, header->name));
  levelPuzzles.back().puzzleUid.push_back(header->uid);
  levelPuzzles.back().puzzleName.push_back(header->name);
}

std::optional<Data_Puzzle> Simulate_Puzzle_Gameplay::NextOfPool(PuzzleDifficulty type, int level, int stage) {
  Pool& pool = _pools[type];
  if (pool.headers.empty()) return std::nullopt;
  // The next index is worked out from the old cursor before the exchange stores it. An index that
  // did not rise means that the pool has run out: going from 4 to 5 takes pattern 5, while going
  // from 5 to 0 logs the reset. After -1, index 0 counts as a rise.
  const int previous = std::exchange(pool.cursor, ScenarioRunner::IncrementPuzzleIndex(pool.headers, pool.cursor));
  if (pool.cursor > previous) return pool.headers[pool.cursor];

  simulatedLevels.back().messages.push_back(fmt::format("{} puzzle pool Depleated On Level {} stage {} Resetting pool",
                                                        LetterOf(type), level + 1, stage + 1));
  // After a reset EASY takes its first pattern outside the STARTING group, and other difficulties
  // take their very first. If EASY holds nothing else, the stage gets no pattern.
  const auto first = std::ranges::find_if(pool.headers, [type](const Data_Puzzle& header) {
    return type != PuzzleDifficulty::EASY || header.group != PuzzleGroup::STARTING;
  });
  return first == pool.headers.end() ? std::nullopt : std::optional(*first);
}

std::vector<int> Simulate_Puzzle_Gameplay::GetListOfPuzzleCountByDifficulty() const {
  std::vector<int> counts;
  for (const PuzzleDifficulty difficulty : EnumValues<PuzzleDifficulty>()) {
    // An empty package gives an empty list, not a row of zeros.
    if (difficulty == PuzzleDifficulty::ALL || _package.entities.empty()) break;
    // A difficulty without patterns still adds a 0, so that the later counts keep the positions
    // the report reads them by.
    counts.push_back(_pools.contains(difficulty) ? static_cast<int>(_pools.at(difficulty).headers.size()) : 0);
  }
  return counts;
}

bool Simulate_Puzzle_Gameplay::SaveToTxtFile(const Reports& reports) const {
  bool saved = true;
  // Unlike `&&`, `&=` still runs its right side after a failure, so one report that cannot be
  // written does not hold back the next.
  if (reports.simulationLog)
    saved &=
        SimulationReport(*reports.simulationLog, GetListOfPuzzleCountByDifficulty()).Save("tlw_Game_Simulator.txt");
  if (reports.puzzlesLog) saved &= PuzzlesReport(*reports.puzzlesLog).Save("tlw_Game_Puzzle_UID.txt");
  if (reports.campaignLevels) saved &= PackageReport(*reports.campaignLevels).Save("tlw_Campaign_Uids.txt");
  if (reports.masterModeLevels) saved &= MasterModeReport(*reports.masterModeLevels).Save("tlw_MasterMode_Uids.txt");
  return saved;
}

}  // namespace game
