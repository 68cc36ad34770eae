// The boot loader: loads the first scene with its activation held, waits for the kit and hands over to the root.
#pragma once

#include <memory>

#include "core/prelude.hpp"
#include "ui/frame/progress_bar.hpp"

namespace engine {
struct SceneLoad;
}

namespace game {

class ScenesSystem;

enum class LoadingProgressState { initializing, loadStart, loading, loadFinish, transitioning, completed };

class ILoadingModel : public IProgressBarSource {
 public:
  Event<> LoadingCompleted;
  Event<> TransitionStarted;
};

class LoadingModel final : public Object, public ILoadingModel {
 public:
  LoadingModel(ScenesSystem& scenes, Ref<Node> gdprUI) : _scenes(scenes), _gdprUI(gdprUI) {}

  void OnUpdate();
  LoadingProgressState GetState() const { return _state; }
  float GetProgressValue() const override { return _currentLoadingProgress; }

 private:
  void Enter(LoadingProgressState state);
  void StepLoading();

  ScenesSystem& _scenes;
  Ref<Node> _gdprUI;
  std::shared_ptr<SceneLoad> _operation;
  LoadingProgressState _state = LoadingProgressState::initializing;
  double _stateChangedTime = 0;
  float _remoteLoadTime = 0;
  float _currentLoadingProgress = 0;
};

}  // namespace game
