// Pops a booster button in when it unlocks.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Booster_label;

class BoosterToggle final : public Component {
 public:
  struct Parts {
    Ref<Booster_label> label;
    Ref<Node> bst_bg;
    Ref<Node> bst_icon;
    Ref<CanvasGroup> bst_txt;
  };
  explicit BoosterToggle(Parts parts) : _parts(parts) {}

  // `displayMask` also opens the spotlight on the button.
  void BoosterAppear(bool displayMask);

 private:
  using fadeInEase = ease::OutBack;
  static constexpr float fadeInDur = 0.4f;
  static constexpr float bg_overshoot = 1.4f;
  static constexpr float icon_overshoot = 3.5f;
  static constexpr float fadeInMultiplier = 0.45f;
  static constexpr float textMultiplier = 1;
  static constexpr float chargeDelay = 0.3f;

  // Whether the button is badged with its charges rather than its price.
  bool Is_Charge() const;

  Parts _parts;
};

}  // namespace game
