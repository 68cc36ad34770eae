// Named spots on the screen, in a grid of four rows by five columns.
#pragma once

#include "core/prelude.hpp"

namespace game {

// clang-format off
enum class PointTag {
  UPPER_LEFT, UPPER_CENTER_LEFT, UPPER_CENTER, UPPER_CENTER_RIGHT, UPPER_RIGHT,
  MIDDLE_LEFT, MIDDLE_CENTER_LEFT, MIDDLE_CENTER, MIDDLE_CENTER_RIGHT, MIDDLE_RIGHT,
  MIDDLE_LOWER_LEFT, MIDDLE_LOWER_CENTER_LEFT, MIDDLE_LOWER_CENTER, MIDDLE_LOWER_CENTER_RIGHT, MIDDLE_LOWER_RIGHT,
  LOWER_LEFT, LOWER_CENTER_LEFT, LOWER_CENTER, LOWER_CENTER_RIGHT, LOWER_RIGHT,
  EMPTY,
};
// clang-format on

struct ScreenPoint {
  Ref<Node> _point;
  PointTag _tag = PointTag::EMPTY;
};

class ScreenPoints final : public Component {
 public:
  std::vector<ScreenPoint> points;

  // Does not call back when no point has the tag.
  void GetPoint(PointTag tag, const std::function<void(const ScreenPoint&)>& callback) const;
  // Where one, two or three things stand side by side.
  static std::vector<PointTag> GetMiddlePointsSetup(int variant);
};

Ref<ScreenPoints> BuildScreenPoints(Node& parent);

}  // namespace game
