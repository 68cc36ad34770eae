// The sheet that lists the chosen perks while the backpack stands open.
#pragma once

#include "ui/panels/panel.hpp"

namespace game {

class BackpackController;

class Panel_Backpack final : public Panel {
 public:
  Ref<BackpackController> _controller_backpack;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OpenAnimation() override;
};

}  // namespace game
