/*
 * Runs the queued loss effects, then empties the collected perk slots.
 */
#include "perks/effects/perk_effects_on_fail.hpp"

#include "economy/level_end/panel_reward.hpp"

namespace game {

void PerkEffectsOnFail::PlayOnFailEffects() {
  if (!panel_reward) return;
  // The list is emptied before the loop, so a repeated call cannot run the same effects again.
  for (const Action& effect : std::exchange(panel_reward->OnFail_PerkEffects, {})) effect();
  panel_reward->ResetCollectedPerksSlots();
}

}  // namespace game
