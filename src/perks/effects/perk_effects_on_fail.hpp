// Runs the backpack's loss effects when the player gives a level up.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Panel_Reward;

class PerkEffectsOnFail final : public Component {
 public:
  Ref<Panel_Reward> panel_reward;

  // After the heart penalty has been taken. Empties the backpack.
  void PlayOnFailEffects();
};

}  // namespace game
