// Keeps a play button shut until the upgrade tutorial's task is done.
#pragma once

#include "tutorial/tooltips/tooltip_type.hpp"
#include "ui/buttons/condition.hpp"

namespace game {

class Condition_UpgradeTutorial final : public BaseCondition {
 public:
  bool IsValid() override;

  TooltipType tooltip = TooltipType::TUTORIAL_UPGRADE;
};

}  // namespace game
