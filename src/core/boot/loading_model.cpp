/*
 * Runs the boot as a state machine that moves on by at most one state per update. Enter stamps the
 * time of each change, and the pauses are measured from that stamp. StepLoading alone decides when
 * loading is over, from the scene's progress, the kit and the `_gdprUI` node.
 */
#include "core/boot/loading_model.hpp"

#include "core/boot/scenes_system.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/scenes.hpp"
#include "kit/pellora.hpp"

namespace game {
namespace {

constexpr float SmoothStartupWaittime = 1.0f;
constexpr float PreLoadingWaittime = 0.3f;
constexpr float RemoteMaxLoadTime = 5.0f;
constexpr float PostLoadingWaittime = 1.0f;
constexpr float PreTransitionWaittime = 1.1f;
// Just under where a held load stops.
constexpr float kSceneReadyProgress = 0.89f;

}  // namespace

void LoadingModel::OnUpdate() {
  if (clocks::Time() < SmoothStartupWaittime) return;
  const double waited = clocks::Time() - _stateChangedTime;
  switch (_state) {
    case LoadingProgressState::initializing:
      Enter(LoadingProgressState::loadStart);
      _operation = _scenes.LoadSceneAsync(ScenesSystem::GetFirstScene(), false);
      break;
    case LoadingProgressState::loadStart:
      if (waited > PreLoadingWaittime) Enter(LoadingProgressState::loading);
      break;
    case LoadingProgressState::loading:
      StepLoading();
      break;
    case LoadingProgressState::loadFinish:
      if (waited <= PostLoadingWaittime) break;
      // Raised before the state changes, so listeners still read `loadFinish`.
      LoadingCompleted();
      Enter(LoadingProgressState::transitioning);
      break;
    case LoadingProgressState::transitioning:
      if (waited <= PreTransitionWaittime) break;
      TransitionStarted();
      _operation->allowActivation = true;
      Enter(LoadingProgressState::completed);
      break;
    case LoadingProgressState::completed:
      break;
  }
}

void LoadingModel::Enter(LoadingProgressState state) {
  _state = state;
  _stateChangedTime = clocks::Time();
}

void LoadingModel::StepLoading() {
  if (!_operation) return;
  const float sceneProgress = _operation->progress;
  if (kit::Pellora::isInitialized()) {
    _currentLoadingProgress = sceneProgress;
  } else {
    // Until the kit is ready, the bar averages the scene and the wait: a scene at 0.8 after 2.5 of
    // 5 seconds shows 0.65.
    _currentLoadingProgress = (sceneProgress + std::min(_remoteLoadTime / RemoteMaxLoadTime, 1.0f)) / 2;
    _remoteLoadTime += clocks::Delta();
    // Past the limit the boot goes on without the kit.
    if (_remoteLoadTime <= RemoteMaxLoadTime) return;
  }
  // An active `_gdprUI` holds the loading here for as long as it stays up; a null one does not.
  if (sceneProgress <= kSceneReadyProgress || (_gdprUI && _gdprUI->IsActive())) return;
  _currentLoadingProgress = 1;
  Enter(LoadingProgressState::loadFinish);
}

}  // namespace game
