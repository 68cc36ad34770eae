/*
 * Both lookups read the current instance on each call; the layer needs a live Canvases, while the
 * panels may be null.
 */
#include "monetisation/dialog_slot.hpp"

#include "meta/loader.hpp"
#include "ui/frame/canvases.hpp"

namespace game {

Node& DialogLayer() { return *Canvases::instance->dialogs; }

Ref<TempMenuPanelsController> MapPanels() {
  return Loader::instance ? Loader::instance->tempMenuPanelsController : nullptr;
}

}  // namespace game
