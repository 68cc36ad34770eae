#include "tools/debug/puzzle_selection_keybind.hpp"

#include "board/developer_keys.hpp"
#include "tools/debug/puzzle_test_mode.hpp"

namespace game {

void PuzzleSelectionKeybind::OnUpdate() {
  if (!PuzzleTestMode::isActive) return;
  if (DeveloperKeyPressed("left")) testMode->SetPreviousPuzzle();
  if (DeveloperKeyPressed("right")) testMode->SetNextPuzzle();
  if (DeveloperKeyPressed("down")) testMode->DecreasePuzzleDifficulty();
  if (DeveloperKeyPressed("up")) testMode->IncreasePuzzleDifficulty();
}

}  // namespace game
