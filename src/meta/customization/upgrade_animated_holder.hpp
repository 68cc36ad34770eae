// Holds a prop's moving look still while the prop is customised.
#pragma once

#include <optional>

#include "core/prelude.hpp"

namespace engine {
class StateMachine;
}

namespace game {

class Character_Path_Behavior;

class Upgrade_Animated_Holder : public Component {
 public:
  // A look may have a walker, a state machine, both or neither.
  struct Parts {
    Ref<Character_Path_Behavior> char_path_behav;
    int target_point_freeze = 0;
    // A yaw.
    std::optional<float> custom_rot;
    Ref<StateMachine> anim;
  };

  explicit Upgrade_Animated_Holder(Parts parts) : _parts(parts) {}

  // As the panel opens on this look, and as a card brings it on.
  void Start_Customize() { Do_Stuff(); }
  void Do_Stuff();
  void End_Customize();

 private:
  Parts _parts;
};

}  // namespace game
