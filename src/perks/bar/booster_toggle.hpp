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
  Parts _parts;
};

}  // namespace game
