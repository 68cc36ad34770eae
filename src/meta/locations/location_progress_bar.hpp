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

  // In the header, and on the upgrades panel's ribbon.
  Ref<ProgressMeter> slide;
  Ref<ProgressMeter> slide_clone;
  // While set, both labels read `oldv` as a percentage.
  bool update = false;
  float oldv = 0;
  int currentValue = 0;
  int maximumValue = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void UpdateSlider(int done, int total);

  Ref<Upgrades_Manager> _manager;
};

}  // namespace game
