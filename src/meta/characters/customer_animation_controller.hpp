// A character's named actions: each sets a trigger of its state machine and may show an effect.
#pragma once

#include <string_view>

#include "core/prelude.hpp"

namespace game {

class SoundEffect;

class CustomerAnimationController : public Component {
 public:
  void DoIdle();
  void DoIdleNoDelay() { TrySetAnimTrigger("idle"); }
  void DoAppear();
  void DoReceiveO();
  void DoChoose() { TrySetAnimTrigger("choose"); }
  void DoChooseAfterCheer();
  // Says thanks, then walks to the queue's leave point.
  void DoLeave();
  void DoSad();
  void DoWalk() { DoCustom("walk"); }
  void DoCheer();
  void DoCustom(std::string_view trigger);

  // Each action's effect, which may be missing, and how long into the action it shows.
  Ref<Node> idleParticle;
  Ref<Node> appearParticle;
  Ref<Node> receiveoParticle;
  Ref<Node> chooseParticle;
  Ref<Node> leaveParticle;
  Ref<Node> sadParticle;
  Ref<Node> cheerParticle;
  float idleDelay = 0;
  float appearDelay = 0;
  float receiveoDelay = 0;
  float chooseDelay = 0;
  float leaveDelay = 0;
  float sadDelay = 0;
  float cheerDelay = 0;
  float leaveDelayDestroy = 2;
  SoundEffect* leave_Sfx = nullptr;

  // For trying an action out: a switch that is set plays it at the frame's end and clears itself.
  bool testIdleAnim = false;
  bool testAppearAnim = false;
  bool testReceiveAnim = false;
  bool testChooseAnim = false;
  bool testLeaveAnim = false;
  bool testSadAnim = false;

 private:
  enum class Lasting { Briefly, UntilNextAction };

  void OnLateUpdate() override;
  void TrySetAnimTrigger(std::string_view name);
  void TrySetAnimFloat(std::string_view name, float value);
  void Show(Ref<Node> effect, float delay, Lasting lasting, bool replacesOld);
  void LeaveEffectBehind();
  void DisableOldParticles();

  Refs<Node> objsToDisable;
};

}  // namespace game
