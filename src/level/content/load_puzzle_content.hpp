// Copies the shipped patterns into the preference store, once for each version of the game.
#pragma once

#include "core/prelude.hpp"
#include "level/content/data_package.hpp"

namespace game {

class Load_PuzzleContent {
 public:
  static inline Global<bool> loadFromFile{true};
  static constexpr std::string_view puzzleFilePath = "PuzzleContentData/tlw_puzzles";

  static DataLedger Load();
  static std::string GetAllPuzzlesJsonString();
};

// The text of a shipped package, by its path without the extension. Empty when there is none.
std::string ReadPackageResource(std::string_view path);

}  // namespace game
