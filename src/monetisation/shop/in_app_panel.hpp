// The shop: coin packs, no-ads and the VIP membership. Closing it gives the screen back to whoever opened it.
#pragma once

#include "core/prelude.hpp"
#include "monetisation/store/product_type.hpp"

namespace game {

class InApp_Panel final : public Component {
 public:
  static inline Ref<InApp_Panel> Instance;
  static inline Global<bool> isPanelActive;

  // False with the shop switched off: opening it and listening for its closing then do nothing.
  static bool CanOpen();
  // `hasBottomPanel` is for the map's footer tab, which stays on screen.
  void OpenInApp(bool hasBottomPanel);
  void CloseInApp();

  // Also puts up the background panel, which blocks the board.
  void OnCloseAddListener(Owner owner, Action action);
  void OnCloseRemoveListener(Owner owner);
  void SetCloseOverlayOnDisplay(bool close);

  bool isInFooter = false;
  bool reenable_customize = false;
  bool reenable_upgrade = false;
};

}  // namespace game
