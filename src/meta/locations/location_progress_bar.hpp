// How many of the location's props are bought and customised.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ProgressMeter;
class Upgrades_Manager;

class Location_Progress_Bar : public Component {
 public:
  static inline Global<bool> IsLevelCompleted;

  void Initialize_Slider() { Check_For_Slider_Change(); }
  void Check_For_Slider_Change();
  void CheckCompletedCondition();
  int CalculateUpgrades() const;

  // Every bar that shows the count.
  Refs<ProgressMeter> meters;
  int currentValue = 0;
  int maximumValue = 0;

 private:
  void OnCreate() override;

  Ref<Upgrades_Manager> _manager;
};

}  // namespace game
