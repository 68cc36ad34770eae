/*
 * Stamps the last touch on touches, pauses and focus changes, and moves the stamp up to the
 * present when it is read during an animation.
 */
#include "ui/input/input_model.hpp"

#include "engine/scene/clock.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scenes.hpp"

namespace game {

InputModel::InputModel() {
  // An animation that left with its scene never reports its end.
  scenes::unloaded.Add(this, [this] { _activeAnimationsCount = 0; });
}

double InputModel::LastTouchTime() {
  if (_activeAnimationsCount > 0) _lastTouchTime = clocks::Time();
  return _lastTouchTime;
}

void InputModel::OnAnimation(bool active) {
  // The floor matters after an unload has zeroed the count: a late end would make it -1, and the
  // next start would go unnoticed.
  _activeAnimationsCount = std::max(_activeAnimationsCount + (active ? 1 : -1), 0);
}

void InputModel::OnUpdate() {
  if (input::Touches().empty()) return;
  _lastTouchTime = clocks::Time();
  _anyInput();
}

void InputModel::OnApplicationPause(bool /*paused*/) { _lastTouchTime = clocks::Time(); }

}  // namespace game
