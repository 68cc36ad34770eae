// One booster button of the bar, badged with its charges or, when it has none, its price.
#pragma once

#include "core/prelude.hpp"
#include "perks/boosters/booster_type.hpp"

namespace game {

class Booster_label final : public Component {
 public:
  // Off while a booster tutorial is due: no price is shown and no refusal opens the shop.
  static inline Global<bool> canPurchaseBoosters{true};
  static void CanPurchaseBoostersOnLevel(int level);

  BoosterType type = BoosterType::SHUFFLE;
  Ref<Node> _label_price;
  Ref<Node> _label_charges;
  Ref<Canvas> canvas;
  bool isUnlocked = false;

  // Without `refresh` only a booster that has run out changes its badge.
  void UpdateState(bool refresh);
  // Whether the button's canvas is asked for touches at all: the tutorials' switch.
  void SetRaycast(bool on);
  // Whether the button answers a touch: the freeze's switch.
  void SetTrigger(bool on);
  void CanvasLayerToggle(bool overrideSorting);

 private:
  void OnEnable() override { UpdateState(true); }
};

}  // namespace game
