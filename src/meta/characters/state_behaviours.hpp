// Small pieces of logic on the states of a character's state machine.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/motion/state_machine.hpp"

namespace game {

// A speed a little off the usual, so that a crowd does not move as one.
float RandomPace();

// Fidgets every few seconds.
class Idle_Randomizer : public StateBehaviour {
 public:
  void OnEnter(StateMachine& machine) override;
  void OnUpdate(StateMachine& machine) override;

  bool is_idle_speed_randomized = true;

 private:
  float _timer = 0;
};

// Goes on to one of several states.
class Animation_Randomizer : public StateBehaviour {
 public:
  explicit Animation_Randomizer(std::vector<std::string> triggers) : animation_target_triggers(std::move(triggers)) {}
  void OnEnter(StateMachine& machine) override;

 private:
  std::vector<std::string> animation_target_triggers;
};

class Char_Show_Hide_Item_Holder : public Component {
 public:
  Refs<Node> items_to_Show;
  Refs<Node> items_to_Hide;
};

// Swaps what the character holds for the length of a state.
class Char_Show_Hide_Items : public StateBehaviour {
 public:
  explicit Char_Show_Hide_Items(bool disableOnExit) : disable_item_on_exit(disableOnExit) {}
  void OnEnter(StateMachine& machine) override;
  void OnExit(StateMachine& machine) override;

 private:
  bool disable_item_on_exit;
};

// Keeps the grander of the main character's two greetings for every fourth visit.
class Main_Character_Start : public StateBehaviour {
 public:
  void OnEnter(StateMachine& machine) override;
};

}  // namespace game
