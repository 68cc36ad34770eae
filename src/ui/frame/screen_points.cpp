/*
 * Lays out the grid of tagged spots as nodes without size, and finds a spot by its tag.
 */
#include "ui/frame/screen_points.hpp"

#include "engine/widgets/rect.hpp"

namespace game {

void ScreenPoints::GetPoint(PointTag tag, const std::function<void(const ScreenPoint&)>& callback) const {
  const auto found = std::ranges::find(points, tag, &ScreenPoint::_tag);
  if (found != points.end()) callback(*found);
}

std::vector<PointTag> ScreenPoints::GetMiddlePointsSetup(int variant) {
  using enum PointTag;
  if (variant == 1) return {MIDDLE_CENTER};
  if (variant == 2) return {MIDDLE_CENTER_LEFT, MIDDLE_CENTER_RIGHT};
  // Any variant other than 1 or 2 gets three spots.
  return {MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT};
}

Ref<ScreenPoints> BuildScreenPoints(Node& parent) {
  constexpr std::array kRows{0.72f, 0.5f, 0.36f, 0.2f};
  constexpr std::array kColumns{0.2f, 0.33f, 0.5f, 0.67f, 0.8f};
  Node& root = AddRect(parent, "screen_points");
  const Ref<ScreenPoints> grid = root.Add<ScreenPoints>();
  for (const float y : kRows) {
    for (const float x : kColumns) {
      // Tags are counted off row by row, so the rows and columns must keep the order of
      // `PointTag`. Counting from zero, row 1 and column 2 give 1 * 5 + 2 = 7, which is
      // `MIDDLE_CENTER`, at (0.5, 0.5).
      const auto tag = static_cast<PointTag>(grid->points.size());
      grid->points.push_back({AddRect(root, "point", place::On({x, y}, Vec2(0))), tag});
    }
  }
  return grid;
}

}  // namespace game
