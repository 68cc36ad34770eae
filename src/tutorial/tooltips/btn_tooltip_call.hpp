// The tooltip with which a button explains a refusal. It closes when the button goes.
#pragma once

#include "core/prelude.hpp"
#include "tutorial/tooltips/tooltip_type.hpp"

namespace game {

class Btn_Tooltip_Call final : public Component {
 public:
  explicit Btn_Tooltip_Call(TooltipType type = TooltipType::NONE) : tooltipType(type) {}

  void StartTooltip();

  TooltipType tooltipType;

 private:
  void OnDisable() override;
};

}  // namespace game
