/*
 * Deals the chosen perks out to the sheet's rows when it is enabled, and runs a routine that
 * closes the backpack once a touch begins outside every listed area.
 */
#include "perks/backpack/perks_controller.hpp"

#include <algorithm>

#include "economy/level_end/panel_reward.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/backpack/perk_element.hpp"

namespace game {

void PerksController::OnEnable() {
  const auto& chosen = backpack->_panelRewards->selected;
  // With two perks and four rows, the last two rows get null and hide; perks beyond the last row
  // are not shown.
  for (int i = 0; i < std::ssize(perks); ++i) perks[i]->Show(i < std::ssize(chosen) ? chosen[i] : nullptr);
  emptyNotice->SetActive(chosen.empty());
}

void PerksController::OnTouchOutside_Close() {
  StopTouch();
  _closeOnOutsideTouch = StartRoutine(CloseOnTouchOutsideRoutine());
}

void PerksController::Close() {
  StopTouch();
  backpack->Close();
}

Routine PerksController::CloseOnTouchOutsideRoutine() {
  // Not the touch that opened the backpack.
  co_await NextFrame();
  co_await Until([this] { return IsTouchedOutside(); });
  co_await NextFrame();
  // Not through Close(), which would stop this routine while it is still running.
  backpack->Close();
}

bool PerksController::IsTouchedOutside() const {
  const auto touches = input::Touches();
  // A finger already held down does not count, nor does a second one.
  if (touches.empty() || touches.front().phase != TouchPhase::Began) return false;
  const Vec2 point = PixelToCanvas(touches.front().position);
  return std::ranges::none_of(inside, [point](const Ref<Rect>& area) { return area->WorldBounds().Contains(point); });
}

}  // namespace game
