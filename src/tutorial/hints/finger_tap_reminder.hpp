// Taps a finger on a button until it has been pressed often enough, pausing while something else is up.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Btn_Controller;
class FingerAnim;

class FingerTapReminder : public Component {
 public:
  virtual bool IsTargetSet() const;
  // Stops the hint when it answers true.
  virtual bool IsInterupted();
  virtual Ref<Btn_Controller> GetController() const { return _controller; }
  virtual void SetActivityValue(bool value, bool wasPressed);
  virtual bool CanShowReminder() const { return _timesShown < _remindTimes; }
  virtual bool GetActivityValue() const { return _isActive; }

  // Both are taken from the same node when they are not set.
  Ref<Btn_Controller> _controller;
  Ref<FingerAnim> _anim;
  // The hint shows only while this is active; always without one.
  Ref<Node> _target;
  int _remindTimes = 1;
  Vec2 _offset{0};
  float _delayBeforeAnim = 0.3f;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void StopHint();

  bool _isActive = false;
  int _timesShown = 0;
  Tween _attempt;
};

}  // namespace game
