/*
 * Checks on each update whether the game exists yet, then connects its loader to the progress bar
 * and to the closing of the doors.
 */
#include "ui/frame/loading_transition_view.hpp"

#include "core/boot/loading_model.hpp"
#include "core/game.hpp"
#include "ui/frame/progress_bar.hpp"

namespace game {

void LoadingTransitionView::OnUpdate() {
  if (!Game::IsInstanceAlive()) return;
  ILoadingModel& loader = Game::Instance()->LoadingModel();
  loader.LoadingCompleted.Add(this, &LoadingTransitionView::PlayCloseAnimation);
  _parts._progressBar->SetSource(loader);
  // Ends the polling, so that the loader is not hooked up again on the next frame.
  SetEnabled(false);
}

void LoadingTransitionView::PlayCloseAnimation() {
  _parts._image->SetActive(false);
  _parts.front.Close();
}

}  // namespace game
