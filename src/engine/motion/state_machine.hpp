// Chooses the clip that a node plays: triggers lead from state to state, and floats set their speed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/clip_player.hpp"

namespace engine {

class StateMachine;

// Logic attached to a state.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnEnter(StateMachine& /*machine*/) {}
  virtual void OnUpdate(StateMachine& /*machine*/) {}
  virtual void OnExit(StateMachine& /*machine*/) {}
};

struct MotionState {
  std::string name;
  // Empty takes the clip of the state's name, and holds still when there is none.
  std::string clip;
  // The trigger that leads here; empty takes the state's name.
  std::string trigger;
  // The states in which that trigger is heard; empty for all.
  std::vector<std::string> from;
  // The state that follows when the clip ends; empty holds the last pose.
  std::string next;
  // The float that scales the clip's speed.
  std::string speedFloat;
  float blendSeconds = 0.15f;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

struct MotionGraph {
  KeyClips clips;
  // The first is entered whenever the machine is enabled.
  std::vector<MotionState> states;
  std::map<std::string, float, std::less<>> floats;
};

class StateMachine : public Component {
 public:
  using Parts = MotionGraph;
  explicit StateMachine(MotionGraph graph = {});

  // Starts over, from the pose that the nodes are in.
  void SetGraph(MotionGraph graph);
  // Throws for an unknown state.
  void AddBehaviour(std::string_view stateName, std::shared_ptr<StateBehaviour> behaviour);

  // Acts at the machine's next update, in the order set. One that the state then does not hear is dropped.
  void SetTrigger(std::string_view name);
  // A name that the machine does not have is ignored, and reads as 0.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  std::vector<std::string> TriggerNames() const;
  std::vector<std::string> FloatNames() const;

  // Empty before the first update.
  std::string_view state() const;
  Event<const std::string&>& cued() { return _player->cued; }

 private:
  void OnDisable() override;
  void OnUpdate() override;
  int IndexOf(std::string_view stateName) const;
  void Enter(int index);
  void Tell(void (StateBehaviour::*hook)(StateMachine&));

  MotionGraph _graph;
  std::unique_ptr<ClipPlayer> _player = std::make_unique<ClipPlayer>();
  std::vector<std::string> _triggers;
  int _state = -1;
};

}  // namespace engine
