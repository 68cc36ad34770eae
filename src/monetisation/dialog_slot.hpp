// Keeps at most one dialog of a kind on screen, and tells the map that it is up.
#pragma once

#include "core/prelude.hpp"
#include "ui/panels/temp_menu_panels_controller.hpp"

namespace game {

// Above the panels of whichever scene is on show.
Node& DialogLayer();
// Null outside the map.
Ref<TempMenuPanelsController> MapPanels();

template <class Dialog>
class DialogSlot {
 public:
  explicit DialogSlot(Template layout) : _layout(std::move(layout)) {}

  bool IsShown() const { return static_cast<bool>(_dialog); }

  // Replaces one that is already up.
  Dialog& Show() {
    Hide();
    _dialog = Instantiate(_layout, DialogLayer()).template Get<Dialog>();
    if (const auto panels = MapPanels()) panels->template PanelOpened<Dialog>();
    return *_dialog;
  }

  void Hide() {
    const Ref<Dialog> dialog = std::exchange(_dialog, {});
    if (!dialog) return;
    // At once, so that its ending cannot undo what a successor sets up in this frame.
    dialog->node().SetActive(false);
    dialog->node().Destroy();
    if (const auto panels = MapPanels()) panels->template PanelClosed<Dialog>();
  }

 private:
  Template _layout;
  Ref<Dialog> _dialog;
};

}  // namespace game
