/*
 * Freezes a prop's walker and state machine for the close-up and lets them go again afterwards.
 */
#include "meta/customization/upgrade_animated_holder.hpp"

#include "engine/motion/state_machine.hpp"
#include "meta/characters/character_path_behavior.hpp"

namespace game {

void Upgrade_Animated_Holder::Do_Stuff() {
  const auto walker = _parts.char_path_behav;
  // The `path_stop` check keeps repeated calls from stopping a walker twice; the "freeze" trigger
  // is sent each time.
  if (walker && !walker->path_stop()) walker->Stop_Sequence(_parts.target_point_freeze, _parts.custom_rot);
  if (_parts.anim) _parts.anim->SetTrigger("freeze");
}

void Upgrade_Animated_Holder::End_Customize() {
  const auto walker = _parts.char_path_behav;
  if (walker && walker->path_stop()) walker->Restart_Sequence(_parts.target_point_freeze);
  if (_parts.anim) _parts.anim->SetTrigger("continue");
}

}  // namespace game
