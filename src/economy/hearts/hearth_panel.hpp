// The map's buy-hearts panel.
#pragma once

#include "economy/refills/map_refill_panel.hpp"

namespace game {

class Hearth_Panel final : public MapRefillPanel {
 public:
  explicit Hearth_Panel(Ref<Text> price) : txt_price(price) {}

  static inline Ref<Hearth_Panel> Instance;
  static inline Global<bool> isPanelActive;

  bool is_from_play = false;

  void Appear(bool fromPlay);
  // A refill made on the way to a level goes straight on into it.
  void Recheck_After_Buy();

 private:
  void OnAttach() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  Ref<Text> txt_price;
};

// The header's way into the panel.
class BuyHeartsPanelController final : public Component {
 public:
  Ref<Hearth_Panel> buy_heart_panel;

  void OnClick();
};

}  // namespace game
