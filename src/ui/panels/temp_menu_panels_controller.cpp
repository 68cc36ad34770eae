/*
 * Combines the activity of the listed nodes with a set of dialog types that report their own
 * opening and closing.
 */
#include "ui/panels/temp_menu_panels_controller.hpp"

#include "tutorial/tooltips/tooltip_manager.hpp"

namespace game {

bool TempMenuPanelsController::IsAnyPanelActive() const {
  return !_instantiatedPanels.empty() ||
         std::ranges::any_of(_panels, [](const Ref<Node>& panel) { return panel && panel->activeSelf(); });
}

void TempMenuPanelsController::Opened(std::type_index kind) {
  // Repeated openings of one type count once, so a single `PanelClosed` clears them.
  _instantiatedPanels.insert(kind);
  TooltipManager::TryStop();
}

}  // namespace game
