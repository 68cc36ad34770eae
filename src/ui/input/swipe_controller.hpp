// Reports finger movement as swipes, in pixels.
#pragma once

#include "core/prelude.hpp"

namespace game {

enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

class SwipeController final : public Component {
 public:
  static constexpr float SwipeThreshold = 0;

  // The distance is negative for `Down` and `Left`.
  Event<Direction, float> Swiped;
  // Otherwise a moving finger swipes a little on every frame.
  bool _detectSwipeAfterRelease = false;

  int SwipesCount() const { return _swipesCount; }
  float GetVerticalMoveValue() const { return std::abs(_finalFingerPosition.y - _initialFingerPosition.y); }
  float GetHorizontalMoveValue() const { return std::abs(_finalFingerPosition.x - _initialFingerPosition.x); }

 private:
  void OnUpdate() override;
  void Detect();

  int _swipesCount = 0;
  Vec2 _finalFingerPosition{0};
  Vec2 _initialFingerPosition{0};
};

}  // namespace game
