/*
 * Compares each finger position with the start of the current stretch and raises `Swiped` along
 * the longer axis.
 */
#include "ui/input/swipe_controller.hpp"

#include "engine/scene/input.hpp"

namespace game {

void SwipeController::OnUpdate() {
  _swipesCount = 0;
  for (const Touch& touch : input::Touches()) {
    if (touch.phase == TouchPhase::Began) _initialFingerPosition = _finalFingerPosition = touch.position;
    if (touch.phase == TouchPhase::Ended || (touch.phase == TouchPhase::Moved && !_detectSwipeAfterRelease)) {
      _finalFingerPosition = touch.position;
      Detect();
    }
  }
}

void SwipeController::Detect() {
  ++_swipesCount;
  const Vec2 move = _finalFingerPosition - _initialFingerPosition;
  const float vertical = GetVerticalMoveValue();
  const float horizontal = GetHorizontalMoveValue();
  // An exact diagonal or no movement has no direction; the start point stays, so that movement
  // counts towards the next try.
  if (vertical == horizontal || std::max(vertical, horizontal) <= SwipeThreshold) return;
  if (vertical > horizontal) {
    // A move of (3, -5) is reported as `Down` with -5.
    Swiped(move.y > 0 ? Direction::Up : Direction::Down, move.y);
  } else {
    Swiped(move.x > 0 ? Direction::Right : Direction::Left, move.x);
  }
  _initialFingerPosition = _finalFingerPosition;
}

}  // namespace game
