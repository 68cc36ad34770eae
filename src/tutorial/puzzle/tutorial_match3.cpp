/*
 * Runs the matching lesson until the puzzle is solved. The solved event stops the tutorial through
 * the director, while OnUpdate separately looks for a tile to point at; a press on a tile ends
 * that hint until ResetCanShowFingerAnim allows another.
 */
#include "tutorial/puzzle/tutorial_match3.hpp"

#include "board/puzzle.hpp"
#include "board/tiles/puzzle_tile.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "tutorial/hints/camera_overlay.hpp"
#include "tutorial/hints/finger_anim.hpp"
#include "tutorial/puzzle/tile_hint.hpp"
#include "tutorial/tutorial_master.hpp"

namespace game {

void Tutorial_Match3::TutorialToggle(bool value) {
  if (value) node().SetActive(true);
  const auto runner = ScenarioRunner::Instance;
  if (!runner) return;
  // Removed in both cases, so switching on twice still leaves one handler.
  runner->OnPuzzleSolved.Remove(this);
  if (value) runner->OnPuzzleSolved.Add(this, &Tutorial_Match3::Match3PuzzleSolved);
}

void Tutorial_Match3::Match3PuzzleSolved() { TutorialMaster::Instance->StopTutorial(0, true); }

void Tutorial_Match3::FingerAnimToggle(bool value) {
  if (!value) _anim->TryToStopAnimation();
}

void Tutorial_Match3::CameraOverlayToggle(bool value) {
  // Long enough for the last match to be seen.
  constexpr float kLingering = 1;

  const auto camera = CameraOverlay::Instance;
  if (!camera) return;
  if (value) {
    camera->On(CameraOverlay::OverlayObj::ALL);
  } else {
    // The timer is the camera overlay's own and captures nothing of this tutorial.
    camera->After(kLingering, [camera] { camera->Off(); });
  }
}

void Tutorial_Match3::OnUpdate() {
  if (!_canShowFingerAnim || _anim->AnimationStarted() || !Puzzle::isPuzzleSpawn) return;
  if (const auto board = GetPuzzleComponent()) StartFingerTapAnimation(*board);
}

void Tutorial_Match3::StartFingerTapAnimation(const Puzzle& board) {
  Refs<PuzzleTile> candidates = board.GetExistingPuzzleTilesNoStash();
  std::erase_if(candidates, [](const auto& tile) { return !tile->IsFree() || tile->Stacked(); });
  // Takes the second free, unstacked tile: of A, B and C the finger goes to B. With fewer than
  // two, the next frame tries again.
  if (candidates.size() >= 2) PointAtTile(*_anim, *candidates[1], [this] { _canShowFingerAnim = false; });
}

}  // namespace game
