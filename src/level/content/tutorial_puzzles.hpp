// The premade patterns of the first campaign levels, whose tiles are tagged by hand so that they cannot be lost.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "level/content/data_puzzle.hpp"

namespace game {

class TutorialPuzzles {
 public:
  static constexpr int totalPremadePuzzleLvl = 2;

  static bool IsPremadeTutorialPuzzle();
  static bool CheckForTutorialItems() { return IsPremadeTutorialPuzzle(); }
  // Levels have no perk picks until there is a backpack to keep the perks in.
  static bool ArePerksWithheld();

  static int GetTutorialItemCount(int level, int stage);
  static std::vector<Data_Puzzle> GetTutorialPuzzleData();
  static std::optional<Data_Puzzle> GetSpecificTutorialPuzzle(std::string_view uid);
  // The JSON of the body; empty when the tutorial package has no such pattern.
  static std::string GetTutorialContentData(std::string_view id);

  // Each gives its tutorial value where that applies, and `usual` elsewhere.
  static int CheckTutorialTotalItemCount(int usual);
  static std::string CheckForTutorialContentData(std::string_view id, bool isTutorial, std::string usual);
  static std::string CheckForTutorialScenarioData(std::string usual);
  static std::vector<std::string> GetTutorialPremadeSpriteTags(std::vector<std::string> usual);
};

}  // namespace game
