// Works out which pattern and how many items each stage of a run of levels would get, and writes reports of it.
#pragma once

#include "core/prelude.hpp"
#include "level/content/data_package.hpp"
#include "level/content/puzzle_by_level_pool.hpp"

namespace game {

struct Level_Simulation {
  std::string level;
  std::vector<std::string> stages;
  std::vector<std::string> messages;
};

// One entry for each stage whose pattern was found.
struct LevelPuzzles {
  std::vector<std::string> puzzleUid;
  std::vector<std::string> puzzleName;
};

class Simulate_Puzzle_Gameplay {
 public:
  static constexpr int kDefaultLevels = 123;

  // Each one that is present makes a report.
  struct Reports {
    const std::vector<Level_Simulation>* simulationLog = nullptr;
    const std::vector<LevelPuzzles>* puzzlesLog = nullptr;
    const DataPackage* campaignLevels = nullptr;
    const std::vector<PuzzlesByLevel>* masterModeLevels = nullptr;
  };

  // The whole job: simulates from the first level and writes every report. Says how it went.
  static std::string Run(int levelsToTrack = kDefaultLevels);
  static std::string ReportMasterPool();

  Simulate_Puzzle_Gameplay();

  // Levels `from` to `lvlCount` - 1. It leaves the item counts to be drawn anew, as a completed level does.
  void SimulatePuzzleLevels(int from, int lvlCount, bool includeTutorial);
  bool PrintAllUids() const { return SaveToTxtFile({.campaignLevels = &_package}); }
  bool SaveToTxtFile(const Reports& reports) const;
  std::vector<int> GetListOfPuzzleCountByDifficulty() const;

  std::vector<Level_Simulation> simulatedLevels;
  std::vector<LevelPuzzles> levelPuzzles;

 private:
  // The shipped patterns of one difficulty, and the position last used.
  struct Pool {
    std::vector<Data_Puzzle> headers;
    int cursor = -1;
  };

  void SimulateStage(int level, int stage, bool includeTutorial);
  std::optional<Data_Puzzle> NextOfPool(PuzzleDifficulty type, int level, int stage);

  DataPackage _package;
  std::map<PuzzleDifficulty, Pool> _pools;
};

}  // namespace game
