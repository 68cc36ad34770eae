// A character's named actions: each sets a trigger of its state machine and may show an effect.
#pragma once

#include <string_view>

#include "core/prelude.hpp"

namespace game {

class SoundEffect;
struct Spot;

class CustomerAnimationController : public Component {
 public:
  // An action's effect, which may be missing, and how long into the action it shows.
  struct Cue {
    Ref<Node> particle;
    float delay = 0;
  };

  void DoIdle();
  void DoIdleNoDelay() { TrySetAnimTrigger("idle"); }
  void DoAppear();
  void DoReceiveO();
  void DoChoose() { TrySetAnimTrigger("choose"); }
  void DoChooseAfterCheer();
  // Says thanks, then walks to `exit`.
  void DoLeave(const Spot& exit);
  void DoSad();
  void DoWalk() { DoCustom("walk"); }
  void DoCheer();
  void DoCustom(std::string_view trigger);

  Cue idle;
  Cue appear;
  Cue receiveo;
  Cue choose;
  Cue leave;
  Cue sad;
  Cue cheer;
  float leaveDelayDestroy = 2;
  SoundEffect* leave_Sfx = nullptr;

 private:
  enum class Lasting { Briefly, UntilNextAction };

  void TrySetAnimTrigger(std::string_view name);
  void Show(const Cue& cue, Lasting lasting, bool replacesOld);
  void LeaveEffectBehind();
  void DisableOldParticles();

  Refs<Node> objsToDisable;
};

}  // namespace game
