/*
 * Runs the curtain as two timed sequences over one front, with `_closing` deciding which may run.
 * An opening comes from `OnEnable` or a direct call and leaves its pending steps in
 * `_openingSteps`; a closing cancels those, shuts the doors, pauses, and hands over to
 * `OnCovered`, which raises `On_Close` before it asks for the next scene.
 */
#include "ui/frame/transition.hpp"

#include "core/boot/scenes_system.hpp"
#include "core/game.hpp"
#include "engine/widgets/image.hpp"
#include "level/scenario/scenario_runner.hpp"

namespace game {
namespace {

constexpr float kAutoOpenDelay = 1;
constexpr float kFinishedDelay = 0.5f;
constexpr float OnTransitionAnimationFinishedDelay = 0.6f;
constexpr float kCoveredPause = 0.1f;

}  // namespace

void Transition::OnEnable() {
  if (on_enable) _openingSteps.push_back(After(kAutoOpenDelay, [this] { Open_Transition_Anim(); }));
}

void Transition::CancelOpening() {
  // The list is emptied before the kills, so no finished or killed step stays behind for the next
  // opening.
  for (const Tween& step : std::exchange(_openingSteps, {})) step.Kill();
}

void Transition::Open_Transition_Anim() {
  if (_closing) return;
  // Drops an automatic opening that is still waiting, which would otherwise play the opening a
  // second time.
  CancelOpening();
  _isAnyTransitonActive = true;
  _front.Open().OnComplete(this, [this] { On_Open(); });
  _openingSteps.push_back(After(kFinishedDelay, [this] { transitionFinished = true; }));
  _openingSteps.push_back(After(OnTransitionAnimationFinishedDelay, [this] {
    if (ScenarioRunner::Instance) ScenarioRunner::Instance->DisplayAfterTransition();
    _isAnyTransitonActive = false;
  }));
}

void Transition::StartCloseTransition(Scene nextScene) {
  if (std::exchange(_closing, true)) return;
  // Were the steps left alive, a closing begun 0.2 s into an opening would see
  // `_isAnyTransitonActive` cleared 0.4 s later.
  CancelOpening();
  closeTransitionStarted = true;
  _isAnyTransitonActive = true;
  if (fill) fill->node().SetActive(false);
  _front.Close().OnComplete(this,
                            [this, nextScene] { After(kCoveredPause, [this, nextScene] { OnCovered(nextScene); }); });
}

void Transition::OnCovered(Scene nextScene) {
  // With a scene on its way the closing lasts until this curtain is gone.
  _closing = nextScene != Scene::None;
  // `_closing` is settled first, so with `Scene::None` a listener's call to `Open_Transition_Anim`
  // is not ignored.
  On_Close();
  _isAnyTransitonActive = false;
  if (nextScene != Scene::None) Game::Instance()->ScenesSystem().LoadSceneAsync(nextScene, true);
}

void Transition::Next() { StartCloseTransition(Scene::Puzzle); }

void Transition::Restart() { StartCloseTransition(Scene::Puzzle); }

}  // namespace game
