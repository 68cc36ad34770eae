/*
 * Wraps a cue in an action that tests for null when run.
 */
#include "perks/effects/base_perk.hpp"

#include "audio/sound_effect.hpp"

namespace game {

Action BasePerk::Playing(Cue cue) {
  return [cue] {
    if (cue) cue->Play();
  };
}

}  // namespace game
