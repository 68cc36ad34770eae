// A button guard that refuses while the level is at a step of one value, such as a perk pick.
#pragma once

#include "level/scenario/scenario_runner.hpp"
#include "ui/buttons/condition.hpp"

namespace game {

class Condition_ScenarioStepIndex final : public BaseCondition {
 public:
  explicit Condition_ScenarioStepIndex(int isNotStep) : IsNotStep(isNotStep) {}

  bool IsValid() override { return !ScenarioRunner::Instance || ScenarioRunner::Instance->CurrentStep() != IsNotStep; }

  int IsNotStep;
};

}  // namespace game
