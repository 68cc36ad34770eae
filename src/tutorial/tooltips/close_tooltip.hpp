// Closes tooltips of the listed kinds when its node goes.
#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "tutorial/tooltips/tooltip_type.hpp"

namespace game {

class CloseTooltip final : public Component {
 public:
  explicit CloseTooltip(std::vector<TooltipType> kinds = {}) : types(std::move(kinds)) {}

  std::vector<TooltipType> types;

 private:
  void OnDisable() override;
};

}  // namespace game
