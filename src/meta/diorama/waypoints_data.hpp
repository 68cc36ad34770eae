// One stop of a walker's loop, as authored. Walking forwards runs through a loop from its last waypoint to its first.
#pragma once

#include <optional>
#include <string>

#include "core/prelude.hpp"

namespace game {

struct Waypoints_Data {
  // In world space. The walker faces `yaw` on its way here.
  Vec3 position = kZero;
  float yaw = 0;
  // Of the walk that ends here.
  float transition_to_next_time = 1;

  bool stand_here_in_idle = false;
  float idle_time = 2;
  // A walker that arrives walking forwards turns back.
  bool go_back = false;
  // No half turn for a walker that comes here walking backwards.
  bool do_not_rotate = false;
  // Triggers that take the place of "idle" and "walk"; empty for the plain ones.
  std::string custom_idle_trigger;
  std::string custom_walk_trigger;

  // The id of the prop whose purchase brings the rest into play; 0 for none.
  int target_upgrade = 0;
  // When set, the walker stops here with this trigger, and the two times below apply.
  std::string upgrade_idle_trigger;
  float upgrade_idle_time = 2;
  float upgrade_transition_to_next_time = 1;
  std::string upgrade_walk_trigger;
  // The yaw to face while the prop is not bought.
  std::optional<float> custom_rotation;
};

}  // namespace game
