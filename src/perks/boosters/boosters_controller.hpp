// The flag that one board-changing action holds at a time, and the bar's booster buttons as a group.
#pragma once

#include "core/prelude.hpp"
#include "perks/boosters/booster_type.hpp"

namespace game {

class Booster_label;

class BoostersController final : public Component {
 public:
  static inline Ref<BoostersController> Instance;

  static bool InAction() { return _inAction; }
  // Also moves the input model's animation count, so pair every set with exactly one clear.
  static void SetInAction(bool inAction);

  Refs<Booster_label> labels;

  Ref<Booster_label> Label(BoosterType type) const;
  void UpdateStates(bool refresh);
  void AllBoosterToggle(bool shown);
  void AllBoosterInputToggle(bool on);
  void EnableSpecificBoosterInput(BoosterType type);

 private:
  void OnCreate() override { Instance = this; }

  static inline Global<bool> _inAction;
};

}  // namespace game
