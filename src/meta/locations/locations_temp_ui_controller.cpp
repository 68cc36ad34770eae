#include "meta/locations/locations_temp_ui_controller.hpp"

#include "meta/loader.hpp"
#include "meta/locations/location_unlocked_dialog.hpp"
#include "ui/catalogues/catalogues.hpp"
#include "ui/panels/temp_menu_panels_controller.hpp"

namespace game {

Ref<LocationUnlockedDialog> LocationsTempUIController::ShowLocationUnlockedDialog() {
  if (_dialog) return _dialog;
  Node& root = Instantiate(_entities.LocationUnlockedDialog, *GetSafeAreaTransform());
  SetupRectTransform(root);
  _dialog = root.Get<LocationUnlockedDialog>();
  Loader::instance->tempMenuPanelsController->PanelOpened<LocationUnlockedDialog>();
  return _dialog;
}

Ref<Node> LocationsTempUIController::GetSafeAreaTransform() {
  return Loader::instance ? Loader::instance->FullScreenCanvasRoot() : nullptr;
}

// The layout already fills its parent; it only has to go under whatever is on top there.
void LocationsTempUIController::SetupRectTransform(Node& dialog) {
  dialog.SetSiblingIndex(std::max(dialog.parent()->childCount() - 2, 0));
}

void LocationsTempUIController::HideLocationUnlockedDialog() {
  if (!_dialog) return;
  // Switched off first, so that its going cannot undo a dialog opened later in this frame.
  _dialog->node().SetActive(false);
  _dialog->node().Destroy();
  _dialog = nullptr;
  if (Loader::instance) Loader::instance->tempMenuPanelsController->PanelClosed<LocationUnlockedDialog>();
}

}  // namespace game
