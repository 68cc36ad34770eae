// Decides how many different pictures a stage shows.
#pragma once

#include "core/prelude.hpp"
#include "level/content/puzzle_difficulty.hpp"
#include "level/difficulty/level_bands.hpp"

namespace game {

class StageDifficultyCore {
 public:
  // How a level's base value is drawn.
  enum class StageItemsSysyem { Unknown, RandomByPercent, CoefficientBased, FairMix };
  using StageDifficultyData = LevelBand;
  struct StageInfo {
    // The stage's item count.
    int difficulty = 0;
  };

  // Made from the remote configuration on first use.
  static StageDifficultyCore& Instance();

  void Init();
  StageInfo getStageInfo(int level, int stage, PuzzleDifficulty puzzle_type) const;
  // Lets the next level draw a base value of its own.
  static void didCompleteLevel();
  // Empty for a difficulty that is not announced.
  static std::string getDifficultyName(PuzzleDifficulty difficulty);

 private:
  int LevelBase(int level) const;
  int DrawBase(int level) const;
  int DrawByPercent(int level) const;
  int FairMixValue(int level) const;
  StageInfo getStageInfoMasterMode(int level, int stage, PuzzleDifficulty puzzle_type) const;
  static int convertItemsCount(int base, int stage, PuzzleDifficulty puzzle_type);

  std::vector<StageDifficultyData> stage_data;
  StageItemsSysyem systemType = StageItemsSysyem::FairMix;
};

}  // namespace game
