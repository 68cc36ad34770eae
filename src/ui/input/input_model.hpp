// The touch-idle clock that hints and reminders read.
#pragma once

#include "core/prelude.hpp"

namespace game {

class IInputModel {
 public:
  virtual ~IInputModel() = default;
  // Raised on every frame with a touch.
  virtual Event<>& AnyInput() = 0;
  // In game time; the present while a board animation runs.
  virtual double LastTouchTime() = 0;
  virtual void OnAnimation(bool active) = 0;
};

class InputModel final : public Object, public IInputModel {
 public:
  InputModel();

  Event<>& AnyInput() override { return _anyInput; }
  double LastTouchTime() override;
  void OnAnimation(bool active) override;

  void OnUpdate();
  // Both restart the idle clock.
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused) { OnApplicationPause(focused); }

 private:
  Event<> _anyInput;
  double _lastTouchTime = 0;
  int _activeAnimationsCount = 0;
};

}  // namespace game
