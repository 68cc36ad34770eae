// Now and then points at the location screen's eye button, until the player has learned to use it.
#pragma once

#include "core/prelude.hpp"

namespace game {

class TooltipEyeToggle final : public Component {
 public:
  static void TryDisplayEyeToggleTooltip();
  static void OnEyeTogglePress();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
