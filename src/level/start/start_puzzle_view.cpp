/*
 * Waits for the curtain's close event after a click, then asks for the puzzle scene.
 */
#include "level/start/start_puzzle_view.hpp"

#include "core/boot/scenes_system.hpp"
#include "core/game.hpp"
#include "ui/frame/transition.hpp"

namespace game {

void StartPuzzleView::OnStartPuzzleButtonClick() {
  Event<>& closed = Transition::Instance->On_Close;
  // Removing first leaves a single subscription after repeated clicks, so one closing makes one
  // load request.
  closed.Remove(this);
  closed.Add(this, &StartPuzzleView::OnTransitionShown);
}

void StartPuzzleView::OnTransitionShown() { Game::Instance()->ScenesSystem().LoadSceneAsync(Scene::Puzzle, true); }

void StartPuzzleView::OnDisable() {
  if (Transition::Instance) Transition::Instance->On_Close.Remove(this);
}

}  // namespace game
