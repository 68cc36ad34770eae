// The developer's label that names the pattern on the board.
#pragma once

#include "core/prelude.hpp"
#include "level/content/puzzle_difficulty.hpp"

namespace game {

class Debug_PuzzleName : public Component {
 public:
  struct Parts {
    Ref<Node> panel;
    Ref<Text> puzzleNameText;
  };
  explicit Debug_PuzzleName(Parts parts) : _parts(parts) {}

  static inline Ref<Debug_PuzzleName> Instance;

  static bool IsEnabled();
  void PuzzleNamePanelToggle(bool value);
  // What is left out is taken from the current stage.
  void SetPuzzleName(std::string name = {}, std::string uid = {}, std::optional<PuzzleDifficulty> difficulty = {});
  void RefreshPuzzleName();
  void ResetName();

 private:
  void OnCreate() override;
  void OnStart() override;

  Parts _parts;
  std::string _puzzleNameString;
  std::string _puzzleUidString;
  PuzzleDifficulty _difficulty = PuzzleDifficulty::EASY;
};

}  // namespace game
